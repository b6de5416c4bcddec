#include "tabelas/CTabelaLista.h"

#include "modelo/CModeloEmpImob.h"
#include "modelo/CelulasBlocos.h"
#include "modelo/registros/FraseRecusa.h"
#include "modelo/registros/Saturacao.h"
#include "plataforma/planilha/Celula.h"
#include "tabelas/TextosTabelas.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <set>
#include <unordered_map>
#include <utility>

namespace tabelas {

// A list's items often repeat one text (every product of a stage of one kind): it is converted once and every
// cell shares that one copy, however long it is. The reader hands equal texts out as one buffer, so the buffer is
// the key: hashing the texts themselves would cost their length, and a file could aim them at one bucket. The
// buffer is held while it is a key, so that no other text takes its address.
class TextosConvertidos {
public:
    const QString& Converter(const TextoPartilhado& texto)
    {
        if (texto.empty()) return m_vazio;
        const auto [posicao, novo] = m_textos.try_emplace(texto.Armazenamento());
        if (novo) posicao->second = {texto, QString::fromStdWString(texto.Texto())};
        return posicao->second.second;
    }

private:
    const QString m_vazio;
    std::unordered_map<const std::wstring*, std::pair<TextoPartilhado, QString>> m_textos;
};

namespace {

// Which record field each shown column edits, per record kind, in column order.
template <class R>
using Campo = std::variant<TextoPartilhado R::*, int R::*, double R::*>;

const std::vector<Campo<CProdutoRecord>> kCamposProduto = {
    &CProdutoRecord::tipo,
    &CProdutoRecord::subTipo,
    &CProdutoRecord::tipologia,
    &CProdutoRecord::quantidade,
    &CProdutoRecord::area,
    &CProdutoRecord::valorMinimo,
    &CProdutoRecord::valorMedio,
    &CProdutoRecord::valorMaximo,
    &CProdutoRecord::valorArbitrado,
    &CProdutoRecord::unidadesPermutadasTerreno,
    &CProdutoRecord::unidadesPermutadasOrcamento,
    &CProdutoRecord::unidadesPermutadasInsumos,
};
const std::vector<Campo<CItemCUBRecord>> kCamposItemCUB = {
    &CItemCUBRecord::descricao,     &CItemCUBRecord::areaConstruida,
    &CItemCUBRecord::noCoeficiente, &CItemCUBRecord::fatorAreaEquivalente,
    &CItemCUBRecord::bdi,           &CItemCUBRecord::percentualPermutado,
};
const std::vector<Campo<CItemForaCUBRecord>> kCamposItemForaCUB = {
    &CItemForaCUBRecord::descricao,     &CItemForaCUBRecord::areaConstruida,      &CItemForaCUBRecord::unitario,
    &CItemForaCUBRecord::noCoeficiente, &CItemForaCUBRecord::percentualCUB,       &CItemForaCUBRecord::valorAbsoluto,
    &CItemForaCUBRecord::bdi,           &CItemForaCUBRecord::percentualPermutado,
};
const std::vector<Campo<CInsumoRecord>> kCamposInsumo = {
    &CInsumoRecord::descricao,
    &CInsumoRecord::unidade,
    &CInsumoRecord::quantidade,
    &CInsumoRecord::custoUnitario,
};
const std::vector<Campo<ItemLista>> kCamposLista = {&ItemLista::texto, &ItemLista::valor};

template <class R>
const std::vector<Campo<R>>& Campos();
template <>
const std::vector<Campo<CProdutoRecord>>& Campos()
{
    return kCamposProduto;
}
template <>
const std::vector<Campo<CItemCUBRecord>>& Campos()
{
    return kCamposItemCUB;
}
template <>
const std::vector<Campo<CItemForaCUBRecord>>& Campos()
{
    return kCamposItemForaCUB;
}
template <>
const std::vector<Campo<CInsumoRecord>>& Campos()
{
    return kCamposInsumo;
}
template <>
const std::vector<Campo<ItemLista>>& Campos()
{
    return kCamposLista;
}

int ParaInteiro(double v)
{
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(v), INT_MIN, INT_MAX));
}

