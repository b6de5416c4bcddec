/*
 * Stores one worksheet's cells, texts, formulas and layout extras, and checks the sheet's limits
 * on each access. Texts live in a per-sheet vector whose slots are reused through a free list;
 * long texts are deduplicated by hash and counted per cell, and texts read from a file can also
 * sit in a table the workbook's sheets share. Every cell write goes through Preparar, which logs
 * each change while a reversible write is open: DesfazerReversivel restores cells, texts and
 * formulas, and ConcluirReversivel frees what the write replaced. Writes and layout setters set
 * the shared alterada flag.
 */
#include "plataforma/planilha/CPlanilha.h"

#include "plataforma/planilha/CCelula.h"
#include "plataforma/planilha/CGrafico.h"
#include "plataforma/planilha/CIntervalo.h"
#include "plataforma/planilha/CIntervaloLinhas.h"
#include "plataforma/planilha/DialetoFormula.h"
#include "plataforma/planilha/LeitorXlsx.h"
#include "plataforma/planilha/ModeloGrafico.h"
#include "plataforma/planilha/ReferenciasFormula.h"
#include "plataforma/planilha/TextoXlsx.h"

#include <cstring>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <limits>
#include <tuple>

namespace {
const char* const Interface = "IPlanilha";

// The numbers IdentidadeTexto gives, never given twice in a run (0 is no text). `quantos` consecutive ones from the
// one returned.
std::uint64_t NovasIdentidades(std::uint64_t quantos)
{
    // A process-wide atomic counter. fetch_add hands a run of `quantos` numbers to one caller, so
    // sheets on different threads never receive the same number. Starting at 1 keeps 0 free to
    // mean "no text".
    static std::atomic<std::uint64_t> proxima{1};
    return proxima.fetch_add(quantos, std::memory_order_relaxed);
}

// Excel's width of a column nobody sized, in characters of the default font.
constexpr double LarguraPadraoColuna = 8.43;

// A static empty string lets TextoDe return a view that stays valid after the call.
const std::string& TextoVazio()
{
    static const std::string vazio;
    return vazio;
}

[[noreturn]] void Invalido(const std::string& detalhe)
{
    throw ErroPlanilha(StatusPlanilha::ArgumentoInvalido, Interface, detalhe);
}

// "R4C5" at the start of texto; the rest left in texto.
bool LerR1C1(std::string_view& texto, std::uint32_t& linha, std::uint32_t& coluna)
{
    // Reads one letter (case ignored), then up to eight digits checked against the limit. For
    // "R4C5:R6C7" it sets linha 4 and coluna 5 and leaves ":R6C7". On failure texto may already
    // have lost characters, which is harmless because LerArea then parses the untouched reference.
    auto numero = [&](char letra, std::uint32_t limite, std::uint32_t& valor) {
        if (texto.empty() || std::toupper(static_cast<unsigned char>(texto.front())) != letra) return false;
        texto.remove_prefix(1);
        std::size_t n = 0;
        while (n < texto.size() && n < 8 && std::isdigit(static_cast<unsigned char>(texto[n]))) ++n;
        if (!TextoXlsx::LerInteiroPositivo(texto.substr(0, n), limite, valor)) return false;
        texto.remove_prefix(n);
        return true;
    };
    return numero('R', MaxLinhasPlanilha, linha) && numero('C', MaxColunasPlanilha, coluna);
}

} // namespace

CPlanilha::CPlanilha(std::string nome, std::shared_ptr<ContextoPasta> contexto)
    : m_nome(std::move(nome)), m_contexto(std::move(contexto))
{
}

CPlanilha::CPlanilha(PlanilhaLida lida, TextosCompartilhados compartilhados, std::shared_ptr<ContextoPasta> contexto)
    : m_nome(std::move(lida.nome)), m_contexto(std::move(contexto)), m_celulas(std::move(lida.celulas)),
      m_textos(std::move(lida.textos)), m_compartilhados(std::move(compartilhados)),
      m_formulas(std::move(lida.formulas)), m_extras(std::move(lida.extras))
{
    // Texts read from the file get a consecutive block of identities in index order. The shared
    // table gets its own block, so a shared text's identity is that base plus its index.
    const std::uint64_t base = NovasIdentidades(m_textos.size());
    m_identidades.resize(m_textos.size());
    for (std::size_t i = 0; i < m_identidades.size(); ++i) m_identidades[i] = base + i;
    if (m_compartilhados) m_baseCompartilhados = NovasIdentidades(m_compartilhados->size());
}

