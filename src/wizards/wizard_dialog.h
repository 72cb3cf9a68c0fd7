#pragma once

#include "widgets/help_filter.h"
#include "tags/insertion.h"
#include "workspace/workspace.h"

#include <QDialog>

class CommonDialog;
class QHBoxLayout;
class QPushButton;

// The shell every wizard shares: its control name and title, a close box alone (no context-help,
// minimise or maximise button), the bold default OK beside "Annulla", the contextual help table,
// a fixed size and its place on the screen, and closing with what to do to the page. A wizard adds its fields, its layout and the
// call of its builder in onOk().
class WizardDialog : public QDialog {
    Q_OBJECT
public:
    // What OK decided; nothing until then, and after Annulla or the close box.
    Insertion result() const { return m_result; }

protected:
    enum class Placement { CentredOnScreen, CentredOnFrameSize };

    WizardDialog(Workspace &workspace, const QString &objectName, const QString &title, QWidget *parent);

    Workspace &workspace() const { return m_workspace; }
    CommonDialog &cmdImg() const { return m_workspace.cmdImg(); }

    // OK (bold, the default button) and "Annulla", right-aligned, with the wizard's control names.
    // OK runs onOk(); Annulla closes with nothing.
    QHBoxLayout *okCancelRow(const QString &okName, const QString &cancelName);
    // The same row around an OK of the wizard's own (one of several, say), made bold; whether it
    // is the default button and what it does are left to the wizard.
    QHBoxLayout *okCancelRow(QPushButton *ok, const QString &cancelName);
    void setHelp(QVector<HelpEntry> table, HelpFilter::Surface surface = HelpFilter::Surface::ClearsText);
    // Once the layout is complete: the dialog keeps the size it needs and takes its place.
    void fixSizeAndPlace(Placement placement = Placement::CentredOnScreen);

    // Closes the dialog with `result`, which the workspace applies to the active page.
    void acceptWith(Insertion result);
    // Applies `now` to the page active at this moment while the dialog stays open (a modeless
    // wizard, a button that inserts at once); nothing when no page is open.
    void handToWorkspace(const Insertion &now) const { applyToActivePage(m_workspace, now); }

    virtual void onOk() = 0;

private:
    Workspace &m_workspace;
    Insertion m_result;
};

// Opens a wizard modally over the workspace's frame and, once it has closed, applies its result
// to the page active then.
template <typename Wizard>
void runWizard(Workspace &workspace)
{
    Insertion result;
    {
        Wizard dialog(workspace, &workspace.frame());
        if (dialog.exec() != QDialog::Accepted)
            return;
        result = dialog.result();
    }
    applyToActivePage(workspace, result);
}

// Shows a wizard that stays open beside the pages (modeless) and hands its results to the
// workspace itself; a second call brings the one already open to the front. `arguments` go to
// the wizard's constructor between the workspace and the parent.
template <typename Wizard, typename... Arguments>
void showModelessWizard(Workspace &workspace, const Arguments &...arguments)
{
    if (auto *open = workspace.frame().findChild<Wizard *>(QString(), Qt::FindDirectChildrenOnly)) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto *dialog = new Wizard(workspace, arguments..., &workspace.frame());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(false);
    dialog->show();
}
