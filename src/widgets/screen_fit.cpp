#include "widgets/screen_fit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

QSize roomOnScreen(const QWidget &window)
{
    QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(640, 480);
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return (available - QSize(2 * border, title + 2 * border)).expandedTo(QSize(1, 1));
}

void fixSizeWithinScreen(QDialog &dialog)
{
    dialog.adjustSize();
    const QSize wanted = dialog.size();
    const QSize room = roomOnScreen(dialog);
    QLayout *content = dialog.layout();
    if ((wanted.width() <= room.width() && wanted.height() <= room.height()) || !content) {
        dialog.setFixedSize(wanted.boundedTo(room));
        return;
    }
    QList<QWidget *> tabOrder;
    for (QWidget *w = dialog.nextInFocusChain(); w && w != &dialog; w = w->nextInFocusChain())
        tabOrder.append(w);

    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("scrolledFields"));
    // Takes the layout off the dialog, with the fields it places.
    body->setLayout(content);
    auto *scroll = new QScrollArea(&dialog);
    scroll->setObjectName(QStringLiteral("fieldsScroll"));
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(body);
    // Pointer moves over the margins still reach the dialog (its contextual help clears there):
    // the toolkit drops a move that the widget under the pointer does not track.
    for (QWidget *between : {static_cast<QWidget *>(body), scroll->viewport(), static_cast<QWidget *>(scroll)})
        between->setMouseTracking(dialog.hasMouseTracking());
    // A caption tied to a field names it only beside it, as its sibling: an unseen caption the
    // layout does not place follows its field into the scrolled body.
    for (QLabel *caption : dialog.findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (caption->buddy() && body->isAncestorOf(caption->buddy()))
            caption->setParent(caption->buddy()->parentWidget());
    }
    auto *outer = new QVBoxLayout(&dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));

    const int bar = dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize size = wanted;
    if (wanted.height() > room.height())
        size.rwidth() += bar;
    if (wanted.width() > room.width())
        size.rheight() += bar;
    dialog.setFixedSize(size.boundedTo(room));
}
