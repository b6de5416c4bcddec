// Per-stage lists (products, CUB items, outside-CUB items, inputs), their counts and totals, and the two
// item/value lists of the works schedule.

#include "modelo/CModeloEmpImob.h"
#include "modelo/CampoCelula.h"
#include "modelo/CelulasBlocos.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

// The four list counts of a stage sit in this column at their base row plus the stage index, e.g.
// the CUB-item count of stage 2 is at row 23.
constexpr int kColunaQtdListas = 16;
constexpr int kLinhaQtdProdutos = 1;
constexpr int kLinhaQtdItensCUB = 21;
constexpr int kLinhaQtdItensForaCUB = 41;
constexpr int kLinhaQtdInsumos = 61;
// Every list of stage e keeps item i at row 1000e + i, e.g. item 3 of stage 2 at row 2003; the
// lists share those rows and differ only in their columns.
constexpr int kLinhasPorEtapa = 1000;
// Column of the counts of the two value lists: row 1 for the similar work, row 2 for the existing
// schedule.
constexpr int kColunaQtdListaValores = 44;

// Table editor kind of the products swap table, the only one that stores the swapped units.
constexpr int kTabelaPermutaProdutos = 3;
constexpr int kEstudoViabilidade = 2;

int LinhaItem(int item, int etapa) { return kLinhasPorEtapa * etapa + item; }
// Items are 1-based and may not exceed the cached count of their list nor the per-stage maximum.
bool ItemNoLimite(int item, int qtd) { return item >= 1 && item <= qtd && item <= kMaxItensEtapa; }

// One field of a list record: text, integer or real. A few integers are kept in real cells.
template <class R>
struct CampoLista {
    int coluna;
    // Alternative 0 is a text field, 1 an integer, 2 a real; the readers and writers branch on
    // this index.
    std::variant<TextoPartilhado* (*)(R&), int* (*)(R&), double* (*)(R&)> acesso;
    // Passed to GravarInteiroMantido when the integer is stored, for the integers that are kept in
    // real cells.
    bool inteiroComoReal = false;
};
// The unary + turns the captureless lambda into a plain function pointer, and the member's type
// picks which alternative of acesso it fills.
#define L(Registro, membro) +[](Registro& r) { return &r.membro; }

// Product fields occupy columns 17 to 28; the three swapped-unit counts are the integers kept as
// reals.
const CampoLista<CProdutoRecord> kCamposProduto[] = {
    {17, L(CProdutoRecord, tipo)},
    {18, L(CProdutoRecord, subTipo)},
    {19, L(CProdutoRecord, tipologia)},
    {20, L(CProdutoRecord, quantidade)},
    {21, L(CProdutoRecord, area)},
    {22, L(CProdutoRecord, valorMinimo)},
    {23, L(CProdutoRecord, valorMedio)},
    {24, L(CProdutoRecord, valorMaximo)},
    {25, L(CProdutoRecord, valorArbitrado)},
    {26, L(CProdutoRecord, unidadesPermutadasTerreno), true},
    {27, L(CProdutoRecord, unidadesPermutadasOrcamento), true},
    {28, L(CProdutoRecord, unidadesPermutadasInsumos), true},
};
// Stage lists do not share columns: CUB items use 29 to 34, outside-CUB items 35 to 42 and inputs
// 60 to 63.
const CampoLista<CItemCUBRecord> kCamposItemCUB[] = {
    {29, L(CItemCUBRecord, descricao)},     {30, L(CItemCUBRecord, areaConstruida)},
    {31, L(CItemCUBRecord, noCoeficiente)}, {32, L(CItemCUBRecord, fatorAreaEquivalente)},
    {33, L(CItemCUBRecord, bdi)},           {34, L(CItemCUBRecord, percentualPermutado)},
};
const CampoLista<CItemForaCUBRecord> kCamposItemForaCUB[] = {
    {35, L(CItemForaCUBRecord, descricao)},     {36, L(CItemForaCUBRecord, areaConstruida)},
    {37, L(CItemForaCUBRecord, unitario)},      {38, L(CItemForaCUBRecord, noCoeficiente)},
    {39, L(CItemForaCUBRecord, percentualCUB)}, {40, L(CItemForaCUBRecord, valorAbsoluto)},
    {41, L(CItemForaCUBRecord, bdi)},           {42, L(CItemForaCUBRecord, percentualPermutado)},
};
const CampoLista<CInsumoRecord> kCamposInsumo[] = {
    {60, L(CInsumoRecord, descricao)},
    {61, L(CInsumoRecord, unidade)},
    {62, L(CInsumoRecord, quantidade)},
    {63, L(CInsumoRecord, custoUnitario)},
};
#undef L

