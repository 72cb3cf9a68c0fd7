/*
 * Runs the entity conversion over an edit control slice by slice and words the resulting count.
 * One converter serves the whole pass, since its scanner state and its count must carry on from
 * each slice to the next.
 */
#include "tags/entity_commands.h"

#include "documents/active_page.h"
#include "editor/edit_control.h"
#include "system/count_text.h"
#include "workspace/workspace.h"

qsizetype convertEntities(EditControl &page, EntityDirection direction)
{
    EntityConversion conversion(direction, !page.isUtf8());
    QVector<EntityConversion::Change> changes;
    page.replaceInSlices([&](QByteArrayView slice, bool last, QVector<EditControl::SliceChange> *pageChanges) {
        // These bytes are read only so that the scanner knows whether what follows them is text or
        // markup; nothing in them is replaced or counted.
        if (pageChanges == nullptr)
            return conversion.read(slice, last, nullptr);
        // The vector is reused between slices and read only appends to it.
        changes.clear();
        const qsizetype read = conversion.read(slice, last, &changes);
        for (const EntityConversion::Change &change : std::as_const(changes))
            pageChanges->append({change.from, change.to, change.bytes});
        return read;
    });
    return conversion.conversions();
}

QString conversionCountText(qsizetype count)
{
    return forCount(count, QStringLiteral("%n conversione"), QStringLiteral("%n conversioni"));
}

void convertActivePageEntities(Workspace &workspace, EntityDirection direction)
{
    if (EditControl *page = activePage(workspace))
        emit workspace.noticeRequested(conversionCountText(convertEntities(*page, direction)));
}
