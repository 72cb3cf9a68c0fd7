#include "documents/document_window.h"

#include "documents/edit_geometry.h"
#include "editor/edit_control.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

DocumentWindow::DocumentWindow(Page &page, int slot, QWidget *parent)
    : QWidget(parent), m_page(&page), m_slot(slot), m_editor(new EditControl(this))
{
    setObjectName(QStringLiteral("frmScript"));
    setProperty("Tag", QString::number(slot));
    m_editor->setObjectName(QStringLiteral("Testo"));
    m_editor->move(0, 0);
    setFocusProxy(m_editor);
}

void DocumentWindow::showCaption(const QString &caption)
{
    setWindowTitle(caption);
    m_editor->setPageName(caption);
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->setWindowTitle(caption);
}

void DocumentWindow::forgetPage()
{
    m_page = nullptr;
    m_queryUnload = nullptr;
    m_editor->setEditFormat(nullptr);
    // What the page's table made to follow the control spoke of the page.
    disconnect(m_editor, nullptr, this, nullptr);
}

void DocumentWindow::closeEvent(QCloseEvent *event)
{
    if (m_queryUnload && !m_queryUnload(*this)) {
        event->ignore();
        return;
    }
    event->accept();
}

void DocumentWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitEditor();
}

void DocumentWindow::fitEditor()
{
    auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (frame && frame->isMaximized()) {
        // A maximised page has no frame of its own around it: the text fills it.
        m_editor->resize(size());
        m_editor->setRightMargin(twipsToPixels(400, logicalDpiX()));
        return;
    }
    // The rule is stated for the window's outer size; the control never reaches past the
    // window's inside, where the frame would hide its scroll bar.
    const QWidget *outer = parentWidget() ? parentWidget() : this;
    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    const EditGeometry g = fitEditControl(pixelsToTwips(outer->width(), dpiX), pixelsToTwips(outer->height(), dpiY),
                                          pixelsToTwips(m_editor->width(), dpiX),
                                          pixelsToTwips(m_editor->height(), dpiY));
    const int width = std::min(twipsToPixels(g.width, dpiX), this->width());
    const int height = std::min(twipsToPixels(g.height, dpiY), this->height());
    m_editor->resize(width, height);
    if (g.rightMargin)
        m_editor->setRightMargin(twipsToPixels(400, dpiX));
}
