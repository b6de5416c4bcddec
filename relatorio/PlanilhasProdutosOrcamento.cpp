/*
 * Fills the products and works budget worksheets, each made of one block per stage stacked
 * downwards, with tables inside each block that grow with the stage's items. The order of writes
 * matters. Blocks are copied and stage headers written at their template positions first.
 * LeiauteBlocosEtapa then works out how far each block has been pushed down by rows inserted in
 * the blocks above it. Item rows are then inserted and written stage by stage at those shifted
 * rows, with TextosUtf8 converting each shared text once.
 */
#include "relatorio/PlanilhasProdutosOrcamento.h"

#include "relatorio/DadosPreparados.h"
#include "relatorio/EscritaCelulas.h"
#include "relatorio/TextosRelatorio.h"

#include "calculo/CConstrutorSeries.h"
#include "modelo/CModeloEmpImob.h"
#include "modelo/registros/LeituraCodigos.h"
#include "plataforma/texto/TextoLargo.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <string>
#include <unordered_map>

namespace {

// Template positions of the first stage block (before any row is inserted).
constexpr int kColunaBlocos = 3;            // C
// This row and the budget rows below are template positions of stage 0; stage s adds its offset to
// them.
constexpr int kPrimeiraLinhaProdutos = 10;  // b: the stage's sales values; its number sits a row above
constexpr int kLinhaPrecoProdutos = 17;     // price label, M
constexpr int kLinhaItensProdutos = 18;     // first product row; row 19 is the one duplicated
constexpr int kPrimeiraLinhaOrcamento = 10; // b: stage title, CUB name and value
constexpr int kLinhaItensCUB = 13;          // first CUB-item row; row 14 is duplicated
constexpr int kLinhaItensForaCUB = 18;      // first outside-CUB row; row 19 is duplicated

// Worksheet columns by letter: C is 3 and N is 14.
enum Coluna {
    C = 3,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N
};

// A table of the template has two pattern rows: c items insert c - 2 copies of the second.
int Insercoes(int itens) { return itens >= 3 ? itens - 2 : 0; }

// Inserts copies of one row, pushing every row below it, later stage blocks included, down by
// copias; zero or fewer inserts nothing.
void InserirCopias(IPlanilha& f, int linha, int copias)
{
    if (copias <= 0) return;
    const std::string r = std::to_string(linha);
    f.Linhas(r + ":" + r)->Inserir(copias);
}

// Copies go one block height apart from row primeiraCopia, one per stage after the first, all in
// column C, before any row is inserted.
void CopiarBlocos(IPlanilha& f, const char* bloco, int primeiraCopia, int etapas)
{
    for (int k = 0; k + 1 < etapas; ++k) CopiarBloco(f, bloco, primeiraCopia + kAlturaBlocoEtapa * k, kColunaBlocos);
}

std::string TextoEtapa(int etapa) { return kEtapaRelatorio + std::to_string(etapa + 1); }

// The items' texts in UTF-8 for the engine. A text the items share (one buffer) is converted once, and the engine
// keeps one copy of it however many cells repeat it.
class TextosUtf8 {
public:
    // Keyed by the buffer's address, so items pointing at the same buffer share one conversion. A
    // null buffer gives the empty text, and returned references stay valid as the map grows
    // because unordered_map never moves its elements.
    const std::string& operator()(const TextoPartilhado& texto)
    {
        const std::wstring* buffer = texto.Armazenamento();
        if (!buffer) return m_vazio;
        const auto [posicao, novo] = m_convertidos.try_emplace(buffer);
        if (novo) posicao->second = LargoParaUtf8(*buffer);
        return posicao->second;
    }

private:
    const std::string m_vazio;
    std::unordered_map<const std::wstring*, std::string> m_convertidos;
};

// The price of the stage's choice, or nothing for a choice outside 0-3.
bool PrecoEscolhido(const CProdutoRecord& p, int escolha, double& preco)
{
    switch (escolha) {
    case 0: preco = p.valorMinimo; return true;
    case 1: preco = p.valorMedio; return true;
    case 2: preco = p.valorMaximo; return true;
    case 3: preco = p.valorArbitrado; return true;
    default: return false;
    }
}

} // namespace