// Where a list's reader notes a number cell that holds a text (read as 0): the list and its stage.
struct NotasTextos {
    // Collector owned by the caller; notes are appended to it.
    std::vector<TextoEmNumero>& saida;
    BlocoTexto bloco;
    int etapa;
};

// A text is looked for only where the cell read as 0, which is all a text reads as: a list of thousands of rows is
// read with one engine call per cell. Only the columns of the list's table (CamposRegistro) are noted: the yes/no
// column no calculation reads has none.
template <class R>
void NotarTexto(const IPlanilha& dados, int linha, int coluna, const R& registro, const void* membro,
                const NotasTextos& notas)
{
    std::string texto = TextoEmCelulaNumerica(dados, linha, coluna);
    if (texto.empty()) return;
    // The note is kept only when the member's address matches a known field of the record; the
    // item index is 0-based, e.g. row 2003 of stage 2 gives item 2.
    if (const CampoRegistro<R>* campo = CampoNoEndereco(registro, membro))
        notas.saida.push_back({notas.bloco, nullptr, notas.etapa, linha - LinhaItem(1, notas.etapa), campo->rotulo,
                               campo->dominio, std::move(texto)});
}

template <class R, std::size_t N>
R LerRegistro(const IPlanilha& dados, int linha, const CampoLista<R> (&campos)[N], bool comTextos,
              TextosDasListas& textos, const NotasTextos* notas = nullptr)
{
    // Fields start as a default-constructed record; with comTextos false the text fields keep
    // those defaults, while numbers are always read.
    R registro;
    for (const CampoLista<R>& c : campos) {
        if (auto* texto = std::get_if<0>(&c.acesso)) {
            if (comTextos) *(*texto)(registro) = textos.Ler(dados, linha, c.coluna);
        } else if (auto* inteiro = std::get_if<1>(&c.acesso)) {
            int* valor = (*inteiro)(registro);
            *valor = dados.LerInteiro(linha, c.coluna);
            // Only a zero is checked for hidden text, so a non-zero cell costs no second engine
            // call.
            if (notas && *valor == 0) NotarTexto(dados, linha, c.coluna, registro, valor, *notas);
        } else {
            double* valor = std::get<2>(c.acesso)(registro);
            *valor = dados.LerReal(linha, c.coluna);
            if (notas && *valor == 0.0) NotarTexto(dados, linha, c.coluna, registro, valor, *notas);
        }
    }
    return registro;
}

// A whole list stored through the worksheet's reversible writes: a store that fails half-way (memory running out)
// is taken back by the worksheet itself, which kept every cell's old value and allocates nothing to put it back,
// so the list is as it was, never its new count over a mix of new, blank and old items that a later save would
// write without a word.
class EscritaReversivel {
public:
    // Room for the cells the store will write is taken here, before anything is written.
    EscritaReversivel(IPlanilha& dados, std::size_t celulas) : m_dados(dados) { m_dados.IniciarReversivel(celulas); }
    ~EscritaReversivel()
    {
        // If Concluir was never reached, e.g. a write threw and the stack is unwinding, every cell
        // written since the constructor is put back.
        if (!m_concluida) m_dados.DesfazerReversivel();
    }
    // A copy would let two destructors act on the same reversible write.
    EscritaReversivel(const EscritaReversivel&) = delete;
    EscritaReversivel& operator=(const EscritaReversivel&) = delete;

    void Concluir()
    {
        // The worksheet commits first; if that throws, m_concluida stays false and the destructor
        // still undoes.
        m_dados.ConcluirReversivel();
        m_concluida = true;
    }

private:
    IPlanilha& m_dados;
    bool m_concluida = false;
};

