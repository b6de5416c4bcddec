/*
 * Keeps a sheet's cells with their formulas and values, and recalculates only what a change
 * reaches. Cells live in a vector indexed by id, and a grid of columns maps each position to id +
 * 1; ids stay fixed until LimparTudo. Direct references are edges kept on the cells, while ranges
 * go into an index that is rebuilt lazily. Every change goes through Alterada, which calculates at
 * once or queues while a batch is open. Calcular orders the cells a change reaches, evaluates them
 * through a Contexto that reads this sheet, and marks cycles #REF!.
 */
#include "plataforma/formulas/FolhaFormulas.h"

#include "plataforma/formulas/AjusteReferencias.h"
#include "plataforma/formulas/AvaliadorFormula.h"
#include "plataforma/formulas/DatasSeriais.h"
#include "plataforma/formulas/FormulaCompilada.h"
#include "plataforma/formulas/ReferenciaA1.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <utility>

struct FolhaFormulas::Celula {
    // The cell's own position, so that an id leads back to its place in the grid.
    int linha = 0;
    int coluna = 0;
    ValorFormula valor;
    // With its "=", null for a constant. Cells that hold the same formula share its text and its program: a
    // column filled with one long formula would otherwise keep them once per row.
    std::shared_ptr<const std::string> formula;
    std::shared_ptr<const FormulaCompilada> compilada;
    std::vector<std::uint32_t> dependentes; // formulas that name this cell itself (not through a range)
    std::vector<std::uint32_t> precedentes; // the cells this formula names itself
    // Scratch of one calculation: the generation that saw the cell and its index there.
    std::uint32_t geracao = 0;
    std::uint32_t indice = 0;
};

// One range that a formula names, together with that formula's id, as filed in the range index.
struct FolhaFormulas::EntradaIntervalo {
    int linha1, coluna1, linha2, coluna2;
    std::uint32_t formula;
};

