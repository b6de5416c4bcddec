#include "resultados/grade/LargurasFolha.h"

#include "resultados/grade/ModeloFolha.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Room beside a caption for the header's own margins.
constexpr int kFolgaCabecalho = 10;
// Rounding of glyph advances and the grid line: a text exactly as wide as its room must not be cut.
constexpr int kFolgaArredondamento = 4;
// Of a long text only this beginning is looked at: far wider than any cap at a readable size.
constexpr qsizetype kCaracteresMedidos = 4096;
// A piece of text that must be laid out (a script whose glyphs combine) is laid out this far at most.
constexpr qsizetype kCaracteresDispostos = 256;
// Characters whose advances are kept: the Latin scripts.
constexpr int kTabela = 0x250;

// The numbers of one format, sign and weight: the one farthest from zero has the longest text.
struct ChaveNumero {
    int decimais;
    int unidade;
    bool negativo;
    bool negrito;
    bool operator==(const ChaveNumero&) const = default;
};

struct Maior {
    ChaveNumero chave;
    double modulo;
    int linha;
};

// One weight of the font. A text in the Latin scripts is as wide as the sum of its characters' advances (kerning
// only brings pairs closer), so a column of thousands of texts is measured from a table, without laying any out;
// other scripts are laid out.
class Avancos {
public:
    explicit Avancos(const QFont& fonte) : m_metricas(fonte) { m_tabela.fill(-1.0); }

    // The character's advance, or -1 when its text must be laid out.
    qreal De(QChar ch)
    {
        const char16_t u = ch.unicode();
        if (u >= kTabela) return -1.0;
        qreal& avanco = m_tabela[u];
        if (avanco < 0) avanco = m_metricas.horizontalAdvance(ch);
        return avanco;
    }
    qreal Disposto(const QString& texto) const { return m_metricas.horizontalAdvance(texto); }

private:
    QFontMetricsF m_metricas;
    std::array<qreal, kTabela> m_tabela;
};

class Medidor {
public:
    Medidor(const QFont& fonte, int teto) : m_normal(fonte), m_forte(Negrito(fonte)), m_teto(teto)
    {
        // Digits are measured as the font's widest one, so the longest number of a format stands for all of them
        // even in a font whose digits differ in width.
        qreal largura = -1;
        for (char d = '0'; d <= '9'; ++d) {
            const qreal w = std::max(m_normal.De(QLatin1Char(d)), m_forte.De(QLatin1Char(d)));
            if (w > largura) {
                largura = w;
                m_digito = QLatin1Char(d);
            }
        }
    }

    int Teto() const { return m_teto; }

    int Numero(const QString& texto, bool negrito)
    {
        QString t = texto;
        for (QChar& ch : t)
            if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) ch = m_digito;
        return int(std::ceil((negrito ? m_forte : m_normal).Disposto(t)));
    }

    // The widest piece of a text as it is drawn, up to the cap: the whole text on one line, or its lines or words
    // when it wraps.
    int Texto(const QString& texto, bool negrito, bool quebra, MedidaQuebra medida)
    {
        Avancos& avancos = negrito ? m_forte : m_normal;
        const qsizetype n = std::min(texto.size(), kCaracteresMedidos);
        qreal maior = 0, atual = 0;
        qsizetype inicio = 0;
        bool disposto = false; // the current piece holds a character outside the table
        for (qsizetype i = 0; i <= n && maior < m_teto; ++i) {
            const QChar ch = i < n ? texto[i] : QChar();
            const bool fim =
                i == n ||
                (quebra && (ch == QLatin1Char('\n') || (medida == MedidaQuebra::PorPalavra && ch == QLatin1Char(' '))));
            if (fim) {
                if (disposto) atual = avancos.Disposto(texto.mid(inicio, std::min(i - inicio, kCaracteresDispostos)));
                maior = std::max(maior, atual);
                atual = 0;
                inicio = i + 1;
                disposto = false;
                continue;
            }
            if (disposto) continue;
            // On one line a line break is drawn as a space.
            const qreal avanco = avancos.De(ch == QLatin1Char('\n') ? QChar(QLatin1Char(' ')) : ch);
            if (avanco < 0)
                disposto = true;
            else if ((atual += avanco) >= m_teto)
                maior = atual;
        }
        return std::min(m_teto, int(std::ceil(maior)));
    }

