#pragma once

#include "tags/element_finder.h"
#include "wizards/element_reading.h"
#include "wizards/media/link_html.h"

// An A of the page as the link wizard shows it: HREF split into one of the wizard's schemes and
// the path after it (no scheme when none begins it; an empty address for an A without HREF, an
// anchor), TARGET, and the status-bar message of an ONMOUSEOVER the wizard writes. Any other
// ONMOUSEOVER or ONMOUSEOUT is a script of the page: the message box starts empty and the script
// stays unless a message is typed. Only the start tag is rewritten, so an A without its end tag
// reads as well.
ElementReading<LinkFields> readLink(const EditedElement &link);
// The A with only the attributes whose fields changed written anew; its content and end tag stay.
QString rewriteLink(const EditedElement &link, const LinkFields &before, const LinkFields &after);
