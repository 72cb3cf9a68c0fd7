#pragma once

#include "platform/help_filter.h"

#include <QString>
#include <QStringList>

#include <functional>

class FreeTextCombo;
class QWidget;
class Workspace;

// A free-text combo of the media wizards: typed text stays as typed (no completion, no new
// items), the list holds `items`, and the text starts as `text`.
FreeTextCombo *freeTextCombo(const QString &objectName, const QStringList &items, const QString &text,
                             QWidget *parent);

// The help of a list that is opened while empty: the free-text combos of `dialog` named in a
// ListOpened entry of `table` write its text when the user asks for their (empty) list.
void helpOnEmptyLists(QWidget &dialog, const QVector<HelpEntry> &table,
                      const std::function<void(const QString &)> &helpLine);

// The plain message of a picture that cannot be decoded (only OK, the application's title).
void ShowInvalidPictureMessage(Workspace &workspace, QWidget *parent);

// Places a dialog that is not centred over the main window, near its top-left corner or, for a
// window that stays open beside the pages, along its right edge; whole on the screen either way.
enum class FrameCorner { TopLeft, TopRight };
void PlaceNearFrameCorner(QWidget &dialog, const QWidget &frame, FrameCorner corner = FrameCorner::TopLeft);
