#pragma once

#include "tags/element_finder.h"
#include "wizards/element_reading.h"

// A FORM of the page as the form wizard shows it: the source box holds the form's source up to
// its own end tag, and that end tag is the closing tag OK owes, so elements inserted with the
// tabs land inside the form. Refused: a FORM without its end tag.
struct FormReading {
    QString sourceBox;
    QString closeTag;
};
ElementReading<FormReading> readForm(const EditedElement &form);
// What replaces the FORM for the text OK built: the form's own source when the two differ only
// in how their lines break (the source box gives CR LF for every break), else `okText`.
QString rewriteForm(const EditedElement &form, const QString &okText);
