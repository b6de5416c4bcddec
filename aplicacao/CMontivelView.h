#pragma once

// The summary view of a model window: the study's identification and header, read from the model on every update.

#include "plataforma/quadro/View.h"

#include <utility>
#include <vector>

class QLabel;
class CMontivelDoc;

class CMontivelView : public quadro::View {
    Q_OBJECT
public:
    explicit CMontivelView(CMontivelDoc& documento, QWidget* parent = nullptr);

    void onUpdate(quadro::View* sender, int hint) override;

    // The text shown for a study kind (1-3).
    static QString NomeTipoEstudo(int tipo);

protected:
    void changeEvent(QEvent* evento) override;

private:
    void MostrarResumo();

    CMontivelDoc& m_documento;
    QLabel* m_titulo;
    QLabel* m_resumo;
    std::vector<std::pair<QString, QString>> m_linhas; // caption and value of each line of the summary
};
