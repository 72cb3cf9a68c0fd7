#pragma once

#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "main_window_fixture.h"
#include "platform/edit_control.h"

// Starts the main window with a new page holding "ab", the caret between the two letters.
inline EditControl &pageWithCaret(MainWindowFixture &f)
{
    f.start().run({Command::NewDocument});
    EditControl &page = f.active()->editor();
    page.replaceSelection(QStringLiteral("ab"));
    page.setSelection(1, 0);
    return page;
}
