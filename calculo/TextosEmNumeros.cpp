/*
 * Finds texts that the model holds where a number belongs, keeps only those the study's runs would
 * read, and builds a refusal from the first of them, naming its place and field and counting the
 * rest. Nomear maps each text's block to a place, a caption, a refusal target and a domain, and
 * returns nothing for a text that no run reads. TextoLido decides that question for
 * development-data fields. RotuloCampoPropriedades supplies their captions and falls back on
 * kRotulosCodigos for the coded choices that have none.
 */
#include "calculo/TextosEmNumeros.h"

#include "calculo/DominiosValidacao.h"
#include "calculo/FigurasLidas.h"
#include "modelo/registros/BlocosObras.h" // TipoCronograma
#include "modelo/registros/CamposPropriedades.h"
#include "modelo/registros/InstantaneoModelo.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

// The choices and switches of the development data, which the cell map leaves without a caption (their codes are
// held to their lists by ValidarCodigos), as their pages show them.
struct RotuloCodigo {
    // Compared with CampoPropriedades::nome; the search is linear, and the first entry that
    // matches wins.
    std::string_view nome;
    const char* rotulo;
};
constexpr RotuloCodigo kRotulosCodigos[] = {
    {"PrecoAdotado", "Preço praticado adotado"},
    {"ReferenciaValorMercado", "Referência de valor de mercado"},
    {"FormaPagamentoTerreno", "Aquisição do terreno"},
    {"JurosParcelasTerreno", "Pagamento de Juros nas Parcelas"},
    {"FinanciaTerreno", "Empréstimo / Financiamento para Aquisição do Terreno ?"},
    {"SistemaAmortizacaoTerreno", "Sistema de amortização"},
    {"PermutaAreaComercializavel", "Permuta Terreno em % Área Comercializável?"},
    {"PermutaItensOrcamento", "Permuta itens do Orçamento de obras?"},
    {"PermutaItensInsumos", "Permuta itens dos Insumos de obras?"},
    {"TiposPermutaTerreno", "Permuta do terreno"},
    {"TiposPermutaOrcamento", "Permuta dos itens do orçamento"},
    {"TiposPermutaInsumos", "Permuta dos insumos"},
    {"DistribuicoesObra", "Distribuição das obras"},
    {"DistribuicaoVendas", "Distribuição das Vendas"},
    {"PrecoVendas", "Preço de venda das unidades"},
    {"ModoRecebimento", "Conforme Cronograma / Parcelado"},
    {"JurosCondicao[0]", "Juros/Correção (A Vista)"},
    {"JurosCondicao[1]", "Juros/Correção (30 dias)"},
    {"JurosCondicao[2]", "Juros/Correção (60 dias)"},
    {"JurosCondicao[3]", "Juros/Correção (90 dias)"},
    {"JurosCondicao[4]", "Juros/Correção (Mensais)"},
    {"JurosCondicao[5]", "Juros/Correção (Semestrais)"},
    {"JurosCondicao[6]", "Juros/Correção (Anuais)"},
    {"JurosCondicao[7]", "Juros/Correção (Repasse)"},
    {"JurosCondicao[8]", "Juros/Correção (Financiamento)"},
    {"JurosCondicao[9]", "Juros/Correção (Extra 1)"},
    {"JurosCondicao[10]", "Juros/Correção (Extra 2)"},
    {"JurosCondicao[11]", "Juros/Correção (Extra 3)"},
    {"AmortizacaoMensais", "Sistema de Amortização - Mensais"},
    {"AmortizacaoFinanciamento", "Sistema de Amortização - Financiamento"},
    {"UsarValorizacao", "Utilizar a taxa de valorização?"},
    {"EtapaFinanciada", "Etapa com financiamento?"},
    {"LiberacaoRecursos", "Liberação dos recursos"},
    {"SistemaAmortizacaoFinanciamento", "Sistema de amortização"},
    {"ProjetosForaOrcamento", "Projetos fora do orçamento das Obras"},
    {"ModoCorretagem", "Comerciais: Vendas / Corretagem"},
    {"OnusComissao", "Ônus (Comissão de Vendas)"},
    {"OnusGerencia", "Ônus (Gerência comercial)"},
    {"CorretagemParcelada", "A corretagem será parcelada"},
    {"ModoPPM", "Comerciais: PPM - Propaganda, Publicidade e Marketing"},
    {"ConsiderarEmprestimo", "Considerar o empréstimo no fluxo?"},
    {"SistemaAmortizacaoEmprestimo", "Sistema de amortização"},
};

