// The development data's figures against their fields' domains: what the cell map says each field may hold, and
// which stored figures fall outside it.

#include "exemplos/ExemploInvolutivo.h"
#include "exemplos/ExemploResidencial.h"
#include "modelo/registros/CamposPropriedades.h"
#include "testes/modelo/ApoioModelo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

namespace {

using namespace apoio;

p_Propriedades Registro(int etapas, int emprestimos)
{
    p_Propriedades p{};
    p.QtdEtapas = etapas;
    p.NumeroEmprestimos = emprestimos;
    p.DimensionarTabelas();
    return p;
}

std::string Nomes(const std::vector<FiguraForaDoDominio>& fora)
{
    std::string s;
    for (const auto& f : fora) s += std::string(f.campo->nome) + "[" + std::to_string(f.elemento) + "] ";
    return s;
}

TEST(DominiosPropriedades, EveryFigureHasADomainAndACaptionAndEveryCodeNeither)
{
    int comDominio = 0;
    for (const CampoPropriedades& c : CamposPropriedades()) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.dominio == nullptr, c.rotulo == nullptr);
        if (!c.dominio) continue;
        ++comDominio;
        EXPECT_GT(std::strlen(c.rotulo), 0u);
        // Whole-number fields of the record cannot take a fraction: their domain says whole.
        if (std::holds_alternative<CampoPropriedades::AcessoInteiro>(c.acesso) ||
            std::holds_alternative<CampoPropriedades::AcessoTabelaInteiros>(c.acesso)) {
            EXPECT_TRUE(c.dominio->inteiro);
        }
    }
    EXPECT_GT(comDominio, 250);
    EXPECT_STREQ(TituloPagina(PaginaPropriedades::Despesas), "Despesas");
}

// What a new study stores, read back from its file, for every study kind, with every stage band and, as the loan
// count dialog makes them, every loan band.
TEST(DominiosPropriedades, AFreshRecordHoldsNothingOutside)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    for (int tipo = 1; tipo <= 3; ++tipo) {
        SCOPED_TRACE(tipo);
        const std::string caminho = pasta.Arquivo("novo" + std::to_string(tipo) + ".mvlx");
        {
            auto m = NovoModelo(ui, caminho, tipo, kMaxEtapas);
            ASSERT_EQ(m->FecharPlanilha(), 1);
        }
        auto m = Reabrir(ui, caminho);
        ASSERT_EQ(m->LerPropriedades(), 1);
        EXPECT_EQ(Nomes(FigurasForaDoDominio(m->Propriedades())), "");
        m->GravarQtdEmprestimos(kMaxEmprestimos);
        ASSERT_EQ(m->LerPropriedades(), 1);
        ASSERT_EQ(m->Propriedades().NumeroEmprestimos, kMaxEmprestimos);
        EXPECT_EQ(Nomes(FigurasForaDoDominio(m->Propriedades())), "");
    }
}

// A monthly rate of its domain has an annual equivalent that is still a rate, and the next one the rate's digits
// show has not.
TEST(DominiosPropriedades, AMonthlyRateStoredWithItsAnnualEquivalentKeepsItARate)
{
    const auto anual = [](double mensal) { return std::pow(1.0 + mensal, 12.0) - 1.0; };
    EXPECT_TRUE(kDominioTaxa.Contem(anual(kDominioTaxaMensalComAnual.maximo)));
    EXPECT_FALSE(kDominioTaxa.Contem(anual(kDominioTaxaMensalComAnual.maximo + 1e-6)));
    EXPECT_TRUE(kDominioTaxa.Contem(anual(kDominioTaxaMensalComAnual.minimo)));
    // the reason for the lower end: a monthly -99,9999 % has no annual rate left
    EXPECT_FALSE(kDominioTaxa.Contem(anual(-0.999999)));
    EXPECT_FALSE(kDominioTaxaMensalComAnual.Contem(-0.999999));
}

