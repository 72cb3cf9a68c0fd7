#pragma once

#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "main_window_fixture.h"
#include "editor/edit_control.h"

// Starts the main window with a new page holding "ab", the caret between the two letters.
inline EditControl &pageWithCaret(MainWindowFixture &f)
{
    return f.newPageWith(QStringLiteral("ab"), 1, 0);
}
