#include "wizards/media/link_wizard.h"

#include "widgets/dialog_kit.h"
#include "system/file_choosers.h"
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
    m_scheme = spoken(named(new DropDownCombo(frame1), QStringLiteral("lstUrl")), QStringLiteral("URL"));
    m_scheme->setEditable(false);
    m_scheme->setRefuseTyping(true);
    m_scheme->addItems(linkSchemes());
    m_scheme->setCurrentIndex(-1);
    m_path = spoken(named(new QLineEdit(frame1), QStringLiteral("txtPercorso")), QStringLiteral("Percorso"));
    auto *chooseFileButton = spoken(named(new QPushButton(QStringLiteral("..."), frame1), QStringLiteral("cmdScegli")),
                           QStringLiteral("Scegli il file da linkare"));
    auto *urlRow = new QHBoxLayout(frame1);
    urlRow->addWidget(m_scheme);
    urlRow->addWidget(m_path, 1);
    urlRow->addWidget(chooseFileButton);

    auto *label1 = named(new QLabel(QStringLiteral("Target"), this), QStringLiteral("Label1"));
    m_target = named(new DropDownCombo(this), QStringLiteral("lstTarget"));
    m_target->setEditable(true);
    m_target->setInsertPolicy(QComboBox::NoInsert);
    m_target->setCompleter(nullptr);  // a target typed by hand stays as typed
    m_target->addItems({QStringLiteral("_TOP"), QStringLiteral("_SELF"), QStringLiteral("_PARENT"),
                           QStringLiteral("_BLANK"), QStringLiteral("main")});
    m_target->setCurrentIndex(-1);
    m_target->clearEditText();
    auto *label2 = named(new QLabel(QStringLiteral("Testo visualizzato sulla barra di stato"), this), QStringLiteral("Label2"));
    m_statusText = named(new QLineEdit(this), QStringLiteral("txtTesto"));
    // Room for a frame name and a sentence of status text.
    m_target->setMinimumWidth(220);
    m_statusText->setMinimumWidth(340);

    label1->setBuddy(m_target);
    label2->setBuddy(m_statusText);

    auto *form = new QGridLayout;
    form->addWidget(label1, 0, 0);
    form->addWidget(m_target, 0, 1);
    form->addWidget(label2, 1, 0);
    form->addWidget(m_statusText, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addLayout(form);
    layout->addLayout(okCancelRow(QStringLiteral("Command1(0)"), QStringLiteral("Command1(1)")));

    connect(chooseFileButton, &QPushButton::clicked, this, &LinkWizard::chooseFile);
    setHelp({{QStringLiteral("txtPercorso"), QStringLiteral("Inserisci il nome del file da linkare")},
             {QStringLiteral("cmdScegli"), QStringLiteral("Scegli il nome del file da linkare dall' hard disk")},
             {QStringLiteral("txtTesto"),
              QStringLiteral("Inserisci il messaggio da mostrare all'utente se muove il mouse sul link")},
             {QStringLiteral("lstUrl"), QStringLiteral("Scegli l'URL del link"), HelpEvent::ListOpened},
             {QStringLiteral("lstTarget"), QStringLiteral("Digita o scegli il nome del frame sul quale si linka"),
              HelpEvent::ListOpened}});
    fixSizeAndPlace();
}

// For a local file the full path replaces the field's text. For the other schemes, and for none,
// the bare file name is added to what is already typed: "pagine/" and "foto.html" give
// "pagine/foto.html". The scheme therefore has to be chosen before the file.
void LinkWizard::chooseFile()
{
    const ChosenFile chosen = PickLinkFile(cmdImg());
    if (m_scheme->currentText() == LocalScheme)
        m_path->setText(chosen.FullPath);
    else
        m_path->setText(m_path->text() + chosen.NameOnly);
}

QString LinkWizard::fillFrom(const EditedElement &link)
{
    const ElementReading<LinkFields> reading = readLink(link);
    if (!reading.fields)
        return reading.refusal;
    m_scheme->setCurrentIndex(m_scheme->findText(reading.fields->scheme));
    m_path->setText(reading.fields->path);
    m_target->setEditText(reading.fields->target);
    m_statusText->setText(reading.fields->statusText);
    m_edited = link;
    m_read = *reading.fields;
    return QString();
}

LinkFields LinkWizard::fields() const
{
    return {m_scheme->currentText(), m_path->text(), m_target->currentText(), m_statusText->text()};
}

void LinkWizard::onOk()
{
    if (m_edited)
        acceptWith(Insertion::insert(rewriteLink(*m_edited, m_read, fields())));
    else
        acceptWith(buildLinkHtml(fields()));
}
