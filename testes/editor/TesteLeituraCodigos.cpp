// Every yes/no and list code of the development data, stored outside its list (2, -1, 99) in the feasibility
// example: either the check before "Calcular" refuses it naming its field, or the page shows the choice the run
// takes (the run with the stored code gives what it gives with the code of the choice shown; a page showing no
// choice goes with a run that does not read the code). The page saved untouched leaves the cell as stored, and the
// codes of the list are taken on both sides.
#include "AjudaEditor.h"

#include "calculo/execucao/CExecucaoModelo.h"
#include "editor/dialogos/CDlgTaxaDesconto.h"
#include "editor/paginas/CWZDRecebimentos.h"
#include "plataforma/kit/NumericGrid.h"
#include "plataforma/kit/PropertyGrid.h"
#include "testes/comum/ExemploAberto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

struct Celula {
    int linha, coluna;
    double valor;
};

// How the page shows the code.
enum class Controle {
    Combo,         // a combo whose item i is code i
    Parcelado,     // the receivables mode's radio "Parcelado"
    Propriedade,   // an option of the receivables' property grid (number = the item's id)
    JurosGrade,    // the interest column of the receivables grid ("Sim" first; number = the row)
    CaixaMarcacao, // a check box
};

struct CasoCodigo {
    const char* campo; // the field as the page and the refusal name it
    int seletor;       // the pages of the development-data window that show it
    Controle controle;
    const char* widget;
    int numero;
    int linha, coluna;           // its cell (stage 1, loan 1)
    std::vector<Celula> arranjo; // what makes the study read the code
    int ultimo = 1;              // the last code of the list
    bool lido = false;           // a run reads it (its two first choices calculate differently)
};

// The code the page shows (-1: no choice).
int Mostrado(const JanelaPaginas& j, const CasoCodigo& c)
{
    auto* receb = static_cast<CWZDRecebimentos*>(j.janela->Pagina(PaginaPropriedades::Recebimentos));
    switch (c.controle) {
    case Controle::Combo: return j.Combo(c.widget)->currentIndex();
    case Controle::Parcelado: return Achar<QRadioButton>(j.janela.get(), c.widget)->isChecked() ? 1 : 0;
    case Controle::Propriedade: return receb->Propriedades()->comboIndex(c.numero);
    case Controle::JurosGrade: {
        const int escolha = receb->Grade()->choice(c.numero, 6);
        return escolha == 0 ? 1 : escolha == 1 ? 0 : -1;
    }
    case Controle::CaixaMarcacao: return Achar<QCheckBox>(j.janela.get(), c.widget)->isChecked() ? 1 : 0;
    }
    return -1;
}

// What a calculation makes of the stored study: refused (with the message), or the figures of its runs.
struct Calculo {
    bool valido = false;
    std::string mensagem;
    std::vector<double> figuras;
};

// The record without the pages' modified flags.
p_Propriedades SemMarcas(p_Propriedades p)
{
    for (int k = 0; k < kQtdPaginasPropriedades; ++k) p.FlagAlterada(static_cast<PaginaPropriedades>(k)) = 0;
    return p;
}

// Takes two figures as the same when both are not numbers, as well as when they are equal.
bool Iguais(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) return false;
    return true;
}

class LeituraCodigos : public testes::ExemploAberto {
protected:
    // The check before "Calcular", then a feasibility run at an index and a cash flow at a land value, at the
    // stored discount rate.
    Calculo Calcular()
    {
        m_modelo->LerCabecalho();
        CExecucaoModelo execucao(*m_modelo);
        Calculo c;
        const ResultadoValidacao r = execucao.ValidarDados();
        c.valido = r.Valido();
        c.mensagem = r.mensagem;
        if (!c.valido) return c;
        p_TaxaDesconto taxa = execucao.Instantaneo()->TaxaDesconto;
        const double anual = taxa.TaxaUtilizada();
        p_Viabilidade viab;
        execucao.ObterParametrosViabilidade(&viab);
        viab.Indice = 1.1;
        const auto vp = execucao.Viabilidade(viab, anual);
        // the feasibility run's cash flow and financing, month by month
        ResultadosModelo resultados;
        p_Impostos impostos = execucao.Instantaneo()->Impostos;
        execucao.GravarUltimaExecucao(resultados, impostos);
        const auto vpl = execucao.FluxoCaixa(5.0e6, -1, anual);
        c.figuras = {anual, vp ? vp->receitas : NAN, vp ? vp->custos : NAN, vpl ? *vpl : NAN};
        for (const Eigen::MatrixXd* m : {&resultados.FluxoCaixa, &resultados.Financiamento})
            c.figuras.insert(c.figuras.end(), m->data(), m->data() + m->size());
        return c;
    }

