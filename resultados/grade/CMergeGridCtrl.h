#pragma once

// The read-only grid of a result sheet (and of the summary): a table view over ModeloFolha whose delegate paints
// every cell from the sheet (no widget or item object per cell), with merged ranges as spans, chart cells drawn from
// cached pictures, zoom from 10 % to 400 %, copy as text and HTML and paginated printing.
//
// Columns open as wide as the sheet says, and wider where a number or (up to a cap) a text needs it, so nothing the
// user must read opens cut. Then they are the user's to size: dragging a header's edge, or a double click on it to
// fit the widest text of the column. The widths the user gave are kept in the settings (section "MergeGrid", one entry
// per kind of sheet) and given back to the next sheet shown under that entry. Rows are as tall as the sheet's wrapped
// texts need at the present widths; only cells with wrapped text are measured.
//
// A chart's picture is rendered again only when it was marked for redrawing (after a new sheet or an
// export) or when the size it is drawn at changed (resize, zoom); scrolling and ordinary repaints reuse it.

#include "resultados/grade/FolhaResultado.h"
#include "resultados/grade/ImpressaoFolha.h"

#include <QImage>
#include <QTableView>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class ModeloFolha;
namespace quadro {
class ISettings;
}
class QMimeData;
class QPrinter;

class CMergeGridCtrl : public QTableView {
    Q_OBJECT
public:
    static constexpr double kZoomMinimo = 0.1;
    static constexpr double kZoomMaximo = 4.0;
    static constexpr int kAlturaLinha = 20;
    // A cell's text keeps this far from its sides (sheet pixels).
    static constexpr int kMargemTexto = 3;
    static constexpr const char* kSecaoEstado = "MergeGrid";
    // A chart's cell when the chart could not be drawn, followed by why.
    static constexpr const char* kMsgGraficoNaoDesenhado = "Não foi possível desenhar o gráfico";

    explicit CMergeGridCtrl(QWidget* parent = nullptr);
    ~CMergeGridCtrl() override;

    // Shows a sheet: spans for its merges, widths for its columns, charts marked for drawing. The grid keeps the
    // sheet; DefinirFolha(nullptr) empties the grid.
    void DefinirFolha(std::unique_ptr<FolhaResultado> folha);
    const FolhaResultado* Folha() const { return m_pFolha.get(); }
    ModeloFolha* Modelo() const { return m_pModelo; }
    // Where the user's column widths are kept (`chave`: the kind of sheet); null settings keep them in the grid only.
    // Call before DefinirFolha.
    void DefinirEstadoColunas(quadro::ISettings* settings, const QString& chave);
    // A column's width as shown at zoom 1: the sheet's, or the user's.
    int LarguraColuna(int coluna) const;
    // Every column's width as shown at zoom 1.
    const std::vector<int>& Larguras() const { return m_larguras; }
    // The widths the user gave, by column, 0 where the column has the width it opened with: paper measures those
    // again at its own font.
    std::vector<int> LargurasDoUsuario() const;
    // The row numbers on the left (on for result sheets).
    void MostrarCabecalhoLinhas(bool mostrar);

    // White cells and black text in the desktop's colours (the summary); result sheets stay white pages.
    void SeguirPaleta(bool seguir);
    bool SegueAPaleta() const { return m_seguirPaleta; }

    double Zoom() const { return m_zoom; }
    // Clamped to 0.1 .. 4.
    void DefinirZoom(double zoom);

    // The picture of chart `indice` at the size it is drawn at (device-independent pixels), rendered when needed.
    // Null when it could not be drawn (memory ran out while it was): FalhaGrafico then says why, and it is tried
    // again only at another size or once it is marked for redrawing. Never throws: it is called inside a paint.
    QImage ImagemGrafico(int indice, QSize tamanho);
    // Why chart `indice` could not be drawn at its last size, as its cell shows it; empty when it was drawn.
    QString FalhaGrafico(int indice) const;
    // Charts rendered since the grid was made (for the benchmark: scrolling must not render).
    int Renderizacoes() const { return m_renderizacoes; }

    // The selection (or the whole sheet when nothing is selected), as the clipboard's text and HTML. Chart cells in
    // it become PNG files written by `gravarImagem` (given the chart's index and its picture; it answers the file's
    // path, or an empty text when it could not write one).
    IntervaloFolha IntervaloSelecionado() const;
    QMimeData* CriarDadosCopia(const std::function<QString(int, const QImage&)>& gravarImagem);

    // Paints the sheet on a printer, page after page.
    void Imprimir(QPrinter& impressora, const OpcoesImpressao& opcoes);

signals:
    // Ctrl+C inside the grid: the owner copies through its clipboard service (the table view's own copy would put
    // only the current cell's text on the system clipboard).
    void CopiaPedida();

protected:
    int sizeHintForColumn(int coluna) const override;
    void wheelEvent(QWheelEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    struct ImagemCache {
        QImage imagem;
        QSize tamanho;
        bool marcada = true;
        QString falha; // why the picture could not be drawn at tamanho
    };
    void AplicarTamanhos();
    void AjustarAlturas();
    void GravarEstadoColunas();
    int Margem() const;

    std::unique_ptr<FolhaResultado> m_pFolha;
    ModeloFolha* m_pModelo;
    std::vector<ImagemCache> m_graficos;
    double m_zoom = 1.0;
    QFont m_fonteBase;
    int m_renderizacoes = 0;
    bool m_seguirPaleta = false;
    std::vector<int> m_larguras;         // shown widths at zoom 1
    std::map<int, int> m_colunasUsuario; // the widths the user gave, by column
    quadro::ISettings* m_settings = nullptr;
    QString m_chave;
    bool m_aplicando = false; // the grid itself is sizing the columns
};
