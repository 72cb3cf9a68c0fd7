#include "wizards/wizard_dialog.h"

#include "widgets/dialog_kit.h"
#include "widgets/screen_fit.h"

#include <QHBoxLayout>
#include <QPushButton>

WizardDialog::WizardDialog(Workspace &workspace, const QString &objectName, const QString &title, QWidget *parent)
    : QDialog(parent), m_workspace(workspace)
{
    setObjectName(objectName);
    setWindowTitle(title);
    // A title, the window menu and the close box: no context help, and no minimise or maximise
    // button, which a window manager would otherwise offer on a dialog of fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    m_workspace.showHelpText(QString());
}

QHBoxLayout *WizardDialog::okCancelRow(const QString &okName, const QString &cancelName)
{
    auto *ok = named(new QPushButton(QStringLiteral("OK"), this), okName);
    ok->setDefault(true);
    // The lambda calls onOk() at click time, so the derived wizard's override runs although the
    // button is wired here.
    connect(ok, &QPushButton::clicked, this, [this] { onOk(); });
    return okCancelRow(ok, cancelName);
}

QHBoxLayout *WizardDialog::okCancelRow(QPushButton *ok, const QString &cancelName)
{
    makeBold(ok);
    auto *cancel = named(new QPushButton(QStringLiteral("Annulla"), this), cancelName);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

void WizardDialog::setHelp(QVector<HelpEntry> table, HelpFilter::Surface surface)
{
    new HelpFilter(m_workspace.helpLine(), std::move(table), this, surface);
}

void WizardDialog::fixSizeAndPlace(Placement placement)
{
    fixSizeWithinScreen(*this);
    QWidget *owner = parentWidget();
    if (placement == Placement::CentredOnFrameSize && owner) {
        // Centred in a rectangle of the main window's size at the screen's top-left corner.
        const QSize frame = owner->window()->frameGeometry().size();
        move((frame.width() - width()) / 2, (frame.height() - height()) / 2);
    } else {
        centreOnScreen(*this);
    }
}

void WizardDialog::acceptWith(Insertion result)
{
    // The result is stored before accept(), because accept() ends exec() and RunWizard reads
    // result() next.
    m_result = std::move(result);
    accept();
}
