#pragma once

// A result sheet as a Qt table model: one index per cell of the sheet, no item objects. The grid's delegate paints
// straight from the sheet; the roles below serve copy, accessibility and tests.

#include "resultados/grade/FolhaResultado.h"

#include <QAbstractTableModel>

class ModeloFolha : public QAbstractTableModel {
    Q_OBJECT
public:
    // The index of the chart whose top-left cell this is (-1 elsewhere).
    static constexpr int PapelGrafico = Qt::UserRole + 1;

    explicit ModeloFolha(QObject* parent = nullptr);

    // Shows another sheet (or none); the model does not own it, and the sheet must outlive it or be replaced. The
    // model holds `folha` afterwards even when a view's reset throws.
    void DefinirFolha(const FolhaResultado* folha);
    const FolhaResultado* Folha() const { return m_pFolha; }

    // The text a cell shows: texts as written, integers in full, doubles in the cell's number format (decimals and
    // unit, the user's separators); a covered cell of a merge shows nothing, its range's main cell shows for it.
    static QString TextoExibido(const FolhaResultado& folha, int linha, int coluna);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const FolhaResultado* m_pFolha = nullptr;
};
