#pragma once

// The backstage page "&Imprimir": a print button, the number of copies and, to the right, a preview of the active
// view as it will come out of the printer (the view's own pages when it prints itself). Printing goes through the print
// service; the preview is redrawn each time the page is shown, so it always shows the window that is active now.

#include <QPalette>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QSpinBox;
class QToolButton;
namespace quadro {
class IPrintService;
}

class CBackstagePagePrint : public QWidget {
    Q_OBJECT
public:
    // `vistaAtiva` gives the window to print (null: none open).
    CBackstagePagePrint(quadro::IPrintService& impressao, std::function<QWidget*()> vistaAtiva,
                        QWidget* parent = nullptr);
    ~CBackstagePagePrint() override;

    // Redraws the preview from the active view (or says that there is nothing to print).
    void Atualizar();
    // Prints through the print service with the chosen number of copies; false when cancelled or nothing to print.
    bool Imprimir();

    int Copias() const;
    void DefinirCopias(int copias);
    QPrintPreviewWidget* Visualizacao() const { return m_visualizacao; }
    QToolButton* BotaoImprimir() const { return m_botao; }

    // Paints `vista` as its own print command does when it has one (quadro::IPrintableView); otherwise a picture of
    // it on the first page, under the title of its window, scaled down to the page's width and never cut at the right.
    static void PintarVista(QPrinter& impressora, QWidget* vista);
    // The light palette a view is printed in, whatever the screen's theme.
    static QPalette PaletaImpressao();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    quadro::IPrintService& m_impressao;
    std::function<QWidget*()> m_vistaAtiva;
    std::unique_ptr<QPrinter> m_impressoraVisualizacao;
    QToolButton* m_botao;
    QSpinBox* m_copias;
    QPrintPreviewWidget* m_visualizacao;
    QLabel* m_vazio;
};
