/*
 * Binds references to objects the caller owns, which must outlive the Workspace; only the
 * help-line callback is held by value.
 */
#include "workspace/workspace.h"

Workspace::Workspace(QWidget &frame, PlatformServices &services, CommonDialog &cmdImg, DocumentWindows &documents,
                     AppState &state, std::function<void(const QString &)> showHelpText)
    : m_frame(frame), m_services(services), m_cmdImg(cmdImg), m_documents(documents), m_state(state),
      m_showHelpText(std::move(showHelpText))
{
}
