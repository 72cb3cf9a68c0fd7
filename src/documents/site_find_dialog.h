#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;

// "Trova nei file": the text, whether case counts and which files, searched in `folder` and its
// subfolders. "Trova" with some text accepts; "Annulla", Escape and the close box reject.
class SiteFindDialog : public QDialog {
    Q_OBJECT
public:
    SiteFindDialog(const QString &folder, const QString &text, const QString &patterns, bool matchCase,
                   QWidget *parent = nullptr);

    QString text() const;
    QString patterns() const;
    bool matchCase() const;

private:
    QLineEdit *m_text = nullptr;
    QLineEdit *m_patterns = nullptr;
    QCheckBox *m_matchCase = nullptr;
};
