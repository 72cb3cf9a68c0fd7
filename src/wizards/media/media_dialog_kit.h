#pragma once

#include "widgets/help_filter.h"
#include "wizards/media/picture_preview.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class FreeTextCombo;
class PreviewBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QWidget;
class Workspace;

// Puts a field in a frame's grid with its caption (a label named `captionName`) in the cell
// before it; the field spans `fieldColumns` columns.
void addCaptioned(QGridLayout *grid, int row, int column, const QString &text, const QString &captionName,
                  QWidget *field, int fieldColumns = 1);

// A free-text combo of the media wizards: typed text stays as typed (no completion, no new
// items), the list holds `items`, and the text starts as `text`.
FreeTextCombo *freeTextCombo(const QString &objectName, const QStringList &items, const QString &text,
                             QWidget *parent);

// The help of a list that is opened while empty: the free-text combos of `dialog` named in a
// ListOpened entry of `table` write its text when the user asks for their (empty) list.
void helpOnEmptyLists(QWidget &dialog, const QVector<HelpEntry> &table,
                      const std::function<void(const QString &)> &helpLine);

// The plain message of a picture that cannot be decoded (only OK, the application's title).
void showInvalidPictureMessage(Workspace &workspace, QWidget *parent);

// Places a dialog that is not centred over the main window, near its top-left corner or, for a
// window that stays open beside the pages, along its right edge; whole on the screen either way.
enum class FrameCorner { TopLeft, TopRight };
void placeNearFrameCorner(QWidget &dialog, const QWidget &frame, FrameCorner corner = FrameCorner::TopLeft);

// The picture frame of the image and video wizards: the group box Frame1 titled `title` holding
// the URL combo lstURL and the file-name box txtNomeFile under their captions (Label1, Label2),
// and beside it the preview box imgBox of `previewSize`. The wizard places the frame and the box
// in its own layout.
struct PictureFrame {
    QGroupBox *frame = nullptr;
    FreeTextCombo *prefix = nullptr; // lstURL
    QLineEdit *fileName = nullptr;   // txtNomeFile
    PreviewBox *preview = nullptr;   // imgBox
};
PictureFrame buildPictureFrame(const QString &title, QSize previewSize, QWidget &dialog);

// The help entries of the picture frame, in the order lstURL (when its list is opened),
// txtNomeFile, imgBox.
QVector<HelpEntry> pictureFrameHelp(const QString &url, const QString &fileName, const QString &preview);

// Shows the picture file the user chose in the frame: the preview takes the picture, the name box
// `fileTitle`. A file that cannot be read changes nothing silently; one that cannot be decoded
// changes nothing and says so. The picture is returned only when it is shown.
std::optional<PicturePreview> showChosenPicture(const PictureFrame &frame, const QString &fullPath,
                                                const QString &fileTitle, Workspace &workspace, QWidget *dialog);
