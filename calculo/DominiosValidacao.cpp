#include "calculo/DominiosValidacao.h"

#include "modelo/registros/CamposPropriedades.h"
#include "modelo/registros/InstantaneoModelo.h"
#include "modelo/registros/Saturacao.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// One figure of a record: its caption, where the record keeps it and its kind.
template <typename R>
struct CampoDominio {
    const char* nome;
    double R::*membro;
    const DominioCampo& dominio;
};
template <typename R>
struct CampoInteiroDominio {
    const char* nome;
    int R::*membro;
    const DominioCampo& dominio;
};

// The lists' columns under the titles the table editors show.
const CampoInteiroDominio<CProdutoRecord> kProdutosInteiros[] = {
    {"Quantidade", &CProdutoRecord::quantidade, kDominioQuantidade},
};
const CampoDominio<CProdutoRecord> kProdutos[] = {
    {"Área", &CProdutoRecord::area, kDominioArea},
    {"Vr. Mínimo", &CProdutoRecord::valorMinimo, kDominioValor},
    {"Vr. Médio", &CProdutoRecord::valorMedio, kDominioValor},
    {"Vr. Máximo", &CProdutoRecord::valorMaximo, kDominioValor},
    {"Vr. Arbitrado", &CProdutoRecord::valorArbitrado, kDominioValor},
};
const CampoInteiroDominio<CProdutoRecord> kProdutosPermutados[] = {
    {"Und permutadas Terreno", &CProdutoRecord::unidadesPermutadasTerreno, kDominioQuantidade},
    {"Und permutadas Itens Orçamento", &CProdutoRecord::unidadesPermutadasOrcamento, kDominioQuantidade},
    {"Und permutadas Itens Insumos", &CProdutoRecord::unidadesPermutadasInsumos, kDominioQuantidade},
};
const CampoDominio<CItemCUBRecord> kItensCUB[] = {
    {"Área Construída", &CItemCUBRecord::areaConstruida, kDominioArea},
    {"Fator Área Equivalente", &CItemCUBRecord::fatorAreaEquivalente, kDominioCoeficiente},
    {"BDI (%)", &CItemCUBRecord::bdi, kDominioParticipacao},
    {"% do Orcamento Permutado", &CItemCUBRecord::percentualPermutado, kDominioParticipacao},
};
const CampoDominio<CItemForaCUBRecord> kItensForaCUB[] = {
    {"Área Construída", &CItemForaCUBRecord::areaConstruida, kDominioArea},
    {"Unitário", &CItemForaCUBRecord::unitario, kDominioValor},
    {"% do CUB", &CItemForaCUBRecord::percentualCUB, kDominioParticipacao},
    {"Valores absolutos", &CItemForaCUBRecord::valorAbsoluto, kDominioValor},
    {"BDI (%)", &CItemForaCUBRecord::bdi, kDominioParticipacao},
    {"% do Orcamento Permutado", &CItemForaCUBRecord::percentualPermutado, kDominioParticipacao},
};
const CampoInteiroDominio<CInsumoRecord> kInsumosInteiros[] = {
    {"Quantidade", &CInsumoRecord::quantidade, kDominioQuantidadeInsumo},
};
const CampoDominio<CInsumoRecord> kInsumos[] = {
    {"Custo Unitário", &CInsumoRecord::custoUnitario, kDominioValor},
};