template <class R>
void ParaCelulas(const R& registro, const LayoutTabela& layout, LinhaTabela& linha, TextosConvertidos& textos)
{
    const auto& campos = Campos<R>();
    for (std::size_t c = 0; c < layout.colunas.size() && c < campos.size(); ++c) {
        CelulaTabela& celula = linha.celulas[c];
        const double escala = layout.colunas[c].percentual ? 100.0 : 1.0;
        if (auto* t = std::get_if<0>(&campos[c]))
            celula.texto = textos.Converter(registro.*(*t));
        else if (auto* i = std::get_if<1>(&campos[c]))
            celula.numero = registro.*(*i);
        else
            celula.numero = registro.*std::get<2>(campos[c]) * escala;
    }
    // "Sim" only for a stored 1; anything else shows "Não".
    for (std::size_t c = 0; c < layout.colunas.size(); ++c)
        if (layout.colunas[c].tipo == TipoCelula::SimNao)
            linha.celulas[c].numero = ItemSim(static_cast<int>(linha.celulas[c].numero));
}

// The shown texts live in the cells (one copy where items repeat a text); the record keeps only what the table does
// not show, so that a long text every item shares is not held again once per row. A save takes them from the cells.
template <class R>
void SoltarTextosMostrados(R& registro, const LayoutTabela& layout)
{
    const auto& campos = Campos<R>();
    for (std::size_t c = 0; c < layout.colunas.size() && c < campos.size(); ++c)
        if (auto* t = std::get_if<0>(&campos[c])) registro.*(*t) = TextoPartilhado();
}

template <class R>
R DeCelulas(R registro, const LayoutTabela& layout, const LinhaTabela& linha,
            const std::function<QString(int)>& textoExibido)
{
    const auto& campos = Campos<R>();
    for (std::size_t c = 0; c < layout.colunas.size() && c < campos.size(); ++c) {
        const CelulaTabela& celula = linha.celulas[c];
        if (auto* t = std::get_if<0>(&campos[c]))
            registro.*(*t) = textoExibido(static_cast<int>(c)).toStdWString();
        else if (auto* i = std::get_if<1>(&campos[c]))
            registro.*(*i) = ParaInteiro(celula.numero);
        else
            registro.*std::get<2>(campos[c]) = layout.colunas[c].percentual ? celula.numero / 100.0 : celula.numero;
    }
    return registro;
}

// The shortest digits that read back to the same double, with the locale's decimal separator and no groups.
QString NumeroExato(double v, QChar separadorDecimal)
{
    if (!std::isfinite(v)) return QStringLiteral("0");
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    QString s = QString::fromLatin1(buf, r.ptr - buf);
    s.replace(QLatin1Char('.'), separadorDecimal);
    return s;
}

const QString kSim = QStringLiteral("Sim");
const QString kNao = QStringLiteral("Não");

} // namespace

CTabelaLista::CTabelaLista(int tipoTabela, int tipoEstudo, kit::LocaleNumber numeros)
    : m_layout(LayoutDaTabela(tipoTabela, tipoEstudo)), m_tipoEstudo(tipoEstudo), m_numeros(std::move(numeros))
{
}

bool CTabelaLista::CelulaValida(int linha, int coluna) const
{
    return linha >= 0 && linha < Linhas() && coluna >= 0 && coluna < Colunas();
}

const CelulaTabela& CTabelaLista::Celula(int linha, int coluna) const
{
    return m_linhas[static_cast<std::size_t>(linha)].celulas[static_cast<std::size_t>(coluna)];
}

int CTabelaLista::Decimais(const ColunaTabela& coluna)
{
    switch (coluna.tipo) {
    case TipoCelula::Real: return 2;
    default: return 0;
    }
}

LinhaTabela CTabelaLista::NovaLinha() const
{
    LinhaTabela l;
    switch (m_layout.tipo) {
    case Produtos:
    case PermutaProdutos: l.origem = CProdutoRecord{}; break;
    case ItensCUB:
    case PermutaItensCUB: l.origem = CItemCUBRecord{}; break;
    case ItensForaCUB:
    case PermutaItensForaCUB: l.origem = CItemForaCUBRecord{}; break;
    case Insumos: l.origem = CInsumoRecord{}; break;
    default: l.origem = ItemLista{}; break;
    }
    TextosConvertidos convertidos;
    PreencherCelulas(l, convertidos);
    // A new item counts in the plot-ratio coefficient unless the user says otherwise.
    for (std::size_t c = 0; c < m_layout.colunas.size(); ++c)
        if (m_layout.colunas[c].tipo == TipoCelula::SimNao) l.celulas[c].numero = 1;
    return l;
}

void CTabelaLista::PreencherCelulas(LinhaTabela& linha, TextosConvertidos& textos) const
{
    linha.celulas.assign(m_layout.colunas.size(), CelulaTabela{});
    std::visit(
        [&](auto& r) {
            ParaCelulas(r, m_layout, linha, textos);
            SoltarTextosMostrados(r, m_layout);
        },
        linha.origem);
}

