// The development data: load, page-wise store and its tail.

#include "modelo/CModeloEmpImob.h"
#include "modelo/CampoCelula.h"

#include "modelo/registros/CamposPropriedades.h"

#include <algorithm>
#include <utility>

namespace {

// Same works column, stage-0 shape row and band step as the works page.
constexpr int kColunaObras = 7;
constexpr int kLinhaFormaObraEtapa0 = 16;
constexpr int kPassoObras = 5;

// The last stage's shape is read where it was moved, once something is there.
std::pair<int, int> CelulaFormaObra(const IPlanilha& dados, int etapa)
{
    // Only the last stage (kMaxEtapas - 1) consults the relocated cell, and only when that cell is
    // not empty. Otherwise it falls back to its band row, so a file with nothing at the relocated
    // row still reads the band cell.
    if (etapa == kMaxEtapas - 1 &&
        dados.Tipo(CModeloEmpImob::kLinhaFormaObraUltimaEtapa, kColunaObras) != TipoCelula::Vazia)
        return {CModeloEmpImob::kLinhaFormaObraUltimaEtapa, kColunaObras};
    return {kLinhaFormaObraEtapa0 + kPassoObras * etapa, kColunaObras};
}

// The text and header pages have no band tables, so they are left out of the text-in-number scan
// and the coverage check.
bool Paginada(PaginaPropriedades pagina)
{
    return pagina != PaginaPropriedades::Textos && pagina != PaginaPropriedades::Cabecalho;
}

} // namespace

// A stored count outside 1..kMaxEtapas yields 0. Callers size their loops and tables by this
// value, so a bad count reads and writes no stage rows.
int CModeloEmpImob::QtdEtapas() const
{
    const int n = m_Propriedades.QtdEtapas;
    return n >= 1 && n <= kMaxEtapas ? n : 0;
}

// Shape fields go through CelulaFormaObra. Other fields use their row plus the page's band step
// times s. Scalar fields pass -1, which is clamped to 0, so they land on their base row.
std::pair<int, int> CModeloEmpImob::CelulaCampo(const CampoPropriedades& campo, int s) const
{
    if (campo.gravacao == GravacaoCampo::FormaObra) return CelulaFormaObra(Dados(), s);
    return {campo.linha + PassoBandaPagina(campo.pagina) * std::max(s, 0), campo.coluna};
}

double CModeloEmpImob::LerFormaObraEtapa(int etapa) const
{
    const IPlanilha& dados = Dados();
    const auto [linha, coluna] = CelulaFormaObra(dados, etapa);
    return dados.LerReal(linha, coluna);
}

void CModeloEmpImob::LerTextosEmNumerosPropriedades(std::vector<TextoEmNumero>& saida) const
{
    const IPlanilha& dados = Dados();
    // The bands the pages read: the stages of the header, the loans of a count in 0..10.
    const int etapas = QtdEtapas();
    const int armazenada = QtdEmprestimosArmazenada();
    const int emprestimos = armazenada >= 0 && armazenada <= kMaxEmprestimos ? armazenada : 0;
    for (const CampoPropriedades& c : CamposPropriedades()) {
        if (!Paginada(c.pagina)) continue;
        const bool tabela = std::holds_alternative<CampoPropriedades::AcessoTabelaInteiros>(c.acesso) ||
                            std::holds_alternative<CampoPropriedades::AcessoTabelaReais>(c.acesso);
        // Scalars take one cell; tables take one cell per loan on loan pages and one cell per
        // stage on the other pages.
        const int qtd = !tabela ? 1 : PorEmprestimo(c.pagina) ? emprestimos : etapas;
        for (int s = 0; s < qtd; ++s) {
            // The element index is stored as -1 for a scalar field, so entries can tell a scalar
            // cell from a table element.
            const int elemento = tabela ? s : -1;
            const auto [linha, coluna] = CelulaCampo(c, elemento);
            if (std::string texto = TextoEmCelulaNumerica(dados, linha, coluna); !texto.empty())
                saida.push_back({BlocoTexto::Propriedades, &c, elemento, -1, c.rotulo, c.dominio, std::move(texto)});
        }
    }
}

void CModeloEmpImob::GravarFormaObraEtapa(int etapa, double forma)
{
    // The last stage's band row is the first stage's CUB value: never write the shape over it.
    const int linha =
        etapa == kMaxEtapas - 1 ? kLinhaFormaObraUltimaEtapa : kLinhaFormaObraEtapa0 + kPassoObras * etapa;
    Dados().GravarReal(linha, kColunaObras, forma);
}

