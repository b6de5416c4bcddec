#include "calculo/ValidacaoCodigos.h"

#include "calculo/FigurasLidas.h"
#include "modelo/registros/InstantaneoModelo.h"
#include "modelo/registros/LeituraCodigos.h"
#include "modelo/registros/LimitesCampos.h"
#include "modelo/registros/Saturacao.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

// The payment conditions as the receivables page names them.
constexpr const char* kNomesCondicoes[] = {"A Vista", "30 dias", "60 dias",       "90 dias", "Mensais", "Semestrais",
                                           "Anuais",  "Repasse", "Financiamento", "Extra 1", "Extra 2", "Extra 3"};

// One whole number as the calculation reads it (in 64 bits, so that a code counted from 1 can be taken back to
// the file's count without overflowing).
struct Inteiro {
    const char* campo; // as its page shows it
    long long valor;
    const DominioCampo& dominio;
};

// A value the engine brought back to the int range was larger (or smaller) in the file.
std::string TextoValor(long long v)
{
    return TextoNumeroValidacao(static_cast<double>(v), 0) + SufixoInteiroSaturado(static_cast<double>(v));
}

ResultadoValidacao Recusa(const std::string& lugar, const Inteiro& i)
{
    return {RegraCodigoForaDoDominio, lugar + ": " +
                                          FraseForaDoIntervalo(TextoValor(i.valor), AlvoRecusa::Campo, i.campo,
                                                               TextoFaixa(i.dominio, EscritaValidacao())) +
                                          " \nCorrija o valor antes de calcular."};
}

// The first field of the group outside its kind (an empty result when all hold).
ResultadoValidacao Verificar(const std::string& lugar, std::initializer_list<Inteiro> campos)
{
    for (const Inteiro& i : campos)
        if (!i.dominio.Contem(static_cast<double>(i.valor))) return Recusa(lugar, i);
    return {};
}

ResultadoValidacao VerificarEtapa(const EtapaInstantaneo& e, int etapa, const AlcancePermutas& alcance,
                                  bool creditosLidos)
{
    const std::string n = " da etapa " + std::to_string(etapa);
    // A count out of range was read as an empty list: the stage would be calculated without its items.
    const char* const listas[] = {"Produtos", "Itens no CUB", "Itens fora do CUB", "Insumos"};
    for (std::size_t k = 0; k < e.QtdListasArmazenadas.size(); ++k)
        if (auto r =
                Verificar(listas[k] + n, {{"Quantidade de linhas", e.QtdListasArmazenadas[k], kDominioQtdItensLista}});
            !r.Valido())
            return r;
    if (auto r = Verificar("Vendas" + n, {{"Distribuição das Vendas", e.DistribuicaoVendas, kDominioDistribuicaoVendas},
                                          {"Preço de venda das unidades", e.PrecoVendas, kDominioEscolhaPreco}});
        !r.Valido())
        return r;
    const p_Recebimentos& rec = e.Recebimentos;
    // The receipts mode is read as zero or not zero ("Parcelado"): no value of it is refused. A stage received as
    // the works go reads none of its instalment terms.
    if (NaoZero(rec.ModoRecebimento)) {
        if (auto r = Verificar(
                "Recebimentos" + n,
                {{"Sistema de Amortização - Mensais", rec.AmortizacaoMensais, kDominioSistemaRecebimento},
                 {"Sistema de Amortização - Financiamento", rec.AmortizacaoFinanciamento, kDominioSistemaRecebimento},
                 {"Utilizar a taxa de valorização?", rec.UsarValorizacao, kDominioSimNao}});
            !r.Valido())
            return r;
        // Whether a condition bears interest and correction, for the conditions that take a share of the price.
        for (std::size_t c = 0; c < rec.JurosCondicao.size(); ++c) {
            if (rec.PercentualCondicao[c] == 0.0) continue;
            const std::string campo = std::string("Juros/Correção (") + kNomesCondicoes[c] + ")";
            if (auto r = Verificar("Recebimentos" + n, {{campo.c_str(), rec.JurosCondicao[c], kDominioSimNao}});
                !r.Valido())
                return r;
        }
    }
    // Each swap kind where the study makes that swap.
    const struct {
        bool usada;
        const char* campo;
        int tipo;
    } permutas[] = {
        {alcance.terreno, "Permuta do terreno", e.Permuta.TipoPermutaTerreno},
        {alcance.orcamento, "Permuta dos itens do orçamento", e.Permuta.TipoPermutaOrcamento},
        {alcance.insumos, "Permuta dos insumos", e.Permuta.TipoPermutaInsumos},
    };
    for (const auto& p : permutas)
        if (p.usada)
            if (auto r = Verificar("Permuta" + n, {{p.campo, p.tipo, kDominioTipoPermuta}}); !r.Valido()) return r;
    // The snapshot counts the schedule kind from 1 (held at the largest int), the page and the file from 0.
    const int tipo = e.Cronograma.TipoCronograma;
    if (auto r = Verificar("Obras" + n,
                           {{"Distribuição das obras", tipo == std::numeric_limits<int>::max() ? tipo : tipo - 1LL,
                             kDominioTipoCronograma}});
        !r.Valido())
        return r;
    // An involutive run builds no financing: the switch and the codes behind it are kept as stored.
    if (!creditosLidos) return {};
    const p_FinanciamentoProducao& f = e.FinanciamentoProducao;
    if (auto r = Verificar("Financiamento à produção" + n,
                           {{"Etapa com financiamento?", f.EtapaFinanciada, kDominioSimNao}});
        !r.Valido() || !Sim(f.EtapaFinanciada))
        return r;
    return Verificar("Financiamento à produção" + n,
                     {{"Liberação dos recursos", f.LiberacaoRecursos, kDominioLiberacaoRecursos},
                      {"Sistema de amortização", f.SistemaAmortizacao, kDominioSistemaCredito}});
}

