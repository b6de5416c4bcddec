#include "resultados/grade/PinturaFolha.h"

#include "resultados/grade/ModeloFolha.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <climits>

QColor CorDe(CorRgb rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QStringList LinhasTexto(const QString& texto, const QFontMetrics& metricas, int largura, int maxLinhas, bool quebra)
{
    largura = std::max(1, largura);
    maxLinhas = std::max(1, maxLinhas);
    if (!quebra) {
        QString linha = texto;
        linha.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return {metricas.elidedText(linha, Qt::ElideRight, largura)};
    }
    QStringList linhas;
    for (const QString& paragrafo : texto.split(QLatin1Char('\n'))) {
        QString atual;
        for (const QString& palavra : paragrafo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString junta = atual.isEmpty() ? palavra : atual + QLatin1Char(' ') + palavra;
            if (atual.isEmpty() || metricas.horizontalAdvance(junta) <= largura) {
                atual = junta;
            } else {
                linhas << atual;
                atual = palavra;
            }
        }
        linhas << atual;
    }
    if (linhas.size() > maxLinhas) {
        // What does not fit goes on the last line that does, to be cut there with its ellipsis.
        QString resto = linhas.mid(maxLinhas - 1).join(QLatin1Char(' '));
        linhas = linhas.mid(0, maxLinhas - 1);
        const QString marca(QChar(0x2026));
        QString cortada = metricas.elidedText(resto, Qt::ElideRight, largura);
        if (cortada == resto) cortada = metricas.elidedText(resto + marca, Qt::ElideRight, largura);
        linhas << cortada;
        return linhas;
    }
    for (QString& linha : linhas) linha = metricas.elidedText(linha, Qt::ElideRight, largura);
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

std::vector<int> AlturasLinhas(const FolhaResultado& folha, const std::vector<int>& larguras, const QFont& fonte,
                               int alturaBase, int margem)
{
    std::vector<int> alturas(static_cast<std::size_t>(folha.QtdLinhas()), std::max(1, alturaBase));
    QFont negrito = fonte;
    negrito.setBold(true);
    const QFontMetrics normal(fonte), forte(negrito);
    const auto largura = [&larguras, &folha](int esquerda, int direita) {
        int soma = 0;
        for (int c = esquerda; c <= direita; ++c)
            soma += c < int(larguras.size()) ? larguras[std::size_t(c)] : folha.LarguraColuna(c);
        return soma;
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
            const QFontMetrics& m = folha.EstiloDeIndice(celula->estilo).negrito ? forte : normal;
            const int linhas =
                LinhasTexto(*texto, m, largura(faixa.colunaEsquerda, faixa.colunaDireita) - 2 * margem, INT_MAX, true)
                    .size();
            const int precisa = linhas * m.lineSpacing() + FolgaVertical(margem);
            int& altura = alturas[std::size_t(l)];
            altura = std::max(altura, precisa);
        }
    for (const IntervaloFolha& f : mescladas) {
        const CelulaFolha* celula = folha.Celula(f.linhaTopo, f.colunaEsquerda);
        const QFontMetrics& m = folha.EstiloDeIndice(celula->estilo).negrito ? forte : normal;
        const int linhas = LinhasTexto(std::get<QString>(celula->valor), m,
                                       largura(f.colunaEsquerda, f.colunaDireita) - 2 * margem, INT_MAX, true)
                               .size();
        const int precisa = linhas * m.lineSpacing() + FolgaVertical(margem);
        int tem = 0;
        for (int l = f.linhaTopo; l <= f.linhaBase; ++l) tem += alturas[std::size_t(l)];
        if (precisa > tem) alturas[std::size_t(f.linhaBase)] += precisa - tem;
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

void PintarGrafico(QPainter& pintor, const QRect& retangulo, const QImage& imagem, int margem)
{
    pintor.fillRect(retangulo, Qt::white);
    if (!imagem.isNull()) pintor.drawImage(AreaGrafico(retangulo, margem), imagem);
    pintor.setPen(QPen(kCorLinhaGrade, 0));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(retangulo.adjusted(0, 0, -1, -1));
}
