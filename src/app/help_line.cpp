/*
 * Lays out a tool bar with two sunken panels, a narrow one with a question mark and a wide one
 * whose label SetHelpText writes and helpText reads back.
 */
#include "app/help_line.h"

#include <QHBoxLayout>
#include <QLabel>

HelpLine::HelpLine(QWidget *parent) : QToolBar(parent), m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("Bar"));
    setWindowTitle(QStringLiteral("Aiuto contestuale"));
    setAccessibleName(windowTitle());
    setMovable(false);
    setFloatable(false);
    auto *panels = new QWidget(this);
    auto *layout = new QHBoxLayout(panels);
    layout->setContentsMargins(2, 1, 2, 1);
    auto *first = new QLabel(QStringLiteral("?"), panels);
    first->setObjectName(QStringLiteral("Panel(1)"));
    first->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    first->setMinimumWidth(24);
    first->setAlignment(Qt::AlignCenter);
    m_text->setObjectName(QStringLiteral("Panel(2)"));
    // The label was made as a child of the bar itself; it moves into the container, which the bar
    // then takes as a single widget.
    m_text->setParent(panels);
    m_text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_text->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(first);
    layout->addWidget(m_text, 1);
    addWidget(panels);
}

void HelpLine::SetHelpText(const QString &text) { m_text->setText(text); }

QString HelpLine::helpText() const { return m_text->text(); }