// The tax dialog's fields, named with their group where two groups show the same caption.
const CampoDominio<p_Impostos> kImpostos[] = {
    {"IRPJ (SPE)", &p_Impostos::RetIrpj, kDominioParticipacao},
    {"CSLL (SPE)", &p_Impostos::RetCsll, kDominioParticipacao},
    {"PIS (SPE)", &p_Impostos::RetPis, kDominioParticipacao},
    {"COFINS (SPE)", &p_Impostos::RetCofins, kDominioParticipacao},
    {"COFINS", &p_Impostos::Cofins, kDominioParticipacao},
    {"PIS", &p_Impostos::Pis, kDominioParticipacao},
    {"IR - Lucro Real", &p_Impostos::IrLucroReal, kDominioParticipacao},
    {"IR Adicional", &p_Impostos::IrAdicional, kDominioParticipacao},
    {"CSLL - Lucro Real", &p_Impostos::CsllLucroReal, kDominioParticipacao},
    {"Adicional IR - Limites", &p_Impostos::LimiteAdicionalIr, kDominioValor},
    {"Indice de correção (a.a)", &p_Impostos::IndiceCorrecao, kDominioTaxa},
    {"Lucro Real Obrigatório", &p_Impostos::ReceitaLucroRealObrigatorio, kDominioValor},
    {"IR - Lucro Pressumido", &p_Impostos::IrLucroPresumido, kDominioParticipacao},
    {"CSLL - Lucro Pressumido", &p_Impostos::CsllLucroPresumido, kDominioParticipacao},
    {"IPTU - Valor anual ($)", &p_Impostos::ValorIptu, kDominioValor},
    {"IPTU - % do Valor", &p_Impostos::PercIptu, kDominioParticipacao},
    {"IPTU anual das Unidades nao vendidas", &p_Impostos::PercIptuNaoVendidas, kDominioParticipacao},
    {"ITBI/ITIV - Valor anual ($)", &p_Impostos::ValorItbi, kDominioValor},
    {"ITBI/ITIV - % do Valor", &p_Impostos::PercItbi, kDominioParticipacao},
    {"Foro - Valor anual ($)", &p_Impostos::ValorForo, kDominioValor},
    {"Foro - % do Valor", &p_Impostos::PercForo, kDominioParticipacao},
    {"Laudemio - Valor anual ($)", &p_Impostos::ValorLaudemio, kDominioValor},
    {"Laudemio - % do Valor", &p_Impostos::PercLaudemio, kDominioParticipacao},
    {"Aliquotas do ISSQN", &p_Impostos::AliquotaIssqn, kDominioParticipacao},
    {"% de Mao-de-obra no orcamento das Obras", &p_Impostos::PercMaoObra, kDominioParticipacao},
};

// The discount-rate dialog's inputs, named with their method where two methods show the same caption.
const CampoDominio<p_TaxaDesconto> kTaxasDesconto[] = {
    {"Taxa Anual (Justificada)", &p_TaxaDesconto::TaxaJustificada, kDominioTaxa},
    {"Taxa Anual (Arbitrada)", &p_TaxaDesconto::TaxaArbitrada, kDominioTaxa},
    {"Taxa Remuneração (TMA)", &p_TaxaDesconto::TmaRemuneracao, kDominioTaxa},
    {"Taxa Risco (TMA)", &p_TaxaDesconto::TmaRisco, kDominioTaxa},
    {"Taxa Livre de Risco (Rf)", &p_TaxaDesconto::CapmLivreRisco, kDominioTaxa},
    {"Retorno de Mercado (Rm)", &p_TaxaDesconto::CapmRetornoMercado, kDominioTaxa},
    {"Prêmio de Risco de Mercado (Rm-Rf)", &p_TaxaDesconto::CapmPremioInformado, kDominioTaxa},
    {"Beta do Mercado", &p_TaxaDesconto::CapmBeta, kDominioBeta},
    {"Risco País", &p_TaxaDesconto::CapmRiscoPais, kDominioTaxa},
    {"Inflação - se os indices forem nominais", &p_TaxaDesconto::CapmInflacao, kDominioTaxa},
    {"Custo de Capital de Terceiros", &p_TaxaDesconto::WaccCustoTerceiros, kDominioTaxa},
    {"Custo de Capital Próprio", &p_TaxaDesconto::WaccCustoProprio, kDominioTaxa},
    {"Participação de Capital de Terceiros", &p_TaxaDesconto::WaccPartTerceiros, kDominioParticipacao},
    {"Participação de Capital Próprio", &p_TaxaDesconto::WaccPartProprio, kDominioParticipacao},
    {"Alíquota IR", &p_TaxaDesconto::WaccAliquotaIR, kDominioParticipacao},
    {"Taxa Livre de Risco (TDAR)", &p_TaxaDesconto::TdarLivreRisco, kDominioTaxa},
    {"Riscos Exógenos (TDAR)", &p_TaxaDesconto::TdarRiscosExogenos, kDominioTaxa},
    {"Valor Econômico (TDAR)", &p_TaxaDesconto::TdarValorEconomico, kDominioValorEconomico},
    {"Desvio Padrâo (TDAR)", &p_TaxaDesconto::TdarDesvioPadrao, kDominioValor},
    {"Quantidade de Desvio Padrâo (TDAR)", &p_TaxaDesconto::TdarQtdDesvios, kDominioCoeficiente},
    {"Taxa calculada pelo TDAR", &p_TaxaDesconto::TdarTaxa, kDominioTaxa},
    {"Valor Econômico (CAPM / TDAR)", &p_TaxaDesconto::CapmTdarValorEconomico, kDominioValorEconomico},
    {"Desvio Padrâo (CAPM / TDAR)", &p_TaxaDesconto::CapmTdarDesvioPadrao, kDominioValor},
    {"Quantidade de Desvio Padrâo (CAPM / TDAR)", &p_TaxaDesconto::CapmTdarQtdDesvios, kDominioCoeficiente},
    {"Taxa calculada pelo TDAR (CAPM / TDAR)", &p_TaxaDesconto::CapmTdarTaxa, kDominioTaxa},
    {"Taxa Livre de Risco (TDI)", &p_TaxaDesconto::TdiLivreRisco, kDominioTaxa},
    {"Riscos Exógenos (TDI)", &p_TaxaDesconto::TdiRiscosExogenos, kDominioTaxa},
    {"Taxa Calculada (TDI)", &p_TaxaDesconto::TdiTaxaCalculada, kDominioTaxa},
    {"MTIR - Reinvestimento", &p_TaxaDesconto::MtirReinvestimento, kDominioTaxa},
    {"MTIR - Financiamento", &p_TaxaDesconto::MtirFinanciamento, kDominioTaxa},
};

