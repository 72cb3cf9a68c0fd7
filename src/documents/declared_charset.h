#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The charset a page declares for itself: the first META tag (outside comments) that carries a
// `charset` attribute, or an `http-equiv="Content-Type"` whose content names "charset=...".
// The name comes back in lower case, empty when the page declares none.
QByteArray declaredCharset(QByteArrayView page);

// True for the names under which browsers read a page as the Windows 8-bit code page:
// "windows-1252", "iso-8859-1", "latin1", "us-ascii" and their aliases. A page declared as
// plain ASCII is read that way too, so typing an accented letter into it must write one byte.
bool isWindows8BitCharset(QByteArrayView name);