CPlanilha::~CPlanilha() = default;

void CPlanilha::Verificar() const
{
    if (!m_valida) throw ErroPlanilha(StatusPlanilha::PonteiroInvalido, Interface, "a planilha já foi fechada");
}

std::string CPlanilha::Nome() const
{
    Verificar();
    return m_nome;
}

void CPlanilha::VerificarCelula(int linha, int coluna) const
{
    Verificar();
    if (linha < 1 || linha > MaxLinhasPlanilha || coluna < 1 || coluna > MaxColunasPlanilha)
        Invalido("célula fora da planilha: linha " + std::to_string(linha) + ", coluna " + std::to_string(coluna));
}

const ::Celula* CPlanilha::Localizar(int linha, int coluna) const
{
    VerificarCelula(linha, coluna);
    return m_celulas.Procurar(static_cast<std::uint32_t>(linha), static_cast<std::uint32_t>(coluna));
}

namespace {

// Texts from this length on are kept once however many cells hold them; shorter ones cost less than the lookup.
constexpr std::size_t kTextoLongo = 256;

} // namespace

// Releases one cell's hold on a text. A long text held by several cells only loses one count;
// otherwise its slot is emptied and joins the free list. The entry's index is also checked because
// texts read from the file never entered the map, so an equal text stored in another slot must not
// be counted down.
void CPlanilha::LiberarTexto(std::uint32_t indice)
{
    auto repetido = m_textosLongos.end();
    if (m_textos[indice].size() >= kTextoLongo) {
        repetido = m_textosLongos.find(TextoComHash{m_textos[indice], HashChaveado{}(m_textos[indice])});
        if (repetido != m_textosLongos.end() && repetido->second.indice != indice) repetido = m_textosLongos.end();
        if (repetido != m_textosLongos.end() && repetido->second.celulas > 1) {
            --repetido->second.celulas;
            return;
        }
    }
    // Room in the free list before anything changes: running out of memory there must not leave a cell over an
    // emptied text.
    if (m_textosLivres.size() == m_textosLivres.capacity())
        m_textosLivres.reserve(std::max<std::size_t>(16, m_textosLivres.capacity() * 2));
    if (repetido != m_textosLongos.end()) m_textosLongos.erase(repetido);
    m_textos[indice].clear();
    // shrink_to_fit returns the memory of a long text while its slot waits on the free list.
    m_textos[indice].shrink_to_fit();
    m_textosLivres.push_back(indice);
}

std::uint32_t CPlanilha::NovoTexto(std::string_view texto)
{
    // The reservation comes first, so recording the index below cannot fail after the text has
    // been stored.
    if (m_reversao.aberta) ReservarReversao(1);
    const bool longo = texto.size() >= kTextoLongo;
    const std::size_t hash = longo ? HashChaveado{}(texto) : 0;
    if (longo) {
        const auto repetido = m_textosLongos.find(TextoComHash{texto, hash});
        if (repetido != m_textosLongos.end()) {
            // A long text that is already stored is shared: its cell count grows and the same
            // index comes back, so two cells holding one 300-byte text use a single slot.
            ++repetido->second.celulas;
            if (m_reversao.aberta) m_reversao.tomados.push_back(repetido->second.indice);
            return repetido->second.indice;
        }
    }
    // Room for the number first: a failure then leaves no text stored without one.
    if (m_identidades.size() <= m_textos.size()) m_identidades.resize(m_textos.size() + 1);
    std::uint32_t indice;
    if (!m_textosLivres.empty()) {
        indice = m_textosLivres.back();
        m_textosLivres.pop_back();
        m_textos[indice].assign(texto);
    } else {
        m_textos.emplace_back(texto);
        indice = static_cast<std::uint32_t>(m_textos.size() - 1);
    }
    // A reused slot gets a fresh identity, so IdentidadeTexto never confuses a new text with the
    // one it replaced.
    m_identidades[indice] = NovasIdentidades(1);
    if (longo) m_textosLongos.emplace(TextoComHash{m_textos[indice], hash}, TextoRepetido{indice, 1});
    if (m_reversao.aberta) m_reversao.tomados.push_back(indice);
    return indice;
}

