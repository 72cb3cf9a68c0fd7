#pragma once

#include "tags/insertion_value.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The fields of the page structure wizard frmBody: the texts of the three boxes of the "Head" tab
// and the wizard state of the "Colori e sfondo" tab. A colour is 0x00BBGGRR;
// an absent colour (std::nullopt, the dialog's empty text) and an empty image name leave their
// attribute out. The picture's full path only feeds the preview and is not part of the page.
struct PageStructureFields {
    QString title;       // txtTitolo
    QString description; // txtDescrizione
    QString keywords;    // txtKeywords
    QString BackgroundImageName; // file name without folder
    std::optional<quint32> BackgroundColor;
    std::optional<quint32> TextColor;
    std::optional<quint32> LinkColor;
    std::optional<quint32> ActiveLinkColor;
    std::optional<quint32> VisitedLinkColor;
};

// Builds the page skeleton for OK: always an Insert. Lines end in CR LF, the last one ("</HTML>")
// has none. No field is required: an empty title still gives an empty TITLE element.
Insertion buildPageStructureHtml(const PageStructureFields &fields);