    void Gravar(const std::vector<Celula>& celulas)
    {
        for (const Celula& k : celulas) m_modelo->Dados().GravarReal(k.linha, k.coluna, k.valor);
    }
};

// The receivables' property ids and grid rows.
constexpr int kPropUsarValorizacao = 0;
constexpr int kPropIndiceAte = 4;
constexpr int kPropFonteAte = 5;
constexpr int kPropAmortMensais = 16;
constexpr int kPropAmortFinanciamento = 17;
constexpr int kLinhaMensais = 4;

// A land financing that the run takes when it is on.
const std::vector<Celula> kFinanciamentoTerreno = {{2, 5, 1.0e6}, {3, 5, 1}, {4, 5, 2},     {5, 5, 10},
                                                   {6, 5, 12},    {7, 5, 0}, {12, 5, 0.01}, {13, 5, 0.01}};

const CasoCodigo kCasos[] = {
    {"Preço praticado adotado", 0, Controle::Combo, "comboPrecoAdotado", 0, 10, 3, {}, 3},
    {"Referência de valor de mercado", 0, Controle::Combo, "comboReferenciaValorMercado", 0, 11, 3, {}, 2},
    {"Aquisição do terreno", 0, Controle::Combo, "comboFormaPagamento", 0, 1, 4, {}, 2},
    // the land paid in six instalments at 10 % a year
    {"Pagamento de Juros nas Parcelas", 0, Controle::Combo, "comboJurosParcelas", 0, 6, 4, {{7, 4, 0.10}}},
    {"Empréstimo / Financiamento para Aquisição do Terreno ?", 2, Controle::Combo, "comboFinanciaTerreno", 0, 1, 5,
     kFinanciamentoTerreno, 1, true},
    {"Sistema de amortização",
     2,
     Controle::Combo,
     "comboSistemaAmortizacao",
     0,
     7,
     5,
     {{1, 5, 1}, {2, 5, 1.0e6}, {3, 5, 1}, {4, 5, 2}, {5, 5, 10}, {6, 5, 12}, {12, 5, 0.01}, {13, 5, 0.01}},
     3},
    // a swap of half the land, paid partly in money
    {"Permuta Terreno em % Área Comercializável?",
     3,
     Controle::Combo,
     "comboAreaComercializavel",
     0,
     1,
     6,
     {{1, 4, 2}, {4, 6, 1.0e6}, {5, 6, 0.5}, {10, 6, 1}, {13, 6, 0.5}}},
    {"Permuta itens do Orçamento de obras?", 3, Controle::Combo, "comboItensOrcamento", 0, 2, 6, {{11, 6, 1}}},
    {"Permuta itens dos Insumos de obras?", 3, Controle::Combo, "comboItensInsumos", 0, 3, 6, {{12, 6, 1}}},
    {"Permuta do terreno",
     3,
     Controle::Combo,
     "comboTipoPermutaTerreno",
     0,
     10,
     6,
     {{1, 4, 2}, {1, 6, 1}, {4, 6, 1.0e6}, {5, 6, 0.5}, {13, 6, 0.5}},
     4},
    {"Permuta dos itens do orçamento", 3, Controle::Combo, "comboTipoPermutaOrcamento", 0, 11, 6, {{2, 6, 1}}, 4},
    {"Distribuição das obras", 4, Controle::Combo, "comboDistribuicaoObras", 0, 14, 7, {}, 3},
    {"Distribuição das Vendas", 5, Controle::Combo, "comboDistribuicaoVendas", 0, 3, 8, {}},
    {"Preço de venda das unidades", 5, Controle::Combo, "comboPrecoVendas", 0, 12, 8, {}, 3},
    {"Recebimentos", 6, Controle::Parcelado, "radioParcelado", 0, 1, 9, {}, 1, true},
    {"Juros/Correção (Mensais)",
     6,
     Controle::JurosGrade,
     nullptr,
     kLinhaMensais,
     28 + kLinhaMensais,
     9,
     {{6, 9, 0.20}, {45, 9, 0.005}, {47, 9, 0.005}, {48, 9, 0.01}, {49, 9, 0.01}}},
    // a yearly appreciation of the stock of 12 %
    {"Utilizar a taxa de valorização?",
     6,
     Controle::Propriedade,
     nullptr,
     kPropUsarValorizacao,
     50,
     9,
     {{43, 9, 0.0095}, {53, 9, 0.12}}},
    {"Índice (até as chaves)", 6, Controle::Propriedade, nullptr, kPropIndiceAte, 66, 9, {}},
    {"Fonte do índice (até as chaves)", 6, Controle::Propriedade, nullptr, kPropFonteAte, 51, 9, {}, 6},
    {"Sistema de Amortização - Mensais", 6, Controle::Propriedade, nullptr, kPropAmortMensais, 41, 9, {}, 2},
    {"Sistema de Amortização - Financiamento",
     6,
     Controle::Propriedade,
     nullptr,
     kPropAmortFinanciamento,
     42,
     9,
     {},
     2},
    {"Etapa com financiamento?", 7, Controle::Combo, "comboEtapaFinanciada", 0, 1, 10, {}},
    {"Liberação dos recursos", 7, Controle::Combo, "comboLiberacao", 0, 4, 10, {}},
    {"Sistema de amortização", 7, Controle::Combo, "comboSistemaAmortizacao", 0, 5, 10, {}, 3},
    {"Projetos fora do orçamento das Obras", 8, Controle::Combo, "comboProjetosForaOrcamento", 0, 17, 11, {}},
    {"Comerciais: Vendas / Corretagem",
     8,
     Controle::Combo,
     "comboModoCorretagem",
     0,
     48,
     11,
     {{51, 11, 0.03}, {53, 11, 0.01}, {57, 11, 1}}},
    {"Ônus (Comissão de Vendas)", 8, Controle::Combo, "comboOnusComissao", 0, 49, 11, {{51, 11, 0.03}}},
    {"Ônus (Gerência comercial)", 8, Controle::Combo, "comboOnusGerencia", 0, 50, 11, {{53, 11, 0.01}}},
    {"A corretagem será parcelada",
     8,
     Controle::CaixaMarcacao,
     "checkCorretagemParcelada",
     0,
     100,
     11,
     {{48, 11, 1}, {51, 11, 0.03}, {57, 11, 1}, {101, 11, 6}}},
    {"Comerciais: PPM - Propaganda, Publicidade e Marketing",
     8,
     Controle::Combo,
     "comboModoPPM",
     0,
     58,
     11,
     {{61, 11, 0.01}, {81, 11, 0.02}}},
    {"Considerar o empréstimo no fluxo?", 9, Controle::Combo, "comboConsiderar", 0, 20, 12, {}, 1, true},
    {"Sistema de amortização", 9, Controle::Combo, "comboSistemaAmortizacao", 0, 24, 12, {}, 3},
};

} // namespace

