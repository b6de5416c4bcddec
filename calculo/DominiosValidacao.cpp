#include "calculo/DominiosValidacao.h"

#include "calculo/FigurasLidas.h"
#include "modelo/registros/BlocosObras.h"
#include "modelo/registros/CamposPropriedades.h"
#include "modelo/registros/InstantaneoModelo.h"
#include "modelo/registros/Saturacao.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>

std::string LugarLista(const char* lista, int etapa, std::size_t linha)
{
    std::string lugar = lista;
    if (etapa > 0) lugar += " da etapa " + std::to_string(etapa);
    return lugar + ", linha " + std::to_string(linha + 1);
}

std::string LugarPropriedades(const CampoPropriedades& campo, int elemento)
{
    std::string lugar = TituloPagina(campo.pagina);
    if (elemento >= 0)
        lugar += (PorEmprestimo(campo.pagina) ? ", empréstimo " : ", etapa ") + std::to_string(elemento + 1);
    return lugar;
}

namespace {

// A row of a list, named ("Produtos da etapa 2, linha 3") only when one of its figures is refused: a study holds
// tens of thousands of rows, nearly always sound.
struct LinhaLista {
    const char* lista;
    int etapa; // from 1; 0 for a list of the whole study
    std::size_t linha;
};

const std::string& TextoDoLugar(const std::string& lugar) { return lugar; }
std::string TextoDoLugar(const LinhaLista& l) { return LugarLista(l.lista, l.etapa, l.linha); }

class Coleta {
public:
    explicit Coleta(std::vector<FiguraRecusada>& saida) : m_saida(saida) {}

    template <typename L>
    void Figura(const L& lugar, const char* campo, bool coluna, double valor, const DominioCampo& dominio,
                std::string_view nota = {})
    {
        if (!dominio.Contem(valor)) [[unlikely]]
            Recusar(TextoDoLugar(lugar), campo, coluna, valor, dominio, nota);
    }
    // The figures of the record's table (CamposRegistro): all of them, or only those kept as doubles where the
    // whole numbers are held with the stored codes (ValidarCodigos).
    template <typename L, typename R>
    void Registro(const L& lugar, bool coluna, const R& r, bool soReais = false)
    {
        Registro(lugar, coluna, r, CamposRegistro<R>(), soReais);
    }
    // The same with the table at hand, for the rows of a list. A whole number is finite and whole: only its
    // bounds are compared, where the rows of a full study hold tens of thousands of them.
    template <typename L, typename R>
    void Registro(const L& lugar, bool coluna, const R& r, std::span<const CampoRegistro<R>> campos,
                  bool soReais = false)
    {
        for (const CampoRegistro<R>& c : campos) {
            if (!c.real && soReais) continue;
            const double v = c.real ? r.*(c.real) : r.*(c.inteiro);
            const DominioCampo& d = *c.dominio;
            // NaN fails both comparisons and the infinities the finite bounds: the test of DominioCampo::Contem
            // without its separate finiteness test; a whole number is whole already.
            const bool dentro = (d.minimoExcluido ? v > d.minimo : v >= d.minimo) && v <= d.maximo &&
                                (!d.inteiro || !c.real || v == std::floor(v));
            if (!dentro) [[unlikely]]
                Recusar(TextoDoLugar(lugar), c.rotulo, coluna, v, d, {});
        }
    }

private:
    [[gnu::noinline]] void Recusar(std::string lugar, const char* campo, bool coluna, double valor,
                                   const DominioCampo& dominio, std::string_view nota)
    {
        m_saida.push_back({std::move(lugar), campo, coluna, valor, dominio, std::string(nota)});
    }

    std::vector<FiguraRecusada>& m_saida;
};

// The stage's CUB prices its budget through the CUB items' equivalent area (area × factor), and the items outside
// the CUB by "% do CUB" take their share of that budget: where no CUB item has an equivalent area above 0 the budget
// is 0 whatever the CUB (a lots development, items of no area or factor, a new study's zeros), and a CUB of 0 is
// sound. With no CUB item the CUB multiplies nothing and is left unread. The note names the first item the CUB
// prices.
void ColetarCUB(Coleta& coleta, const EtapaInstantaneo& e, int etapa)
{
    if (e.ItensCUB.empty()) return;
    const std::string lugar = "CUB por etapa, etapa " + std::to_string(etapa);
    const char* const campo = "Valor do CUB";
    for (std::size_t i = 0; i < e.ItensCUB.size(); ++i) {
        const CItemCUBRecord& item = e.ItensCUB[i];
        if (item.areaConstruida * item.fatorAreaEquivalente > 0.0)
            return coleta.Figura(lugar, campo, false, e.ValorCUB, kDominioCUBOrcamento,
                                 "O CUB orça a linha " + std::to_string(i + 1) + " dos Itens no CUB da etapa " +
                                     std::to_string(etapa) + ", de Área Construída " +
                                     TextoNumeroValidacao(item.areaConstruida) + " e Fator Área Equivalente " +
                                     TextoNumeroValidacao(item.fatorAreaEquivalente, 4) + ".");
    }
    // Items of no equivalent area still multiply it: it must be a figure the field takes.
    coleta.Figura(lugar, campo, false, e.ValorCUB, kDominioCUB);
}

// Only what the record's method reads: the figures another method's solver stored are kept as stored.
void ColetarTaxaDesconto(Coleta& coleta, const p_TaxaDesconto& taxa)
{
    for (const CampoRegistro<p_TaxaDesconto>& c : CamposRegistro<p_TaxaDesconto>())
        if (TaxaDescontoLida(taxa, c))
            coleta.Figura(std::string("Taxa de Desconto"), c.rotulo, false, c.Valor(taxa), *c.dominio);
}

} // namespace