// Writes the fields whose column is not above ultimaColuna.
template <class R, std::size_t N>
void GravarRegistro(IPlanilha& dados, int linha, const CampoLista<R> (&campos)[N], const R& origem,
                    int ultimaColuna = 1 << 30)
{
    // The accessors take a non-const record, so a local copy is written from.
    R registro = origem;
    for (const CampoLista<R>& c : campos) {
        // The default limit of 1 << 30 lets every column through.
        if (c.coluna > ultimaColuna) continue;
        if (auto* texto = std::get_if<0>(&c.acesso)) {
            dados.GravarTexto(linha, c.coluna, LargoParaUtf8((*texto)(registro)->Texto()));
        } else if (auto* inteiro = std::get_if<1>(&c.acesso)) {
            GravarInteiroMantido(dados, linha, c.coluna, *(*inteiro)(registro), c.inteiroComoReal);
        } else {
            dados.GravarReal(linha, c.coluna, *std::get<2>(c.acesso)(registro));
        }
    }
}

// Caches a stage's count of one list kind. A count outside 0..999 would reach into the next stage's rows (or
// size a vector from a damaged file): it is cached as 0 and reported with 0.
int CarregarQtd(const IPlanilha& dados, int etapa, int linhaBase, int& qtdEtapas, int& qtd)
{
    // Each load also refreshes the stage count from cell (12,1), clamped to 0..kMaxEtapas.
    qtdEtapas = std::clamp(dados.LerInteiro(12, 1), 0, kMaxEtapas);
    // The cache is zeroed first, so an invalid stage or a refused count leaves 0 rather than
    // another stage's count.
    qtd = 0;
    if (!EtapaValida(etapa)) return 0;
    // Products of stage 2 give row 1 + 2 = 3, column 16.
    const int lida = dados.LerInteiro(linhaBase + etapa, kColunaQtdListas);
    if (lida < 0 || lida > kMaxItensEtapa) return 0;
    qtd = lida;
    return 1;
}

// A refused count leaves the cached one as it was.
int GravarQtd(IPlanilha& dados, int etapa, int linhaBase, int qtd, int& cache)
{
    if (!EtapaValida(etapa) || qtd < 0 || qtd > kMaxItensEtapa) return 0;
    // The cache changes only after the write, and only for an accepted count; the items' own rows
    // are not touched.
    dados.GravarInteiro(linhaBase + etapa, kColunaQtdListas, qtd);
    cache = qtd;
    return 1;
}

// Reads items 1 to qtd of the stage; the caller supplies qtd from a count already checked against
// the maximum.
template <class R, std::size_t N>
std::vector<R> LerLista(const IPlanilha& dados, int etapa, int qtd, const CampoLista<R> (&campos)[N], bool comTextos,
                        TextosDasListas& textos, BlocoTexto bloco, std::vector<TextoEmNumero>* textosEmNumeros)
{
    std::vector<R> lista;
    lista.reserve(static_cast<std::size_t>(qtd));
    std::optional<NotasTextos> notas;
    // Notes are taken only when the caller gave a collector.
    if (textosEmNumeros) notas.emplace(NotasTextos{*textosEmNumeros, bloco, etapa});
    for (int i = 1; i <= qtd; ++i)
        lista.push_back(LerRegistro(dados, LinhaItem(i, etapa), campos, comTextos, textos, notas ? &*notas : nullptr));
    return lista;
}

int QtdListaValores(const IPlanilha& dados, int linhaQtd)
{
    const int qtd = dados.LerInteiro(linhaQtd, kColunaQtdListaValores);
    return qtd < 0 || qtd > kMaxItensListaValores ? 0 : qtd;
}

int LerListaValores(const IPlanilha& dados, int linhaQtd, int colunaValores, int colunaItens, bool somenteValores,
                    std::vector<double>& valores, std::vector<std::wstring>& itens,
                    std::vector<TextoEmNumero>* textosEmNumeros = nullptr)
{
    // Only row 1 is the similar work; any other count row is taken to be the existing schedule.
    const BlocoTexto bloco = linhaQtd == 1 ? BlocoTexto::ObraSimilar : BlocoTexto::CronogramaExistente;
    const auto notar = [&](int linha, int coluna, int item) {
        if (std::string texto = TextoEmCelulaNumerica(dados, linha, coluna); !texto.empty())
            textosEmNumeros->push_back({bloco, nullptr, -1, item, nullptr, nullptr, std::move(texto)});
    };
    const int qtd = dados.LerInteiro(linhaQtd, kColunaQtdListaValores);
    // The count cell is noted with item -1, so it is told apart from the value items, which are
    // 0-based.
    if (textosEmNumeros && qtd == 0) notar(linhaQtd, kColunaQtdListaValores, -1);
    // A refused count returns before any resize, so the caller's vectors keep their previous
    // contents.
    if (qtd < 0 || qtd > kMaxItensListaValores) return 0;
    valores.resize(static_cast<std::size_t>(qtd));
    // With somenteValores, itens is neither resized nor cleared and keeps whatever it held.
    if (!somenteValores) itens.resize(static_cast<std::size_t>(qtd));
    for (int i = 1; i <= qtd; ++i) {
        // Both lists keep item i at row i, in their own columns.
        valores[i - 1] = dados.LerReal(i, colunaValores);
        if (textosEmNumeros && valores[i - 1] == 0.0) notar(i, colunaValores, i - 1);
        if (!somenteValores) itens[i - 1] = Utf8ParaLargo(dados.LerTexto(i, colunaItens));
    }
    return 1;
}

