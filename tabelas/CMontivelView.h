#pragma once

// The summary view of a model window: a read-only grid of four columns and 44 rows with the study's identification,
// its headline result and the present value of every cash-flow line, rebuilt from the model on every update of the
// document's views. It prints with a page header ("Kembar", the study's title) and footer ("Montivel") and copies
// what it shows.

#include "plataforma/quadro/IPrintableView.h"
#include "plataforma/quadro/View.h"
#include "resultados/grade/ImpressaoFolha.h"

#include <functional>

class CMergeGridCtrl;
class CModeloEmpImob;

class CMontivelView : public quadro::View, public quadro::IPrintableView {
    Q_OBJECT
public:
    // The document's model, or null while it has none.
    using ObterModelo = std::function<CModeloEmpImob*()>;

    CMontivelView(quadro::Document& documento, ObterModelo modelo, QWidget* parent = nullptr);

    void onInitialUpdate() override;
    void onUpdate(quadro::View* sender, int hint) override;

    CMergeGridCtrl& Grade() const { return *m_pGrade; }
    // The printed page's header and footer texts, left, centre and right.
    QStringList CabecalhoImpressao() const;
    QStringList RodapeImpressao() const;

    void Copiar();
    bool Imprimir();
    bool VisualizarImpressao();
    // The pages its print command prints: the whole sheet scaled to the page's width, with header and footer.
    void paintPrintout(QPrinter& impressora) override;
    // "WYSIWYG Print Mode" (command 33070): printing shows the columns at the widths on the screen.
    bool ModoWysiwyg() const { return m_bWysiwyg; }

private:
    void MontarResumo();
    OpcoesImpressao OpcoesDaImpressao() const;

    ObterModelo m_modelo;
    CMergeGridCtrl* m_pGrade;
    QString m_tituloImpressao;
    bool m_bWysiwyg = false;
};
