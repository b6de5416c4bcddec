/*
 * Lays a sheet out on paper: column widths come from LargurasAbertura overridden by the user's,
 * row heights from AlturasLinhas, and one scale fits the total width to the page without going
 * beyond the 96-dpi screen size. PaginasFolha splits the rows into pages, moving a break up to a
 * boundary no merge crosses when it can. Each page then paints the header and footer, the column
 * captions, the unmerged cells and last every merged range reaching into it, with chart ranges
 * drawn from images the caller supplies.
 */
#include "resultados/grade/ImpressaoFolha.h"

#include "resultados/grade/LargurasFolha.h"
#include "resultados/grade/PinturaFolha.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace {

// Rows whose lower boundary a merged range crosses cannot end a page.
std::vector<char> FronteirasCortadas(const FolhaResultado& folha)
{
    // Entry l stands for the boundary above row l; a merge of rows 2..4 marks 3 and 4, and the
    // extra entry is the boundary below the last row.
    std::vector<char> cortada(static_cast<std::size_t>(folha.QtdLinhas()) + 1, 0);
    for (const IntervaloFolha& m : folha.Mesclas())
        for (int l = m.linhaTopo + 1; l <= m.linhaBase; ++l) cortada[static_cast<std::size_t>(l)] = 1;
    return cortada;
}

void TextoTres(QPainter& p, const QRect& faixa, const QString& esquerda, const QString& centro, const QString& direita)
{
    // The three parts share one band, each aligned to its own side.
    p.drawText(faixa, Qt::AlignLeft | Qt::AlignVCenter, esquerda);
    p.drawText(faixa, Qt::AlignHCenter | Qt::AlignVCenter, centro);
    p.drawText(faixa, Qt::AlignRight | Qt::AlignVCenter, direita);
}

bool Vazio(const QString& a, const QString& b, const QString& c)
{
    // Text of only spaces counts as empty, so it adds no band.
    return a.trimmed().isEmpty() && b.trimmed().isEmpty() && c.trimmed().isEmpty();
}

} // namespace

std::vector<std::pair<int, int>> PaginasFolha(const FolhaResultado& folha, int alturaLinha, int alturaPagina)
{
    // Every row gets the same height, at least 1 pixel.
    return PaginasFolha(folha, std::vector<int>(static_cast<std::size_t>(folha.QtdLinhas()), std::max(1, alturaLinha)),
                        alturaPagina);
}

std::vector<std::pair<int, int>> PaginasFolha(const FolhaResultado& folha, const std::vector<int>& alturas,
                                              int alturaPagina)
{
    std::vector<std::pair<int, int>> paginas;
    // Rows beyond the given heights are left off the pages.
    const int linhas = std::min(folha.QtdLinhas(), static_cast<int>(alturas.size()));
    const std::vector<char> cortada = FronteirasCortadas(folha);
    int inicio = 0;
    while (inicio < linhas) {
        // As many rows as fit, at least one.
        int fim = inicio + 1;
        int usado = alturas[static_cast<std::size_t>(inicio)];
        while (fim < linhas && usado + alturas[static_cast<std::size_t>(fim)] <= alturaPagina)
            usado += alturas[static_cast<std::size_t>(fim++)];
        if (fim < linhas) {
            // E.g. rows 20 tall, pages 50 tall, a merge over rows 1..3: the first page fits rows
            // 0..1, boundary 2 is crossed, so it ends after row 0; the next fits rows 1..2,
            // boundaries 3 and 2 are crossed, backing off reaches `inicio`, so the merge is split
            // at 3.
            int recuo = fim;
            while (recuo > inicio && cortada[static_cast<std::size_t>(recuo)]) --recuo;
            if (recuo > inicio) fim = recuo;
        }
        paginas.emplace_back(inicio, fim);
        inicio = fim;
    }
    // An empty sheet still yields one empty page.
    if (paginas.empty()) paginas.emplace_back(0, 0);
    return paginas;
}