// The expense modes: each chooses which of the page's figures the run adds up.
ResultadoValidacao VerificarDespesas(const p_Despesas& d)
{
    if (auto r = Verificar("Despesas",
                           {{"Projetos fora do orçamento das Obras", d.ProjetosForaOrcamento, kDominioSimNao},
                            {"Comerciais: Vendas / Corretagem", d.ModoCorretagem, kDominioModoCorretagem},
                            {"Ônus (Comissão de Vendas)", d.OnusComissao, kDominioOnus},
                            {"Ônus (Gerência comercial)", d.OnusGerencia, kDominioOnus},
                            {"Comerciais: PPM - Propaganda, Publicidade e Marketing", d.ModoPPM, kDominioModoPPM}});
        !r.Valido())
        return r;
    // the brokerage the developer pays is spread or not; deducted from the price, it has no instalments
    if (Sim(d.ModoCorretagem))
        return Verificar("Despesas", {{"A corretagem será parcelada", d.CorretagemParcelada, kDominioSimNao}});
    return {};
}

// The method whose rate discounts the study (an unknown one would discount it at 0 %). The CAPM premium mode is
// read as zero or not zero ("Calculado"), so no value of it is refused.
ResultadoValidacao VerificarTaxaDesconto(const p_TaxaDesconto& t)
{
    return Verificar("Taxa de Desconto", {{"Taxa de Desconto a ser utilizada", t.Metodo, kDominioMetodoTaxa}});
}

} // namespace

ResultadoValidacao ValidarCodigos(const InstantaneoModelo& m)
{
    // The swap options a study of kind 2 reads (kind 3 swaps land whatever they say).
    if (m.TipoEstudo == 2)
        if (auto r = Verificar(
                "Informações sobre a(s) Permuta(s)",
                {{"Permuta Terreno em % Área Comercializável?", m.Permuta.PermutaAreaComercializavel, kDominioSimNao},
                 {"Permuta itens do Orçamento de obras?", m.Permuta.PermutaItensOrcamento, kDominioSimNao},
                 {"Permuta itens dos Insumos de obras?", m.Permuta.PermutaItensInsumos, kDominioSimNao}});
            !r.Valido())
            return r;
    const AlcancePermutas alcance =
        AlcanceDasPermutas(m.TipoEstudo, m.AquisicaoTerreno.FormaPagamentoTerreno, m.Permuta.PermutaAreaComercializavel,
                           m.Permuta.PermutaItensOrcamento, m.Permuta.PermutaItensInsumos);
    const bool creditos = CreditosLidos(m.TipoEstudo);
    const std::size_t etapas = std::min(m.Etapas.size(), static_cast<std::size_t>(std::max(m.QtdEtapas, 0)));
    for (std::size_t s = 0; s < etapas; ++s)
        if (auto r = VerificarEtapa(m.Etapas[s], static_cast<int>(s) + 1, alcance, creditos); !r.Valido()) return r;

    // The adopted plot ratio is the land page's own (no run reads it): any code of it reads as one of the three.
    const p_Terreno& t = m.Terreno;
    if (auto r = Verificar(
            "Terreno", {{"Preço praticado adotado", t.PrecoAdotado, kDominioEscolhaPreco},
                        {"Referência de valor de mercado", t.ReferenciaValorMercado, kDominioReferenciaValorMercado}});
        !r.Valido())
        return r;
    if (auto r = Verificar("Aquisição do terreno", {{"Aquisição do terreno", m.AquisicaoTerreno.FormaPagamentoTerreno,
                                                     kDominioPagamentoTerreno}});
        !r.Valido())
        return r;
    // Interest on the land's instalments, where the land is paid in them (an involutive study pays it at once).
    if (m.TipoEstudo != 1)
        if (auto r = Verificar("Aquisição do terreno", {{"Pagamento de Juros nas Parcelas",
                                                         m.AquisicaoTerreno.JurosParcelasTerreno, kDominioSimNao}});
            !r.Valido())
            return r;
    // A study whose runs take no credit keeps them as stored. A loan count out of range was read as the nearest one:
    // more or fewer loans than the file says.
    if (creditos) {
        if (m.FinanciamentoTerreno.FinanciaTerreno)
            if (auto r = Verificar(
                    "Financiamento do terreno",
                    {{"Sistema de amortização", m.FinanciamentoTerreno.SistemaAmortizacao, kDominioSistemaCredito}});
                !r.Valido())
                return r;
        if (auto r = Verificar("Empréstimos",
                               {{"Quantidade de empréstimos", m.QtdEmprestimosArmazenada, kDominioQtdEmprestimos}});
            !r.Valido())
            return r;
        for (std::size_t j = 0; j < m.Emprestimos.size(); ++j) {
            if (!m.Emprestimos[j].ConsiderarEmprestimo) continue; // a loan not taken
            if (auto r = Verificar(
                    "Empréstimo " + std::to_string(j + 1),
                    {{"Sistema de amortização", m.Emprestimos[j].SistemaAmortizacao, kDominioSistemaCredito}});
                !r.Valido())
                return r;
        }
    }
    if (auto r = VerificarDespesas(m.Despesas); !r.Valido()) return r;
    if (auto r = VerificarTaxaDesconto(m.TaxaDesconto); !r.Valido()) return r;
    // The tax dialog's whole numbers: none of them is in the development data's cell map.
    for (const CampoRegistro<p_Impostos>& c : CamposRegistro<p_Impostos>())
        if (c.inteiro)
            if (auto r = Verificar("Taxas e Impostos", {{c.rotulo, m.Impostos.*c.inteiro, *c.dominio}}); !r.Valido())
                return r;
    return {};
}
