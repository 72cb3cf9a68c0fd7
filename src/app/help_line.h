#pragma once

#include <QToolBar>

class QLabel;

// Bar, the contextual help line: its second panel shows the text of SetHelpText.
class HelpLine : public QToolBar {
    Q_OBJECT
public:
    explicit HelpLine(QWidget *parent = nullptr);

    void SetHelpText(const QString &text);
    QString helpText() const;

private:
    QLabel *m_text = nullptr;
};
