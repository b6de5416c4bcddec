#pragma once

// The table core as a Qt table model for the formula grid: what each cell shows and what was typed in it, its lock,
// its drop-down entries. Changes of rows are batch resets; a cell edit refreshes the whole grid at once, since a
// formula anywhere may depend on it.

#include "tabelas/CTabelaLista.h"

#include <QAbstractTableModel>

#include <functional>

namespace tabelas {

class CModeloGradeTabela : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CModeloGradeTabela(CTabelaLista& tabela, QObject* parent = nullptr);

    CTabelaLista& Tabela() const { return m_tabela; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Runs an operation that may change the rows (load, add, delete, paste) inside one reset of the model.
    template <class F>
    auto Alterar(F&& operacao)
    {
        beginResetModel();
        auto r = operacao();
        endResetModel();
        return r;
    }
    // Every cell may show something new (a recalculation).
    void AtualizarTudo();
    // A column's title as the header shows it: on two lines when it is wider than the column.
    QString TituloQuebrado(int coluna) const;

private:
    CTabelaLista& m_tabela;
};

} // namespace tabelas