// Counts the rows inserted by the tables before tabela, clamped to the tables there are: with
// insertions {3, 1}, table 1 is 3 rows lower, and table 2 or beyond is 4 rows lower.
int LeiauteEtapa::InseridasAntes(int tabela) const
{
    const int ate = std::clamp(tabela, 0, static_cast<int>(insercoes.size()));
    return std::accumulate(insercoes.begin(), insercoes.begin() + ate, 0);
}

std::vector<LeiauteEtapa> LeiauteBlocosEtapa(const std::vector<std::vector<int>>& itens)
{
    std::vector<LeiauteEtapa> leiaute;
    leiaute.reserve(itens.size());
    int deslocamento = 0;
    for (const std::vector<int>& tabelas : itens) {
        LeiauteEtapa e;
        e.deslocamento = deslocamento;
        for (int qtd : tabelas) e.insercoes.push_back(Insercoes(qtd));
        // Each stage sits one block height plus the insertions of every earlier block below the
        // previous one. Example: if stage 0 has 5 products and so inserts 3 rows, stage 1's offset
        // is kAlturaBlocoEtapa + 3.
        deslocamento += kAlturaBlocoEtapa + e.InseridasAntes(static_cast<int>(tabelas.size()));
        leiaute.push_back(std::move(e));
    }
    return leiaute;
}

DadosProdutos LerDadosProdutos(CModeloEmpImob& m, const DadosPreparados& d, int etapas)
{
    DadosProdutos p;
    p.vgv = d.vgv;
    p.escolhaPreco = d.escolhaPreco;
    // There is one product list per stage, read from the model, while the sales values and price
    // choices come prepared.
    for (int s = 0; s < etapas; ++s) p.produtos.push_back(m.LerProdutosEtapa(s));
    return p;
}

DadosOrcamento LerDadosOrcamento(CModeloEmpImob& m, const CConstrutorSeries& series, int etapas)
{
    DadosOrcamento o;
    // LerCUBEtapas is called before CUBEtapa is read; a stage beyond the stored values or
    // descriptions gets 0 and an empty name.
    m.LerCUBEtapas();
    const CUBETAPA& cub = m.CUBEtapa();
    for (int s = 0; s < etapas; ++s) {
        const std::size_t i = static_cast<std::size_t>(s);
        o.cub.push_back(i < cub.Valores.Tamanho() ? cub.Valores[i] : 0.0);
        o.nomeCub.push_back(i < cub.Descricoes.Tamanho() ? cub.Descricoes[i].Utf8() : std::string());
        o.itensCUB.push_back(m.LerItensCUBEtapa(s));
        o.itensForaCUB.push_back(m.LerItensForaCUBEtapa(s));
    }
    // The works cost per stage comes from the series builder and is used both in each stage header
    // and in the total in H7.
    o.custoObras = series.CalcularCustoObrasEtapas(nullptr, false, -1);
    return o;
}