void ImprimirFolha(QPagedPaintDevice& dispositivo, const FolhaResultado& folha, const OpcoesImpressao& opcoes,
                   const std::function<QImage(int, QSize, double)>& imagemGrafico)
{
    QPainter p(&dispositivo);
    if (!p.isActive()) return;
    const QRect pagina = dispositivo.pageLayout().paintRectPixels(dispositivo.logicalDpiX());
    // Painting is relative to the printable area, so only its size is kept.
    const QRect area(0, 0, pagina.width(), pagina.height());
    // Sizes in sheet pixels: the painter's scale takes them to the page.
    QFont fonte(QStringLiteral("Sans Serif"));
    fonte.setPixelSize(12);
    // The user's widths; the other columns as the screen opens them, measured at the paper's font.
    std::vector<int> larguras = LargurasAbertura(folha, fonte, 3);
    // Only positive user widths replace the computed ones.
    for (std::size_t i = 0; i < larguras.size() && i < opcoes.larguras.size(); ++i)
        if (opcoes.larguras[i] > 0) larguras[i] = opcoes.larguras[i];
    // Sheet pixels are screen pixels at 96 dots per inch.
    const double pontosPorPixel = dispositivo.logicalDpiX() / 96.0;
    int largura = 0;
    for (int w : larguras) largura += w;
    // E.g. at 600 dpi the screen size is 6.25 device pixels per sheet pixel; a 1000-pixel sheet on
    // a 4800-pixel page gets min(6.25, 4.8) = 4.8.
    const double escala = std::min(pontosPorPixel, largura > 0 ? area.width() / double(largura) : pontosPorPixel);
    const int alturaLinha = opcoes.alturaLinha;
    // Rows of wrapped text as tall as the paper's font needs at the printed widths.
    const std::vector<int> alturas = AlturasLinhas(folha, larguras, fonte, alturaLinha, 3);
    const bool temCabecalho = !Vazio(opcoes.cabecalhoEsquerda, opcoes.cabecalhoCentro, opcoes.cabecalhoDireita);
    const bool temRodape = !Vazio(opcoes.rodapeEsquerda, opcoes.rodapeCentro, opcoes.rodapeDireita);
    // Header and footer bands are one and a half rows tall: 30 pixels for 20-pixel rows.
    const int faixa = alturaLinha * 3 / 2;
    const int topo = (temCabecalho ? faixa : 0) + (opcoes.titulosColunas ? alturaLinha : 0);
    // Page height in sheet pixels left for rows once the header, captions and footer are taken
    // out.
    const int alturaUtil = int(area.height() / escala) - topo - (temRodape ? faixa : 0);
    const auto paginas = PaginasFolha(folha, alturas, alturaUtil);

    // Prefix sums: x[c] and y[l] are the left and top edges, x[c + 1] and y[l + 1] the right and
    // bottom ones.
    std::vector<int> x(larguras.size() + 1, 0);
    for (std::size_t c = 0; c < larguras.size(); ++c) x[c + 1] = x[c] + larguras[c];
    std::vector<int> y(alturas.size() + 1, 0); // from the sheet's top
    for (std::size_t l = 0; l < alturas.size(); ++l) y[l + 1] = y[l] + alturas[l];

    for (std::size_t n = 0; n < paginas.size(); ++n) {
        // The painter opened on the first page, so only later pages need a new one.
        if (n > 0) dispositivo.newPage();
        const auto [inicio, fim] = paginas[n];
        // Saved per page so the scale and clip set below do not pile up across pages.
        p.save();
        p.scale(escala, escala);
        p.setFont(fonte);
        p.setPen(Qt::black);
        const int larguraPagina = int(area.width() / escala);
        if (temCabecalho)
            TextoTres(p, QRect(0, 0, larguraPagina, faixa), opcoes.cabecalhoEsquerda, opcoes.cabecalhoCentro,
                      opcoes.cabecalhoDireita);
        if (temRodape)
            TextoTres(p, QRect(0, int(area.height() / escala) - faixa, larguraPagina, faixa), opcoes.rodapeEsquerda,
                      opcoes.rodapeCentro, opcoes.rodapeDireita);
        if (opcoes.titulosColunas) {
            const int yTitulos = temCabecalho ? faixa : 0;
            for (int c = 0; c < folha.QtdColunas(); ++c) {
                const QRect r(x[std::size_t(c)], yTitulos, larguras[std::size_t(c)], alturaLinha);
                p.fillRect(r, QColor(235, 235, 235));
                p.setPen(QPen(kCorLinhaGrade, 0));
                p.drawRect(r.adjusted(0, 0, -1, -1));
                p.setPen(Qt::black);
                p.drawText(r, Qt::AlignCenter, folha.TituloColuna(c));
            }
        }
        // Row `inicio` starts right under the captions.
        const int y0 = topo - y[std::size_t(inicio)];
        // One pixel past the last row keeps its bottom grid line; anything of a merge reaching
        // below is cut off here.
        p.setClipRect(QRect(0, topo, larguraPagina, y[std::size_t(fim)] - y[std::size_t(inicio)] + 1));
        const auto retangulo = [&](const IntervaloFolha& m) {
            return QRect(x[std::size_t(m.colunaEsquerda)], y0 + y[std::size_t(m.linhaTopo)],
                         x[std::size_t(m.colunaDireita) + 1] - x[std::size_t(m.colunaEsquerda)],
                         y[std::size_t(m.linhaBase) + 1] - y[std::size_t(m.linhaTopo)]);
        };
        for (int l = inicio; l < fim; ++l)
            for (int c = 0; c < folha.QtdColunas(); ++c) {
                // Cells inside merges are skipped here and painted whole with their range below.
                if (folha.MesclaDe(l, c)) continue;
                PintarCelula(p, retangulo({c, l, c, l}), folha, l, c, fonte);
            }
        // Merged ranges (and charts) that reach into the page, whole, clipped to it.
        for (const IntervaloFolha& m : folha.Mesclas()) {
            // A range touching the page at all is painted, even one that starts on an earlier
            // page; the clip keeps only the part that falls on this page.
            if (m.linhaBase < inicio || m.linhaTopo >= fim) continue;
            const QRect r = retangulo(m);
            const int grafico = folha.GraficoNaCelula(m.linhaTopo, m.colunaEsquerda);
            // A chart range with no image callback is painted as an ordinary merged cell.
            if (grafico >= 0 && imagemGrafico)
                PintarGrafico(p, r, imagemGrafico(grafico, AreaGrafico(r).size(), escala));
            else
                PintarCelula(p, r, folha, m.linhaTopo, m.colunaEsquerda, fonte);
        }
        p.restore();
    }
}
