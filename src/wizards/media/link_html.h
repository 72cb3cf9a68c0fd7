#pragma once

#include "tags/insertion_value.h"
#include "wizards/element_reading.h"

#include <QLatin1String>
#include <QString>

// The fields of the link wizard frmLink, each holding the text of the control named in its comment.
struct LinkFields {
    QString scheme;     // lstUrl: empty or one of the list's items ("http://" ... "(locale)")
    QString path;       // txtPercorso: path or address after the scheme
    QString target;     // lstTarget: frame or window, free text; empty writes no TARGET
    QString statusText; // txtTesto: status-bar message; empty writes no ONMOUSEOVER/ONMOUSEOUT
};

// The scheme item that stands for a file on the local disk.
inline constexpr QLatin1String LocalScheme("(locale)");

// Builds the A tag for OK: always a Wrap with the opening A tag and the closing text "</A>".
// Every field is written exactly as typed, without escaping; empty fields are valid.
Insertion buildLinkHtml(const LinkFields &fields);

// The schemes of the list lstUrl, in its order; LocalScheme is the last.
const QStringList &linkSchemes();
// The attributes of the opening A tag in the order they are written, for rewriting an A of the
// page.
AttributeTexts linkAttributes(const LinkFields &fields);
