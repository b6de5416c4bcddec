#include "resultados/grade/PinturaFolha.h"

#include "resultados/grade/ModeloFolha.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <map>
#include <tuple>

QColor CorDe(CorRgb rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

namespace {

// A line cannot show more characters than this at `largura` pixels (a glyph is at least about a pixel wide): the
// rest of a long line or text is never measured, only cut off with the ellipsis.
qsizetype CaracteresVisiveis(int largura) { return 4 * qsizetype(largura) + 64; }

// `linha` cut to `largura` with an ending ellipsis; `cortada` says text follows it that must be marked as left out
// even when the line itself fits.
QString Elidir(const QString& linha, const QFontMetrics& metricas, int largura, bool cortada)
{
    if (!cortada && metricas.horizontalAdvance(linha) <= largura) return linha; // fits as the breaks measure it
    QString curta = metricas.elidedText(linha, Qt::ElideRight, largura);
    if (cortada && curta == linha) curta = metricas.elidedText(linha + QChar(0x2026), Qt::ElideRight, largura);
    return curta;
}

} // namespace

QStringList LinhasTexto(const QString& texto, const QFontMetrics& metricas, int largura, int maxLinhas, bool quebra)
{
    largura = std::max(1, largura);
    maxLinhas = std::max(1, maxLinhas);
    const qsizetype limite = CaracteresVisiveis(largura);
    if (!quebra) {
        QString linha = texto.left(limite);
        linha.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return {Elidir(linha, metricas, largura, texto.size() > limite)};
    }
    // Words are taken one at a time and the work stops at the last line that can show: a text as long as a cell
    // holds costs what its visible lines cost, not a layout of all of it.
    QStringList linhas;
    QString atual;
    const qsizetype n = texto.size();
    qsizetype i = 0;
    qsizetype sobra = -1; // where the text left over begins, if any
    while (sobra < 0) {
        if (i == n || texto[i] == QLatin1Char('\n')) {
            // End of a paragraph: its last line is complete.
            linhas << atual;
            atual.clear();
            if (i == n) break;
            ++i;
            if (int(linhas.size()) == maxLinhas) sobra = i;
            continue;
        }
        if (texto[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        qsizetype fim = i;
        while (fim < n && texto[fim] != QLatin1Char(' ') && texto[fim] != QLatin1Char('\n')) ++fim;
        const QString palavra = texto.mid(i, std::min(fim - i, limite));
        const QString junta = atual.isEmpty() ? palavra : atual + QLatin1Char(' ') + palavra;
        if (atual.isEmpty() || metricas.horizontalAdvance(junta) <= largura) {
            atual = junta;
        } else {
            linhas << atual;
            atual = palavra;
            // The word that would open the next line is the first of what is left over.
            if (int(linhas.size()) == maxLinhas) sobra = i;
        }
        i = fim;
    }
    if (sobra >= 0) {
        // What does not fit goes on the last line that does, to be cut there with its ellipsis.
        const QString resto = linhas.back() + QLatin1Char(' ') + texto.mid(sobra, limite).simplified();
        linhas.back() = Elidir(resto.left(limite), metricas, largura, true);
        return linhas;
    }
    // A line is cut only where it is wider than the breaks above measured it: elidedText weighs fractions of a pixel
    // that horizontalAdvance rounds away, and cut lines just found to fit ("do orçamen…").
    for (QString& linha : linhas) linha = Elidir(linha, metricas, largura, false);
    return linhas;
}

namespace {

bool EhNumero(const ValorCelula& valor)
{
    return std::holds_alternative<double>(valor) || std::holds_alternative<int>(valor);
}

// Vertical room a cell's text needs besides its lines.
int FolgaVertical(int margem) { return 2 * (margem * 2 / 3) + 2; }

} // namespace

namespace {

// The lines a wrapped text needs at a width, up to the row limit. Cells that repeat one text hold one shared
// buffer (a sheet of products of one kind): it is measured once per width and weight, not once per row.
class LinhasMedidas {
public:
    LinhasMedidas(const QFont& fonte) : m_normal(fonte), m_forte(Negrito(fonte)) {}

    const QFontMetrics& Metricas(bool negrito) const { return negrito ? m_forte : m_normal; }

    int Linhas(const QString& texto, int largura, bool negrito)
    {
        const auto chave = std::make_tuple(texto.constData(), texto.size(), largura, negrito);
        const auto [posicao, novo] = m_medidas.try_emplace(chave, 0);
        if (novo) posicao->second = int(LinhasTexto(texto, Metricas(negrito), largura, kMaxLinhasAltura, true).size());
        return posicao->second;
    }

private:
    static QFont Negrito(QFont fonte)
    {
        fonte.setBold(true);
        return fonte;
    }

    QFontMetrics m_normal, m_forte;
    std::map<std::tuple<const QChar*, qsizetype, int, bool>, int> m_medidas;
};

} // namespace

std::vector<int> AlturasLinhas(const FolhaResultado& folha, const std::vector<int>& larguras, const QFont& fonte,
                               int alturaBase, int margem)
{
    std::vector<int> alturas(static_cast<std::size_t>(folha.QtdLinhas()), std::max(1, alturaBase));
    LinhasMedidas medidas(fonte);
    const auto largura = [&larguras, &folha](int esquerda, int direita) {
        int soma = 0;
        for (int c = esquerda; c <= direita; ++c)
            soma += c < int(larguras.size()) ? larguras[std::size_t(c)] : folha.LarguraColuna(c);
        return soma;
    };
    const auto precisa = [&](const CelulaFolha& celula, const QString& texto, const IntervaloFolha& faixa) {
        const bool negrito = folha.EstiloDeIndice(celula.estilo).negrito;
        const int linhas =
            medidas.Linhas(texto, largura(faixa.colunaEsquerda, faixa.colunaDireita) - 2 * margem, negrito);
        return linhas * medidas.Metricas(negrito).lineSpacing() + FolgaVertical(margem);
    };
    // Cells of one row first, then merged ranges over what those rows came to.
    std::vector<IntervaloFolha> mescladas;
    for (int l = 0; l < folha.QtdLinhas(); ++l)
        for (int c = 0; c < folha.QtdColunas(); ++c) {
            const CelulaFolha* celula = folha.Celula(l, c);
            if (!celula || !folha.EstiloDeIndice(celula->estilo).quebra) continue;
            const auto* texto = std::get_if<QString>(&celula->valor);
            if (!texto || texto->isEmpty()) continue;
            IntervaloFolha faixa{c, l, c, l};
            if (const IntervaloFolha* m = folha.MesclaDe(l, c)) {
                if (m->linhaTopo != l || m->colunaEsquerda != c || folha.GraficoNaCelula(l, c) >= 0) continue;
                faixa = *m;
            }
            if (faixa.linhaBase > faixa.linhaTopo) {
                mescladas.push_back(faixa);
                continue;
            }
            int& altura = alturas[std::size_t(l)];
            altura = std::max(altura, precisa(*celula, *texto, faixa));
        }
    for (const IntervaloFolha& f : mescladas) {
        const CelulaFolha* celula = folha.Celula(f.linhaTopo, f.colunaEsquerda);
        const int necessaria = precisa(*celula, std::get<QString>(celula->valor), f);
        int tem = 0;
        for (int l = f.linhaTopo; l <= f.linhaBase; ++l) tem += alturas[std::size_t(l)];
        if (necessaria > tem) alturas[std::size_t(f.linhaBase)] += necessaria - tem;
    }
    return alturas;
}

void PintarCelula(QPainter& pintor, const QRect& retangulo, const FolhaResultado& folha, int linha, int coluna,
                  const QFont& fonte, int margem, const QPalette* paleta, bool bordas)
{
    const auto [l, c] = folha.CelulaPrincipal(linha, coluna);
    const EstiloCelula& e = folha.Estilo(l, c);
    QColor fundo = CorDe(e.fundo);
    QColor corTexto = CorDe(e.texto);
    if (paleta) {
        // A light background keeps its distance from white, measured from the palette's base toward its text.
        if (fundo.red() >= 224 && fundo.green() >= 224 && fundo.blue() >= 224) {
            const double t = (255.0 - (fundo.red() + fundo.green() + fundo.blue()) / 3.0) / 255.0;
            const QColor base = paleta->color(QPalette::Base);
            const QColor texto = paleta->color(QPalette::Text);
            const auto mistura = [t](int a, int b) { return int(a + (b - a) * t + 0.5); };
            fundo = QColor(mistura(base.red(), texto.red()), mistura(base.green(), texto.green()),
                           mistura(base.blue(), texto.blue()));
        }
        if (e.texto == Rgb(0, 0, 0)) corTexto = paleta->color(QPalette::Text);
    }
    pintor.fillRect(retangulo, fundo);

    const QString texto = ModeloFolha::TextoExibido(folha, l, c);
    if (!texto.isEmpty()) {
        QFont f = fonte;
        f.setBold(e.negrito);
        pintor.setFont(f);
        pintor.setPen(corTexto);
        const QFontMetrics metricas(f);
        const QRect area = retangulo.adjusted(margem, margem * 2 / 3, -margem, -margem * 2 / 3);
        const Qt::Alignment horizontal = e.alinhamento == AlinharCentro    ? Qt::AlignHCenter
                                         : e.alinhamento == AlinharDireita ? Qt::AlignRight
                                                                           : Qt::AlignLeft;
        // A number is one line whatever its style: broken at its spaces it would read as two values.
        const bool quebra = e.quebra && !EhNumero(folha.Valor(l, c));
        const int altura = metricas.lineSpacing();
        const QStringList linhas =
            LinhasTexto(texto, metricas, area.width(), quebra ? std::max(1, area.height() / altura) : 1, quebra);
        const int bloco = int(linhas.size()) * altura;
        int y = e.vertical == kVerticalTopo   ? area.top()
                : e.vertical == kVerticalBase ? area.bottom() + 1 - bloco
                                              : area.top() + (area.height() - bloco) / 2;
        pintor.save();
        pintor.setClipRect(retangulo, Qt::IntersectClip);
        for (const QString& t : linhas) {
            pintor.drawText(QRect(area.left(), y, area.width(), altura),
                            int(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine, t);
            y += altura;
        }
        pintor.restore();
    }
    if (bordas && e.bordas) {
        pintor.setPen(QPen(kCorLinhaGrade, 0));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawRect(retangulo.adjusted(0, 0, -1, -1));
    }
}

QRect AreaGrafico(const QRect& retangulo, int margem) { return retangulo.adjusted(margem, margem, -margem, -margem); }

void PintarGrafico(QPainter& pintor, const QRect& retangulo, const QImage& imagem, int margem, const QString& aviso,
                   const QFont& fonte)
{
    pintor.fillRect(retangulo, Qt::white);
    const QRect area = AreaGrafico(retangulo, margem);
    if (!imagem.isNull()) {
        pintor.drawImage(area, imagem);
    } else if (!aviso.isEmpty()) {
        pintor.setFont(fonte);
        pintor.setPen(Qt::black);
        const QFontMetrics metricas(fonte);
        const int altura = metricas.lineSpacing();
        const QStringList linhas =
            LinhasTexto(aviso, metricas, area.width(), std::max(1, area.height() / altura), true);
        int y = area.top() + (area.height() - int(linhas.size()) * altura) / 2;
        pintor.save();
        pintor.setClipRect(area, Qt::IntersectClip);
        for (const QString& t : linhas) {
            pintor.drawText(QRect(area.left(), y, area.width(), altura), Qt::AlignCenter | Qt::TextSingleLine, t);
            y += altura;
        }
        pintor.restore();
    }
    pintor.setPen(QPen(kCorLinhaGrade, 0));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(retangulo.adjusted(0, 0, -1, -1));
}
