/*
 * Changes the three lists in step, so that one index keeps naming one item. Selecting a new item
 * first resets the earlier flags to "0"; removing the selected item leaves none selected.
 */
#include "wizards/structure/option_list.h"

bool OptionList::add(const QString &text, const QString &value, bool selected)
{
    if (text.isEmpty() || value.isEmpty())
        return false;
    if (selected)
        m_flags.fill(QStringLiteral("0"));
    m_texts.append(text);
    m_values.append(value);
    m_flags.append(selected ? QStringLiteral("1") : QStringLiteral("0"));
    return true;
}

void OptionList::remove(int index)
{
    if (index < 0 || index >= size())
        return;
    m_texts.removeAt(index);
    m_values.removeAt(index);
    m_flags.removeAt(index);
}

void OptionList::clear()
{
    m_texts.clear();
    m_values.clear();
    m_flags.clear();
}