TEST_F(LeituraCodigos, CodigoForaDaListaRecusadoOuLidoComoAPaginaMostra)
{
    const Calculo original = Calcular();
    ASSERT_TRUE(original.valido) << original.mensagem;
    for (const CasoCodigo& c : kCasos) {
        SCOPED_TRACE(c.campo);
        IPlanilha& dados = m_modelo->Dados();
        std::vector<Celula> originais;
        for (const Celula& k : c.arranjo) originais.push_back({k.linha, k.coluna, dados.LerReal(k.linha, k.coluna)});
        const double armazenado = dados.LerReal(c.linha, c.coluna);
        Gravar(c.arranjo);
        // What the run makes of the code with each of its first choices (0 and 1 are in every list).
        std::vector<Calculo> escolhas;
        for (int escolha : {0, 1}) {
            SCOPED_TRACE("código " + std::to_string(escolha));
            Gravar({{c.linha, c.coluna, double(escolha)}});
            escolhas.push_back(Calcular());
            EXPECT_TRUE(escolhas.back().valido) << escolhas.back().mensagem;
        }
        for (double valor : {0.0, 1.0, 2.0, -1.0, 99.0}) {
            if (valor >= 2.0 && valor <= c.ultimo) continue; // in the list, past the two choices compared
            SCOPED_TRACE("código " + std::to_string(int(valor)));
            Gravar({{c.linha, c.coluna, valor}});
            ASSERT_EQ(m_modelo->LerPropriedades(), 1);
            const p_Propriedades registro = m_modelo->Propriedades();
            JanelaPaginas j(registro, c.seletor);
            const int mostrado = Mostrado(j, c);
            const bool naLista = valor == 0.0 || valor == 1.0;
            if (naLista) {
                EXPECT_EQ(mostrado, int(valor));
            }

            const Calculo calculo = Calcular();
            if (naLista) {
                EXPECT_TRUE(calculo.valido) << calculo.mensagem;
            } else if (!calculo.valido) {
                EXPECT_NE(calculo.mensagem.find("\"" + std::string(c.campo) + "\""), std::string::npos)
                    << calculo.mensagem;
            } else if (mostrado >= 0) {
                EXPECT_TRUE(Iguais(calculo.figuras, escolhas[std::size_t(std::min(mostrado, 1))].figuras))
                    << "the page shows " << mostrado;
                if (c.lido) {
                    EXPECT_FALSE(Iguais(escolhas[0].figuras, escolhas[1].figuras)) << "the code changes nothing";
                }
                if (mostrado > 1) ADD_FAILURE() << "a choice past 1 in this table: " << mostrado;
            } else {
                // no choice shown: no run reads the code
                EXPECT_TRUE(Iguais(calculo.figuras, escolhas[0].figuras));
                EXPECT_TRUE(Iguais(calculo.figuras, escolhas[1].figuras));
            }

            // Saved untouched, the page writes nothing: the cell keeps the stored code.
            ASSERT_TRUE(j.janela->SalvarEFechar()) << j.mensagens.lastText().toStdString();
            p_Propriedades esperado = registro;
            esperado.PaginaInicial = c.seletor;
            // (a page may mark itself for the next store: the writers then leave cells that read the same alone)
            EXPECT_TRUE(SemMarcas(j.registro) == SemMarcas(esperado));
            m_modelo->DefinirPropriedades(j.registro);
            ASSERT_EQ(m_modelo->GravarPropriedades(), 1);
            EXPECT_EQ(dados.LerReal(c.linha, c.coluna), valor);
        }
        Gravar({{c.linha, c.coluna, armazenado}});
        for (std::size_t i = originais.size(); i-- > 0;) Gravar({originais[i]});
    }
    const Calculo depois = Calcular();
    EXPECT_TRUE(depois.valido && Iguais(depois.figuras, original.figuras)) << depois.mensagem;
}