ResultadoCarga CTabelaLista::Carregar(CModeloEmpImob& modelo, int etapa)
{
    ResultadoCarga resultado;
    m_etapa = etapa;
    std::vector<LinhaTabela> linhas;
    TextosConvertidos convertidos;
    auto adicionar = [&](RegistroLinha r) {
        LinhaTabela l;
        l.origem = std::move(r);
        PreencherCelulas(l, convertidos);
        linhas.push_back(std::move(l));
    };
    // A per-stage list: its count, then its items. A count outside 0..999 (a damaged file) is refused by the
    // store; the editor then reads the whole band of the stage and keeps the items up to the last non-empty one.
    auto carregarEtapa = [&](auto carregar, int (CModeloEmpImob::*qtd)() const, void (CModeloEmpImob::*definirQtd)(int),
                             auto ler, auto vazio) {
        if (!((modelo.*carregar)(etapa)) && EtapaValida(etapa)) {
            resultado.qtdInvalida = true;
            (modelo.*definirQtd)(kMaxLinhasEtapa);
            std::vector<decltype(vazio)> lidos;
            for (int i = 1; i <= kMaxLinhasEtapa; ++i) lidos.push_back((modelo.*ler)(i, etapa));
            while (!lidos.empty() && lidos.back() == vazio) lidos.pop_back();
            (modelo.*definirQtd)(static_cast<int>(lidos.size()));
            for (auto& r : lidos) adicionar(std::move(r));
            return;
        }
        const int n = (modelo.*qtd)();
        for (int i = 1; i <= n; ++i) adicionar((modelo.*ler)(i, etapa));
    };
    auto carregarLista = [&](auto ler) {
        std::vector<double> valores;
        std::vector<std::wstring> itens;
        if (!(modelo.*ler)(false, valores, itens, nullptr)) {
            resultado.qtdInvalida = true;
            return;
        }
        for (std::size_t i = 0; i < valores.size(); ++i)
            adicionar(ItemLista{i < itens.size() ? itens[i] : std::wstring(), valores[i]});
    };

    switch (m_layout.tipo) {
    case Produtos:
    case PermutaProdutos:
        carregarEtapa(&CModeloEmpImob::CarregarProdutosEtapa, &CModeloEmpImob::QtdProdutos,
                      &CModeloEmpImob::DefinirQtdProdutos, &CModeloEmpImob::LerProduto, CProdutoRecord{});
        break;
    case ItensCUB:
    case PermutaItensCUB:
        carregarEtapa(&CModeloEmpImob::CarregarItensCUBEtapa, &CModeloEmpImob::QtdItensCUB,
                      &CModeloEmpImob::DefinirQtdItensCUB, &CModeloEmpImob::LerItemCUB, CItemCUBRecord{});
        break;
    case ItensForaCUB:
    case PermutaItensForaCUB:
        carregarEtapa(&CModeloEmpImob::CarregarItensForaCUBEtapa, &CModeloEmpImob::QtdItensForaCUB,
                      &CModeloEmpImob::DefinirQtdItensForaCUB, &CModeloEmpImob::LerItemForaCUB, CItemForaCUBRecord{});
        break;
    case Insumos:
        carregarEtapa(&CModeloEmpImob::CarregarInsumosEtapa, &CModeloEmpImob::QtdInsumos,
                      &CModeloEmpImob::DefinirQtdInsumos, &CModeloEmpImob::LerInsumo, CInsumoRecord{});
        break;
    case ObraSimilar: carregarLista(&CModeloEmpImob::LerObraSimilar); break;
    case CronogramaExistente: carregarLista(&CModeloEmpImob::LerCronogramaExistente); break;
    default: break;
    }
    if (resultado.qtdInvalida)
        resultado.mensagem = QStringLiteral("A quantidade de itens gravada no arquivo para esta tabela é inválida. "
                                            "Foram carregados os itens encontrados (no máximo %1); salve a tabela "
                                            "para corrigir a quantidade.")
                                 .arg(kMaxLinhasEtapa);

    m_linhas = std::move(linhas);
    if (m_linhas.empty()) {
        if (m_layout.permuta) {
            resultado.vazia = true;
            resultado.mensagem = QString::fromStdString(m_layout.mensagemVazia);
        } else {
            m_linhas.push_back(NovaLinha());
        }
    }
    m_avisoFormula.clear();
    EnviarTudo();
    if (const QString aviso = TomarAvisoFormula(); !aviso.isEmpty())
        resultado.mensagem = resultado.mensagem.isEmpty() ? aviso : resultado.mensagem + QLatin1Char('\n') + aviso;
    m_naoSalvo = false;
    m_desfazer.clear();
    Alterou();
    return resultado;
}