class Coleta {
public:
    explicit Coleta(std::vector<FiguraRecusada>& saida) : m_saida(saida) {}

    void Figura(const std::string& lugar, const char* campo, bool coluna, double valor, const DominioCampo& dominio,
                std::string nota = {})
    {
        if (!dominio.Contem(valor)) m_saida.push_back({lugar, campo, coluna, valor, dominio, std::move(nota)});
    }
    template <typename R, std::size_t N>
    void Registro(const std::string& lugar, bool coluna, const R& r, const CampoDominio<R> (&campos)[N])
    {
        for (const CampoDominio<R>& c : campos) Figura(lugar, c.nome, coluna, r.*(c.membro), c.dominio);
    }
    template <typename R, std::size_t N>
    void Registro(const std::string& lugar, bool coluna, const R& r, const CampoInteiroDominio<R> (&campos)[N])
    {
        for (const CampoInteiroDominio<R>& c : campos) Figura(lugar, c.nome, coluna, r.*(c.membro), c.dominio);
    }

private:
    std::vector<FiguraRecusada>& m_saida;
};

std::string LugarLista(const char* lista, int etapa, std::size_t linha)
{
    std::string lugar = lista;
    if (etapa > 0) lugar += " da etapa " + std::to_string(etapa);
    return lugar + ", linha " + std::to_string(linha + 1);
}

