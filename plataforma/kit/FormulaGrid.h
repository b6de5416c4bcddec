#pragma once

#include <QAbstractItemModel>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPrinter;
class QSplitter;
class QTableView;
class QToolButton;

namespace quadro {
class IMessageService;
}

namespace kit {

class FormulaGridDelegate;

// A spreadsheet-like grid over any table model, with a formula bar above it: the name box (the focused cell's
// address; typing an address or a range moves there), a splitter, the function button and the formula edit (the
// focused cell's formula or text, editable in place of the cell). Locked cells show a padlock. The model answers
// Qt::DisplayRole with what a cell shows, Qt::EditRole with what the user typed (the formula), and the roles below.
//
//     kit::FormulaGrid grid;
//     grid.setMessageService(&messages);
//     grid.setModel(&model);
//     connect(&grid, &kit::FormulaGrid::editStarted, ...);  // every start of an edit, completed or not
//
// Cell edits go to the model through setData(EditRole) with the typed text.
class FormulaGrid : public QWidget {
    Q_OBJECT
public:
    enum Role {
        LockedRole = Qt::UserRole + 40, // bool: read-only, painted with the padlock
        ChoicesRole,                    // QStringList: the cell is a drop-down of these texts
        FormulaCellRole,                // bool: the cell takes formulas
    };

    // Said when the model refuses a typed entry (a text in a number cell).
    static constexpr const char* kMsgEntradaRecusada =
        "O valor \"%1\" não foi aceito nesta célula: ela continua com o valor anterior.";

    explicit FormulaGrid(QWidget* parent = nullptr);
    ~FormulaGrid() override;

    void setModel(QAbstractItemModel* model);
    QAbstractItemModel* model() const { return m_model; }
    void setMessageService(quadro::IMessageService* messages) { m_messages = messages; }

    QTableView* table() const { return m_table; }
    QLineEdit* nameBox() const { return m_nameBox; }
    QLineEdit* formulaEdit() const { return m_formulaEdit; }
    QToolButton* functionButton() const { return m_functionButton; }
    QSplitter* splitter() const { return m_splitter; }

    // "A1" for row 0, column 0.
    static QString cellAddress(int row, int column);
    // Parses "B3" (any case, spaces around allowed); false when the text is no cell address.
    static bool parseAddress(const QString& text, int* row, int* column);

    // What the name box does with an entered text: moves the focus to an address, selects a range, or accepts a
    // valid name (shown, nothing selected). Messages for a bad range or name; false when refused.
    bool enterName(const QString& text);

    QModelIndex currentIndex() const;
    void setCurrentCell(int row, int column);
    bool hasSelection() const;
    // Distinct selected rows, lowest first.
    QList<int> selectedRows() const;
    // The bounding box of the first selected range (rows top..bottom, columns left..right); null when none.
    QRect firstSelectedRange() const;

    // Opens the cell editor on the focused cell with `startText` in it (the insert-function path). False without a
    // focused, editable cell.
    bool beginEdit(const QString& startText = QString());

    // Refreshes the name box and/or the formula edit from the focused cell.
    void refreshBar(bool name = true, bool formula = true);

    // Paints the whole grid (titles and cells) over as many pages as it needs.
    void print(QPrinter& printer) const;

    // Why a typed text was refused, in the owner's words; empty for the grid's own general message.
    using RefusalReason = std::function<QString(const QModelIndex&, const QString&)>;
    void setRefusalReason(RefusalReason reason) { m_refusalReason = std::move(reason); }

signals:
    // An edit of a cell begins (in the cell or through the formula edit), whether or not it is then completed.
    void editStarted();
    void contextMenuRequested(const QPoint& globalPos);
    void functionRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FormulaGridDelegate;
    void commitFormulaEdit();
    void showError(const QString& text) const;
    // A typed entry the model refused: the bar back to the cell's value, and the refusal said once, with the
    // owner's reason where it has one.
    void refuseEntry(const QModelIndex& index, const QString& text);

    QPointer<QAbstractItemModel> m_model;
    RefusalReason m_refusalReason;
    quadro::IMessageService* m_messages = nullptr;
    QTableView* m_table = nullptr;
    QSplitter* m_splitter = nullptr;
    QLineEdit* m_nameBox = nullptr;
    QToolButton* m_functionButton = nullptr;
    QLineEdit* m_formulaEdit = nullptr;
    FormulaGridDelegate* m_delegate = nullptr;
    bool m_formulaEditing = false;
    QString m_shownName;
};

} // namespace kit