QString CTabelaLista::TomarAvisoFormula() { return std::exchange(m_avisoFormula, QString()); }

RegistroLinha CTabelaLista::RegistroDaLinha(int l) const
{
    const LinhaTabela& linha = Linha(l);
    auto exibido = [&](int c) { return TextoGravado(l, c); };
    return std::visit([&](const auto& r) -> RegistroLinha { return DeCelulas(r, m_layout, linha, exibido); },
                      linha.origem);
}

std::vector<RegistroLinha> CTabelaLista::Registros() const
{
    std::vector<RegistroLinha> r;
    r.reserve(m_linhas.size());
    for (int l = 0; l < Linhas(); ++l) r.push_back(RegistroDaLinha(l));
    return r;
}

namespace {

// The rows' records, of the one kind a stage list holds, as that list's writer takes them.
template <class R>
std::vector<R> Itens(std::vector<RegistroLinha>& registros)
{
    std::vector<R> itens;
    itens.reserve(registros.size());
    for (RegistroLinha& r : registros) itens.push_back(std::move(std::get<R>(r)));
    return itens;
}

} // namespace

CTabelaLista::Gravacao CTabelaLista::Gravar(CModeloEmpImob& modelo)
{
    m_gravouNoEstudo = false;
    std::vector<RegistroLinha> registros = Registros();
    const int e = m_etapa;
    // Each list is stored whole or not at all by its writer: memory running out half-way leaves the stored list as
    // it was, and the study saved later writes that one, not a mix of old and new rows.
    auto gravarLista = [&](auto gravar) {
        std::vector<double> valores;
        std::vector<std::wstring> textos;
        for (const RegistroLinha& r : registros) {
            valores.push_back(std::get<ItemLista>(r).valor);
            textos.push_back(std::get<ItemLista>(r).texto.Texto());
        }
        return (modelo.*gravar)(false, valores, textos) == 1;
    };

    bool ok = false;
    switch (m_layout.tipo) {
    case Produtos:
    case PermutaProdutos:
        // Every field comes from its row, the swapped units too (kept hidden where the table does not show
        // them): the writer is asked for all of its columns.
        ok = modelo.GravarProdutosEtapa(e, Itens<CProdutoRecord>(registros), 2, PermutaProdutos) == 1;
        break;
    case ItensCUB:
    case PermutaItensCUB: ok = modelo.GravarItensCUBEtapa(e, Itens<CItemCUBRecord>(registros)) == 1; break;
    case ItensForaCUB:
    case PermutaItensForaCUB: ok = modelo.GravarItensForaCUBEtapa(e, Itens<CItemForaCUBRecord>(registros)) == 1; break;
    case Insumos: ok = modelo.GravarInsumosEtapa(e, Itens<CInsumoRecord>(registros)) == 1; break;
    case ObraSimilar: ok = gravarLista(&CModeloEmpImob::GravarObraSimilar); break;
    case CronogramaExistente: ok = gravarLista(&CModeloEmpImob::GravarCronogramaExistente); break;
    default: break;
    }
    if (!ok) return Gravacao::Recusada;
    m_gravouNoEstudo = true;
    // The stored results no longer match the inputs: they are zeroed and stored before the one commit, so the file
    // never holds the new table with the old results marked valid.
    try {
        modelo.LimparResultados();
        modelo.GravarResultados();
        if (modelo.GravarArquivo() != 1) return Gravacao::FalhaCommit;
    } catch (...) {
        // Memory ran out after the file was written (while it was read back): the file holds the table.
        if (!modelo.Alterado()) MarcarGravada();
        throw;
    }
    MarcarGravada();
    return Gravacao::Gravada;
}

void CTabelaLista::MarcarGravada()
{
    m_naoSalvo = false;
    // Every earlier state now differs from the file: undoing back to one leaves the table unsaved.
    for (Estado& e : m_desfazer) e.naoSalvo = true;
}

void CTabelaLista::Alterou()
{
    if (aoAlterar) aoAlterar();
}

void CTabelaLista::GuardarParaDesfazer(Estado estado)
{
    if (m_desfazer.size() >= kMaxDesfazer) m_desfazer.erase(m_desfazer.begin());
    m_desfazer.push_back(std::move(estado));
}

