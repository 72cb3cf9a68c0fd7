#pragma once

#include <QLabel>

// A text that opens something when clicked, reached by Tab and opened with Space or Enter as
// well. It looks as the caller dresses it, with a focus frame while it has the focus, and is read
// aloud as a link (role Link, its text as name unless given another) whose press action opens it.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
