/*
 * Draws one worksheet onto a single A4 PDF page and returns the file's bytes. AreaDesenhada picks
 * the block to show: the first sheet's print area from the defined names, or else the bounding box
 * of visible cells and merges. Column widths and row heights are summed into edge offsets, the
 * page is turned and scaled so the whole block fits, and each cell gets a rectangle, widened over
 * its merge, with covered cells left out. Three passes over the same cell list then draw fills,
 * texts and borders, so borders lie on top of both.
 */
#include "plataforma/planilha/RenderizadorPdf.h"

#include "plataforma/planilha/CPlanilha.h"
#include "plataforma/planilha/EstilosPlanilha.h"
#include "plataforma/planilha/FormatoNumeroPtBr.h"
#include "plataforma/planilha/PacoteModelo.h"
#include "plataforma/planilha/ReferenciasFormula.h"
#include "plataforma/planilha/TextoXlsx.h"

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The interface name carried by every ErroPlanilha this file throws.
const char* const Interface = "IPastaTrabalho";
// One point of the sheet becomes 600/72 device pixels before scaling.
constexpr int Resolucao = 600;        // dots per inch of the PDF's drawing
constexpr double Margem = 28.35;      // one centimetre, in points
constexpr double AlturaPadrao = 15.0; // points
constexpr double Folga = 2.0;         // points between a cell's border and its text

// A column width in characters as points on paper: characters of the default font are 7 pixels wide at 96 dpi,
// plus 5 pixels of padding.
double LarguraEmPontos(double caracteres)
{
    // A zero or negative width gives a column no room, so it takes no space on the page.
    if (caracteres <= 0) return 0.0;
    // Worked example: 8.43 characters gives 8.43*7+5 = 64.01, truncated to 64 pixels, times 0.75
    // (72/96) = 48 points.
    return std::trunc(caracteres * 7.0 + 5.0) * 0.75;
}

// Reads 0xRRGGBB: red from bits 16-23, green from 8-15, blue from 0-7; any higher byte is dropped.
QColor CorQt(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The block of the worksheet to draw: its print area when it has one, else every cell that shows something.
AreaCelulas AreaDesenhada(const CPlanilha& planilha, const std::vector<NomeDefinido>& nomes,
                          const EstilosPlanilha& estilos)
{
    // The first name that is both a print area and tied to localSheetId "0" wins, as long as it
    // reads as one reference whose start has both a row and a column. A whole-column area such as
    // "A:C" fails that test and falls through to the computed block.
    for (const NomeDefinido& nome : nomes) {
        bool area = false, folha = false;
        for (const auto& [atributo, valor] : nome.atributos) {
            if (atributo == "name" && valor == "_xlnm.Print_Area") area = true;
            if (atributo == "localSheetId" && valor == "0") folha = true;
        }
        ReferenciasFormula::Referencia r;
        // The sheet named inside the reference is not compared; localSheetId alone ties the area
        // to the first sheet.
        if (area && folha && ReferenciasFormula::Ler(nome.formula, r) && r.inicio.temLinha && r.inicio.temColuna)
            return {static_cast<std::uint32_t>(r.inicio.linha), static_cast<std::uint32_t>(r.inicio.coluna),
                    static_cast<std::uint32_t>(r.fim.linha), static_cast<std::uint32_t>(r.fim.coluna)};
    }
    // Rows are 1-based, so a linha1 of 0 marks a block that has no cell in it yet.
    AreaCelulas area{0, 0, 0, 0};
    auto incluir = [&](std::uint32_t l, std::uint32_t c) {
        if (area.linha1 == 0) {
            area = {l, c, l, c};
            return;
        }
        area.linha1 = std::min(area.linha1, l);
        area.linha2 = std::max(area.linha2, l);
        area.coluna1 = std::min(area.coluna1, c);
        area.coluna2 = std::max(area.coluna2, c);
    };
    for (std::uint64_t chave : planilha.Celulas().ChavesOrdenadas()) {
        const Celula& celula = *planilha.Celulas().ProcurarChave(chave);
        const EstiloCelula& e = estilos.De(celula.estilo);
        // A cell counts as visible when it holds a value other than Vazia or Formula, or when its
        // style has a fill or any border; a font or colour alone does not count.
        const bool visivel = (celula.tipo != TipoValor::Vazia && celula.tipo != TipoValor::Formula) ||
                             e.preenchimento || e.esquerda.espessura > 0 || e.direita.espessura > 0 ||
                             e.topo.espessura > 0 || e.base.espessura > 0;
        if (visivel) incluir(LinhaDaChave(chave), ColunaDaChave(chave));
    }
    // Both corners of each merge are included, even when its cells are empty, so the merge's whole
    // rectangle falls inside the block.
    for (const AreaCelulas& m : planilha.Extras().mesclas) {
        incluir(m.linha1, m.coluna1);
        incluir(m.linha2, m.coluna2);
    }
    // An empty sheet still yields one cell, so the page never has zero size.
    if (area.linha1 == 0) area = {1, 1, 1, 1};
    // A hostile or careless sheet with a cell far away must not make a page of a million rows.
    area.linha2 = std::min(area.linha2, area.linha1 + 2000);
    // Together with the row cap, the block is held to at most 2001 rows and 301 columns counted
    // from its first.
    area.coluna2 = std::min(area.coluna2, area.coluna1 + 300);
    return area;
}

// Numbers use the style's number format, both kinds of text come from the sheet, and errors become
// their codes. Any other type, empty and formula cells included, shows nothing.
std::string TextoCelula(const CPlanilha& planilha, const Celula& celula, const EstiloCelula& estilo)
{
    switch (celula.tipo) {
    case TipoValor::Numero: return FormatarNumeroPtBr(celula.numero, estilo.formato);
    case TipoValor::Texto:
    case TipoValor::TextoCompartilhado: return std::string(planilha.TextoDe(celula));
    case TipoValor::Erro: return std::string(TextoXlsx::CodigoErro(celula.numero));
    default: return {};
    }
}

} // namespace