bool CTabelaLista::Desfazer()
{
    if (m_desfazer.empty()) return false;
    Estado estado = std::move(m_desfazer.back());
    m_desfazer.pop_back();
    m_linhas = std::move(estado.linhas);
    m_naoSalvo = estado.naoSalvo;
    EnviarTudo();
    Alterou();
    return true;
}

bool CTabelaLista::Incluir(int qtd)
{
    if (qtd < 1 || m_layout.permuta || Linhas() + qtd > kMaxLinhasEtapa) return false;
    GuardarParaDesfazer(EstadoAtual());
    m_folha.IniciarLote();
    for (int i = 0; i < qtd; ++i) {
        m_linhas.push_back(NovaLinha());
        for (int c = 0; c < Colunas(); ++c) EnviarCelula(Linhas() - 1, c);
    }
    m_folha.ConcluirLote();
    m_naoSalvo = true;
    Alterou();
    return true;
}

bool CTabelaLista::PodeExcluir(const std::vector<int>& linhas) const
{
    if (m_layout.permuta) return false;
    std::set<int> validas;
    for (int l : linhas)
        if (l >= 0 && l < Linhas()) validas.insert(l);
    return !validas.empty() && static_cast<int>(validas.size()) < Linhas();
}

bool CTabelaLista::Excluir(std::vector<int> linhas)
{
    if (!PodeExcluir(linhas)) return false;
    std::sort(linhas.begin(), linhas.end(), std::greater<int>());
    linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
    GuardarParaDesfazer(EstadoAtual());
    // The sheet moves its cells up and rewrites the references of every formula, as a spreadsheet does.
    m_folha.IniciarLote();
    for (int l : linhas) {
        if (l < 0 || l >= Linhas()) continue;
        m_linhas.erase(m_linhas.begin() + l);
        m_folha.ExcluirLinhas(l + 1, 1);
    }
    m_folha.ConcluirLote();
    RelerFormulas();
    m_naoSalvo = true;
    Alterou();
    return true;
}

bool CTabelaLista::ValorDeTexto(const ColunaTabela& coluna, const QString& texto, double& numero, bool estrito) const
{
    const QString t = texto.trimmed();
    if (coluna.tipo == TipoCelula::SimNao) {
        if (estrito) {
            if (t.compare(kSim, Qt::CaseInsensitive) == 0)
                numero = 1;
            else if (t.compare(kNao, Qt::CaseInsensitive) == 0 ||
                     t.compare(QStringLiteral("Nao"), Qt::CaseInsensitive) == 0)
                numero = 0;
            else
                return false;
        } else {
            numero = t == kSim ? 1 : 0;
        }
        return true;
    }
    std::optional<double> v = m_numeros.parse(t);
    if (!v) {
        if (estrito && !t.isEmpty()) return false;
        v = 0.0;
    }
    // A figure stays as typed, for the column's domain to refuse by its value: a whole number beyond what the record
    // holds, and a fraction in a whole-number column (rounded, 12,5 would become 12 without a word).
    numero = *v;
    return true;
}

bool CTabelaLista::Editar(int linha, int coluna, const QString& digitado)
{
    if (!CelulaValida(linha, coluna) || Bloqueada(linha, coluna)) return false;
    const ColunaTabela& col = Coluna(coluna);
    if (col.tipo == TipoCelula::Texto) return DefinirTexto(linha, coluna, digitado);
    double v = 0;
    if (!ValorDeTexto(col, digitado, v, true)) return false;
    return DefinirNumero(linha, coluna, v);
}

QString CTabelaLista::MotivoRecusa(int linha, int coluna, const QString& digitado) const
{
    if (!CelulaValida(linha, coluna) || Bloqueada(linha, coluna)) return {};
    const ColunaTabela& col = Coluna(coluna);
    const QString titulo = QString::fromStdString(col.titulo);
    const QString t = digitado.trimmed();
    switch (col.tipo) {
    case TipoCelula::Texto: return MotivoTexto(coluna, digitado);
    case TipoCelula::SimNao: return QString::fromUtf8(textos::kNaoESimNao).arg(titulo);
    default:
        if (t.startsWith(QLatin1Char('='))) return QString::fromUtf8(textos::kFormulaEmColunaNumerica).arg(titulo);
        if (double v = 0; ValorDeTexto(col, t, v, true)) return MotivoNumero(linha, coluna, v);
        return QString::fromUtf8(textos::kNaoENumero).arg(titulo, t);
    }
}