// The view of the sheet for one Calcular. It holds a reference to the sheet and is created anew
// for each calculation.
class FolhaFormulas::Contexto final : public ContextoFormula {
public:
    explicit Contexto(const FolhaFormulas& folha) : m_folha(folha) {}
    const ValorFormula& ValorCelula(int l, int c) const override { return m_folha.Valor(l, c); }
    void ParaCadaValor(int l1, int c1, int l2, int c2, const VisitanteCelula& visitar) const override
    {
        // Clipped to the grid's width and each column's height, since positions past them hold no
        // cell; the cost is the positions visited, not the whole range.
        const int colunas = std::min<int>(c2, static_cast<int>(m_folha.m_grade.size()));
        for (int c = c1; c <= colunas; ++c) {
            const auto& col = m_folha.m_grade[c - 1];
            const int linhas = std::min<int>(l2, static_cast<int>(col.size()));
            for (int l = l1; l <= linhas; ++l) {
                if (col[l - 1] == 0) continue;
                const ValorFormula& v = m_folha.m_celulas[col[l - 1] - 1].valor;
                // Cells with an empty value, such as cleared cells or cells created only to carry
                // a dependency, are skipped. A false from the visitor ends the whole walk, not
                // just the column.
                if (!v.EhVazio() && !visitar(l, c, v)) return;
            }
        }
    }
    // Gives the tallest grid column in the span. A column's height can exceed its last non-empty
    // cell, because clearing keeps the cell and references create empty cells.
    int UltimaLinhaUsada(int c1, int c2) const override
    {
        int ultima = 0;
        const int colunas = std::min<int>(c2, static_cast<int>(m_folha.m_grade.size()));
        for (int c = std::max(c1, 1); c <= colunas; ++c)
            ultima = std::max(ultima, static_cast<int>(m_folha.m_grade[c - 1].size()));
        return ultima;
    }
    int UltimaColunaUsada() const override { return static_cast<int>(m_folha.m_grade.size()); }
    double Agora() const override
    {
        // A clock set by DefinirRelogio takes the place of the local one.
        if (!m_agora) m_agora = m_folha.m_relogio ? m_folha.m_relogio() : AgoraLocal();
        return *m_agora;
    }

private:
    // Local date and time as a serial day: 06:00 adds 0.25 to the day's serial. localtime_r is the
    // POSIX call.
    static double AgoraLocal()
    {
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        return SerialDeData(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
               (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec) / 86400.0;
    }

    const FolhaFormulas& m_folha;
    mutable std::optional<double> m_agora; // one clock reading per calculation
};

namespace {

// Columns a range may span and still be filed under each of its columns.
constexpr int kColunasIntervaloEstreito = 8;

bool DentroDosLimites(int linha, int coluna)
{
    return linha >= 1 && linha <= MaxLinhasFormulas && coluna >= 1 && coluna <= MaxColunasFormulas;
}

// Gives Valor a reference it can return for a position with no cell.
const ValorFormula& Vazio()
{
    static const ValorFormula vazio;
    return vazio;
}

} // namespace

FolhaFormulas::FolhaFormulas() = default;
FolhaFormulas::~FolhaFormulas() = default;

// The grid stores id + 1, so 0 marks a position with no cell; positions beyond the grid have none
// either.
const FolhaFormulas::Celula* FolhaFormulas::Procurar(int linha, int coluna) const
{
    if (coluna < 1 || linha < 1 || static_cast<std::size_t>(coluna) > m_grade.size()) return nullptr;
    const auto& col = m_grade[coluna - 1];
    if (static_cast<std::size_t>(linha) > col.size() || col[linha - 1] == 0) return nullptr;
    return &m_celulas[col[linha - 1] - 1];
}

FolhaFormulas::Celula* FolhaFormulas::Procurar(int linha, int coluna)
{
    return const_cast<Celula*>(std::as_const(*this).Procurar(linha, coluna));
}

// Creates the cell if needed, growing the grid to the column and that column to the row, with new
// slots set to 0. Callers check bounds first. Growing m_celulas can move every Celula, so a
// reference into it taken before this call must not be used after it.
std::uint32_t FolhaFormulas::ObterId(int linha, int coluna)
{
    if (static_cast<std::size_t>(coluna) > m_grade.size()) m_grade.resize(coluna);
    auto& col = m_grade[coluna - 1];
    if (static_cast<std::size_t>(linha) > col.size()) col.resize(linha, 0);
    if (col[linha - 1] != 0) return col[linha - 1] - 1;
    const auto id = static_cast<std::uint32_t>(m_celulas.size());
    m_celulas.emplace_back();
    Celula& c = m_celulas[id];
    c.linha = linha;
    c.coluna = coluna;
    col[linha - 1] = id + 1;
    return id;
}

// Reads what a user typed: empty clears the cell, "=" followed by more is a formula, and a leading
// apostrophe forces text. Anything else becomes a number, then a boolean, then text. It returns
// false only outside the sheet's limits or when a formula fails to compile; a failed formula still
// replaces the cell's contents.
bool FolhaFormulas::DefinirEntrada(int linha, int coluna, std::string_view texto, std::string* motivo)
{
    if (!DentroDosLimites(linha, coluna)) return false;
    if (texto.empty()) {
        Limpar(linha, coluna);
        return true;
    }
    // A lone "=" is not a formula and falls through to the other cases.
    if (texto.front() == '=' && texto.size() > 1) {
        std::shared_ptr<const std::string> formula;
        std::shared_ptr<const FormulaCompilada> compilada;
        // When the column's most recent formula has the same text, its text and program are
        // reused, so a filled column shares one copy.
        if (!FormulaRecente(coluna, texto, formula, compilada)) {
            auto programa = CompilarFormula(texto.substr(1), motivo);
            // The text is kept even when compilation fails, so that Entrada still shows it; only a
            // compiled program is remembered for reuse.
            formula = std::make_shared<const std::string>(texto);
            if (programa) {
                compilada = std::make_shared<const FormulaCompilada>(std::move(*programa));
                LembrarFormula(coluna, formula, compilada);
            }
        }
        const bool compilou = compilada != nullptr;
        const std::uint32_t id = ObterId(linha, coluna);
        // Old edges go before the new formula's are added, or the cell would stay a dependent of
        // what it no longer names.
        Desligar(id);
        Celula& c = m_celulas[id];
        c.formula = std::move(formula);
        // A placeholder until Alterada calculates the cell. A formula that did not compile has no
        // program, is never evaluated, and so keeps #NAME?.
        c.valor = ValorFormula::Erro(ErroFormula::Nome);
        c.compilada = std::move(compilada);
        Ligar(id);
        Alterada(id);
        return compilou;
    }
    if (texto.front() == '\'') {
        DefinirValor(linha, coluna, ValorFormula::Texto(std::string(texto.substr(1))));
        return true;
    }
    if (auto n = TextoParaNumero(texto)) {
        DefinirValor(linha, coluna, ValorFormula::Numero(*n));
        return true;
    }
    const ValorFormula logico = ValorFormula::Texto(std::string(texto));
    const LogicoOuErro l = ParaLogico(logico);
    // Typed text that ParaLogico accepts becomes a boolean; anything else stays text.
    DefinirValor(linha, coluna, l.erro == ErroFormula::Nenhum ? ValorFormula::Logico(l.logico) : logico);
    return true;
}

void FolhaFormulas::DefinirValor(int linha, int coluna, const ValorFormula& valor)
{
    if (!DentroDosLimites(linha, coluna)) return;
    // Setting an empty value where there is no cell creates none.
    if (valor.EhVazio() && !Procurar(linha, coluna)) return;
    const std::uint32_t id = ObterId(linha, coluna);
    // A value replacing a formula drops that formula's links; cells that name this one stay linked
    // to it and are recalculated by Alterada.
    Desligar(id);
    m_celulas[id].valor = valor;
    Alterada(id);
}

void FolhaFormulas::Limpar(int linha, int coluna)
{
    // Clearing keeps the cell with an empty value, so its id, its grid slot and its dependents
    // remain.
    if (Procurar(linha, coluna)) DefinirValor(linha, coluna, ValorFormula{});
}

void FolhaFormulas::LimparTudo()
{
    // The batch depth, the clock, the generation counter and the count of calculated cells are
    // kept.
    m_celulas.clear();
    m_grade.clear();
    m_intervalosPorColuna.clear();
    m_intervalosLargos.clear();
    m_intervalosDesatualizados = false;
    m_alteradas.clear();
    m_recentes.clear();
}

// Removes this cell from each precedent's dependent list by moving the last entry into its place,
// so the order of those lists is not kept. A cell named twice appears twice in both lists, and one
// entry is removed per pass.
void FolhaFormulas::Desligar(std::uint32_t id)
{
    Celula& c = m_celulas[id];
    for (std::uint32_t p : c.precedentes) {
        auto& deps = m_celulas[p].dependentes;
        if (auto it = std::find(deps.begin(), deps.end(), id); it != deps.end()) {
            *it = deps.back();
            deps.pop_back();
        }
    }
    c.precedentes.clear();
    // The range index still holds entries carrying this id, so it is marked for rebuilding.
    if (c.compilada && !c.compilada->intervalos.empty()) m_intervalosDesatualizados = true;
    c.compilada.reset();
    c.formula.reset();
}

// Only each column's most recent formula is remembered, through weak pointers, so the memory keeps
// nothing alive. Once no cell holds the formula, lock fails and the text is compiled again.
bool FolhaFormulas::FormulaRecente(int coluna, std::string_view texto, std::shared_ptr<const std::string>& formula,
                                   std::shared_ptr<const FormulaCompilada>& compilada) const
{
    if (static_cast<std::size_t>(coluna) > m_recentes.size()) return false;
    const FormulaRecenteColuna& r = m_recentes[coluna - 1];
    auto f = r.formula.lock();
    auto p = r.compilada.lock();
    if (!f || !p || *f != texto) return false;
    formula = std::move(f);
    compilada = std::move(p);
    return true;
}

void FolhaFormulas::LembrarFormula(int coluna, const std::shared_ptr<const std::string>& formula,
                                   const std::shared_ptr<const FormulaCompilada>& compilada)
{
    if (static_cast<std::size_t>(coluna) > m_recentes.size()) m_recentes.resize(coluna);
    m_recentes[coluna - 1] = {formula, compilada};
}

void FolhaFormulas::Ligar(std::uint32_t id)
{
    if (!m_celulas[id].compilada) return;
    // ObterId may grow m_celulas, so the formula's cell is looked up again after each call.
    const std::vector<ReferenciaCelula> celulas = m_celulas[id].compilada->celulas;
    for (const ReferenciaCelula& r : celulas) {
        // A referenced cell is created, empty, if absent, so that it can carry the edge; this is
        // one way cells with empty values arise.
        const std::uint32_t p = ObterId(r.linha, r.coluna);
        m_celulas[p].dependentes.push_back(id);
        m_celulas[id].precedentes.push_back(p);
    }
    // Ranges are not filed here; the index is marked stale and rebuilt at the next Calcular.
    if (!m_celulas[id].compilada->intervalos.empty()) m_intervalosDesatualizados = true;
}

// Outside a batch each change calculates at once; inside one, ids queue until the outermost
// ConcluirLote. An id queued twice is still visited only once by Calcular.
void FolhaFormulas::Alterada(std::uint32_t id)
{
    m_alteradas.push_back(id);
    if (m_lote == 0) {
        std::vector<std::uint32_t> alteradas;
        alteradas.swap(m_alteradas);
        Calcular(alteradas);
    }
}

void FolhaFormulas::IniciarLote() { ++m_lote; }

void FolhaFormulas::ConcluirLote()
{
    // A ConcluirLote with no open batch does nothing, and an inner one only lowers the depth.
    if (m_lote == 0 || --m_lote > 0) return;
    std::vector<std::uint32_t> alteradas;
    alteradas.swap(m_alteradas);
    Calcular(alteradas);
}

// Refiles every range of every compiled formula: a narrow range goes under each column it covers,
// and a wide one goes into a single list checked for every change.
void FolhaFormulas::ReconstruirIntervalos()
{
    m_intervalosPorColuna.assign(m_grade.size(), {});
    m_intervalosLargos.clear();
    for (std::uint32_t id = 0; id < m_celulas.size(); ++id) {
        const Celula& c = m_celulas[id];
        if (!c.compilada) continue;
        for (const ReferenciaIntervalo& r : c.compilada->intervalos) {
            const EntradaIntervalo e{r.inicio.linha, r.inicio.coluna, r.fim.linha, r.fim.coluna, id};
            // Example: A1:H10 spans 7 columns past its first and is filed under A to H, while
            // A1:I10 spans 8 and goes to the wide list.
            if (r.fim.coluna - r.inicio.coluna >= kColunasIntervaloEstreito) {
                m_intervalosLargos.push_back(e);
                continue;
            }
            // Columns past the last one that holds a cell have no cell whose change could concern the range.
            for (int col = r.inicio.coluna; col <= r.fim.coluna && static_cast<std::size_t>(col) <= m_grade.size();
                 ++col)
                m_intervalosPorColuna[col - 1].push_back(e);
        }
    }
    m_intervalosDesatualizados = false;
}

// Gives the direct dependents plus every formula whose range covers the cell, from the entries
// under its column and from the wide list. A formula naming the cell several times appears several
// times, and Calcular counts each as its own edge.
void FolhaFormulas::Dependentes(std::uint32_t id, std::vector<std::uint32_t>& saida)
{
    const Celula& c = m_celulas[id];
    saida.assign(c.dependentes.begin(), c.dependentes.end());
    auto cobre = [&](const EntradaIntervalo& e) {
        return c.linha >= e.linha1 && c.linha <= e.linha2 && c.coluna >= e.coluna1 && c.coluna <= e.coluna2;
    };
    if (static_cast<std::size_t>(c.coluna) <= m_intervalosPorColuna.size())
        for (const EntradaIntervalo& e : m_intervalosPorColuna[c.coluna - 1])
            if (cobre(e)) saida.push_back(e.formula);
    for (const EntradaIntervalo& e : m_intervalosLargos)
        if (cobre(e)) saida.push_back(e.formula);
}

void FolhaFormulas::Calcular(const std::vector<std::uint32_t>& alteradas)
{
    // m_calculadas counts the formulas evaluated by this run only.
    m_calculadas = 0;
    if (alteradas.empty()) return;
    // A cell created since the last rebuild may sit in a column the index has not seen yet.
    if (m_intervalosDesatualizados || m_intervalosPorColuna.size() < m_grade.size()) ReconstruirIntervalos();
    // The generation marks visited cells without clearing a flag on every cell; on wrap-around
    // every mark is reset, so an old mark cannot look current.
    if (++m_geracao == 0) {
        for (Celula& c : m_celulas) c.geracao = 0;
        m_geracao = 1;
    }

    // The changed cells and everything that depends on them, with the edges between them.
    std::vector<std::uint32_t> nos;
    // indice is the cell's position in nos, meaningful only while its geracao equals this run's.
    auto visitar = [&](std::uint32_t id) {
        Celula& c = m_celulas[id];
        if (c.geracao == m_geracao) return;
        c.geracao = m_geracao;
        c.indice = static_cast<std::uint32_t>(nos.size());
        nos.push_back(id);
    };
    for (std::uint32_t id : alteradas) visitar(id);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> arestas;
    std::vector<std::uint32_t> deps;
    // nos grows while it is walked, so this gathers, breadth first, everything the changes reach.
    for (std::size_t k = 0; k < nos.size(); ++k) {
        Dependentes(nos[k], deps);
        for (std::uint32_t d : deps) {
            visitar(d);
            arestas.emplace_back(static_cast<std::uint32_t>(k), m_celulas[d].indice);
        }
    }

    // The edges are kept in compressed form: those leaving node k are alvo[inicio[k]] up to
    // alvo[inicio[k+1]], and grau counts the edges entering each node. Example: edges 0→1, 0→2,
    // 1→2 give inicio 0, 2, 3, 3 and alvo 1, 2, 2.
    const std::size_t n = nos.size();
    std::vector<std::uint32_t> inicio(n + 1, 0), alvo(arestas.size()), grau(n, 0);
    for (const auto& [de, para] : arestas) {
        ++inicio[de + 1];
        ++grau[para];
    }
    for (std::size_t k = 0; k < n; ++k) inicio[k + 1] += inicio[k];
    {
        std::vector<std::uint32_t> pos(inicio.begin(), inicio.end() - 1);
        for (const auto& [de, para] : arestas) alvo[pos[de]++] = para;
    }

    Contexto contexto(*this);
    std::vector<char> feito(n, 0);
    std::vector<std::uint32_t> fila;
    fila.reserve(n);
    // Kahn's ordering: a node runs only once every node it depends on in this run is done.
    for (std::uint32_t k = 0; k < n; ++k)
        if (grau[k] == 0) fila.push_back(k);
    std::size_t frente = 0, feitos = 0;

    // Nodes already done, such as cycle cells, are skipped, so their degree is never lowered
    // again.
    auto liberar = [&](std::uint32_t k) {
        for (std::uint32_t a = inicio[k]; a < inicio[k + 1]; ++a)
            if (!feito[alvo[a]] && --grau[alvo[a]] == 0) fila.push_back(alvo[a]);
    };

    while (feitos < n) {
        while (frente < fila.size()) {
            const std::uint32_t k = fila[frente++];
            if (feito[k]) continue;
            feito[k] = 1;
            ++feitos;
            Celula& c = m_celulas[nos[k]];
            // Constants take part in the order but are not evaluated; a changed constant only
            // releases its dependents.
            if (c.compilada) {
                contexto.linha = c.linha;
                contexto.coluna = c.coluna;
                c.valor = AvaliarFormula(*c.compilada, contexto);
                ++m_calculadas;
            }
            liberar(k);
        }
        if (feitos == n) break;

        // Whatever is left waits on a cycle. Tarjan's strongly connected components, without recursion, find the
        // cycles; their cells become #REF! and release the cells that only depend on them.
        std::vector<int> indice(n, -1), baixo(n, 0);
        std::vector<char> naPilha(n, 0);
        std::vector<std::uint32_t> pilha, emCiclo;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> chamadas; // node, next edge
        int contador = 0;
        // Nodes already done are treated as removed from the graph, so only the cells still
        // waiting are searched.
        for (std::uint32_t s = 0; s < n; ++s) {
            if (feito[s] || indice[s] >= 0) continue;
            auto entrar = [&](std::uint32_t v) {
                indice[v] = baixo[v] = contador++;
                pilha.push_back(v);
                naPilha[v] = 1;
                chamadas.emplace_back(v, inicio[v]);
            };
            entrar(s);
            while (!chamadas.empty()) {
                const std::uint32_t v = chamadas.back().first;
                // Each frame keeps the next edge to try for its node, standing in for recursion.
                if (chamadas.back().second < inicio[v + 1]) {
                    const std::uint32_t w = alvo[chamadas.back().second++];
                    if (feito[w]) continue;
                    if (indice[w] < 0)
                        entrar(w);
                    else if (naPilha[w])
                        baixo[v] = std::min(baixo[v], indice[w]);
                    continue;
                }
                // v is the root of a component; its members are the stack entries from v up.
                if (baixo[v] == indice[v]) {
                    std::size_t base = pilha.size() - 1;
                    while (pilha[base] != v) --base;
                    // A component of one node is a cycle only when it has an edge to itself, as
                    // with a formula that names its own cell.
                    bool ciclo = pilha.size() - base > 1;
                    for (std::uint32_t a = inicio[v]; a < inicio[v + 1] && !ciclo; ++a) ciclo = alvo[a] == v;
                    for (std::size_t j = base; j < pilha.size(); ++j) {
                        naPilha[pilha[j]] = 0;
                        if (ciclo) emCiclo.push_back(pilha[j]);
                    }
                    pilha.resize(base);
                }
                chamadas.pop_back();
                if (!chamadas.empty()) {
                    const std::uint32_t pai = chamadas.back().first;
                    baixo[pai] = std::min(baixo[pai], baixo[v]);
                }
            }
        }
        // Cycle cells count as done and show #REF!. Releasing them afterwards lets the cells that
        // waited only on them be evaluated in the next pass, reading #REF!.
        for (std::uint32_t k : emCiclo) {
            feito[k] = 1;
            ++feitos;
            Celula& c = m_celulas[nos[k]];
            if (c.compilada) c.valor = ValorFormula::Erro(ErroFormula::Ref);
        }
        for (std::uint32_t k : emCiclo) liberar(k);
    }
}

const ValorFormula& FolhaFormulas::Valor(int linha, int coluna) const
{
    const Celula* c = Procurar(linha, coluna);
    return c ? c->valor : Vazio();
}

std::string FolhaFormulas::TextoExibicao(int linha, int coluna) const { return TextoDoValor(Valor(linha, coluna)); }

bool FolhaFormulas::EhFormula(int linha, int coluna) const
{
    const Celula* c = Procurar(linha, coluna);
    return c && c->formula;
}

std::string FolhaFormulas::TextoFormula(int linha, int coluna) const
{
    const Celula* c = Procurar(linha, coluna);
    return c && c->formula ? *c->formula : std::string();
}

// Gives the text that, typed back through DefinirEntrada, rebuilds the cell.
std::string FolhaFormulas::Entrada(int linha, int coluna) const
{
    const Celula* c = Procurar(linha, coluna);
    if (!c) return {};
    if (c->formula) return *c->formula;
    // A text that would read back as something else keeps the apostrophe that marks it as text.
    if (c->valor.EhTexto()) {
        const std::string& t = c->valor.texto;
        const bool ambiguo = TextoParaNumero(t).has_value() || ParaLogico(c->valor).erro == ErroFormula::Nenhum ||
                             (!t.empty() && (t.front() == '=' || t.front() == '\''));
        // Example: the text "12" gives "'12" and the text "=x" gives "'=x", so that neither reads
        // back as a number or a formula.
        return ambiguo ? "'" + t : t;
    }
    return TextoDoValor(c->valor);
}

// Every cell moved to its new row (0: deleted) with its formula rewritten, then everything calculated again.
void FolhaFormulas::Remontar(const std::function<int(int)>& novaLinha,
                             const std::function<std::string(const std::string&)>& ajustar)
{
    struct Guardada {
        int linha, coluna;
        std::string formula;
        ValorFormula valor;
    };
    std::vector<Guardada> guardadas;
    // Takes a snapshot of every cell that has a formula or a value, with its new row. Rows mapped
    // outside 1 to MaxLinhasFormulas, such as 0 for a deleted row, are dropped.
    for (const Celula& c : m_celulas) {
        if (!c.formula && c.valor.EhVazio()) continue;
        const int linha = novaLinha(c.linha);
        if (linha < 1 || linha > MaxLinhasFormulas) continue;
        // A formula's stored value is copied but not used; the formula is entered again and
        // recalculated.
        guardadas.push_back({linha, c.coluna, c.formula ? ajustar(*c.formula) : std::string(), c.valor});
    }
    // The rebuild runs as one batch, so cells are recreated with fresh ids and everything is
    // calculated once, at ConcluirLote.
    IniciarLote();
    LimparTudo();
    for (const Guardada& g : guardadas) {
        if (g.formula.empty())
            DefinirValor(g.linha, g.coluna, g.valor);
        else
            DefinirEntrada(g.linha, g.coluna, g.formula);
    }
    ConcluirLote();
}

void FolhaFormulas::InserirLinhas(int linha, int quantidade)
{
    if (linha < 1 || quantidade <= 0) return;
    // Rows at or below linha move down: inserting 2 rows at row 5 makes row 5 row 7, while row 4
    // stays.
    Remontar([&](int l) { return l >= linha ? l + quantidade : l; },
             [&](const std::string& f) { return AjustarFormulaLinhas(f, linha, quantidade, true); });
}

void FolhaFormulas::ExcluirLinhas(int linha, int quantidade)
{
    if (linha < 1 || quantidade <= 0) return;
    const int ultima = linha + quantidade - 1;
    // Deleting rows 3 and 4 (linha 3, quantidade 2) keeps row 2, drops rows 3 and 4, and moves row
    // 5 to row 3.
    Remontar([&](int l) { return l < linha    ? l
                                 : l > ultima ? l - quantidade
                                              : 0; },
             [&](const std::string& f) { return AjustarFormulaLinhas(f, linha, quantidade, false); });
}

void FolhaFormulas::ExcluirLinhas(std::vector<int> linhas)
{
    std::sort(linhas.begin(), linhas.end());
    linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
    // Rows below 1 are removed after sorting, so only real rows remain, in ascending order and
    // without repeats.
    linhas.erase(linhas.begin(), std::lower_bound(linhas.begin(), linhas.end(), 1));
    if (linhas.empty()) return;
    Remontar(
        [&](int l) {
            const auto antes = std::lower_bound(linhas.begin(), linhas.end(), l);
            if (antes != linhas.end() && *antes == l) return 0;
            // Each row moves up by the number of deleted rows before it. With rows {2, 5} deleted,
            // row 3 becomes 2 and row 6 becomes 4.
            return l - static_cast<int>(antes - linhas.begin());
        },
        [&](const std::string& f) { return AjustarFormulaExclusao(f, linhas); });
}

void FolhaFormulas::Recalcular()
{
    std::vector<std::uint32_t> formulas;
    // Every formula is treated as changed, and Calcular adds whatever depends on them.
    for (std::uint32_t id = 0; id < m_celulas.size(); ++id)
        if (m_celulas[id].compilada) formulas.push_back(id);
    Calcular(formulas);
}

void FolhaFormulas::DefinirRelogio(std::function<double()> relogio) { m_relogio = std::move(relogio); }

// Scans every cell, counting only those with a formula or a value, so empty cells created by
// references or clearing do not extend the used area.
int FolhaFormulas::UltimaLinha() const
{
    int ultima = 0;
    for (const Celula& c : m_celulas)
        if (c.formula || !c.valor.EhVazio()) ultima = std::max(ultima, c.linha);
    return ultima;
}

int FolhaFormulas::UltimaColuna() const
{
    int ultima = 0;
    for (const Celula& c : m_celulas)
        if (c.formula || !c.valor.EhVazio()) ultima = std::max(ultima, c.coluna);
    return ultima;
}
