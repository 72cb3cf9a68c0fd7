#include "wizards/structure/help_keeping_frames.h"

#include <memory>

void setHelpKeepingFrames(QWidget &dialog, const std::function<void(const QString &)> &helpLine,
                          QVector<HelpEntry> table, const QStringList &framesKeepingText)
{
    // The help filter clears the line over every group frame; a frame given the text last written
    // through this dialog's filter shows that text again, which leaves the line as it was.
    auto shown = std::make_shared<QString>();
    for (const QString &frame : framesKeepingText)
        table.append({frame, QString(), HelpEvent::PointerOver, [shown] { return *shown; }});
    new HelpFilter(
        [helpLine, shown](const QString &text) {
            *shown = text;
            helpLine(text);
        },
        std::move(table), &dialog, HelpFilter::Surface::ClearsText);
}