void CPlanilha::ReservarReversao(std::size_t celulas)
{
    // Reserves room in every log vector for `celulas` more entries, at least doubling capacity, so
    // the push_backs during the write cannot throw. The free list gets room for every text that
    // keeping or undoing the write may release.
    const auto crescer = [](auto& v, std::size_t n) {
        if (v.capacity() < n) v.reserve(std::max(n, 2 * v.capacity()));
    };
    Reversao& r = m_reversao;
    crescer(r.antes, r.antes.size() + celulas);
    crescer(r.soltos, r.soltos.size() + celulas);
    crescer(r.tomados, r.tomados.size() + celulas);
    if (!m_formulas.empty()) crescer(r.formulas, r.formulas.size() + celulas);
    crescer(m_textosLivres, m_textosLivres.size() + r.soltos.size() + r.tomados.size() + 2 * celulas);
}

void CPlanilha::IniciarReversivel(std::size_t celulas)
{
    Verificar();
    // Reversible writes do not nest: a second one would overwrite the first one's saved alterada
    // state and logs.
    if (m_reversao.aberta) Invalido("escrita reversível aberta dentro de outra");
    ReservarReversao(celulas);
    m_reversao.alteradaAntes = m_contexto->alterada;
    m_reversao.aberta = true;
}

// Undoes in reverse order, so a cell written twice ends with its first saved value. It then
// releases texts taken during the write, reinserts the extracted formula nodes, and restores
// alterada. Texts the write replaced (soltos) were never freed, so the restored cells find them
// intact.
void CPlanilha::DesfazerReversivel() noexcept
{
    Reversao& r = m_reversao;
    if (!r.aberta) return;
    // Every cell written exists, so finding it allocates nothing.
    for (auto a = r.antes.rbegin(); a != r.antes.rend(); ++a)
        m_celulas.Obter(LinhaDaChave(a->first), ColunaDaChave(a->first)) = a->second;
    for (auto t = r.tomados.rbegin(); t != r.tomados.rend(); ++t) LiberarTexto(*t);
    // Each formula goes back where it was taken from, into the room it left.
    for (auto f = r.formulas.rbegin(); f != r.formulas.rend(); ++f) {
        try {
            m_formulas.insert(std::move(*f));
        } catch (...) {
        }
    }
    m_contexto->alterada = r.alteradaAntes;
    r = Reversao{};
}

// Keeps the write. Only now are the replaced texts released, because an undo would have needed
// them.
void CPlanilha::ConcluirReversivel() noexcept
{
    Reversao& r = m_reversao;
    if (!r.aberta) return;
    for (const std::uint32_t t : r.soltos) LiberarTexto(t);
    r = Reversao{};
}

::Celula& CPlanilha::Preparar(int linha, int coluna, bool mantemFormula)
{
    VerificarCelula(linha, coluna);
    const auto l = static_cast<std::uint32_t>(linha), c = static_cast<std::uint32_t>(coluna);
    // In a reversible store, the room to keep what this write changes comes first.
    if (m_reversao.aberta) ReservarReversao(1);
    // Comparing the cell count before and after Obter shows whether the cell was just created;
    // only a new cell takes the row or column style.
    const std::size_t antes = m_celulas.Quantidade();
    ::Celula& celula = m_celulas.Obter(l, c);
    if (m_reversao.aberta) m_reversao.antes.emplace_back(ChaveCelula(l, c), celula);
    // A value written where the worksheet had no cell takes the format of its row, or else of its column, as a
    // spreadsheet formats what is typed into a formatted row or column.
    if (m_celulas.Quantidade() != antes) celula.estilo = EstiloDaPosicao(l, c);
    // Blank until the caller gives it its value: a text's place is free for another cell from here on, and a
    // caller that runs out of memory before the value is set must not leave the cell pointing at it. In a
    // reversible store the place stays the old text's until the store is kept.
    if (celula.tipo == TipoValor::Texto) {
        if (m_reversao.aberta)
            m_reversao.soltos.push_back(celula.texto);
        else
            LiberarTexto(celula.texto);
        celula.tipo = TipoValor::Vazia;
        celula.numero = 0.0;
    }
    // Unless the caller keeps the formula, a value write removes any formula at the cell. In a
    // reversible write the node is extracted rather than destroyed, so an undo can put it back.
    if (!mantemFormula && !m_formulas.empty()) {
        if (!m_reversao.aberta) {
            m_formulas.erase(ChaveCelula(l, c));
        } else if (auto formula = m_formulas.extract(ChaveCelula(l, c)); !formula.empty()) {
            m_reversao.formulas.push_back(std::move(formula));
        }
    }
    m_contexto->alterada = true;
    return celula;
}

