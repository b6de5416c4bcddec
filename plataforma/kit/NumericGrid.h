#pragma once

#include "plataforma/kit/LocaleNumber.h"

#include <QStringList>
#include <QTableWidget>
#include <vector>

namespace kit {

// A grid of records: a caption column and number or choice columns (a choice column offers fixed texts, such as
// "Sim"/"Não", in a drop-down). Cells can be locked (shown, not editable) or hidden (value kept, nothing shown, not
// editable). Numbers show with their column's decimals and Brazilian separators, "Erro" when not finite.
//
//     kit::NumericGrid* g = new kit::NumericGrid(this);
//     using Col = kit::NumericGrid::Column;
//     g->setColumns({Col::text("Condições", 280), Col::number("%", 140, 4), Col::choice("Juros/Correção", 140, {"Sim",
//     "Não"})}); g->setRows(12); g->setText(0, 0, "À vista");  g->setNumber(0, 1, 10.0);  g->setChoice(0, 2, 1);
//     g->setCellLocked(0, 2, true);
//     connect(g, &kit::NumericGrid::valueEdited, this, [=](int row, int col) { ... g->number(row, col) ... });
//
// valueEdited is emitted only for the user's edits, after the value is stored; the set*() calls never emit it. A
// number cell is typed as text: a key over a selected cell replaces its value, and a text that is no number is
// refused whole (entryRefused), never cut to the characters a number takes.
class NumericGrid : public QTableWidget {
    Q_OBJECT
public:
    enum class ColumnKind {
        Text,
        Number,
        Choice
    };
    struct Column {
        QString caption;
        int width = 140;
        ColumnKind kind = ColumnKind::Number;
        int decimals = 4;
        QStringList options;
        bool editable = true; // text columns are captions and never editable

        static Column text(const QString& caption, int width)
        {
            return {caption, width, ColumnKind::Text, 0, {}, false};
        }
        static Column number(const QString& caption, int width, int decimals)
        {
            return {caption, width, ColumnKind::Number, decimals, {}, true};
        }
        static Column choice(const QString& caption, int width, const QStringList& options)
        {
            return {caption, width, ColumnKind::Choice, 0, options, true};
        }
    };

    explicit NumericGrid(QWidget* parent = nullptr);

    // Rows already there keep their values in the columns that keep their kind; other cells start as setRows makes
    // them.
    void setColumns(const std::vector<Column>& columns);
    const std::vector<Column>& columns() const { return m_columns; }
    // Sets the row count; new cells hold 0 (numbers), option 0 (choices) or empty text.
    void setRows(int count);

    void setText(int row, int column, const QString& text);
    void setNumber(int row, int column, double value);
    void setChoice(int row, int column, int index);
    QString text(int row, int column) const;
    double number(int row, int column) const;
    int choice(int row, int column) const;

    void setCellLocked(int row, int column, bool locked);
    bool isCellLocked(int row, int column) const;
    void setCellHidden(int row, int column, bool hidden);
    bool isCellHidden(int row, int column) const;
    // Whether the user may edit at all (a read-only grid says no).
    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }
    bool isCellEditable(int row, int column) const;

    // What the in-place editors do: reads `typed` as the user's input for the cell (a number rounded to the
    // column's decimals), stores it and emits valueEdited. False (nothing changed) when the cell is not editable or
    // the text is not a value of it; a text that is no number also emits entryRefused, for the owner to say why.
    bool editFromText(int row, int column, const QString& typed);

    const LocaleNumber& numbers() const { return m_number; }

    // Room for every column: a page laid out to its hint shows the whole grid.
    QSize sizeHint() const override;

signals:
    void valueEdited(int row, int column);
    // The user's entry for a number cell was not a number; the cell keeps its value.
    void entryRefused(int row, int column, const QString& typed);

private:
    friend class NumericGridDelegate;
    QTableWidgetItem* cell(int row, int column) const;
    void newCell(int row, int column); // replaces the cell with one at its column's starting value
    void storeValue(int row, int column, const QVariant& value);
    void storeFlag(int row, int column, int role, bool on);
    void applyUserValue(int row, int column, const QVariant& value);
    void refresh(QTableWidgetItem* it, int column);

    std::vector<Column> m_columns;
    LocaleNumber m_number;
    bool m_editable = true;
};

} // namespace kit