// The whole number of the field at `elemento` in `p`; null for a real field.
int* Inteiro(p_Propriedades& p, const CampoPropriedades& c, int elemento)
{
    // An integer field returns its own value; a table of integers returns the element only when it
    // lies in range; real fields and out-of-range elements give null.
    if (const auto* a = std::get_if<CampoPropriedades::AcessoInteiro>(&c.acesso)) return (*a)(p);
    if (const auto* t = std::get_if<CampoPropriedades::AcessoTabelaInteiros>(&c.acesso)) {
        std::vector<int>& v = *(*t)(p);
        if (elemento >= 0 && static_cast<std::size_t>(elemento) < v.size())
            return &v[static_cast<std::size_t>(elemento)];
    }
    return nullptr;
}

// Indexed by a block's offset from BlocoTexto::Produtos, and by t.linha for QtdLista, so the order
// has to follow the four list blocks from Produtos on.
const char* const kListas[] = {"Produtos", "Itens no CUB", "Itens fora do CUB", "Insumos"};

struct TextoNomeado {
    std::string lugar;
    const char* campo; // null when no page names it
    AlvoRecusa alvo;
    const DominioCampo* dominio;
};

// Where the text lies and its field, when the study's runs read it.
std::optional<TextoNomeado> Nomear(const TextoEmNumero& t, const InstantaneoModelo& m, const p_Propriedades* p)
{
    // The element is counted from 0 and the pages number stages from 1: element 0 is "etapa 1".
    const int etapa = t.elemento + 1;
    const auto usaCronograma = [&](int tipo) {
        return std::any_of(m.Etapas.begin(), m.Etapas.end(),
                           [&](const EtapaInstantaneo& e) { return e.Cronograma.TipoCronograma == tipo; });
    };
    // A text with a row (linha >= 0) lies in a value cell of the list; without one, the text is
    // the list's row count.
    const auto listaValores = [&](const char* lista, int tipo) -> std::optional<TextoNomeado> {
        // The values are held to their domain whatever schedule the stages take; the count only where a stage
        // takes the list.
        if (t.linha >= 0)
            return TextoNomeado{LugarLista(lista, 0, static_cast<std::size_t>(t.linha)), kColunaValorCronograma.rotulo,
                                AlvoRecusa::Coluna, kColunaValorCronograma.dominio};
        if (!usaCronograma(tipo)) return std::nullopt;
        return TextoNomeado{lista, "Quantidade de linhas", AlvoRecusa::Campo, nullptr};
    };
    switch (t.bloco) {
    case BlocoTexto::Propriedades:
        // A development-data text needs the properties, its field, and a run that reads that
        // field; otherwise it is not reported.
        if (!p || !t.campo || !TextoLido(*p, *t.campo, t.elemento)) return std::nullopt;
        return TextoNomeado{LugarPropriedades(*t.campo, t.elemento), RotuloCampoPropriedades(*t.campo),
                            AlvoRecusa::Campo, t.campo->dominio};
    case BlocoTexto::Produtos:
    case BlocoTexto::ItensCUB:
    case BlocoTexto::ItensForaCUB:
    case BlocoTexto::Insumos: {
        // For example, ItensForaCUB sits two places after Produtos and picks "Itens fora do CUB".
        const auto lista = static_cast<std::size_t>(t.bloco) - static_cast<std::size_t>(BlocoTexto::Produtos);
        return TextoNomeado{LugarLista(kListas[lista], etapa, static_cast<std::size_t>(t.linha)), t.rotulo,
                            AlvoRecusa::Coluna, t.dominio};
    }
    case BlocoTexto::QtdLista:
        // Here t.linha picks the list, not a row.
        return TextoNomeado{std::string(kListas[t.linha]) + " da etapa " + std::to_string(etapa),
                            "Quantidade de linhas", AlvoRecusa::Campo, t.dominio};
    case BlocoTexto::CUB:
        // With no CUB item the CUB multiplies nothing (as its domain is held, DominiosValidacao).
        if (t.elemento < 0 || static_cast<std::size_t>(t.elemento) >= m.Etapas.size() ||
            m.Etapas[static_cast<std::size_t>(t.elemento)].ItensCUB.empty())
            return std::nullopt;
        return TextoNomeado{"CUB por etapa, etapa " + std::to_string(etapa), "Valor do CUB", AlvoRecusa::Campo,
                            &kDominioCUB};
    case BlocoTexto::ObraSimilar: return listaValores("Obra Similar", TipoCronograma::ObraSimilar);
    case BlocoTexto::CronogramaExistente:
        return listaValores("Cronograma Existente", TipoCronograma::CronogramaExistente);
    case BlocoTexto::Impostos: return TextoNomeado{"Taxas e Impostos", t.rotulo, AlvoRecusa::Campo, t.dominio};
    case BlocoTexto::TaxaDesconto:
        // A discount-rate text is dropped when the field whose caption matches its own is one the
        // runs do not read; texts with no matching field are kept.
        for (const CampoRegistro<p_TaxaDesconto>& c : CamposRegistro<p_TaxaDesconto>())
            if (c.rotulo == t.rotulo && !TaxaDescontoLida(m.TaxaDesconto, c)) return std::nullopt;
        return TextoNomeado{"Taxa de Desconto", t.rotulo, AlvoRecusa::Campo, t.dominio};
    case BlocoTexto::QtdEmprestimos:
        // The loan count matters only for study types that read credits.
        if (!CreditosLidos(m.TipoEstudo)) return std::nullopt;
        return TextoNomeado{"Empréstimos", "Quantidade de empréstimos", AlvoRecusa::Campo, t.dominio};
    }
    // Reached only for a block outside the cases above.
    return std::nullopt;
}

} // namespace