void PreencherProdutos(IPlanilha& f, const DadosProdutos& dados)
{
    const int etapas = static_cast<int>(dados.produtos.size());
    const Eigen::MatrixXd& vgv = dados.vgv;
    // The totals in G3 to G5 are written only when vgv has five rows and a column per stage; the
    // stage cells below check their own bounds instead.
    if (vgv.rows() == 5 && vgv.cols() == etapas) {
        EscreverReal(f, "G3", vgv.row(0).sum());
        EscreverReal(f, "G4", std::trunc(vgv.row(1).sum()));
        EscreverReal(f, "G5", vgv.row(2).sum());
    }
    // Stage headers at b = 10 + block height × s are written before any insertion; the later
    // insertions move them along with their blocks.
    CopiarBlocos(f, "C9:N21", 22, etapas);
    for (int s = 0; s < etapas; ++s) {
        const int b = kPrimeiraLinhaProdutos + kAlturaBlocoEtapa * s;
        EscreverInteiro(f, {b - 1, N}, s + 1);
        for (int linha = 0; linha < 3; ++linha)
            if (vgv.rows() > linha && vgv.cols() > s) EscreverReal(f, {b + linha, H}, vgv(linha, s));
    }

    std::vector<std::vector<int>> itens;
    for (const auto& produtos : dados.produtos) itens.push_back({static_cast<int>(produtos.size())});
    const std::vector<LeiauteEtapa> leiaute = LeiauteBlocosEtapa(itens);
    TextosUtf8 utf8;
    for (int s = 0; s < etapas; ++s) {
        const int o = leiaute[s].deslocamento;
        // Row o + 19 is the product row that gets duplicated, and o already counts the rows that
        // earlier stages have inserted.
        InserirCopias(f, o + kLinhaItensProdutos + 1, leiaute[s].insercoes[0]);
        // A stage without a stored choice gets -1, so its price label is empty and M and N stay
        // unwritten.
        const int escolha = s < static_cast<int>(dados.escolhaPreco.size()) ? dados.escolhaPreco[s] : -1;
        EscreverTexto(f, {o + kLinhaPrecoProdutos, M},
                      escolha >= 0 && escolha < static_cast<int>(std::size(kEscolhaPreco)) ? kEscolhaPreco[escolha]
                                                                                           : "");
        const auto& produtos = dados.produtos[s];
        for (int i = 1; i <= static_cast<int>(produtos.size()); ++i) {
            const CProdutoRecord& p = produtos[i - 1];
            const int r = o + kLinhaItensProdutos + i - 1;
            EscreverInteiro(f, {r, C}, i);
            EscreverTexto(f, {r, D}, utf8(p.tipo));
            EscreverTexto(f, {r, E}, utf8(p.subTipo));
            EscreverTexto(f, {r, F}, utf8(p.tipologia));
            EscreverInteiro(f, {r, G}, p.quantidade);
            EscreverReal(f, {r, H}, p.area);
            EscreverReal(f, {r, I}, p.valorMinimo);
            EscreverReal(f, {r, J}, p.valorMedio);
            EscreverReal(f, {r, K}, p.valorMaximo);
            EscreverReal(f, {r, L}, p.valorArbitrado);
            double preco = 0.0;
            if (PrecoEscolhido(p, escolha, preco)) {
                EscreverReal(f, {r, M}, preco);
                // The total is the chosen price times the area, for example 5,000 × 80 = 400,000.
                EscreverReal(f, {r, N}, preco * p.area);
            }
        }
    }
}

