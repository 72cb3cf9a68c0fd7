#pragma once

#include "platform/help_filter.h"

#include <QStringList>

#include <functional>

class QWidget;

// Installs a dialog's contextual help as WizardDialog::setHelp does (the dialog's surface and its
// group frames clear the help line), except that the pointer over one of the frames named in
// `framesKeepingText` leaves the line showing the text it shows.
void setHelpKeepingFrames(QWidget &dialog, const std::function<void(const QString &)> &helpLine,
                          QVector<HelpEntry> table, const QStringList &framesKeepingText);