// A row's style wins only if that row has a custom style. Column ranges are scanned in order, and
// the loop stops at the first range that starts past the column, which relies on ranges being
// sorted by min. With ranges 1–3 and 5–9, column 4 stops at 5–9 and gets style 0.
std::uint32_t CPlanilha::EstiloDaPosicao(std::uint32_t linha, std::uint32_t coluna) const
{
    if (!m_extras.linhas.empty()) {
        const auto a = m_extras.linhas.find(linha);
        if (a != m_extras.linhas.end() && a->second.estiloPersonalizado) return a->second.estilo;
    }
    for (const ColunaLargura& c : m_extras.colunas) {
        if (c.min > coluna) break;
        if (coluna <= c.max) return c.estilo;
    }
    return 0;
}

std::string_view CPlanilha::TextoDe(const ::Celula& celula) const
{
    if (celula.tipo == TipoValor::Texto) return m_textos[celula.texto];
    if (celula.tipo == TipoValor::TextoCompartilhado) return (*m_compartilhados)[celula.texto];
    return TextoVazio();
}

CPlanilha::LugarTexto CPlanilha::LugarDe(const ::Celula& celula) const
{
    if (celula.tipo == TipoValor::Texto) return {&m_textos, celula.texto, static_cast<std::uint32_t>(m_textos.size())};
    if (celula.tipo == TipoValor::TextoCompartilhado)
        return {m_compartilhados.get(), celula.texto, static_cast<std::uint32_t>(m_compartilhados->size())};
    return {};
}

void CPlanilha::GravarTexto(int linha, int coluna, std::string_view texto)
{
    // What the reader would refuse is never written: a saved study must open again.
    if (TextoXlsx::PassaDoLimite(texto, MaxCaracteresCelula)) {
        // The position is checked first, so an out-of-range cell reports its position rather than
        // the text length.
        VerificarCelula(linha, coluna);
        Invalido(
            TextoXlsx::MotivoTextoLongo(m_nome, static_cast<std::uint32_t>(linha), static_cast<std::uint32_t>(coluna)));
    }
    VerificarCelula(linha, coluna);
    if (const ::Celula* atual = Localizar(linha, coluna)) {
        const bool textoAtual = atual->tipo == TipoValor::Texto || atual->tipo == TipoValor::TextoCompartilhado;
        // Writing what the cell already holds changes nothing and leaves alterada alone. This
        // covers an empty text over a blank cell, or an equal text over either kind of text cell.
        if (texto.empty() ? atual->tipo == TipoValor::Vazia : textoAtual && TextoDe(*atual) == texto) return;
    } else if (texto.empty()) {
        return;
    }
    ::Celula& celula = Preparar(linha, coluna);
    if (texto.empty()) {
        // A blank cell, not an empty text: formulas that add or compare the cell treat it as zero.
        celula.tipo = TipoValor::Vazia;
        celula.numero = 0.0;
        return;
    }
    // The cell says it holds a text only once the text has its place: memory running out there leaves it blank.
    const std::uint32_t indice = NovoTexto(texto);
    celula.tipo = TipoValor::Texto;
    celula.texto = indice;
}

void CPlanilha::GravarReal(int linha, int coluna, double valor)
{
    // The comparison below matches bit patterns, not values: a stored NaN matches the same NaN,
    // while 0.0 and -0.0 count as different.
    VerificarCelula(linha, coluna);
    // The same number again changes nothing the file holds (NaN and infinities are stored as the same error).
    if (const ::Celula* atual = Localizar(linha, coluna);
        atual && (atual->tipo == TipoValor::Numero || atual->tipo == TipoValor::Erro) &&
        std::isfinite(valor) == (atual->tipo == TipoValor::Numero) &&
        std::memcmp(&atual->numero, &valor, sizeof valor) == 0)
        return;
    ::Celula& celula = Preparar(linha, coluna);
    // A non-finite value becomes an error cell that still keeps the double. LerReal returns it,
    // and LerTexto turns it into an error code.
    celula.tipo = std::isfinite(valor) ? TipoValor::Numero : TipoValor::Erro;
    celula.numero = valor;
}

void CPlanilha::GravarInteiro(int linha, int coluna, std::int32_t valor)
{
    // Every int32 is exact as a double, so LerInteiro gives the same number back.
    GravarReal(linha, coluna, static_cast<double>(valor));
}

