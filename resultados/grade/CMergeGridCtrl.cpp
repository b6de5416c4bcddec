#include "resultados/grade/CMergeGridCtrl.h"

#include "plataforma/quadro/Guarded.h"
#include "plataforma/quadro/ISettings.h"
#include "resultados/grade/LargurasFolha.h"
#include "resultados/grade/ModeloFolha.h"
#include "resultados/grade/PinturaFolha.h"
#include "resultados/grade/RenderizadorGrafico.h"

#include <QFontMetrics>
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
#include <utility>

namespace {

// Paints each cell straight from the sheet; a chart cell from the grid's cached picture.
class DelegadoFolha : public QStyledItemDelegate {
public:
    explicit DelegadoFolha(CMergeGridCtrl& grade) : QStyledItemDelegate(&grade), m_grade(grade) {}

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        // Nothing may leave a paint for Qt's event loop, which would end the program: a cell that memory is too short
        // to paint stays as it was (a chart says why it is missing, from ImagemGrafico).
        try {
            Pintar(*pintor, opcao, indice);
        } catch (const std::exception&) {
        }
    }

private:
    void Pintar(QPainter& pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const
    {
        const FolhaResultado* folha = m_grade.Folha();
        if (!folha) return;
        const int grafico = folha->GraficoNaCelula(indice.row(), indice.column());
        const int margem = std::max(1, int(std::lround(4 * m_grade.Zoom())));
        if (grafico >= 0 && folha->MesclaDe(indice.row(), indice.column())) {
            const QImage imagem = m_grade.ImagemGrafico(grafico, AreaGrafico(opcao.rect, margem).size());
            PintarGrafico(pintor, opcao.rect, imagem, margem, m_grade.FalhaGrafico(grafico), opcao.font);
        } else {
            PintarCelula(pintor, opcao.rect, *folha, indice.row(), indice.column(), opcao.font,
                         std::max(1, int(std::lround(3 * m_grade.Zoom()))),
                         m_grade.SegueAPaleta() ? &opcao.palette : nullptr, false);
        }
        if (opcao.state & QStyle::State_Selected) {
            QColor realce = opcao.palette.color(QPalette::Highlight);
            realce.setAlpha(70);
            pintor.fillRect(opcao.rect, realce);
        }
    }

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
    // Columns are the user's to size (a double click on a header's edge fits the content); rows fit the sheet's
    // wrapped texts and are measured only for those.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int coluna, int, int largura) {
        if (m_aplicando || !m_pFolha || coluna < 0 || coluna >= int(m_larguras.size())) return;
        const int natural = std::max(1, int(std::lround(largura / m_zoom)));
        m_larguras[std::size_t(coluna)] = natural;
        m_colunasUsuario[coluna] = natural;
        GravarEstadoColunas();
        AjustarAlturas();
    });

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
    m_graficos.clear();
    // The grid owns the new sheet before the model sees it, and the old one lives until the model has let go of it:
    // memory that runs out inside the model's reset must not leave either pointing at a sheet already freed.
    const std::unique_ptr<FolhaResultado> anterior = std::exchange(m_pFolha, std::move(folha));
    try {
        m_pModelo->DefinirFolha(m_pFolha.get());
    } catch (...) {
        // A sheet half handed over is not shown: the grid empties (the model lets go even when its reset throws
        // again) and the caller hears why.
        try {
            m_pModelo->DefinirFolha(nullptr);
        } catch (...) {
        }
        m_pFolha.reset();
        throw;
    }
    if (m_pFolha) {
        m_graficos.resize(m_pFolha->Graficos().size());
        for (const IntervaloFolha& m : m_pFolha->Mesclas())
            setSpan(m.linhaTopo, m.colunaEsquerda, m.linhaBase - m.linhaTopo + 1,
                    m.colunaDireita - m.colunaEsquerda + 1);
    }
    m_larguras.clear();
    if (m_pFolha) {
        // Where the user gave no width a column opens wide enough for its numbers and (up to a cap) its texts.
        m_larguras = LargurasAbertura(*m_pFolha, m_fonteBase, kMargemTexto);
        for (const auto& [c, largura] : m_colunasUsuario)
            if (c < int(m_larguras.size())) m_larguras[std::size_t(c)] = largura;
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

void CMergeGridCtrl::DefinirEstadoColunas(quadro::ISettings* settings, const QString& chave)
{
    m_settings = settings;
    m_chave = chave;
    m_colunasUsuario.clear();
    if (!m_settings || m_chave.isEmpty()) return;
    // "coluna=largura" pairs; anything else in the entry (an older or damaged value) is passed over.
    const QString estado = m_settings->value(QString::fromLatin1(kSecaoEstado), m_chave).toString();
    for (const QString& par : estado.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList partes = par.split(QLatin1Char('='));
        bool okColuna = false, okLargura = false;
        const int coluna = partes.value(0).toInt(&okColuna);
        const int largura = partes.value(1).toInt(&okLargura);
        if (partes.size() == 2 && okColuna && okLargura && coluna >= 0 && coluna < 10000 && largura > 0 &&
            largura <= 5000)
            m_colunasUsuario[coluna] = largura;
    }
}

void CMergeGridCtrl::GravarEstadoColunas()
{
    if (!m_settings || m_chave.isEmpty()) return;
    QStringList pares;
    for (const auto& [c, w] : m_colunasUsuario) pares << QStringLiteral("%1=%2").arg(c).arg(w);
    m_settings->setValue(QString::fromLatin1(kSecaoEstado), m_chave, pares.join(QLatin1Char(';')));
}

int CMergeGridCtrl::LarguraColuna(int coluna) const
{
    return coluna >= 0 && coluna < int(m_larguras.size()) ? m_larguras[std::size_t(coluna)] : 0;
}

std::vector<int> CMergeGridCtrl::LargurasDoUsuario() const
{
    std::vector<int> larguras(m_larguras.size(), 0);
    for (const auto& [c, largura] : m_colunasUsuario)
        if (c < int(larguras.size())) larguras[std::size_t(c)] = largura;
    return larguras;
}

int CMergeGridCtrl::Margem() const { return std::max(1, int(std::lround(kMargemTexto * m_zoom))); }

void CMergeGridCtrl::AplicarTamanhos()
{
    QFont fonte = m_fonteBase;
    const double pontos = m_fonteBase.pointSizeF() > 0 ? m_fonteBase.pointSizeF() : 9.0;
    fonte.setPointSizeF(std::max(1.0, pontos * m_zoom));
    setFont(fonte);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(std::max(1, int(std::lround(kAlturaLinha * m_zoom))));
    m_aplicando = true;
    for (int c = 0; c < int(m_larguras.size()); ++c)
        horizontalHeader()->resizeSection(c, std::max(1, int(std::lround(m_larguras[std::size_t(c)] * m_zoom))));
    m_aplicando = false;
    verticalHeader()->setFixedWidth(std::max(12, int(std::lround(40 * m_zoom))));
    AjustarAlturas();
    viewport()->update();
}

void CMergeGridCtrl::AjustarAlturas()
{
    const int base = std::max(1, int(std::lround(kAlturaLinha * m_zoom)));
    std::vector<int> alturas;
    if (m_pFolha) {
        std::vector<int> larguras(m_larguras.size());
        for (std::size_t c = 0; c < larguras.size(); ++c) larguras[c] = horizontalHeader()->sectionSize(int(c));
        alturas = ::AlturasLinhas(*m_pFolha, larguras, font(), base, Margem());
    }
    // Only rows whose height changes are touched: a sheet may have thousands of rows.
    for (std::size_t l = 0; l < alturas.size(); ++l)
        if (verticalHeader()->sectionSize(int(l)) != alturas[l]) verticalHeader()->resizeSection(int(l), alturas[l]);
}

int CMergeGridCtrl::sizeHintForColumn(int coluna) const
{
    if (!m_pFolha) return -1;
    // A double click fits wrapped texts by their lines as written, not by their widest word.
    const int teto = int(std::lround(kTetoLarguraColuna * m_zoom));
    const int largura = LarguraConteudo(*m_pFolha, coluna, font(), Margem(), teto, MedidaQuebra::PorLinha);
    return largura < 0 ? -1 : std::min(largura, teto);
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
    if (cache.marcada || cache.tamanho != tamanho || (cache.imagem.isNull() && cache.falha.isEmpty())) {
        const qreal razao = viewport()->devicePixelRatioF();
        cache.imagem = QImage(); // the old picture's memory goes before the new one is asked for
        cache.falha.clear();
        cache.tamanho = tamanho;
        cache.marcada = false;
        ++m_renderizacoes;
        try {
            cache.imagem = RenderizarGrafico(m_pFolha->Graficos()[std::size_t(indice)].grafico, tamanho, razao);
        } catch (const std::exception& erro) {
            // Building a sheet out of memory is told in a message; drawing it is a paint, where no message may
            // be shown: the chart's cell says it instead, and the sheet and the study go on.
            const QString motivo = quadro::reasonOf(erro);
            cache.falha = QString::fromUtf8(kMsgGraficoNaoDesenhado) +
                          (motivo.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + motivo + QLatin1Char('.'));
        }
    }
    return cache.imagem;
}

QString CMergeGridCtrl::FalhaGrafico(int indice) const
{
    if (indice < 0 || indice >= int(m_graficos.size())) return {};
    return m_graficos[std::size_t(indice)].falha;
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
                const QImage imagem = ImagemGrafico(grafico, tamanho);
                const QString caminho = imagem.isNull() ? QString() : gravarImagem(grafico, imagem);
                if (imagem.isNull()) conteudo = Escapar(FalhaGrafico(grafico));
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