void PreencherOrcamentoObras(IPlanilha& f, const DadosOrcamento& dados)
{
    const int etapas = static_cast<int>(dados.itensCUB.size());
    // A stage beyond the CUB values gets 0, which makes its CUB item costs 0 too.
    const auto cub = [&](int s) { return s < static_cast<int>(dados.cub.size()) ? dados.cub[s] : 0.0; };
    CopiarBlocos(f, "C10:M22", 23, etapas);
    double totalCusto = 0.0;
    for (int s = 0; s < etapas; ++s) {
        const int b = kPrimeiraLinhaOrcamento + kAlturaBlocoEtapa * s;
        EscreverTexto(f, {b, C}, TextoEtapa(s));
        EscreverReal(f, {b, L}, cub(s));
        const std::string nome = s < static_cast<int>(dados.nomeCub.size()) ? dados.nomeCub[s] : std::string();
        // An empty or missing CUB name shows kNomeCubPadrao.
        EscreverTexto(f, {b, K}, nome.empty() ? kNomeCubPadrao : nome);
        // The header cost and H7 come from the series, not from the item costs written below.
        const double custo = s < dados.custoObras.size() ? dados.custoObras(s) : 0.0;
        EscreverReal(f, {b + 1, D}, custo);
        totalCusto += custo;
    }

    std::vector<std::vector<int>> itens;
    for (int s = 0; s < etapas; ++s) {
        const int fora =
            s < static_cast<int>(dados.itensForaCUB.size()) ? static_cast<int>(dados.itensForaCUB[s].size()) : 0;
        itens.push_back({static_cast<int>(dados.itensCUB[s].size()), fora});
    }
    const std::vector<LeiauteEtapa> leiaute = LeiauteBlocosEtapa(itens);
    TextosUtf8 utf8;
    double areaConstruida = 0.0, areaCoeficiente = 0.0;
    for (int s = 0; s < etapas; ++s) {
        const LeiauteEtapa& e = leiaute[s];
        const int o = e.deslocamento;
        // The CUB table's copies go first, so the outside-CUB table's duplicated row sits lower by
        // InseridasAntes(1), the CUB table's insertions.
        InserirCopias(f, o + kLinhaItensCUB + 1, e.insercoes[0]);
        InserirCopias(f, o + e.InseridasAntes(1) + kLinhaItensForaCUB + 1, e.insercoes[1]);

        double subtotal = 0.0;
        const auto& itensCUB = dados.itensCUB[s];
        for (int i = 1; i <= static_cast<int>(itensCUB.size()); ++i) {
            const CItemCUBRecord& it = itensCUB[i - 1];
            const int r = o + kLinhaItensCUB + i - 1;
            // Example: area 100, factor 0.5 and CUB 2,000 give an equivalent area of 50 and a cost
            // of 100,000; with BDI 0.2, L shows 120,000.
            const double areaEquivalente = it.fatorAreaEquivalente * it.areaConstruida;
            const double custo = areaEquivalente * cub(s);
            EscreverInteiro(f, {r, C}, i);
            EscreverTexto(f, {r, D}, utf8(it.descricao));
            EscreverReal(f, {r, E}, it.areaConstruida);
            EscreverReal(f, {r, F}, cub(s));
            EscreverTexto(f, {r, G}, Sim(it.noCoeficiente) ? kSim : kNao);
            EscreverReal(f, {r, H}, it.fatorAreaEquivalente);
            EscreverReal(f, {r, I}, areaEquivalente);
            EscreverReal(f, {r, J}, custo);
            EscreverReal(f, {r, K}, it.bdi);
            EscreverReal(f, {r, L}, (it.bdi + 1.0) * custo);
            subtotal += custo;
            areaConstruida += it.areaConstruida;
            if (Sim(it.noCoeficiente)) areaCoeficiente += it.areaConstruida;
        }
        // A stage without an outside-CUB list stops here; LeiauteBlocosEtapa gave that table 0
        // insertions.
        if (s >= static_cast<int>(dados.itensForaCUB.size())) continue;
        const auto& itensFora = dados.itensForaCUB[s];
        for (int p = 1; p <= static_cast<int>(itensFora.size()); ++p) {
            const CItemForaCUBRecord& it = itensFora[p - 1];
            const int r = o + e.InseridasAntes(1) + kLinhaItensForaCUB + p - 1;
            // The cost is a share of the stage's CUB subtotal before BDI, plus area times unit
            // value, plus a fixed amount: 0.1 × 100,000 + 20 × 500 + 5,000 = 25,000.
            const double custo = it.percentualCUB * subtotal + it.areaConstruida * it.unitario + it.valorAbsoluto;
            EscreverInteiro(f, {r, C}, p);
            EscreverTexto(f, {r, D}, utf8(it.descricao));
            EscreverReal(f, {r, E}, it.areaConstruida);
            EscreverReal(f, {r, F}, it.unitario);
            EscreverTexto(f, {r, G}, Sim(it.noCoeficiente) ? kSim : kNao);
            EscreverReal(f, {r, H}, it.percentualCUB);
            EscreverReal(f, {r, I}, it.valorAbsoluto);
            EscreverReal(f, {r, J}, custo);
            EscreverReal(f, {r, K}, it.bdi);
            EscreverReal(f, {r, L}, (it.bdi + 1.0) * custo);
            // Outside-CUB items add to the coefficient area when marked, but never to the built
            // area in H5.
            if (Sim(it.noCoeficiente)) areaCoeficiente += it.areaConstruida;
        }
    }
    EscreverReal(f, "H5", areaConstruida);
    EscreverReal(f, "H6", areaCoeficiente);
    EscreverReal(f, "H7", totalCusto);
}
