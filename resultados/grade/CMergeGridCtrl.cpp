#include "resultados/grade/CMergeGridCtrl.h"

#include "resultados/grade/ModeloFolha.h"
#include "resultados/grade/PinturaFolha.h"
#include "resultados/grade/RenderizadorGrafico.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QStyledItemDelegate>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// Paints each cell straight from the sheet; a chart cell from the grid's cached picture.
class DelegadoFolha : public QStyledItemDelegate {
public:
    explicit DelegadoFolha(CMergeGridCtrl& grade) : QStyledItemDelegate(&grade), m_grade(grade) {}

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        const FolhaResultado* folha = m_grade.Folha();
        if (!folha) return;
        const int grafico = folha->GraficoNaCelula(indice.row(), indice.column());
        const int margem = std::max(1, int(std::lround(4 * m_grade.Zoom())));
        if (grafico >= 0 && folha->MesclaDe(indice.row(), indice.column())) {
            PintarGrafico(*pintor, opcao.rect, m_grade.ImagemGrafico(grafico, AreaGrafico(opcao.rect, margem).size()),
                          margem);
        } else {
            PintarCelula(*pintor, opcao.rect, *folha, indice.row(), indice.column(), opcao.font,
                         std::max(1, int(std::lround(3 * m_grade.Zoom()))),
                         m_grade.SegueAPaleta() ? &opcao.palette : nullptr, false);
        }
        if (opcao.state & QStyle::State_Selected) {
            QColor realce = opcao.palette.color(QPalette::Highlight);
            realce.setAlpha(70);
            pintor->fillRect(opcao.rect, realce);
        }
    }

private:
    CMergeGridCtrl& m_grade;
};

QString Escapar(const QString& texto) { return texto.toHtmlEscaped(); }

} // namespace