// The CAPM premium mode is "Calculado" for any value other than 0: the dialog shows it so, the rate takes the
// market's premium, and no value is refused.
TEST_F(LeituraCodigos, ModoDoPremioDoCapmNaoZeroECalculado)
{
    const std::vector<Celula> capm = {{1, 2, 3}, {6, 2, 0.10}, {7, 2, 0.16}, {8, 2, 0.02}, {11, 2, 1.2}};
    Gravar(capm);
    std::vector<Calculo> modos;
    for (double modo : {0.0, 1.0}) {
        Gravar({{10, 2, modo}});
        modos.push_back(Calcular());
        ASSERT_TRUE(modos.back().valido) << modos.back().mensagem;
    }
    ASSERT_FALSE(Iguais(modos[0].figuras, modos[1].figuras)); // the two premiums differ
    for (double modo : {2.0, 5.0, -1.0, 99.0}) {
        SCOPED_TRACE(modo);
        Gravar({{10, 2, modo}});
        const Calculo c = Calcular();
        ASSERT_TRUE(c.valido) << c.mensagem;
        EXPECT_TRUE(Iguais(c.figuras, modos[1].figuras));
        ASSERT_EQ(m_modelo->LerTaxaDesconto(), 1);
        p_TaxaDesconto taxa = m_modelo->TaxaDesconto();
        quadro::RecordingMessageService mensagens;
        CDlgTaxaDesconto dialogo(taxa, mensagens);
        EXPECT_EQ(dialogo.Grade()->comboIndex(14), 1);
        EXPECT_EQ(dialogo.Grade()->displayText(14), QStringLiteral("Calculado"));
        EXPECT_EQ(taxa.CapmModoPremio, int(modo)); // kept until the user picks
    }
}