void CModeloEmpImob::LerPaginaPropriedades(PaginaPropriedades pagina)
{
    IPlanilha& dados = Dados();
    p_Propriedades& p = m_Propriedades;
    if (pagina == PaginaPropriedades::Emprestimos) {
        // A count outside 0..10 reads as no loans rather than sizing anything from it.
        p.NumeroEmprestimos = dados.LerInteiro(1, 12);
        if (p.NumeroEmprestimos < 0 || p.NumeroEmprestimos > kMaxEmprestimos) p.NumeroEmprestimos = 0;
    }
    // Loan tables are sized by the loan count just read; every other page's tables are sized by
    // the stage count.
    LerCamposPagina(p, pagina, pagina == PaginaPropriedades::Emprestimos ? p.NumeroEmprestimos : QtdEtapas());
}

// Fills the caller's record, not m_Propriedades. It takes the stored count, derives the editable
// count from it and sizes the loan tables by the editable count.
void CModeloEmpImob::LerEmprestimosParaEdicao(p_Propriedades& p) const
{
    p.QtdEmprestimosArmazenada = QtdEmprestimosArmazenada();
    p.NumeroEmprestimos = QtdEmprestimosEditaveis(p.QtdEmprestimosArmazenada);
    LerCamposPagina(p, PaginaPropriedades::Emprestimos, p.NumeroEmprestimos);
}

void CModeloEmpImob::LerCamposPagina(p_Propriedades& p, PaginaPropriedades pagina, int qtd) const
{
    const IPlanilha& dados = Dados();
    // Both readers resolve the cell through CelulaCampo, so the shape redirect and the band step
    // apply to every page.
    const auto inteiro = [&](const CampoPropriedades& c, int s) {
        const auto [linha, coluna] = CelulaCampo(c, s);
        return dados.LerInteiro(linha, coluna);
    };
    const auto real = [&](const CampoPropriedades& c, int s) {
        const auto [linha, coluna] = CelulaCampo(c, s);
        return dados.LerReal(linha, coluna);
    };
    for (const CampoPropriedades& c : CamposPropriedades()) {
        if (c.pagina != pagina) continue;
        if (auto* ai = std::get_if<CampoPropriedades::AcessoInteiro>(&c.acesso)) {
            *(*ai)(p) = inteiro(c, -1);
        } else if (auto* ar = std::get_if<CampoPropriedades::AcessoReal>(&c.acesso)) {
            *(*ar)(p) = real(c, -1);
        } else if (auto* ti = std::get_if<CampoPropriedades::AcessoTabelaInteiros>(&c.acesso)) {
            std::vector<int>& v = *(*ti)(p);
            // Tables are reassigned to exactly qtd entries, so entries left over from an earlier,
            // larger count are dropped.
            v.assign(qtd, 0);
            for (int s = 0; s < qtd; ++s) v[s] = inteiro(c, s);
        } else {
            std::vector<double>& v = *std::get<CampoPropriedades::AcessoTabelaReais>(c.acesso)(p);
            v.assign(qtd, 0.0);
            for (int s = 0; s < qtd; ++s) v[s] = real(c, s);
        }
    }
}

// Reports false for a loan count outside 0..10, or for a banded page when the stage count is
// invalid. Otherwise the record itself decides whether its tables cover qtd entries.
bool CModeloEmpImob::TabelasCobrem(PaginaPropriedades pagina) const
{
    const p_Propriedades& p = m_Propriedades;
    int qtd = QtdEtapas();
    if (pagina == PaginaPropriedades::Emprestimos) {
        if (p.NumeroEmprestimos < 0 || p.NumeroEmprestimos > kMaxEmprestimos) return false;
        qtd = p.NumeroEmprestimos;
    } else if (PassoBandaPagina(pagina) != 0 && qtd == 0) {
        return false;
    }
    return p.TabelasCobrem(pagina, qtd);
}