QString CTabelaLista::MotivoNumero(int linha, int coluna, double numero) const
{
    if (!CelulaValida(linha, coluna)) return {};
    const ColunaTabela& col = Coluna(coluna);
    // The cell holds the figure as shown; its domain is in the units the file stores.
    if (col.dominio && !col.dominio->Contem(numero / col.dominio->escala)) {
        const EscritaNumero escrita = [this](double v, int decimais) {
            return m_numeros.format(v, decimais).toStdString();
        };
        return QString::fromStdString(
                   FraseRecusa(numero / col.dominio->escala, AlvoRecusa::Coluna, col.titulo, *col.dominio, escrita)) +
               QString::fromUtf8(textos::kCelulaManteveValor);
    }
    // Units given in exchange come out of the product's units: the three swaps together never pass its quantity.
    // The swaps a table does not show travel hidden in the row's record, and count too.
    const auto* produto = std::get_if<CProdutoRecord>(&Linha(linha).origem);
    if (!produto) return {};
    constexpr int kQuantidade = 3, kPrimeiraPermutada = 9;
    const auto valor = [&](int c, double guardado) {
        if (c == coluna) return numero;
        return c < Colunas() ? Celula(linha, c).numero : guardado;
    };
    if (coluna != kQuantidade && coluna < kPrimeiraPermutada) return {};
    const double quantidade = valor(kQuantidade, produto->quantidade);
    const double permutadas = valor(kPrimeiraPermutada, produto->unidadesPermutadasTerreno) +
                              valor(kPrimeiraPermutada + 1, produto->unidadesPermutadasOrcamento) +
                              valor(kPrimeiraPermutada + 2, produto->unidadesPermutadasInsumos);
    if (permutadas <= quantidade) return {};
    // A quantity the engine read as the end of the int range is named as the bound it is.
    const auto inteiro = [this](double v) {
        return m_numeros.format(v, 0) + QString::fromUtf8(SufixoInteiroSaturado(v));
    };
    return QString::fromUtf8(textos::kPermutadasAcimaDaQuantidade).arg(inteiro(permutadas), inteiro(quantidade));
}

QString CTabelaLista::MotivoTexto(int coluna, const QString& texto) const
{
    // Characters as the file counts them: a letter outside the basic plane is one, not two.
    qsizetype caracteres = texto.size();
    for (QChar c : texto)
        if (c.isLowSurrogate()) --caracteres;
    if (caracteres <= static_cast<qsizetype>(MaxCaracteresCelula)) return {};
    return QString::fromUtf8(textos::kTextoLongo)
        .arg(QString::fromStdString(Coluna(coluna).titulo), m_numeros.format(double(MaxCaracteresCelula), 0),
             m_numeros.format(double(caracteres), 0));
}

CTabelaLista::Mudanca CTabelaLista::GravarTexto(int linha, int coluna, const QString& texto)
{
    if (!CelulaValida(linha, coluna) || Bloqueada(linha, coluna) || Coluna(coluna).tipo != TipoCelula::Texto ||
        !MotivoTexto(coluna, texto).isEmpty())
        return Mudanca::Recusada;
    QString& atual = m_linhas[static_cast<std::size_t>(linha)].celulas[static_cast<std::size_t>(coluna)].texto;
    if (atual == texto) return Mudanca::Igual;
    atual = texto;
    EnviarCelula(linha, coluna);
    return Mudanca::Alterada;
}

CTabelaLista::Mudanca CTabelaLista::GravarNumero(int linha, int coluna, double numero)
{
    if (!CelulaValida(linha, coluna) || Bloqueada(linha, coluna) || Coluna(coluna).tipo == TipoCelula::Texto ||
        !std::isfinite(numero))
        return Mudanca::Recusada;
    const ColunaTabela& col = Coluna(coluna);
    if (col.tipo == TipoCelula::SimNao) numero = numero == 1 ? 1 : 0;
    double& atual = m_linhas[static_cast<std::size_t>(linha)].celulas[static_cast<std::size_t>(coluna)].numero;
    // The cell's own figure given back (a cell entered and left, its text pasted on it) changes nothing, whatever
    // it is: a figure a file holds beyond the column's range stays until the user gives another.
    if (atual == numero) return Mudanca::Igual;
    if (!MotivoNumero(linha, coluna, numero).isEmpty()) return Mudanca::Recusada;
    atual = numero;
    EnviarCelula(linha, coluna);
    return Mudanca::Alterada;
}

bool CTabelaLista::DefinirTexto(int linha, int coluna, const QString& texto)
{
    Estado antes = EstadoAtual();
    const Mudanca m = GravarTexto(linha, coluna, texto);
    if (m == Mudanca::Alterada) {
        GuardarParaDesfazer(std::move(antes));
        m_naoSalvo = true;
        Alterou();
    }
    return m != Mudanca::Recusada;
}