CMergeGridCtrl::CMergeGridCtrl(QWidget* parent) : QTableView(parent), m_pModelo(new ModeloFolha(this))
{
    setObjectName(QStringLiteral("gradeResultados"));
    setModel(m_pModelo);
    setItemDelegate(new DelegadoFolha(*this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    SeguirPaleta(false);
    setWordWrap(false);
    setCornerButtonEnabled(true);
    // Fixed sizes: the sheet decides them, and nothing is measured per cell (a sheet may have 400,000 of them).
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_fonteBase = font();
    AplicarTamanhos();
}

CMergeGridCtrl::~CMergeGridCtrl()
{
    // The model reads the sheet until it goes.
    m_pModelo->DefinirFolha(nullptr);
}

void CMergeGridCtrl::DefinirFolha(std::unique_ptr<FolhaResultado> folha)
{
    clearSpans();
    m_pModelo->DefinirFolha(folha.get());
    m_pFolha = std::move(folha);
    m_graficos.clear();
    if (m_pFolha) {
        m_graficos.resize(m_pFolha->Graficos().size());
        for (const IntervaloFolha& m : m_pFolha->Mesclas())
            setSpan(m.linhaTopo, m.colunaEsquerda, m.linhaBase - m.linhaTopo + 1,
                    m.colunaDireita - m.colunaEsquerda + 1);
    }
    AplicarTamanhos();
}

void CMergeGridCtrl::SeguirPaleta(bool seguir)
{
    m_seguirPaleta = seguir;
    // A style sheet would freeze the palette it was polished with: the summary draws with the style's grid lines.
    setStyleSheet(seguir ? QString()
                         : QStringLiteral("QTableView { gridline-color: rgb(128, 128, 128); background: white; }"));
    viewport()->update();
}

void CMergeGridCtrl::MostrarCabecalhoLinhas(bool mostrar) { verticalHeader()->setVisible(mostrar); }

void CMergeGridCtrl::DefinirZoom(double zoom)
{
    if (!std::isfinite(zoom)) return;
    zoom = std::clamp(zoom, kZoomMinimo, kZoomMaximo);
    if (zoom == m_zoom) return;
    m_zoom = zoom;
    AplicarTamanhos();
}

void CMergeGridCtrl::AplicarTamanhos()
{
    QFont fonte = m_fonteBase;
    const double pontos = m_fonteBase.pointSizeF() > 0 ? m_fonteBase.pointSizeF() : 9.0;
    fonte.setPointSizeF(std::max(1.0, pontos * m_zoom));
    setFont(fonte);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(std::max(1, int(std::lround(kAlturaLinha * m_zoom))));
    if (m_pFolha)
        for (int c = 0; c < m_pFolha->QtdColunas(); ++c)
            horizontalHeader()->resizeSection(c, std::max(1, int(std::lround(m_pFolha->LarguraColuna(c) * m_zoom))));
    verticalHeader()->setFixedWidth(std::max(12, int(std::lround(40 * m_zoom))));
    viewport()->update();
}

void CMergeGridCtrl::wheelEvent(QWheelEvent* evento)
{
    if (evento->modifiers() & Qt::ControlModifier) {
        const int passos = evento->angleDelta().y() / 120;
        if (passos != 0) DefinirZoom(m_zoom * std::pow(1.1, passos));
        evento->accept();
        return;
    }
    QTableView::wheelEvent(evento);
}

void CMergeGridCtrl::keyPressEvent(QKeyEvent* evento)
{
    if (evento->matches(QKeySequence::Copy)) {
        emit CopiaPedida();
        evento->accept();
        return;
    }
    QTableView::keyPressEvent(evento);
}

QImage CMergeGridCtrl::ImagemGrafico(int indice, QSize tamanho)
{
    if (!m_pFolha || indice < 0 || indice >= int(m_graficos.size())) return {};
    ImagemCache& cache = m_graficos[std::size_t(indice)];
    if (cache.marcada || cache.tamanho != tamanho || cache.imagem.isNull()) {
        const qreal razao = viewport()->devicePixelRatioF();
        cache.imagem = RenderizarGrafico(m_pFolha->Graficos()[std::size_t(indice)].grafico, tamanho, razao);
        cache.tamanho = tamanho;
        cache.marcada = false;
        ++m_renderizacoes;
    }
    return cache.imagem;
}

IntervaloFolha CMergeGridCtrl::IntervaloSelecionado() const
{
    if (!m_pFolha || m_pFolha->QtdLinhas() == 0 || m_pFolha->QtdColunas() == 0) return {0, 0, -1, -1};
    const QModelIndexList indices = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList{};
    if (indices.isEmpty()) return {0, 0, m_pFolha->QtdColunas() - 1, m_pFolha->QtdLinhas() - 1};
    IntervaloFolha r{indices.front().column(), indices.front().row(), indices.front().column(), indices.front().row()};
    for (const QModelIndex& i : indices) {
        r.colunaEsquerda = std::min(r.colunaEsquerda, i.column());
        r.colunaDireita = std::max(r.colunaDireita, i.column());
        r.linhaTopo = std::min(r.linhaTopo, i.row());
        r.linhaBase = std::max(r.linhaBase, i.row());
    }
    return r;
}

QMimeData* CMergeGridCtrl::CriarDadosCopia(const std::function<QString(int, const QImage&)>& gravarImagem)
{
    auto* dados = new QMimeData;
    const IntervaloFolha r = IntervaloSelecionado();
    if (!m_pFolha || r.colunaDireita < r.colunaEsquerda) return dados;
    QString texto;
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table border=\"1\" "
                                  "cellspacing=\"0\" style=\"border-collapse:collapse\">\n");
    for (int l = r.linhaTopo; l <= r.linhaBase; ++l) {
        html += QStringLiteral("<tr>");
        for (int c = r.colunaEsquerda; c <= r.colunaDireita; ++c) {
            if (c > r.colunaEsquerda) texto += QLatin1Char('\t');
            // Tabs and line breaks inside a cell would shift the pasted cells.
            QString celula = ModeloFolha::TextoExibido(*m_pFolha, l, c);
            texto += QString(celula)
                         .replace(QLatin1Char('\t'), QLatin1Char(' '))
                         .replace(QLatin1Char('\n'), QLatin1Char(' '));

            // In HTML a merge is one cell with its spans, cut to the copied range.
            const IntervaloFolha* m = m_pFolha->MesclaDe(l, c);
            int linhas = 1, colunas = 1;
            if (m) {
                const int topo = std::max(m->linhaTopo, r.linhaTopo);
                const int esquerda = std::max(m->colunaEsquerda, r.colunaEsquerda);
                if (l != topo || c != esquerda) continue;
                linhas = std::min(m->linhaBase, r.linhaBase) - topo + 1;
                colunas = std::min(m->colunaDireita, r.colunaDireita) - esquerda + 1;
                celula = ModeloFolha::TextoExibido(*m_pFolha, m->linhaTopo, m->colunaEsquerda);
            }
            const auto [pl, pc] = m_pFolha->CelulaPrincipal(l, c);
            const EstiloCelula& e = m_pFolha->Estilo(pl, pc);
            QString atributos;
            if (linhas > 1) atributos += QStringLiteral(" rowspan=\"%1\"").arg(linhas);
            if (colunas > 1) atributos += QStringLiteral(" colspan=\"%1\"").arg(colunas);
            const char* alinhar = e.alinhamento == AlinharCentro    ? "center"
                                  : e.alinhamento == AlinharDireita ? "right"
                                                                    : "left";
            atributos += QStringLiteral(" style=\"background-color:%1;color:%2;text-align:%3;%4\"")
                             .arg(CorDe(e.fundo).name(), CorDe(e.texto).name(), QLatin1String(alinhar),
                                  e.negrito ? QStringLiteral("font-weight:bold;") : QString());
            QString conteudo = Escapar(celula);
            const int grafico = m ? m_pFolha->GraficoNaCelula(m->linhaTopo, m->colunaEsquerda) : -1;
            if (grafico >= 0 && gravarImagem) {
                // A chart is exported at the size it is shown, freshly drawn.
                m_graficos[std::size_t(grafico)].marcada = true;
                const QRect area = visualRect(m_pModelo->index(m->linhaTopo, m->colunaEsquerda));
                QSize tamanho = AreaGrafico(area).size();
                if (tamanho.width() < 50 || tamanho.height() < 50) {
                    int largura = 0;
                    for (int k = m->colunaEsquerda; k <= m->colunaDireita; ++k) largura += m_pFolha->LarguraColuna(k);
                    tamanho = QSize(largura - 8, (m->linhaBase - m->linhaTopo + 1) * kAlturaLinha - 8);
                }
                const QString caminho = gravarImagem(grafico, ImagemGrafico(grafico, tamanho));
                if (!caminho.isEmpty())
                    conteudo = QStringLiteral("<img src=\"%1\" alt=\"Grid Chart\" />")
                                   .arg(Escapar(QUrl::fromLocalFile(caminho).toString(QUrl::FullyEncoded)));
            }
            html += QStringLiteral("<td%1>%2</td>").arg(atributos, conteudo);
        }
        html += QStringLiteral("</tr>\n");
        texto += QLatin1Char('\n');
    }
    html += QStringLiteral("</table></body></html>");
    dados->setText(texto);
    dados->setHtml(html);
    return dados;
}

void CMergeGridCtrl::Imprimir(QPrinter& impressora, const OpcoesImpressao& opcoes)
{
    if (!m_pFolha) return;
    // On paper a chart is drawn at the printer's resolution, apart from the pictures the screen keeps.
    const FolhaResultado& folha = *m_pFolha;
    ImprimirFolha(impressora, folha, opcoes, [&folha](int indice, QSize tamanho, double escala) {
        return RenderizarGrafico(folha.Graficos()[std::size_t(indice)].grafico, tamanho, escala);
    });
}