void CModeloEmpImob::GravarPaginaPropriedades(PaginaPropriedades pagina)
{
    if (pagina == PaginaPropriedades::Textos) {
        GravarTextos();
        return;
    }
    IPlanilha& dados = Dados();
    p_Propriedades& p = m_Propriedades;
    // The loan count is written before the tables, so the stored count and the loan rows written
    // below agree.
    if (pagina == PaginaPropriedades::Emprestimos) dados.GravarInteiro(1, 12, p.NumeroEmprestimos);
    const int passo = PassoBandaPagina(pagina);
    const int qtd = pagina == PaginaPropriedades::Emprestimos ? p.NumeroEmprestimos : QtdEtapas();
    for (const CampoPropriedades& c : CamposPropriedades()) {
        if (c.pagina != pagina) continue;
        if (auto* ai = std::get_if<CampoPropriedades::AcessoInteiro>(&c.acesso)) {
            // Scalars pass their own integer-as-real flag to GravarInteiroMantido; table elements
            // below always pass false.
            GravarInteiroMantido(dados, c.linha, c.coluna, *(*ai)(p), c.gravacao == GravacaoCampo::InteiroComoReal);
        } else if (auto* ar = std::get_if<CampoPropriedades::AcessoReal>(&c.acesso)) {
            dados.GravarReal(c.linha, c.coluna, *(*ar)(p));
        } else if (auto* ti = std::get_if<CampoPropriedades::AcessoTabelaInteiros>(&c.acesso)) {
            const std::vector<int>& v = *(*ti)(p);
            // Table rows are computed here as base row + step·s and do not go through CelulaCampo.
            for (int s = 0; s < qtd; ++s) GravarInteiroMantido(dados, c.linha + passo * s, c.coluna, v[s], false);
        } else {
            const std::vector<double>& v = *std::get<CampoPropriedades::AcessoTabelaReais>(c.acesso)(p);
            for (int s = 0; s < qtd; ++s) {
                // Shape values are routed through GravarFormaObraEtapa so that the last stage
                // never lands on its band row.
                if (c.gravacao == GravacaoCampo::FormaObra)
                    GravarFormaObraEtapa(s, v[s]);
                else
                    dados.GravarReal(c.linha + passo * s, c.coluna, v[s]);
            }
        }
    }
}

int CModeloEmpImob::LerPropriedades()
{
    if (!m_pDados) return 0;
    // Texts are read first. The loop then reads each page from Terreno to the last one; pages
    // numbered below Terreno are not read by it.
    LerTextos();
    for (int i = static_cast<int>(PaginaPropriedades::Terreno); i < kQtdPaginasPropriedades; ++i)
        LerPaginaPropriedades(static_cast<PaginaPropriedades>(i));
    return 1;
}

int CModeloEmpImob::GravarPropriedades()
{
    if (!m_pDados) return 0;
    p_Propriedades& p = m_Propriedades;

    // Check every flagged page before writing any, so a record that does not fit its counts changes nothing.
    if (p.CabecalhoAlterado == 1 && (p.QtdEtapas < 1 || p.QtdEtapas > kMaxEtapas)) return 0;
    for (int i = 0; i < kQtdPaginasPropriedades; ++i) {
        const auto pagina = static_cast<PaginaPropriedades>(i);
        if (p.FlagAlterada(pagina) == 1 && Paginada(pagina) && !TabelasCobrem(pagina)) return 0;
    }
    // Loans stored under a count the file holds outside 0..10 would replace that count, and with it the loans past
    // the ones stored: the count is mended first, by itself.
    if (p.EmprestimosAlterados == 1) {
        const int armazenada = QtdEmprestimosArmazenada();
        if (armazenada < 0 || armazenada > kMaxEmprestimos) return 0;
    }

    // ativo starts as the presence flag of the current study kind and is zeroed by any page
    // written. Stored results therefore survive only when no page changed.
    int ativo = p.TipoEstudo == 1 ? m_Resultados.Involutivo.Presente : m_Resultados.Viabilidade.Presente;
    for (int i = 0; i < kQtdPaginasPropriedades; ++i) {
        const auto pagina = static_cast<PaginaPropriedades>(i);
        int& flag = p.FlagAlterada(pagina);
        if (flag != 1) continue;
        GravarPaginaPropriedades(pagina);
        flag = 0;
        ativo = 0;
    }
    // Reached when results are absent or a page changed. Results and their store are cleared even
    // when nothing was written.
    if (ativo != 0) return 1;

    LimparResultados();
    GravarResultados();
    // With no result present the market value of the land-fee rule is 0.
    m_Impostos.RecalcularValoresTerreno(Dados().LerReal(13, 3), 0.0);
    GravarImpostos(1);
    return 1;
}
