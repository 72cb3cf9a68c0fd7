#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;

// "Vai alla riga": a digits-only field, offered with the caret's line all selected; "Vai" (the
// default button) gives the line typed, "Annulla", Escape and an empty field give nothing.
class GoToLineDialog : public QDialog {
    Q_OBJECT
public:
    GoToLineDialog(int currentLine, int lineCount, QWidget *parent = nullptr);

    std::optional<int> line() const { return m_line; }

private:
    void go();

    QLineEdit *m_number = nullptr;
    std::optional<int> m_line;
};