private:
    static QFont Negrito(QFont fonte)
    {
        fonte.setBold(true);
        return fonte;
    }

    Avancos m_normal, m_forte;
    int m_teto;
    QChar m_digito = QLatin1Char('0');
};

} // namespace

int LarguraConteudo(const FolhaResultado& folha, int coluna, const QFont& fonte, int margem, int tetoTexto,
                    MedidaQuebra quebra)
{
    if (coluna < 0 || coluna >= folha.QtdColunas()) return -1;
    const int folga = 2 * margem + kFolgaArredondamento;
    Medidor medidor(fonte, std::max(1, tetoTexto - folga));
    std::vector<Maior> numeros; // a handful of formats per column
    std::vector<int> outros;    // integers and numbers that cannot be shown: few, measured as they read
    int maiorInteiro = -1, menorInteiro = -1;
    int texto = -1;
    for (int l = 0; l < folha.QtdLinhas(); ++l) {
        const CelulaFolha* celula = folha.Celula(l, coluna);
        if (!celula || std::holds_alternative<std::monostate>(celula->valor)) continue;
        if (celula->mescla >= 0) {
            // Ranges over several columns take their width from all of them; a covered cell shows nothing.
            const IntervaloFolha* m = folha.MesclaDe(l, coluna);
            if (m && (m->colunaEsquerda != m->colunaDireita || m->linhaTopo != l)) continue;
        }
        const EstiloCelula& estilo = folha.EstiloDeIndice(celula->estilo);
        if (const auto* v = std::get_if<double>(&celula->valor)) {
            if (!std::isfinite(*v)) {
                outros.push_back(l);
                continue;
            }
            const ChaveNumero chave{celula->decimais, celula->unidade, std::signbit(*v), estilo.negrito};
            auto m =
                std::find_if(numeros.begin(), numeros.end(), [&chave](const Maior& x) { return x.chave == chave; });
            if (m == numeros.end())
                numeros.push_back({chave, std::fabs(*v), l});
            else if (std::fabs(*v) > m->modulo)
                *m = {chave, std::fabs(*v), l};
        } else if (const auto* i = std::get_if<int>(&celula->valor)) {
            if (maiorInteiro < 0 || *i > std::get<int>(folha.Valor(maiorInteiro, coluna))) maiorInteiro = l;
            if (menorInteiro < 0 || *i < std::get<int>(folha.Valor(menorInteiro, coluna))) menorInteiro = l;
        } else if (const auto* t = std::get_if<QString>(&celula->valor)) {
            // Once a text reached the cap no other can widen the column.
            if (!t->isEmpty() && texto < medidor.Teto())
                texto = std::max(texto, medidor.Texto(*t, estilo.negrito, estilo.quebra, quebra));
        }
    }
    for (const Maior& m : numeros) outros.push_back(m.linha);
    if (maiorInteiro >= 0) outros.push_back(maiorInteiro);
    if (menorInteiro >= 0) outros.push_back(menorInteiro);
    int numero = -1;
    for (int l : outros)
        numero = std::max(numero,
                          medidor.Numero(ModeloFolha::TextoExibido(folha, l, coluna), folha.Estilo(l, coluna).negrito));

    int largura = std::max(texto, numero);
    largura = largura < 0 ? -1 : largura + folga;
    const QString titulo = folha.TituloColuna(coluna);
    if (!titulo.isEmpty()) largura = std::max(largura, QFontMetrics(fonte).horizontalAdvance(titulo) + kFolgaCabecalho);
    return largura;
}

std::vector<int> LargurasAbertura(const FolhaResultado& folha, const QFont& fonte, int margem)
{
    std::vector<int> larguras(static_cast<std::size_t>(folha.QtdColunas()));
    for (int c = 0; c < folha.QtdColunas(); ++c) {
        const int propria = folha.LarguraColuna(c);
        const int conteudo = std::min(
            LarguraConteudo(folha, c, fonte, margem, kTetoLarguraTexto, MedidaQuebra::PorPalavra), kTetoLarguraColuna);
        larguras[static_cast<std::size_t>(c)] = std::max(propria, conteudo);
    }
    return larguras;
}
