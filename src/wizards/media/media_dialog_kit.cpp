#include "wizards/media/media_dialog_kit.h"

#include "platform/app_identity.h"
#include "platform/platform_services.h"
#include "wizards/media/free_text_combo.h"
#include "workspace/workspace.h"

#include <QGuiApplication>
#include <QScreen>

FreeTextCombo *freeTextCombo(const QString &objectName, const QStringList &items, const QString &text,
                             QWidget *parent)
{
    auto *combo = new FreeTextCombo(parent);
    combo->setObjectName(objectName);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
    return combo;
}

void helpOnEmptyLists(QWidget &dialog, const QVector<HelpEntry> &table,
                      const std::function<void(const QString &)> &helpLine)
{
    for (const HelpEntry &entry : table) {
        if (entry.event != HelpEvent::ListOpened)
            continue;
        if (auto *combo = dialog.findChild<FreeTextCombo *>(entry.objectName))
            QObject::connect(combo, &FreeTextCombo::emptyListOpened, combo, [helpLine, entry] { helpLine(entry.textNow()); });
    }
}

void ShowInvalidPictureMessage(Workspace &workspace, QWidget *parent)
{
    workspace.services().messages.show(parent, QStringLiteral("Attenzione, formato immagine non valido"),
                                       kApplicationTitle, MessageButtons::Ok, MessageIcon::None);
}

void PlaceNearFrameCorner(QWidget &dialog, const QWidget &frame, FrameCorner corner)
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
