#pragma once

#include <QComboBox>
#include <QKeyEvent>

// A drop-down list that, when told, discards every typed character so that its text stays empty
// or one of its items. Keys without a character (arrows, Tab) keep working.
class DropDownCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    void setRefuseTyping(bool refuse) { m_refuseTyping = refuse; }

    // Shows `text`: nothing for an empty text, else the item of that text, else the text as an
    // item after the list's own (one at most), so that a value of the page the list does not
    // offer is shown, and stays while it is chosen.
    void showChoice(const QString &text)
    {
        for (int i = count() - 1; i >= 0; --i)
            if (itemData(i, extraItemRole).toBool())
                removeItem(i);
        int index = text.isEmpty() ? -1 : findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0 && !text.isEmpty()) {
            addItem(text);
            index = count() - 1;
            setItemData(index, true, extraItemRole);
        }
        setCurrentIndex(index);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (m_refuseTyping && !event->text().isEmpty() && event->text().at(0).isPrint()) {
            event->accept();
            return;
        }
        QComboBox::keyPressEvent(event);
    }

private:
    static constexpr int extraItemRole = Qt::UserRole + 1;
    bool m_refuseTyping = false;
};