int GravarListaValores(IPlanilha& planilha, int linhaQtd, int colunaValores, int colunaItens, bool somenteValores,
                       const std::vector<double>& valores, const std::vector<std::wstring>& itens)
{
    // Size checks come before any write, so a refused list changes no cell.
    if (!somenteValores && valores.size() != itens.size()) return 0;
    if (valores.size() > static_cast<std::size_t>(kMaxItensListaValores)) return 0;
    const int qtd = static_cast<int>(valores.size());
    // Room is one count cell plus one or two cells per item, e.g. 10 values with names need 21.
    EscritaReversivel reversivel(planilha, 1 + valores.size() * (somenteValores ? 1 : 2));
    planilha.GravarInteiro(linhaQtd, kColunaQtdListaValores, qtd);
    for (int i = 1; i <= qtd; ++i) {
        planilha.GravarReal(i, colunaValores, valores[i - 1]);
        if (!somenteValores) planilha.GravarTexto(i, colunaItens, LargoParaUtf8(itens[i - 1]));
    }
    reversivel.Concluir();
    return 1;
}

// A stage's whole list: its count, then every item, stored whole or not at all.
template <class R, std::size_t N>
int GravarListaEtapa(IPlanilha& planilha, int etapa, int linhaQtd, const std::vector<R>& itens,
                     const CampoLista<R> (&campos)[N], int& cache, int ultimaColuna = 1 << 30)
{
    if (!EtapaValida(etapa) || itens.size() > static_cast<std::size_t>(kMaxItensEtapa)) return 0;
    const int qtd = static_cast<int>(itens.size());
    // Room is reserved for all N fields per item, even when ultimaColuna leaves some columns
    // unwritten.
    EscritaReversivel reversivel(planilha, 1 + itens.size() * N);
    planilha.GravarInteiro(linhaQtd + etapa, kColunaQtdListas, qtd);
    for (int i = 1; i <= qtd; ++i) GravarRegistro(planilha, LinhaItem(i, etapa), campos, itens[i - 1], ultimaColuna);
    reversivel.Concluir();
    // The cached count follows the stored one only once the whole list is committed.
    cache = qtd;
    return 1;
}

} // namespace

int CModeloEmpImob::CarregarProdutosEtapa(int etapa)
{
    const IPlanilha& dados = Dados();
    const int ok = CarregarQtd(dados, etapa, kLinhaQtdProdutos, m_nQtdEtapasListas, m_nQtdProdutos);
    // The stage price is cached alongside the count; TotalProdutosEtapa uses it after
    // LerProdutosEtapa has run.
    m_nPrecoVendaEtapa = EtapaValida(etapa) ? PrecoVendaEtapa(etapa) : 0;
    return ok;
}

// Reads the four stored counts in the order products, CUB items, outside-CUB items, inputs,
// without range checks; the position k is recorded in each note.
std::array<int, 4> CModeloEmpImob::QtdListasArmazenadas(int etapa, std::vector<TextoEmNumero>* textosEmNumeros) const
{
    std::array<int, 4> qtds{};
    if (!EtapaValida(etapa)) return qtds;
    const IPlanilha& dados = Dados();
    const int linhas[] = {kLinhaQtdProdutos, kLinhaQtdItensCUB, kLinhaQtdItensForaCUB, kLinhaQtdInsumos};
    for (std::size_t k = 0; k < qtds.size(); ++k) {
        qtds[k] = dados.LerInteiro(linhas[k] + etapa, kColunaQtdListas);
        // Only a zero count is checked for hidden text.
        if (!textosEmNumeros || qtds[k] != 0) continue;
        if (std::string texto = TextoEmCelulaNumerica(dados, linhas[k] + etapa, kColunaQtdListas); !texto.empty())
            textosEmNumeros->push_back({BlocoTexto::QtdLista, nullptr, etapa, static_cast<int>(k), nullptr,
                                        &kDominioQtdItensLista, std::move(texto)});
    }
    return qtds;
}