// One field of each kind, set just outside its domain (and, where it has one, just inside the other end).
TEST(DominiosPropriedades, EachKindOutsideItsDomainIsNamedWithElementAndValue)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        const char* campo;
        int elemento;
        double valor;
        std::function<void(p_Propriedades&, double)> definir;
        bool fora;
    };
    const Caso casos[] = {
        {"AreaTerreno", -1, -500, [](p_Propriedades& p, double v) { p.AreaTerreno = v; }, true},
        {"AreaTerreno", -1, kMaximoValor, [](p_Propriedades& p, double v) { p.AreaTerreno = v; }, false},
        {"ValorVenal", -1, -1e6, [](p_Propriedades& p, double v) { p.ValorVenal = v; }, true},
        {"ValorVenal", -1, 1e20, [](p_Propriedades& p, double v) { p.ValorVenal = v; }, true},
        {"PercComissaoVendas", -1, 2.5, [](p_Propriedades& p, double v) { p.PercComissaoVendas = v; }, true},
        {"PercComissaoVendas", -1, 1.0, [](p_Propriedades& p, double v) { p.PercComissaoVendas = v; }, false},
        {"PercComissaoVendas", -1, nan, [](p_Propriedades& p, double v) { p.PercComissaoVendas = v; }, true},
        {"CoefOutorgaOnerosa", -1, -0.5, [](p_Propriedades& p, double v) { p.CoefOutorgaOnerosa = v; }, true},
        {"TaxaJurosTerreno", -1, -1.0, [](p_Propriedades& p, double v) { p.TaxaJurosTerreno = v; }, true},
        {"TaxaJurosTerreno", -1, -0.5, [](p_Propriedades& p, double v) { p.TaxaJurosTerreno = v; }, false},
        {"InicioPagamentoTerreno", -1, -1, [](p_Propriedades& p, double v) { p.InicioPagamentoTerreno = int(v); },
         true},
        {"PrazoPagamentoTerreno", -1, -1, [](p_Propriedades& p, double v) { p.PrazoPagamentoTerreno = int(v); }, true},
        {"PrazoPagamentoTerreno", -1, 0, [](p_Propriedades& p, double v) { p.PrazoPagamentoTerreno = int(v); }, false},
        {"PrazoPagamentoTerreno", -1, 1201, [](p_Propriedades& p, double v) { p.PrazoPagamentoTerreno = int(v); },
         true},
        {"DataOrcamento", -1, -1, [](p_Propriedades& p, double v) { p.DataOrcamento = v; }, true},
        {"DataOrcamento", -1, 45658.5, [](p_Propriedades& p, double v) { p.DataOrcamento = v; }, true},
        {"PrazoVendas", 1, -3, [](p_Propriedades& p, double v) { p.PrazoVendas[1] = int(v); }, true},
        {"PercentualCondicao[4]", 2, -0.1, [](p_Propriedades& p, double v) { p.PercentualCondicao[4][2] = v; }, true},
        {"PercPermutaEtapa", 0, 1.5, [](p_Propriedades& p, double v) { p.PercPermutaEtapa[0] = v; }, true},
        {"ValorDespesaEmprestimo[0]", 1, -10, [](p_Propriedades& p, double v) { p.ValorDespesaEmprestimo[0][1] = v; },
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " = " + std::to_string(c.valor));
        p_Propriedades p = Registro(3, 2);
        c.definir(p, c.valor);
        const auto fora = FigurasForaDoDominio(p);
        if (!c.fora) {
            EXPECT_EQ(Nomes(fora), "");
            continue;
        }
        ASSERT_EQ(fora.size(), 1u) << Nomes(fora);
        EXPECT_STREQ(fora[0].campo->nome, c.campo);
        EXPECT_EQ(fora[0].elemento, c.elemento);
        if (std::isnan(c.valor)) {
            EXPECT_TRUE(std::isnan(fora[0].valor));
        } else {
            EXPECT_EQ(fora[0].valor, c.valor);
        }
    }
}

TEST(DominiosPropriedades, ElementsPastTheCountsAreNotLookedAt)
{
    p_Propriedades p = Registro(kMaxEtapas, kMaxEmprestimos);
    p.PrazoVendas[5] = -1;
    p.MontanteEmprestimo[3] = -1;
    p.QtdEtapas = 5;
    p.NumeroEmprestimos = 3;
    EXPECT_EQ(Nomes(FigurasForaDoDominio(p)), "");
    // A count outside its range counts as none, and a vector shorter than the count is read as far as it goes.
    p.QtdEtapas = 11;
    p.NumeroEmprestimos = 4;
    p.MontanteEmprestimo.resize(2);
    EXPECT_EQ(Nomes(FigurasForaDoDominio(p)), "");
}

TEST(DominiosPropriedades, TheFieldAtAnAddressIsFoundWithItsElement)
{
    p_Propriedades p = Registro(3, 2);
    int elemento = 7;
    const CampoPropriedades* c = CampoNoEndereco(p, &p.AreaTerreno, &elemento);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->nome, "AreaTerreno");
    EXPECT_EQ(elemento, -1);
    c = CampoNoEndereco(p, &p.JurosCondicao[3][2], &elemento);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->nome, "JurosCondicao[3]");
    EXPECT_EQ(elemento, 2);
    c = CampoNoEndereco(p, &p.PercParcelaProjetos[1], &elemento);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->nome, "PercParcelaProjetos[1]");
    EXPECT_EQ(CampoNoEndereco(p, &p.TerrenoAlterado), nullptr);
}

// The bundled examples, as stored, hold every figure inside its domain.
TEST(DominiosPropriedades, TheExamplesHoldNothingOutside)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const std::pair<const char*, std::function<bool(const std::string&)>> exemplos[] = {
        {"residencial", [](const std::string& c) { return exemplo::GerarExemploResidencial(Motor(), c); }},
        {"involutivo", [](const std::string& c) { return exemplo::GerarExemploInvolutivo(Motor(), c); }},
    };
    for (const auto& [nome, gerar] : exemplos) {
        SCOPED_TRACE(nome);
        const std::string caminho = pasta.Arquivo(std::string(nome) + ".mvlx");
        ASSERT_TRUE(gerar(caminho));
        auto m = Reabrir(ui, caminho);
        ASSERT_EQ(m->LerPropriedades(), 1);
        EXPECT_EQ(Nomes(FigurasForaDoDominio(m->Propriedades())), "");
    }
}

} // namespace
