/*
 * Ties a page to its window, passing path and format changes on while the window exists.
 */
#include "documents/page.h"

#include "documents/document_window.h"
#include "editor/edit_control.h"

Page::Page(int slot) : m_view(new DocumentWindow(*this, slot))
{
    // Done in the body because m_view is declared, and so built, before m_format, which the
    // control asks for.
    m_view->editor().setEditFormat(this);
}

Page::~Page()
{
    if (!m_view)
        return;
    if (m_view->parentWidget())
        m_view->forgetPage();
    else
        delete m_view.data();
}

DocumentWindow *Page::window() const { return m_view.data(); }

EditControl &Page::editor() const { return m_view->editor(); }

void Page::setPath(const QString &path)
{
    m_path = path;
    if (m_view)
        m_view->showCaption(path);
}

void Page::setFormat(const PageFormat &format)
{
    m_format = format;
    if (m_view)
        m_view->editor().editFormatChanged();
}