int CModeloEmpImob::CarregarItensCUBEtapa(int etapa)
{
    return CarregarQtd(Dados(), etapa, kLinhaQtdItensCUB, m_nQtdEtapasListas, m_nQtdItensCUB);
}

int CModeloEmpImob::CarregarItensForaCUBEtapa(int etapa)
{
    return CarregarQtd(Dados(), etapa, kLinhaQtdItensForaCUB, m_nQtdEtapasListas, m_nQtdItensForaCUB);
}

int CModeloEmpImob::CarregarInsumosEtapa(int etapa)
{
    return CarregarQtd(Dados(), etapa, kLinhaQtdInsumos, m_nQtdEtapasListas, m_nQtdInsumos);
}

void CModeloEmpImob::DefinirQtdProdutos(int qtd)
{
    // Only the cached count is set, nothing is written; an out-of-range count is ignored without
    // any report.
    if (qtd >= 0 && qtd <= kMaxItensEtapa) m_nQtdProdutos = qtd;
}
void CModeloEmpImob::DefinirQtdItensCUB(int qtd)
{
    if (qtd >= 0 && qtd <= kMaxItensEtapa) m_nQtdItensCUB = qtd;
}
void CModeloEmpImob::DefinirQtdItensForaCUB(int qtd)
{
    if (qtd >= 0 && qtd <= kMaxItensEtapa) m_nQtdItensForaCUB = qtd;
}
void CModeloEmpImob::DefinirQtdInsumos(int qtd)
{
    if (qtd >= 0 && qtd <= kMaxItensEtapa) m_nQtdInsumos = qtd;
}

int CModeloEmpImob::GravarQtdProdutos(int etapa, int qtd)
{
    // Only the count cell is written; item rows above a lowered count stay in the worksheet.
    return GravarQtd(Dados(), etapa, kLinhaQtdProdutos, qtd, m_nQtdProdutos);
}
int CModeloEmpImob::GravarQtdItensCUB(int etapa, int qtd)
{
    return GravarQtd(Dados(), etapa, kLinhaQtdItensCUB, qtd, m_nQtdItensCUB);
}
int CModeloEmpImob::GravarQtdItensForaCUB(int etapa, int qtd)
{
    return GravarQtd(Dados(), etapa, kLinhaQtdItensForaCUB, qtd, m_nQtdItensForaCUB);
}
int CModeloEmpImob::GravarQtdInsumos(int etapa, int qtd)
{
    return GravarQtd(Dados(), etapa, kLinhaQtdInsumos, qtd, m_nQtdInsumos);
}

CProdutoRecord CModeloEmpImob::LerProduto(int item, int etapa)
{
    const IPlanilha& dados = Dados();
    // The item is checked against the cached count, which holds the last count loaded or set,
    // whichever stage it came from; out-of-range requests return a default record.
    if (!EtapaValida(etapa) || !ItemNoLimite(item, m_nQtdProdutos)) return {};
    // Single-item reads always fill text fields and take no notes.
    return LerRegistro(dados, LinhaItem(item, etapa), kCamposProduto, true, m_textosListas);
}

CItemCUBRecord CModeloEmpImob::LerItemCUB(int item, int etapa)
{
    const IPlanilha& dados = Dados();
    if (!EtapaValida(etapa) || !ItemNoLimite(item, m_nQtdItensCUB)) return {};
    return LerRegistro(dados, LinhaItem(item, etapa), kCamposItemCUB, true, m_textosListas);
}

CItemForaCUBRecord CModeloEmpImob::LerItemForaCUB(int item, int etapa)
{
    const IPlanilha& dados = Dados();
    if (!EtapaValida(etapa) || !ItemNoLimite(item, m_nQtdItensForaCUB)) return {};
    return LerRegistro(dados, LinhaItem(item, etapa), kCamposItemForaCUB, true, m_textosListas);
}

CInsumoRecord CModeloEmpImob::LerInsumo(int item, int etapa)
{
    const IPlanilha& dados = Dados();
    if (!EtapaValida(etapa) || !ItemNoLimite(item, m_nQtdInsumos)) return {};
    return LerRegistro(dados, LinhaItem(item, etapa), kCamposInsumo, true, m_textosListas);
}

