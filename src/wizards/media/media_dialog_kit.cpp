#include "wizards/media/media_dialog_kit.h"

#include "system/app_identity.h"
#include "widgets/dialog_kit.h"
#include "system/platform_services.h"
#include "wizards/media/free_text_combo.h"
#include "wizards/media/picture_preview.h"
#include "wizards/media/preview_box.h"
#include "workspace/workspace.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

// The grid must already be installed on a widget, because the caption takes the grid's parent
// widget as its own parent.
void addCaptioned(QGridLayout *grid, int row, int column, const QString &text, const QString &captionName,
                  QWidget *field, int fieldColumns)
{
    auto *caption = named(new QLabel(text, grid->parentWidget()), captionName);
    caption->setBuddy(field);
    grid->addWidget(caption, row, column);
    grid->addWidget(field, row, column + 1, 1, fieldColumns);
}

FreeTextCombo *freeTextCombo(const QString &objectName, const QStringList &items, const QString &text,
                             QWidget *parent)
{
    auto *combo = new FreeTextCombo(parent);
    combo->setObjectName(objectName);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->addItems(items);
    // Adding items to an empty combo selects the first one, so the selection is cleared here. The
    // text goes in last because a change of index rewrites the edit field.
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
    return combo;
}

void helpOnEmptyLists(QWidget &dialog, const QVector<HelpEntry> &table,
                      const std::function<void(const QString &)> &helpLine)
{
    // The combos are looked up once, during this call, so they must already exist under the dialog
    // with their final object names.
    for (const HelpEntry &entry : table) {
        if (entry.event != HelpEvent::ListOpened)
            continue;
        // The lambda keeps its own copies of the entry and the callback, so the table need not
        // outlive this call; textNow() is asked at each opening.
        if (auto *combo = dialog.findChild<FreeTextCombo *>(entry.objectName))
            QObject::connect(combo, &FreeTextCombo::emptyListOpened, combo, [helpLine, entry] { helpLine(entry.textNow()); });
    }
}

void showInvalidPictureMessage(Workspace &workspace, QWidget *parent)
{
    workspace.services().messages.show(parent, QStringLiteral("Attenzione, formato immagine non valido"),
                                       kApplicationTitle, MessageButtons::Ok, MessageIcon::None);
}

void placeNearFrameCorner(QWidget &dialog, const QWidget &frame, FrameCorner corner)
{
    const QRect area = (frame.screen() ? frame.screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const QRect owner = frame.window()->geometry();
    QPoint place = corner == FrameCorner::TopLeft ? owner.topLeft() + QPoint(40, 80)
                                                  : QPoint(owner.right() - dialog.width() - 20, owner.top() + 80);
    // Kept whole on the screen.
    place.setX(qBound(area.left(), place.x(), qMax(area.left(), area.right() - dialog.width())));
    place.setY(qBound(area.top(), place.y(), qMax(area.top(), area.bottom() - dialog.height())));
    dialog.move(place);
}

PictureFrame buildPictureFrame(const QString &title, QSize previewSize, QWidget &dialog)
{
    PictureFrame parts;
    parts.frame = named(new QGroupBox(title, &dialog), QStringLiteral("Frame1"));
    parts.prefix = freeTextCombo(QStringLiteral("lstURL"), {}, QString(), parts.frame);
    parts.fileName = named(new QLineEdit(parts.frame), QStringLiteral("txtNomeFile"));
    auto *path = new QGridLayout(parts.frame);
    addCaptioned(path, 0, 0, QStringLiteral("URL:"), QStringLiteral("Label1"), parts.prefix);
    addCaptioned(path, 1, 0, QStringLiteral("Nome file"), QStringLiteral("Label2"), parts.fileName);
    path->setColumnStretch(1, 1);
    parts.preview = new PreviewBox(QStringLiteral("imgBox"), previewSize, &dialog);
    return parts;
}

QVector<HelpEntry> pictureFrameHelp(const QString &url, const QString &fileName, const QString &preview)
{
    return {{QStringLiteral("lstURL"), url, HelpEvent::ListOpened},
            {QStringLiteral("txtNomeFile"), fileName},
            {QStringLiteral("imgBox"), preview}};
}

std::optional<PicturePreview> showChosenPicture(const PictureFrame &frame, const QString &fullPath,
                                                const QString &fileTitle, Workspace &workspace, QWidget *dialog)
{
    if (!QFileInfo(fullPath).isReadable())
        return std::nullopt;  // a file that cannot be opened at all ends the sequence silently
    std::optional<PicturePreview> picture = loadPicturePreview(fullPath);
    if (!picture) {
        showInvalidPictureMessage(workspace, dialog);
        return std::nullopt;
    }
    frame.preview->showPicture(*picture);
    frame.fileName->setText(fileTitle);
    return picture;
}