// The stage's CUB prices its CUB items by their area and its items outside the CUB by "% do CUB"; a stage that prices
// nothing in it (a lots development, items by absolute value) may hold 0, as a new study does, and one with no item
// that reads it leaves it unread. The note names the first item that needs a CUB above 0.
void ColetarCUB(Coleta& coleta, const EtapaInstantaneo& e, int etapa)
{
    if (e.ItensCUB.empty() && std::none_of(e.ItensForaCUB.begin(), e.ItensForaCUB.end(),
                                           [](const CItemForaCUBRecord& i) { return i.percentualCUB != 0.0; }))
        return;
    const std::string lugar = "CUB por etapa, etapa " + std::to_string(etapa);
    const char* const campo = "Valor do CUB";
    for (std::size_t i = 0; i < e.ItensCUB.size(); ++i)
        if (e.ItensCUB[i].areaConstruida > 0.0)
            return coleta.Figura(lugar, campo, false, e.ValorCUB, kDominioCUBOrcamento,
                                 "O CUB orça a linha " + std::to_string(i + 1) + " dos Itens no CUB da etapa " +
                                     std::to_string(etapa) + ", de Área Construída " +
                                     TextoNumeroValidacao(e.ItensCUB[i].areaConstruida) + ".");
    for (std::size_t i = 0; i < e.ItensForaCUB.size(); ++i)
        if (e.ItensForaCUB[i].percentualCUB > 0.0)
            return coleta.Figura(lugar, campo, false, e.ValorCUB, kDominioCUBOrcamento,
                                 "O CUB orça a linha " + std::to_string(i + 1) + " dos Itens fora do CUB da etapa " +
                                     std::to_string(etapa) + ", de \"% do CUB\" " +
                                     TextoValorExibido(e.ItensForaCUB[i].percentualCUB, kDominioParticipacao) + ".");
    // Items of no area still multiply it: it must be a figure the field takes.
    coleta.Figura(lugar, campo, false, e.ValorCUB, kDominioCUB);
}

} // namespace

std::vector<FiguraRecusada> FigurasRecusadasProduto(const CProdutoRecord& produto, int etapa, std::size_t linha)
{
    std::vector<FiguraRecusada> figuras;
    Coleta coleta(figuras);
    const std::string lugar = LugarLista("Produtos", etapa, linha);
    coleta.Registro(lugar, true, produto, kProdutosInteiros);
    coleta.Registro(lugar, true, produto, kProdutos);
    coleta.Registro(lugar, true, produto, kProdutosPermutados);
    return figuras;
}

std::vector<FiguraRecusada> FigurasRecusadasInstantaneo(const InstantaneoModelo& m)
{
    std::vector<FiguraRecusada> figuras;
    Coleta coleta(figuras);
    const std::size_t etapas = std::min(m.Etapas.size(), static_cast<std::size_t>(std::max(m.QtdEtapas, 0)));
    for (std::size_t s = 0; s < etapas; ++s) {
        const EtapaInstantaneo& e = m.Etapas[s];
        const int etapa = static_cast<int>(s) + 1;
        ColetarCUB(coleta, e, etapa);
        for (std::size_t i = 0; i < e.ItensCUB.size(); ++i)
            coleta.Registro(LugarLista("Itens no CUB", etapa, i), true, e.ItensCUB[i], kItensCUB);
        for (std::size_t i = 0; i < e.ItensForaCUB.size(); ++i)
            coleta.Registro(LugarLista("Itens fora do CUB", etapa, i), true, e.ItensForaCUB[i], kItensForaCUB);
        for (std::size_t i = 0; i < e.Insumos.size(); ++i) {
            const std::string lugar = LugarLista("Insumos", etapa, i);
            coleta.Registro(lugar, true, e.Insumos[i], kInsumosInteiros);
            coleta.Registro(lugar, true, e.Insumos[i], kInsumos);
        }
    }
    for (std::size_t i = 0; i < m.ObraSimilar.size(); ++i)
        coleta.Figura(LugarLista("Obra Similar", 0, i), "Valor", true, m.ObraSimilar[i], kDominioPesoCronograma);
    for (std::size_t i = 0; i < m.CronogramaExistente.size(); ++i)
        coleta.Figura(LugarLista("Cronograma Existente", 0, i), "Valor", true, m.CronogramaExistente[i],
                      kDominioPesoCronograma);
    coleta.Registro("Taxas e Impostos", false, m.Impostos, kImpostos);
    coleta.Registro("Taxa de Desconto", false, m.TaxaDesconto, kTaxasDesconto);
    return figuras;
}

std::vector<FiguraRecusada> FigurasRecusadasPropriedades(const p_Propriedades& propriedades)
{
    std::vector<FiguraRecusada> figuras;
    for (const FiguraForaDoDominio& f : FigurasForaDoDominio(propriedades)) {
        std::string lugar = TituloPagina(f.campo->pagina);
        if (f.elemento >= 0)
            lugar += (PorEmprestimo(f.campo->pagina) ? ", empréstimo " : ", etapa ") + std::to_string(f.elemento + 1);
        figuras.push_back({lugar, f.campo->rotulo, false, f.valor, *f.campo->dominio, {}});
    }
    return figuras;
}