namespace {

// The swapped units belong to the swap table: column 26 from it, 27-28 only in a feasibility study.
int UltimaColunaProduto(int tipoEstudo, int tipoTabela)
{
    // Outside the swap table no swapped-unit column is written (last column 25); in the swap
    // table, a feasibility study writes columns 26 to 28 and any other study only 26.
    if (tipoTabela != kTabelaPermutaProdutos) return 25;
    return tipoEstudo == kEstudoViabilidade ? 28 : 26;
}

} // namespace

int CModeloEmpImob::GravarProduto(int item, int etapa, const CProdutoRecord& produto, int tipoEstudo, int tipoTabela)
{
    IPlanilha& dados = Dados();
    if (!EtapaValida(etapa) || !ItemNoLimite(item, m_nQtdProdutos)) return 0;
    GravarRegistro(dados, LinhaItem(item, etapa), kCamposProduto, produto, UltimaColunaProduto(tipoEstudo, tipoTabela));
    // Esquecer is called once the cells have changed, so that m_textosListas, which supplies the
    // text fields on reads, does not keep what it read before.
    m_textosListas.Esquecer();
    return 1;
}

int CModeloEmpImob::GravarItemCUB(int item, int etapa, const CItemCUBRecord& itemCUB)
{
    IPlanilha& dados = Dados();
    if (!EtapaValida(etapa) || !ItemNoLimite(item, m_nQtdItensCUB)) return 0;
    GravarRegistro(dados, LinhaItem(item, etapa), kCamposItemCUB, itemCUB);
    m_textosListas.Esquecer();
    return 1;
}

int CModeloEmpImob::GravarItemForaCUB(int item, int etapa, const CItemForaCUBRecord& itemForaCUB)
{
    IPlanilha& dados = Dados();
    if (!EtapaValida(etapa) || !ItemNoLimite(item, m_nQtdItensForaCUB)) return 0;
    GravarRegistro(dados, LinhaItem(item, etapa), kCamposItemForaCUB, itemForaCUB);
    m_textosListas.Esquecer();
    return 1;
}

int CModeloEmpImob::GravarInsumo(int item, int etapa, const CInsumoRecord& insumo)
{
    IPlanilha& dados = Dados();
    if (!EtapaValida(etapa) || !ItemNoLimite(item, m_nQtdInsumos)) return 0;
    GravarRegistro(dados, LinhaItem(item, etapa), kCamposInsumo, insumo);
    m_textosListas.Esquecer();
    return 1;
}

std::vector<CProdutoRecord> CModeloEmpImob::LerProdutosEtapa(int etapa, bool comTextos,
                                                             std::vector<TextoEmNumero>* textosEmNumeros)
{
    // The count is reloaded from the worksheet first, so a refused count reads as an empty list.
    CarregarProdutosEtapa(etapa);
    return LerLista(Dados(), etapa, m_nQtdProdutos, kCamposProduto, comTextos, m_textosListas, BlocoTexto::Produtos,
                    textosEmNumeros);
}

std::vector<CItemCUBRecord> CModeloEmpImob::LerItensCUBEtapa(int etapa, bool comTextos,
                                                             std::vector<TextoEmNumero>* textosEmNumeros)
{
    CarregarItensCUBEtapa(etapa);
    return LerLista(Dados(), etapa, m_nQtdItensCUB, kCamposItemCUB, comTextos, m_textosListas, BlocoTexto::ItensCUB,
                    textosEmNumeros);
}

std::vector<CItemForaCUBRecord> CModeloEmpImob::LerItensForaCUBEtapa(int etapa, bool comTextos,
                                                                     std::vector<TextoEmNumero>* textosEmNumeros)
{
    CarregarItensForaCUBEtapa(etapa);
    return LerLista(Dados(), etapa, m_nQtdItensForaCUB, kCamposItemForaCUB, comTextos, m_textosListas,
                    BlocoTexto::ItensForaCUB, textosEmNumeros);
}

std::vector<CInsumoRecord> CModeloEmpImob::LerInsumosEtapa(int etapa, bool comTextos,
                                                           std::vector<TextoEmNumero>* textosEmNumeros)
{
    CarregarInsumosEtapa(etapa);
    return LerLista(Dados(), etapa, m_nQtdInsumos, kCamposInsumo, comTextos, m_textosListas, BlocoTexto::Insumos,
                    textosEmNumeros);
}

