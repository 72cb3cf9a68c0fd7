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
    bool m_refuseTyping = false;
};