std::string RenderizarPdf(const CPlanilha& planilha, const PacoteModelo* pacote, const std::vector<NomeDefinido>& nomes)
{
    // qobject_cast yields null for a plain QCoreApplication or for no application at all, so the
    // check throws NaoSuportado before any font is made.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw ErroPlanilha(StatusPlanilha::NaoSuportado, Interface, "o PDF precisa de uma aplicação Qt com interface");
    const EstilosPlanilha estilos = EstilosPlanilha::Ler(pacote);
    const AreaCelulas area = AreaDesenhada(planilha, nomes, estilos);

    // Positions of the columns and rows, in points from the block's top-left corner.
    std::vector<double> x(area.coluna2 - area.coluna1 + 2, 0.0), y(area.linha2 - area.linha1 + 2, 0.0);
    // x[i] is the left edge of column coluna1+i and x[i+1] its right edge, so each vector holds
    // one more entry than the block has columns (rows for y).
    for (std::uint32_t c = area.coluna1; c <= area.coluna2; ++c) {
        // A column inside any hidden col range gets zero width: it vanishes while keeping its slot
        // in x.
        double largura = LarguraEmPontos(planilha.LerLarguraColuna(static_cast<int>(c)));
        for (const ColunaLargura& col : planilha.Extras().colunas)
            if (c >= col.min && c <= col.max && col.oculta) largura = 0.0;
        x[c - area.coluna1 + 1] = x[c - area.coluna1] + largura;
    }
    // Rows default to 15 points. A recorded row keeps its own height only when that height is
    // positive, and a hidden row takes none.
    for (std::uint32_t l = area.linha1; l <= area.linha2; ++l) {
        double altura = AlturaPadrao;
        if (const auto a = planilha.Extras().linhas.find(l); a != planilha.Extras().linhas.end()) {
            if (a->second.oculta)
                altura = 0.0;
            else if (a->second.altura > 0)
                altura = a->second.altura;
        }
        y[l - area.linha1 + 1] = y[l - area.linha1] + altura;
    }
    // Each is at least 1 point, so the scale below never divides by zero when every column or row
    // is hidden.
    const double largura = std::max(x.back(), 1.0), altura = std::max(y.back(), 1.0);

    // One page, turned to suit the block, scaled down to fit it whole.
    const bool deitada = largura > altura;
    // A block wider than it is tall goes on a landscape page, so the block's long side runs along
    // the page's long side.
    const QPageSize a4(QPageSize::A4);
    const QSizeF folha = a4.size(QPageSize::Point);
    const double larguraUtil = (deitada ? folha.height() : folha.width()) - 2 * Margem;
    const double alturaUtil = (deitada ? folha.width() : folha.height()) - 2 * Margem;
    // The scale never enlarges. Example: a block 1000 points wide on landscape A4 (841.89 − 56.7 ≈
    // 785.2 usable) is scaled to about 0.785.
    const double escala = std::min({1.0, larguraUtil / largura, alturaUtil / altura});
    const double f = Resolucao / 72.0 * escala; // points of the sheet to device pixels
    // The margin is not scaled: it is one fixed centimetre in device pixels, added before the
    // scaled sheet coordinates.
    const double origem = Margem * Resolucao / 72.0;

    // The PDF is written into memory, and the buffer's bytes are returned once the painter ends.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter escritor(&buffer);
    escritor.setResolution(Resolucao);
    escritor.setCreator("Montivel");
    escritor.setTitle(QString::fromStdString(planilha.NomeInterno()));
    // The layout's margins are zero because the margin is applied by hand through origem.
    escritor.setPageLayout(QPageLayout(a4, deitada ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    QPainter pintor;
    if (!pintor.begin(&escritor))
        throw ErroPlanilha(StatusPlanilha::EscritaFalhou, Interface, "não foi possível desenhar o PDF");
    pintor.setRenderHint(QPainter::Antialiasing, false);

    // Gives the rectangle from the top-left of cell (l1,c1) to the bottom-right of (l2,c2), in
    // device pixels. The cells must lie inside the block, since the indices into x and y are not
    // checked.
    auto retangulo = [&](std::uint32_t l1, std::uint32_t c1, std::uint32_t l2, std::uint32_t c2) {
        const double esquerda = x[c1 - area.coluna1], topo = y[l1 - area.linha1];
        return QRectF(origem + esquerda * f, origem + topo * f, (x[c2 - area.coluna1 + 1] - esquerda) * f,
                      (y[l2 - area.linha1 + 1] - topo) * f);
    };
    // Cells a merge covers, but its first, draw nothing of their own.
    std::map<std::uint64_t, AreaCelulas> mesclas;
    // Holds the key of every cell a merge hides except its top-left one, sorted afterwards so that
    // coberta can binary-search it.
    std::vector<std::uint64_t> cobertas;
    for (const AreaCelulas& m : planilha.Extras().mesclas) {
        // A merge only partly inside the block is clipped to it, so its anchor may be the block's
        // edge cell rather than the merge's own first cell.
        if (!area.Cruza(m)) continue;
        AreaCelulas dentro{std::max(m.linha1, area.linha1), std::max(m.coluna1, area.coluna1),
                           std::min(m.linha2, area.linha2), std::min(m.coluna2, area.coluna2)};
        // mesclas is keyed by that clipped anchor.
        mesclas[ChaveCelula(dentro.linha1, dentro.coluna1)] = dentro;
        for (std::uint32_t l = dentro.linha1; l <= dentro.linha2; ++l)
            for (std::uint32_t c = dentro.coluna1; c <= dentro.coluna2; ++c)
                if (l != dentro.linha1 || c != dentro.coluna1) cobertas.push_back(ChaveCelula(l, c));
    }
    std::sort(cobertas.begin(), cobertas.end());
    auto coberta = [&](std::uint64_t chave) { return std::binary_search(cobertas.begin(), cobertas.end(), chave); };

    struct Desenho {
        std::uint64_t chave;
        QRectF r;
        const Celula* celula;
    };
    // One entry per cell to draw, built once and reused by all three passes.
    std::vector<Desenho> celulas;
    // Only cells that ChavesOrdenadas returns (a value or a style) get an entry; a merge whose
    // anchor holds no such cell draws nothing.
    for (std::uint64_t chave : planilha.Celulas().ChavesOrdenadas()) {
        const std::uint32_t l = LinhaDaChave(chave), c = ColunaDaChave(chave);
        if (!area.Contem(l, c) || coberta(chave)) continue;
        const auto m = mesclas.find(chave);
        const QRectF r = m == mesclas.end()
                             ? retangulo(l, c, l, c)
                             : retangulo(m->second.linha1, m->second.coluna1, m->second.linha2, m->second.coluna2);
        // The key came from the table itself, so the lookup finds the cell, and the const sheet
        // keeps the pointer valid through all the passes.
        celulas.push_back({chave, r, planilha.Celulas().ProcurarChave(chave)});
    }

    // Fills, then texts, then borders over both.
    for (const Desenho& d : celulas)
        if (const auto& p = estilos.De(d.celula->estilo).preenchimento) pintor.fillRect(d.r, CorQt(*p));
    // Text pass: each cell sets its own font and pen, so nothing carries over from the cell
    // before.
    for (const Desenho& d : celulas) {
        const EstiloCelula& e = estilos.De(d.celula->estilo);
        const std::string texto = TextoCelula(planilha, *d.celula, e);
        if (texto.empty()) continue;
        QFont fonte(QString::fromStdString(e.fonte.nome));
        // The font size scales with the page, with a floor of 1 point. Example: 11 points at scale
        // 0.5 draws at 5.5.
        fonte.setPointSizeF(std::max(1.0, e.fonte.tamanho * escala));
        fonte.setBold(e.fonte.negrito);
        fonte.setItalic(e.fonte.italico);
        fonte.setUnderline(e.fonte.sublinhado);
        pintor.setFont(fonte);
        pintor.setPen(CorQt(e.fonte.cor));
        const bool numero = d.celula->tipo == TipoValor::Numero;
        // 'c' centres and 'r' aligns right. 'g' aligns numbers right and anything else left, and
        // any other value aligns left.
        int alinhamento = e.horizontal == 'c'                                      ? Qt::AlignHCenter
                          : e.horizontal == 'r' || (e.horizontal == 'g' && numero) ? Qt::AlignRight
                                                                                   : Qt::AlignLeft;
        // Vertically, 't' and 'c' are honoured and anything else sits at the bottom.
        alinhamento |= e.vertical == 't' ? Qt::AlignTop : e.vertical == 'c' ? Qt::AlignVCenter : Qt::AlignBottom;
        if (e.quebra) alinhamento |= Qt::TextWordWrap;
        // The text is inset by Folga on the left and right only.
        QRectF r = d.r.adjusted(Folga * f, 0, -Folga * f, 0);
        // A left-aligned text runs on over the empty cells to its right, as spreadsheets show it.
        if (!e.quebra && (alinhamento & Qt::AlignLeft)) {
            // The scan starts after a merge's last column when the cell anchors one. It stops at
            // the first neighbour with a shown value, at any merged cell or at the block's edge,
            // and each empty column passed moves the right edge to that column's border. Example:
            // text in B, C empty, a number in D: the text may run to C's right edge.
            const std::uint32_t l = LinhaDaChave(d.chave);
            std::uint32_t c = ColunaDaChave(d.chave);
            if (const auto m = mesclas.find(d.chave); m != mesclas.end()) c = m->second.coluna2;
            for (++c; c <= area.coluna2; ++c) {
                const Celula* vizinha = planilha.Celulas().Procurar(l, c);
                if ((vizinha && vizinha->tipo != TipoValor::Vazia && vizinha->tipo != TipoValor::Formula) ||
                    coberta(ChaveCelula(l, c)) || mesclas.count(ChaveCelula(l, c)))
                    break;
                r.setRight(origem + x[c - area.coluna1 + 1] * f - Folga * f);
            }
        }
        // save/restore keeps this cell's clip from reaching the next cell.
        pintor.save();
        // The clip widens back by Folga, so glyphs may touch the cell's border but no further;
        // text that still does not fit is cut.
        pintor.setClipRect(r.adjusted(-Folga * f, 0, Folga * f, 0));
        pintor.drawText(r, alinhamento, QString::fromStdString(texto));
        pintor.restore();
    }
    // Border pass, drawn last so lines lie over fills and text.
    for (const Desenho& d : celulas) {
        const EstiloCelula& e = estilos.De(d.celula->estilo);
        auto lado = [&](const BordaCelula& b, QPointF a, QPointF z) {
            if (b.espessura <= 0) return;
            // The pen width scales with the page. Square caps stretch each line half its width
            // past its ends, so sides that meet close the corner.
            pintor.setPen(QPen(CorQt(b.cor), b.espessura * f, Qt::SolidLine, Qt::SquareCap));
            pintor.drawLine(a, z);
        };
        // Edges shared by neighbouring cells with borders are drawn twice, and the cell later in
        // row-major order paints last.
        lado(e.esquerda, d.r.topLeft(), d.r.bottomLeft());
        lado(e.direita, d.r.topRight(), d.r.bottomRight());
        lado(e.topo, d.r.topLeft(), d.r.topRight());
        lado(e.base, d.r.bottomLeft(), d.r.bottomRight());
    }
    // end() completes the PDF in the buffer; the bytes are whole only after it succeeds.
    if (!pintor.end()) throw ErroPlanilha(StatusPlanilha::EscritaFalhou, Interface, "não foi possível concluir o PDF");
    return buffer.data().toStdString();
}
