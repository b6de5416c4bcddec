#pragma once

// The view of a results window: one read-only result sheet of the open study, built once when the window opens
// (the document closes the window before any edit or calculation, so it never shows stale inputs). It offers copy
// (text and HTML with the charts as PNG files) and printing. The chart members (GraficosResultado) are its own.

#include "plataforma/quadro/IPrintableView.h"
#include "plataforma/quadro/View.h"
#include "resultados/ConstrutoresFolha.h"
#include "resultados/GraficosResultado.h"
#include "resultados/IFonteResultados.h"
#include "resultados/grade/ImpressaoFolha.h"

#include <functional>
#include <memory>

class CMergeGridCtrl;

class CResultadosView : public quadro::View, public quadro::IPrintableView, public GraficosResultado {
    Q_OBJECT
public:
    // Makes the source the sheet is built from; called once, when the view is first updated. It may throw the
    // model's or the engine's errors.
    using CriadorFonte = std::function<std::unique_ptr<IFonteResultados>()>;

    static constexpr const char* kMsgFalhaMontagem =
        "Não foi possível montar a planilha de resultados: o modelo ou a planilha do Montivel não pôde ser lido. "
        "A planilha mostra o que foi montado até o erro.";
    static constexpr const char* kMsgSemMemoria =
        "Não foi possível montar a planilha de resultados: memória insuficiente. O estudo continua aberto, sem "
        "alterações.";

    CResultadosView(quadro::Document& documento, int tipoResultado, CriadorFonte criarFonte, QWidget* parent = nullptr);
    ~CResultadosView() override;

    int TipoResultado() const { return m_nTipoResultado; }
    CMergeGridCtrl& Grade() const { return *m_pGrade; }

    void onInitialUpdate() override;
    void onUpdate(quadro::View* sender, int hint) override;

    // Copy of the selection (or the whole sheet) to the clipboard.
    void Copiar();
    // Printing through the print service; false when cancelled.
    bool Imprimir();
    bool VisualizarImpressao();
    // The pages of the print command: the sheet at the column widths on the screen, scaled to the page's width.
    void paintPrintout(QPrinter& impressora) override;
    // Where the copy's pictures go (the user's own folder by default).
    void DefinirPastaImagens(const QString& pasta) { m_pastaImagens = pasta; }
    // Builds the sheet with `construtor` instead of the builder of the kind (before the first update): how the
    // window's own tests show a sheet of their choosing.
    void DefinirConstrutor(ConstrutorFolha construtor) { m_construtor = construtor; }

private:
    OpcoesImpressao ComoNaTela() const;

    int m_nTipoResultado;
    CriadorFonte m_criarFonte;
    CMergeGridCtrl* m_pGrade;
    QString m_pastaImagens;
    bool m_bMontada = false;
    ConstrutorFolha m_construtor = nullptr;
};