std::string TextoNumeroValidacao(double v, int decimais)
{
    if (std::isnan(v)) return "não é um número";
    if (std::isinf(v)) return v > 0 ? "infinito" : "-infinito";
    decimais = std::clamp(decimais, 0, 9);
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, decimais);
    std::string digitos(buf, r.ptr);
    std::string casas;
    if (decimais > 0) {
        casas = digitos.substr(digitos.size() - static_cast<std::size_t>(decimais));
        digitos.resize(digitos.size() - static_cast<std::size_t>(decimais) - 1);
    }
    while (!casas.empty() && casas.back() == '0') casas.pop_back();
    std::string out;
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        if (i > 0 && (digitos.size() - i) % 3 == 0) out += '.';
        out += digitos[i];
    }
    if (!casas.empty()) out += "," + casas;
    // A value that rounds to zero shows no sign.
    const bool negativo = v < 0 && out.find_first_not_of("0.,") != std::string::npos;
    return (negativo ? "-" : "") + out;
}

namespace {

bool Percentual(const DominioCampo& d) { return d.escala == 100.0; }

std::string Exibido(double armazenado, const DominioCampo& d)
{
    // What a user typed may have more decimals than the field keeps: enough are shown to tell it from a bound.
    const int decimais = std::max(d.digitos.decimais, 2) + 2;
    return TextoNumeroValidacao(armazenado * d.escala, decimais) + (Percentual(d) ? " %" : "");
}

std::string Limite(double armazenado, const DominioCampo& d)
{
    return TextoNumeroValidacao(armazenado * d.escala, d.digitos.decimais) + (Percentual(d) ? " %" : "");
}

} // namespace

std::string TextoValorExibido(double armazenado, const DominioCampo& dominio)
{
    if (!std::isfinite(armazenado)) return TextoNumeroValidacao(armazenado);
    // A whole number comes from an int the engine may have brought back into range.
    return Exibido(armazenado, dominio) + (dominio.inteiro ? SufixoInteiroSaturado(armazenado) : "");
}

std::string TextoIntervalo(const DominioCampo& d)
{
    const std::string minimo = Limite(d.minimo, d);
    const std::string maximo = Limite(d.maximo, d);
    if (d.minimoExcluido)
        return std::string(d.minimo < 0 ? "valores acima de " : "valores maiores que ") + minimo + " e até " + maximo;
    // "de 0 a 100 %": the unit once, after the range
    return std::string(d.inteiro ? "números inteiros de " : "valores de ") +
           TextoNumeroValidacao(d.minimo * d.escala, d.digitos.decimais) + " a " + maximo;
}

std::string MensagemFigurasRecusadas(const std::vector<FiguraRecusada>& figuras)
{
    if (figuras.empty()) return {};
    const FiguraRecusada& f = figuras.front();
    const std::string alvo = std::string(f.coluna ? "da coluna \"" : "do campo \"") + f.campo + "\"";
    std::string texto = f.lugar + ": ";
    if (std::isfinite(f.valor))
        texto += TextoValorExibido(f.valor, f.dominio) + " está fora do intervalo " + alvo + ", que aceita " +
                 TextoIntervalo(f.dominio) + ".";
    else
        texto += "o valor " + alvo + " não é válido (" + TextoNumeroValidacao(f.valor) + "); " +
                 (f.coluna ? "a coluna" : "o campo") + " aceita " + TextoIntervalo(f.dominio) + ".";
    if (!f.nota.empty()) texto += " " + f.nota;
    if (figuras.size() > 1) {
        const std::size_t outras = figuras.size() - 1;
        texto += outras == 1 ? " Há mais 1 valor fora do intervalo."
                             : " Há mais " + std::to_string(outras) + " valores fora do intervalo.";
    }
    return texto + " \nCorrija o valor antes de calcular.";
}
