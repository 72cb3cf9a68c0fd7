#pragma once

#include <QString>
#include <QStringList>

// The items of the selection list that the form wizard builds, as three parallel lists with one
// index: the item texts (shown in lstOption), the values (lstValore) and the selected flags
// (lstCheck, "1" for selected, "0" otherwise). At most one item carries "1".
class OptionList {
public:
    // AddOptionItem: appends an item unless its text or value is empty (then returns false and
    // changes nothing). A selected new item takes the one "1" from any item that held it.
    bool add(const QString &text, const QString &value, bool selected);
    // Removes the item at `index` from all three lists; an index out of range changes nothing.
    void remove(int index);
    void clear();

    int size() const { return int(m_texts.size()); }
    bool isEmpty() const { return m_texts.isEmpty(); }
    const QStringList &texts() const { return m_texts; }
    const QStringList &values() const { return m_values; }
    const QStringList &flags() const { return m_flags; }
    bool isSelected(int index) const { return m_flags.value(index) == QLatin1String("1"); }

private:
    QStringList m_texts;
    QStringList m_values;
    QStringList m_flags;
};
