#pragma once

#include <QStringList>

// Turns a filter of display text and pattern pairs separated by bars
// ("HTML file (*.html;*.htm)|*.html;*.htm|All files (*.*)|*.*") into the name filters of a Qt
// file dialog, which reads the patterns from the display text's closing parentheses, separated by
// spaces: "HTML file (*.html *.htm)", "All files (*)".
QStringList nameFiltersFromBarFilter(const QString &filter);