bool TextoLido(const p_Propriedades& p, const CampoPropriedades& c, int elemento)
{
    // A field the runs read as it stands needs no further test.
    if (FiguraLida(p, c, elemento)) return true;
    // Otherwise a copy of the properties, with the integer set to 1, is tested, so the caller's
    // properties stay untouched. A field therefore counts as read when a value of 1 would make it
    // so; fields with no integer stay unread.
    p_Propriedades comUm = p;
    int* valor = Inteiro(comUm, c, elemento);
    if (!valor) return false;
    *valor = 1;
    return FiguraLida(comUm, c, elemento);
}

const char* RotuloCampoPropriedades(const CampoPropriedades& c)
{
    // The cell map's own caption comes first; coded fields without one are looked up by name.
    if (c.rotulo) return c.rotulo;
    for (const RotuloCodigo& r : kRotulosCodigos)
        if (r.nome == c.nome) return r.rotulo;
    return nullptr;
}

ResultadoValidacao ValidarTextosEmNumeros(const InstantaneoModelo& m, const p_Propriedades* p)
{
    // Only the first reported text is kept. Its text is held by pointer into m.TextosEmNumeros, so
    // m must outlive this function's use of it.
    std::optional<std::pair<TextoNomeado, const std::string*>> primeiro;
    std::size_t outros = 0;
    for (const TextoEmNumero& t : m.TextosEmNumeros) {
        std::optional<TextoNomeado> nomeado = Nomear(t, m, p);
        if (!nomeado) continue;
        if (primeiro)
            ++outros;
        else
            primeiro.emplace(std::move(*nomeado), &t.texto);
    }
    // With no text reported, the result is empty.
    if (!primeiro) return {};
    const auto& [n, texto] = *primeiro;
    std::string mensagem =
        n.lugar + ": " +
        (n.campo ? FraseTextoRecusado(*texto, n.alvo, n.campo, n.dominio, EscritaValidacao())
                 : FraseTextoRecusado(*texto, AlvoRecusa::Figura, n.lugar, nullptr, EscritaValidacao()));
    // With 3 further texts the sentence reads " Há mais 3 textos onde cabe um número."
    if (outros > 0)
        mensagem += outros == 1 ? " Há mais 1 texto onde cabe um número."
                                : " Há mais " + std::to_string(outros) + " textos onde cabe um número.";
    return {RegraTextoEmNumero, mensagem + " \nCorrija o valor antes de calcular."};
}
