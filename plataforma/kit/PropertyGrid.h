#pragma once

#include "plataforma/kit/LocaleNumber.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace kit {

// A two-column property list ("Propriedade" / "Valor") in groups and sub-groups, with a description pane below that
// describes the current item. Items carry a caller-chosen id, which the change signal reports:
//
//     kit::PropertyGrid* grade = new kit::PropertyGrid(this);
//     int capm = grade->addGroup("CAPM", "Capital Asset Pricing Model");
//     grade->addNumber(capm, 11, "Taxa livre de risco", 0.06, 4, "Informe a taxa (%a.a.)", true);  // shown 6,0000
//     grade->addCombo(capm, 14, "Prêmio", {"Informado", "Calculado"}, 0);
//     connect(grade, &kit::PropertyGrid::propertyChanged, this, [=](int id) { ... grade->number(id) ... });
//
// Numbers show with the item's decimals and Brazilian separators ("1.234,56"), "Erro" when not finite; a percent item
// holds a fraction and shows it × 100. An integer item keeps a typed fraction as typed (number() reads it, integer()
// does not) for its owner to refuse, never cut to a whole number without a word. propertyChanged is
// emitted only for changes the user makes, after the new value is stored; set*() from code never emits it. Items the
// user changed are shown in bold.
class PropertyGrid : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        Text,
        Integer,
        Number,
        Combo
    };

    explicit PropertyGrid(QWidget* parent = nullptr);

    // A group; `parentGroup` 0 puts it at the top, another group's handle makes it a sub-group. Returns its handle.
    int addGroup(const QString& name, const QString& description = {}, int parentGroup = 0);
    // Items; group 0 puts the item at the top level. Ids must be unique in the grid.
    void addText(int group, int id, const QString& label, const QString& value, const QString& description = {});
    void addInteger(int group, int id, const QString& label, qint64 value, const QString& description = {});
    void addNumber(int group, int id, const QString& label, double value, int decimals, const QString& description = {},
                   bool percent = false);
    void addCombo(int group, int id, const QString& label, const QStringList& options, int index,
                  const QString& description = {});
    void clear();

    bool contains(int id) const { return m_items.contains(id); }
    QString text(int id) const;
    qint64 integer(int id) const;
    double number(int id) const;
    int comboIndex(int id) const;
    // The value as the grid shows it.
    QString displayText(int id) const;

    void setInteger(int id, qint64 value);
    void setNumber(int id, double value);
    void setComboIndex(int id, int index);

    // What the in-place editors do: reads `typed` as the user's input for the item, stores it and emits
    // propertyChanged. False (nothing changed) when the text is not a value of the item.
    bool editFromText(int id, const QString& typed);

    void setItemReadOnly(int id, bool readOnly);
    bool isModified(int id) const;

    void setGroupVisible(int group, bool visible);
    bool isGroupVisible(int group) const;
    void scrollToGroup(int group);

    // The share of the width the name column takes (2/3 by default).
    void setNameColumnFraction(double fraction);
    void setDescriptionVisible(bool visible);
    QString descriptionText() const;
    void setCurrentItem(int id);

    QTreeWidget* tree() const { return m_tree; }
    const LocaleNumber& numbers() const { return m_number; }

signals:
    void propertyChanged(int id);
    // A paste (or a drop) into the item's editor that it could not take (NumericEdit::pasteRefused): the item keeps
    // its value, and the owner says why.
    void pasteRefused(int id, const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PropertyGridDelegate;
    QTreeWidgetItem* addItem(int group, int id, Kind kind, const QString& label, const QVariant& value,
                             const QString& description);
    QTreeWidgetItem* item(int id) const;
    void store(QTreeWidgetItem* it, const QVariant& value);
    void applyUserValue(QTreeWidgetItem* it, const QVariant& value);
    std::optional<QVariant> valueFromText(QTreeWidgetItem* it, const QString& typed) const;
    void refresh(QTreeWidgetItem* it);
    void showDescription(QTreeWidgetItem* it);
    void fitColumns();

    QTreeWidget* m_tree;
    QLabel* m_description;
    LocaleNumber m_number;
    QHash<int, QTreeWidgetItem*> m_items;
    QHash<int, QTreeWidgetItem*> m_groups;
    int m_nextGroup = 1;
    double m_nameFraction = 2.0 / 3.0;
};

} // namespace kit
