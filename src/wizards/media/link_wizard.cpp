#include "wizards/media/link_wizard.h"

#include "platform/dialog_kit.h"
#include "platform/file_choosers.h"
#include "wizards/drop_down_combo.h"
#include "wizards/media/link_html.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LinkWizard::LinkWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QStringLiteral("frmLink"), QStringLiteral("Link"), parent)
{
    auto *frame1 = named(new QGroupBox(QStringLiteral(" URL "), this), QStringLiteral("Frame1"));
    m_lstUrl = named(new DropDownCombo(frame1), QStringLiteral("lstUrl"));
    m_lstUrl->setEditable(false);
    m_lstUrl->setRefuseTyping(true);
    m_lstUrl->addItems({QStringLiteral("http://"), QStringLiteral("ftp://"), QStringLiteral("whois://"),
                        QStringLiteral("mailto:"), QStringLiteral("/"), LocalScheme});
    m_lstUrl->setCurrentIndex(-1);
    m_txtPercorso = named(new QLineEdit(frame1), QStringLiteral("txtPercorso"));
    auto *cmdScegli = named(new QPushButton(QStringLiteral("..."), frame1), QStringLiteral("cmdScegli"));
    auto *urlRow = new QHBoxLayout(frame1);
    urlRow->addWidget(m_lstUrl);
    urlRow->addWidget(m_txtPercorso, 1);
    urlRow->addWidget(cmdScegli);

    auto *label1 = named(new QLabel(QStringLiteral("Target"), this), QStringLiteral("Label1"));
    m_lstTarget = named(new DropDownCombo(this), QStringLiteral("lstTarget"));
    m_lstTarget->setEditable(true);
    m_lstTarget->setInsertPolicy(QComboBox::NoInsert);
    m_lstTarget->setCompleter(nullptr);  // a target typed by hand stays as typed
    m_lstTarget->addItems({QStringLiteral("_TOP"), QStringLiteral("_SELF"), QStringLiteral("_PARENT"),
                           QStringLiteral("_BLANK"), QStringLiteral("main")});
    m_lstTarget->setCurrentIndex(-1);
    m_lstTarget->clearEditText();
    auto *label2 = named(new QLabel(QStringLiteral("Testo visualizzato sulla barra di stato"), this), QStringLiteral("Label2"));
    m_txtTesto = named(new QLineEdit(this), QStringLiteral("txtTesto"));
    // Room for a frame name and a sentence of status text.
    m_lstTarget->setMinimumWidth(220);
    m_txtTesto->setMinimumWidth(340);

    auto *form = new QGridLayout;
    form->addWidget(label1, 0, 0);
    form->addWidget(m_lstTarget, 0, 1);
    form->addWidget(label2, 1, 0);
    form->addWidget(m_txtTesto, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addLayout(form);
    layout->addLayout(okCancelRow(QStringLiteral("Command1(0)"), QStringLiteral("Command1(1)")));

    connect(cmdScegli, &QPushButton::clicked, this, &LinkWizard::chooseFile);
    setHelp({{QStringLiteral("txtPercorso"), QStringLiteral("Inserisci il nome del file da linkare")},
             {QStringLiteral("cmdScegli"), QStringLiteral("Scegli il nome del file da linkare dall' hard disk")},
             {QStringLiteral("txtTesto"),
              QStringLiteral("Inserisci il messaggio da mostrare all'utente se muove il mouse sul link")},
             {QStringLiteral("lstUrl"), QStringLiteral("Scegli l'URL del link"), HelpEvent::ListOpened},
             {QStringLiteral("lstTarget"), QStringLiteral("Digita o scegli il nome del frame sul quale si linka"),
              HelpEvent::ListOpened}});
    fixSizeAndPlace();
}

void LinkWizard::chooseFile()
{
    const ChosenFile chosen = PickLinkFile(cmdImg());
    if (m_lstUrl->currentText() == LocalScheme)
        m_txtPercorso->setText(chosen.FullPath);
    else
        m_txtPercorso->setText(m_txtPercorso->text() + chosen.NameOnly);
}

void LinkWizard::onOk()
{
    acceptWith(BuildLinkHtml({m_lstUrl->currentText(), m_txtPercorso->text(), m_lstTarget->currentText(),
                              m_txtTesto->text()}));
}