bool CTabelaLista::DefinirNumero(int linha, int coluna, double numero)
{
    Estado antes = EstadoAtual();
    const Mudanca m = GravarNumero(linha, coluna, numero);
    if (m == Mudanca::Alterada) {
        GuardarParaDesfazer(std::move(antes));
        m_naoSalvo = true;
        Alterou();
    }
    return m != Mudanca::Recusada;
}

bool CTabelaLista::Colar(int linhaAncora, int colunaAncora, const QString& texto, int* recusadas, QString* motivo)
{
    if (recusadas) *recusadas = 0;
    if (motivo) motivo->clear();
    QStringList motivos;
    if (!CelulaValida(linhaAncora, colunaAncora) || texto.isEmpty()) return false;
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    Estado antes = EstadoAtual();
    bool mudou = false;
    int recusa = 0;
    m_folha.IniciarLote();
    for (qsizetype k = 0; k < linhas.size(); ++k) {
        QString linha = linhas[k];
        // A CRLF line end is no cell of its own: "1\t2\t\r\n" is two cells, as it is without the carriage return.
        if (linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
        const int l = linhaAncora + static_cast<int>(k);
        qsizetype pos = 0;
        for (int j = 0; pos < linha.size(); ++j) {
            qsizetype tab = linha.indexOf(QLatin1Char('\t'), pos);
            if (tab < 0) tab = linha.size();
            const QString celula = linha.mid(pos, tab - pos).trimmed();
            pos = tab + 1;
            const int c = colunaAncora + j;
            if (!CelulaValida(l, c)) continue;
            const ColunaTabela& col = Coluna(c);
            Mudanca m = Mudanca::Recusada;
            if (Bloqueada(l, c)) {
                // A locked cell keeps its value; only a text meant for it counts as refused.
                if (celula.isEmpty()) continue;
            } else if (col.tipo == TipoCelula::Texto) {
                m = GravarTexto(l, c, celula);
            } else if (double v = 0; celula.isEmpty() || ValorDeTexto(col, celula, v, true)) {
                // An empty cell between two tabs is the empty value: 0, or "Não".
                m = GravarNumero(l, c, v);
            }
            if (m == Mudanca::Alterada) mudou = true;
            if (m != Mudanca::Recusada) continue;
            // Each refused cell is named with its own reason (the first few of them: a long paste would fill the
            // screen), so that the user finds every one, not only the first.
            if (++recusa > kMotivosColagem) continue;
            const QString porque =
                Bloqueada(l, c) ? QString::fromUtf8(textos::kColunaBloqueada).arg(QString::fromStdString(col.titulo))
                                : MotivoRecusa(l, c, celula);
            motivos << QString::fromUtf8(textos::kColagemCelula).arg(l + 1).arg(porque);
        }
    }
    m_folha.ConcluirLote();
    if (recusadas) *recusadas = recusa;
    if (recusa > kMotivosColagem)
        motivos << QString::fromUtf8(recusa - kMotivosColagem == 1 ? textos::kColagemMais1 : textos::kColagemMaisN)
                       .arg(recusa - kMotivosColagem);
    if (motivo) *motivo = motivos.join(QLatin1Char('\n'));
    if (mudou) {
        GuardarParaDesfazer(std::move(antes));
        m_naoSalvo = true;
    }
    Alterou();
    return true;
}

bool CTabelaLista::EhFormula(int linha, int coluna) const
{
    return CelulaValida(linha, coluna) && Coluna(coluna).tipo == TipoCelula::Texto &&
           Celula(linha, coluna).texto.startsWith(QLatin1Char('='));
}

QString CTabelaLista::TextoExibido(int linha, int coluna) const
{
    if (!CelulaValida(linha, coluna)) return {};
    const CelulaTabela& c = Celula(linha, coluna);
    const ColunaTabela& col = Coluna(coluna);
    switch (col.tipo) {
    case TipoCelula::Texto: {
        if (!EhFormula(linha, coluna)) return c.texto;
        const ValorFormula& v = m_folha.Valor(linha + 1, coluna + 1);
        QString t = QString::fromStdString(TextoDoValor(v));
        if (v.EhNumero()) t.replace(QLatin1Char('.'), m_numeros.decimalPoint());
        return t;
    }
    case TipoCelula::SimNao: return c.numero == 1 ? kSim : kNao;
    // A whole number the engine read as the end of the int range is a bound of what the file holds.
    case TipoCelula::Inteiro:
        return m_numeros.format(c.numero, Decimais(col)) + QString::fromUtf8(SufixoInteiroSaturado(c.numero));
    default: return m_numeros.format(c.numero, Decimais(col));
    }
}

QString CTabelaLista::TextoGravado(int linha, int coluna) const
{
    if (EhFormula(linha, coluna) && m_folha.Valor(linha + 1, coluna + 1).EhErro()) return Celula(linha, coluna).texto;
    return TextoExibido(linha, coluna);
}

void CTabelaLista::EnviarCelula(int linha, int coluna)
{
    const CelulaTabela& c = Celula(linha, coluna);
    const int l = linha + 1, col = coluna + 1;
    switch (Coluna(coluna).tipo) {
    case TipoCelula::Texto:
        if (c.texto.isEmpty())
            m_folha.Limpar(l, col);
        else if (c.texto.startsWith(QLatin1Char('='))) {
            std::string motivo;
            m_folha.DefinirEntrada(l, col, c.texto.toStdString(), &motivo);
            if (!motivo.empty() && m_avisoFormula.isEmpty())
                m_avisoFormula =
                    QString::fromUtf8(textos::kFormulaRecusada)
                        .arg(linha + 1)
                        .arg(QString::fromStdString(Coluna(coluna).titulo), QString::fromStdString(motivo));
        } else
            m_folha.DefinirValor(l, col, ValorFormula::Texto(c.texto.toStdString()));
        break;
    case TipoCelula::SimNao:
        m_folha.DefinirValor(l, col, ValorFormula::Texto((c.numero == 1 ? kSim : kNao).toStdString()));
        break;
    default: m_folha.DefinirValor(l, col, ValorFormula::Numero(c.numero)); break;
    }
}

void CTabelaLista::EnviarTudo()
{
    m_folha.IniciarLote();
    m_folha.LimparTudo();
    for (int l = 0; l < Linhas(); ++l)
        for (int c = 0; c < Colunas(); ++c) EnviarCelula(l, c);
    m_folha.ConcluirLote();
}

void CTabelaLista::RelerFormulas()
{
    for (int l = 0; l < Linhas(); ++l)
        for (int c = 0; c < Colunas(); ++c)
            if (EhFormula(l, c))
                m_linhas[static_cast<std::size_t>(l)].celulas[static_cast<std::size_t>(c)].texto =
                    QString::fromStdString(m_folha.TextoFormula(l + 1, c + 1));
}

QString CTabelaLista::TextoEdicao(int linha, int coluna) const
{
    if (!CelulaValida(linha, coluna)) return {};
    switch (Coluna(coluna).tipo) {
    case TipoCelula::Texto: return Celula(linha, coluna).texto;
    case TipoCelula::SimNao: return TextoExibido(linha, coluna);
    default: return NumeroExato(Celula(linha, coluna).numero, m_numeros.decimalPoint());
    }
}

CTabelaLista::Copia CTabelaLista::Copiar(int linha0, int coluna0, int linha1, int coluna1) const
{
    Copia copia;
    linha0 = std::max(linha0, 0);
    coluna0 = std::max(coluna0, 0);
    linha1 = std::min(linha1, Linhas() - 1);
    coluna1 = std::min(coluna1, Colunas() - 1);
    if (linha0 > linha1 || coluna0 > coluna1) return copia;
    copia.html = QStringLiteral("<table>");
    for (int l = linha0; l <= linha1; ++l) {
        copia.html += QStringLiteral("<tr>");
        for (int c = coluna0; c <= coluna1; ++c) {
            const ColunaTabela& col = Coluna(c);
            const QString t = col.tipo == TipoCelula::Texto || col.tipo == TipoCelula::SimNao
                                  ? TextoExibido(l, c)
                                  : NumeroExato(Celula(l, c).numero, m_numeros.decimalPoint());
            if (c > coluna0) copia.texto += QLatin1Char('\t');
            // Tabs and line breaks inside a text would split it into other cells when pasted back.
            QString plano = t;
            plano.replace(QLatin1Char('\t'), QLatin1Char(' '))
                .replace(QLatin1Char('\r'), QLatin1Char(' '))
                .replace(QLatin1Char('\n'), QLatin1Char(' '));
            copia.texto += plano;
            copia.html += QStringLiteral("<td>") + t.toHtmlEscaped() + QStringLiteral("</td>");
        }
        copia.texto += QStringLiteral("\r\n");
        copia.html += QStringLiteral("</tr>");
    }
    copia.html += QStringLiteral("</table>");
    return copia;
}

} // namespace tabelas