int CModeloEmpImob::GravarProdutosEtapa(int etapa, const std::vector<CProdutoRecord>& produtos, int tipoEstudo,
                                        int tipoTabela)
{
    // Esquecer runs before the store, and so also when the store is refused.
    m_textosListas.Esquecer();
    return GravarListaEtapa(Dados(), etapa, kLinhaQtdProdutos, produtos, kCamposProduto, m_nQtdProdutos,
                            UltimaColunaProduto(tipoEstudo, tipoTabela));
}

int CModeloEmpImob::GravarItensCUBEtapa(int etapa, const std::vector<CItemCUBRecord>& itens)
{
    m_textosListas.Esquecer();
    return GravarListaEtapa(Dados(), etapa, kLinhaQtdItensCUB, itens, kCamposItemCUB, m_nQtdItensCUB);
}

int CModeloEmpImob::GravarItensForaCUBEtapa(int etapa, const std::vector<CItemForaCUBRecord>& itens)
{
    m_textosListas.Esquecer();
    return GravarListaEtapa(Dados(), etapa, kLinhaQtdItensForaCUB, itens, kCamposItemForaCUB, m_nQtdItensForaCUB);
}

int CModeloEmpImob::GravarInsumosEtapa(int etapa, const std::vector<CInsumoRecord>& insumos)
{
    m_textosListas.Esquecer();
    return GravarListaEtapa(Dados(), etapa, kLinhaQtdInsumos, insumos, kCamposInsumo, m_nQtdInsumos);
}

TotaisInsumosEtapa CModeloEmpImob::TotalInsumosEtapa(int etapa)
{
    if (!EtapaValida(etapa)) return {};
    // Totals need only numbers, so text fields are not read.
    return CalcularTotaisInsumos(LerInsumosEtapa(etapa, false));
}

TotaisOrcamentoEtapa CModeloEmpImob::TotalOrcamentoEtapa(int etapa, double cub)
{
    if (!EtapaValida(etapa)) return {};
    return CalcularTotaisOrcamento(LerItensCUBEtapa(etapa, false), LerItensForaCUBEtapa(etapa, false), cub);
}

TotaisProdutosEtapa CModeloEmpImob::TotalProdutosEtapa(int etapa)
{
    if (!EtapaValida(etapa)) return {};
    // Reading the products reloads m_nPrecoVendaEtapa for this stage, so this line must precede
    // the total.
    const std::vector<CProdutoRecord> produtos = LerProdutosEtapa(etapa, false);
    return CalcularTotaisProdutos(produtos, m_nPrecoVendaEtapa);
}

// A count the readers would refuse is answered as 0, so that nobody sizes a schedule from it.
int CModeloEmpImob::QtdItensObraSimilar() { return QtdListaValores(Dados(), 1); }
int CModeloEmpImob::QtdItensCronogramaExistente() { return QtdListaValores(Dados(), 2); }

int CModeloEmpImob::LerObraSimilar(bool somenteValores, std::vector<double>& valores, std::vector<std::wstring>& itens,
                                   std::vector<TextoEmNumero>* textosEmNumeros)
{
    // Similar work: count in row 1, values in column 45, names in column 47; the existing schedule
    // uses row 2 and columns 46 and 48.
    return LerListaValores(Dados(), 1, 45, 47, somenteValores, valores, itens, textosEmNumeros);
}

int CModeloEmpImob::LerCronogramaExistente(bool somenteValores, std::vector<double>& valores,
                                           std::vector<std::wstring>& itens,
                                           std::vector<TextoEmNumero>* textosEmNumeros)
{
    return LerListaValores(Dados(), 2, 46, 48, somenteValores, valores, itens, textosEmNumeros);
}

int CModeloEmpImob::GravarObraSimilar(bool somenteValores, const std::vector<double>& valores,
                                      const std::vector<std::wstring>& itens)
{
    return GravarListaValores(Dados(), 1, 45, 47, somenteValores, valores, itens);
}

int CModeloEmpImob::GravarCronogramaExistente(bool somenteValores, const std::vector<double>& valores,
                                              const std::vector<std::wstring>& itens)
{
    return GravarListaValores(Dados(), 2, 46, 48, somenteValores, valores, itens);
}