std::vector<FiguraRecusada> FigurasRecusadasProduto(const CProdutoRecord& produto, int etapa, std::size_t linha)
{
    std::vector<FiguraRecusada> figuras;
    Coleta coleta(figuras);
    coleta.Registro(LinhaLista{"Produtos", etapa, linha}, true, produto);
    return figuras;
}

std::vector<FiguraRecusada> FigurasRecusadasInstantaneo(const InstantaneoModelo& m)
{
    std::vector<FiguraRecusada> figuras;
    Coleta coleta(figuras);
    const std::size_t etapas = std::min(m.Etapas.size(), static_cast<std::size_t>(std::max(m.QtdEtapas, 0)));
    const auto itensCUB = CamposRegistro<CItemCUBRecord>();
    const auto itensForaCUB = CamposRegistro<CItemForaCUBRecord>();
    const auto insumos = CamposRegistro<CInsumoRecord>();
    for (std::size_t s = 0; s < etapas; ++s) {
        const EtapaInstantaneo& e = m.Etapas[s];
        const int etapa = static_cast<int>(s) + 1;
        ColetarCUB(coleta, e, etapa);
        for (std::size_t i = 0; i < e.ItensCUB.size(); ++i)
            coleta.Registro(LinhaLista{"Itens no CUB", etapa, i}, true, e.ItensCUB[i], itensCUB);
        for (std::size_t i = 0; i < e.ItensForaCUB.size(); ++i)
            coleta.Registro(LinhaLista{"Itens fora do CUB", etapa, i}, true, e.ItensForaCUB[i], itensForaCUB);
        for (std::size_t i = 0; i < e.Insumos.size(); ++i)
            coleta.Registro(LinhaLista{"Insumos", etapa, i}, true, e.Insumos[i], insumos);
    }
    const ColunaCronograma& valor = kColunaValorCronograma;
    for (std::size_t i = 0; i < m.ObraSimilar.size(); ++i)
        coleta.Figura(LinhaLista{"Obra Similar", 0, i}, valor.rotulo, true, m.ObraSimilar[i], *valor.dominio);
    for (std::size_t i = 0; i < m.CronogramaExistente.size(); ++i)
        coleta.Figura(LinhaLista{"Cronograma Existente", 0, i}, valor.rotulo, true, m.CronogramaExistente[i],
                      *valor.dominio);
    coleta.Registro("Taxas e Impostos", false, m.Impostos, true);
    ColetarTaxaDesconto(coleta, m.TaxaDesconto);
    return figuras;
}

std::vector<FiguraRecusada> FigurasRecusadasTaxaDesconto(const p_TaxaDesconto& taxa)
{
    std::vector<FiguraRecusada> figuras;
    Coleta coleta(figuras);
    ColetarTaxaDesconto(coleta, taxa);
    return figuras;
}

std::vector<FiguraRecusada> FigurasRecusadasPropriedades(const p_Propriedades& propriedades)
{
    std::vector<FiguraRecusada> figuras;
    for (const FiguraForaDoDominio& f : FigurasForaDoDominio(propriedades)) {
        // kept as stored while the study's options leave it unread
        if (!FiguraLida(propriedades, *f.campo, f.elemento)) continue;
        figuras.push_back(
            {LugarPropriedades(*f.campo, f.elemento), f.campo->rotulo, false, f.valor, *f.campo->dominio, {}});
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

const EscritaNumero& EscritaValidacao()
{
    static const EscritaNumero escrita = [](double v, int decimais) { return TextoNumeroValidacao(v, decimais); };
    return escrita;
}

std::string TextoValorExibido(double armazenado, const DominioCampo& dominio)
{
    // A whole number comes from an int the engine may have brought back into range.
    const bool saturavel = dominio.inteiro && std::isfinite(armazenado);
    return TextoValorRecusado(armazenado, dominio, EscritaValidacao()) +
           (saturavel ? SufixoInteiroSaturado(armazenado) : "");
}

std::string MensagemFigurasRecusadas(const std::vector<FiguraRecusada>& figuras)
{
    if (figuras.empty()) return {};
    const FiguraRecusada& f = figuras.front();
    const AlvoRecusa alvo = f.coluna ? AlvoRecusa::Coluna : AlvoRecusa::Campo;
    std::string texto =
        f.lugar + ": " +
        (std::isfinite(f.valor) ? FraseForaDoIntervalo(TextoValorExibido(f.valor, f.dominio), alvo, f.campo,
                                                       TextoFaixa(f.dominio, EscritaValidacao()))
                                : FraseRecusa(f.valor, alvo, f.campo, f.dominio, EscritaValidacao()));
    if (!f.nota.empty()) texto += " " + f.nota;
    if (figuras.size() > 1) {
        const std::size_t outras = figuras.size() - 1;
        texto += outras == 1 ? " Há mais 1 valor fora do intervalo."
                             : " Há mais " + std::to_string(outras) + " valores fora do intervalo.";
    }
    return texto + " \nCorrija o valor antes de calcular.";
}