double CPlanilha::LerReal(int linha, int coluna) const
{
    const ::Celula* celula = Localizar(linha, coluna);
    if (celula && (celula->tipo == TipoValor::Numero || celula->tipo == TipoValor::Erro)) return celula->numero;
    return 0.0;
}

std::int32_t CPlanilha::LerInteiro(int linha, int coluna) const
{
    const ::Celula* celula = Localizar(linha, coluna);
    if (!celula || celula->tipo != TipoValor::Numero) return 0;
    // Integral values come back exactly; a fraction is cut toward zero; values past the 32-bit range saturate.
    const double valor = std::trunc(celula->numero);
    // Saturates at the bounds: 3e9 reads as 2147483647, while -2.5 truncates to -2.
    if (valor >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (valor <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(valor);
}

std::string CPlanilha::LerTexto(int linha, int coluna) const
{
    const ::Celula* celula = Localizar(linha, coluna);
    if (!celula) return {};
    switch (celula->tipo) {
    case TipoValor::Texto:
    case TipoValor::TextoCompartilhado: return std::string(TextoDe(*celula));
    case TipoValor::Numero: {
        char buffer[TextoXlsx::TamanhoNumero];
        return std::string(TextoXlsx::FormatarNumero(buffer, celula->numero));
    }
    case TipoValor::Erro: return std::string(TextoXlsx::CodigoErro(celula->numero));
    case TipoValor::Vazia:
    // Formula cells read back as empty text; LerFormula returns their formula.
    case TipoValor::Formula: break;
    }
    return {};
}

std::uint64_t CPlanilha::IdentidadeTexto(int linha, int coluna) const
{
    const ::Celula* celula = Localizar(linha, coluna);
    if (!celula) return 0;
    // Two cells with equal identities hold the same stored text. Rewriting a cell with different
    // content gives a new identity, except when a long text is shared through the dedup map.
    if (celula->tipo == TipoValor::Texto) return m_identidades[celula->texto];
    if (celula->tipo == TipoValor::TextoCompartilhado) return m_baseCompartilhados + celula->texto;
    return 0;
}

TipoCelula CPlanilha::Tipo(int linha, int coluna) const
{
    const ::Celula* celula = Localizar(linha, coluna);
    if (!celula) return TipoCelula::Vazia;
    switch (celula->tipo) {
    case TipoValor::Numero: return TipoCelula::Numero;
    case TipoValor::Erro: return TipoCelula::Erro;
    case TipoValor::Texto:
    case TipoValor::TextoCompartilhado: return TipoCelula::Texto;
    case TipoValor::Formula: return TipoCelula::Formula;
    case TipoValor::Vazia: break;
    }
    return TipoCelula::Vazia;
}

std::shared_ptr<ICelula> CPlanilha::Celula(int linha, int coluna)
{
    VerificarCelula(linha, coluna);
    return std::make_shared<CCelula>(shared_from_this(), linha, coluna);
}

void CPlanilha::Limpar(int linha, int coluna)
{
    VerificarCelula(linha, coluna);
    // Clearing a missing or blank cell does nothing and does not set alterada.
    if (const ::Celula* atual = Localizar(linha, coluna); !atual || atual->tipo == TipoValor::Vazia) return;
    ::Celula& celula = Preparar(linha, coluna);
    celula.tipo = TipoValor::Vazia;
    celula.numero = 0.0;
}

void CPlanilha::GravarFormula(int linha, int coluna, std::string_view formula)
{
    VerificarCelula(linha, coluna);
    // A reversible store keeps values only: taking it back would leave the new formula and lose the old one.
    if (m_reversao.aberta) Invalido("fórmula gravada dentro de uma escrita reversível");
    std::string arquivo = DialetoFormula::ParaArquivo(formula);
    const std::uint64_t chave = ChaveCelula(static_cast<std::uint32_t>(linha), static_cast<std::uint32_t>(coluna));
    // The formula's place before the cell changes: memory running out on the way leaves the cell as it was, never a
    // formula cell without its formula.
    const auto [lugar, novo] = m_formulas.try_emplace(chave);
    ::Celula* celula = nullptr;
    try {
        celula = &Preparar(linha, coluna, true);
    } catch (...) {
        // Only a place created here is removed. A formula already at the cell stays, because
        // Preparar with mantemFormula left it untouched.
        if (novo) m_formulas.erase(lugar);
        throw;
    }
    celula->tipo = TipoValor::Formula;
    celula->numero = 0.0;
    lugar->second = std::move(arquivo);
    // Any formula written sets the workbook-wide recalcular flag.
    m_contexto->recalcular = true;
}

std::string CPlanilha::LerFormula(int linha, int coluna) const
{
    VerificarCelula(linha, coluna);
    const std::string* f =
        FormulaDe(ChaveCelula(static_cast<std::uint32_t>(linha), static_cast<std::uint32_t>(coluna)));
    // Formulas are stored without the leading '='. It is added back here, and a cell with no
    // formula gives an empty string.
    return f ? "=" + *f : std::string();
}

AreaCelulas CPlanilha::LerArea(std::string_view referencia) const
{
    AreaCelulas area;
    std::string_view resto = referencia;
    // The R1C1 form is tried first: "R2C3:R4C5" gives rows 2–4 and columns 3–5. A reversed R1C1
    // range is refused rather than reordered.
    if (LerR1C1(resto, area.linha1, area.coluna1)) {
        area.linha2 = area.linha1;
        area.coluna2 = area.coluna1;
        if (resto.empty()) return area;
        if (resto.front() == ':') {
            resto.remove_prefix(1);
            if (LerR1C1(resto, area.linha2, area.coluna2) && resto.empty() && area.linha2 >= area.linha1 &&
                area.coluna2 >= area.coluna1)
                return area;
        }
        Invalido("intervalo inválido \"" + std::string(referencia) + "\"");
    }
    ReferenciasFormula::Referencia r;
    // Otherwise the reference is read as A1. It must name both a row and a column, and any sheet
    // it names must be this one. Its corners are then ordered, so "C5:A1" becomes rows 1–5 and
    // columns 1–3.
    if (!ReferenciasFormula::Ler(referencia, r) || !r.inicio.temLinha || !r.inicio.temColuna ||
        (!r.planilha.empty() && r.planilha != m_nome))
        Invalido("intervalo inválido \"" + std::string(referencia) + "\"");
    area.linha1 = static_cast<std::uint32_t>(std::min(r.inicio.linha, r.fim.linha));
    area.linha2 = static_cast<std::uint32_t>(std::max(r.inicio.linha, r.fim.linha));
    area.coluna1 = static_cast<std::uint32_t>(std::min(r.inicio.coluna, r.fim.coluna));
    area.coluna2 = static_cast<std::uint32_t>(std::max(r.inicio.coluna, r.fim.coluna));
    return area;
}

std::shared_ptr<IIntervalo> CPlanilha::Intervalo(std::string_view referencia)
{
    Verificar();
    return std::make_shared<CIntervalo>(shared_from_this(), LerArea(referencia));
}

std::shared_ptr<IIntervaloLinhas> CPlanilha::Linhas(std::string_view referencia)
{
    Verificar();
    // "22:22" or "22": one row, the one the report repeats.
    const auto doisPontos = referencia.find(':');
    std::uint32_t inicio = 0, fim = 0;
    // Accepts "22" or "22:22". A span such as "22:24" is refused, because only one row is taken.
    const bool ok = TextoXlsx::LerInteiroPositivo(referencia.substr(0, doisPontos), MaxLinhasPlanilha, inicio) &&
                    (doisPontos == std::string_view::npos ||
                     TextoXlsx::LerInteiroPositivo(referencia.substr(doisPontos + 1), MaxLinhasPlanilha, fim));
    if (!ok || (doisPontos != std::string_view::npos && fim != inicio))
        Invalido("referência de linha inválida \"" + std::string(referencia) + "\" (uma linha: \"22:22\")");
    return std::make_shared<CIntervaloLinhas>(shared_from_this(), inicio);
}

double CPlanilha::LerLarguraColuna(int coluna) const
{
    VerificarCelula(1, coluna);
    // The first range that covers the column with a positive width wins. Otherwise the sheet's
    // default width is used, or 8.43 when the file gave none.
    for (const ColunaLargura& c : m_extras.colunas)
        if (static_cast<std::uint32_t>(coluna) >= c.min && static_cast<std::uint32_t>(coluna) <= c.max && c.largura > 0)
            return c.largura;
    return m_extras.larguraPadrao > 0 ? m_extras.larguraPadrao : LarguraPadraoColuna;
}

void CPlanilha::GravarLarguraColuna(int coluna, double largura)
{
    VerificarCelula(1, coluna);
    // The negated test also refuses NaN, which fails both comparisons.
    if (!(largura >= 0.0 && largura <= 255.0)) {
        char buffer[TextoXlsx::TamanhoNumero];
        Invalido("largura de coluna inválida: " + std::string(TextoXlsx::FormatarNumero(buffer, largura)));
    }
    const auto c = static_cast<std::uint32_t>(coluna);
    auto& colunas = m_extras.colunas;
    // Finds the first range ending at or after the column; ranges stay sorted and disjoint. A
    // range 2–6 with column 4 becomes 2–3, 4 and 5–6, and the new entry for 4 keeps the old
    // attributes. The iterator ends on that single-column entry, which then gets the width.
    auto it = std::find_if(colunas.begin(), colunas.end(), [&](const ColunaLargura& x) { return x.max >= c; });
    ColunaLargura nova;
    if (it != colunas.end() && it->min <= c) {
        // Split the range around the column, which keeps its other attributes.
        const ColunaLargura antiga = *it;
        it = colunas.erase(it);
        if (antiga.max > c) {
            ColunaLargura depois = antiga;
            depois.min = c + 1;
            it = colunas.insert(it, depois);
        }
        nova = antiga;
        nova.min = nova.max = c;
        it = colunas.insert(it, nova);
        if (antiga.min < c) {
            ColunaLargura antes = antiga;
            antes.max = c - 1;
            it = colunas.insert(it, antes) + 1;
        }
    } else {
        nova.min = nova.max = c;
        it = colunas.insert(it, nova);
    }
    it->largura = largura;
    it->personalizada = true;
    m_contexto->alterada = true;
}

void CPlanilha::Mesclar(const AreaCelulas& area)
{
    Verificar();
    // A single cell is not a merge, and merging an area that is already merged does nothing. Any
    // other overlap is refused.
    if (area.linha1 == area.linha2 && area.coluna1 == area.coluna2) return;
    for (const AreaCelulas& m : m_extras.mesclas) {
        if (m.linha1 == area.linha1 && m.coluna1 == area.coluna1 && m.linha2 == area.linha2 &&
            m.coluna2 == area.coluna2)
            return;
        if (m.Cruza(area))
            throw ErroPlanilha(StatusPlanilha::ArgumentoInvalido, "IIntervalo",
                               "o intervalo cruza uma mesclagem existente");
    }
    m_extras.mesclas.push_back(area);
    m_contexto->alterada = true;
}

std::shared_ptr<IGrafico> CPlanilha::AdicionarGrafico(int tipo, int linha1, int coluna1, int linha2, int coluna2)
{
    VerificarCelula(linha1, coluna1);
    VerificarCelula(linha2, coluna2);
    if (tipo != 3 && tipo != 4 && tipo != 6 && tipo != 11)
        throw ErroPlanilha(StatusPlanilha::NaoSuportado, Interface, "tipo de gráfico " + std::to_string(tipo));
    if (linha2 < linha1 || coluna2 < coluna1) Invalido("âncora de gráfico invertida");
    if (m_graficos.size() >= 4096) Invalido("gráficos demais na planilha");
    auto grafico = std::make_shared<ModeloGrafico>();
    grafico->tipo = tipo;
    grafico->ancora = {static_cast<std::uint32_t>(linha1), static_cast<std::uint32_t>(coluna1),
                       static_cast<std::uint32_t>(linha2), static_cast<std::uint32_t>(coluna2)};
    // The sheet keeps the model so it is written with the package, and shares it with the returned
    // CGrafico, whose calls edit it in place.
    m_graficos.push_back(grafico);
    m_contexto->alterada = true;
    return std::make_shared<CGrafico>(shared_from_this(), std::move(grafico));
}

void CPlanilha::MudarReferenciasGraficos(const std::string& planilha, std::uint32_t linha, std::uint32_t n)
{
    // Rewrites each series' name, category and value references through
    // ReferenciasFormula::InserirLinhas for n rows inserted at `linha` on sheet `planilha`. Empty
    // references stay empty.
    for (const auto& grafico : m_graficos)
        for (SerieGrafico& serie : grafico->series)
            for (std::string* f : {&serie.nome, &serie.categorias, &serie.valores})
                if (!f->empty()) *f = ReferenciasFormula::InserirLinhas(*f, "", planilha, linha, n);
}
