#include "wizards/media/ssi_wizard.h"

#include "system/common_dialog.h"
#include "widgets/dialog_kit.h"
#include "system/file_choosers.h"
#include "wizards/drop_down_combo.h"
#include "wizards/media/ssi_html.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kPathKindHelp = QStringLiteral("Selezionare il tipo di percorso specificato");
const QString kPathHelp = QStringLiteral("Digita il percorso sul server del file da includere");

// Items are added in table order, so the list's current index can serve directly as the position
// that BuildSsiDateHtml looks up.
DropDownCombo *formatList(QWidget *parent, const QString &name, const QVector<SsiFormat> &formats)
{
    auto *list = named(new DropDownCombo(parent), name);
    list->setEditable(false);
    list->setRefuseTyping(true);
    for (const SsiFormat &format : formats)
        list->addItem(format.caption);
    list->setCurrentIndex(0);
    return list;
}

} // namespace

SsiWizard::SsiWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QStringLiteral("frmSSI"), QStringLiteral("Comandi SSI"), parent)
{
    m_tabs = named(new QTabWidget(this), QStringLiteral("SSTab1"));
    // The order of these calls fixes the tab numbers. The build methods store their OK buttons
    // under the same numbers, so moving a tab means changing its index there too.
    m_tabs->addTab(buildDateTab(), QStringLiteral("Data/Ora"));
    m_tabs->addTab(buildPageInfoTab(), QStringLiteral("Informazioni pagina"));
    m_tabs->addTab(buildIncludeTab(), QStringLiteral("Includi sorgente HTML"));
    m_tabs->addTab(buildExecTab(), QStringLiteral("Esegui comando di sistema"));
    m_tabs->setCurrentIndex(0);
    m_tabs->tabBar()->setUsesScrollButtons(false); // the dialog is as wide as its four tabs
    // Called by hand because the signal is connected only on the next line. It has to follow the
    // build methods, which fill in the buttons it goes through.
    showTab(0);
    connect(m_tabs, &QTabWidget::currentChanged, this, &SsiWizard::showTab);
    (new QVBoxLayout(this))->addWidget(m_tabs);

    // Entries find their widgets by object name, so these strings must match the names given in
    // the build methods. The two optPercorso buttons have no entry; choosePath writes their help
    // itself.
    setHelp({{QStringLiteral("optInfo(0)"), QStringLiteral("Scegli le informazioni da inserire")},
             {QStringLiteral("optInfo(1)"), QStringLiteral("Scegli le informazioni da inserire")},
             {QStringLiteral("optInfo(2)"), QStringLiteral("Scegli le informazioni da inserire")},
             {QStringLiteral("cmbOra"), QStringLiteral("Scegli il formato dell'ora"), HelpEvent::ListOpened},
             {QStringLiteral("cmbData"), QStringLiteral("Scegli il formato della data"), HelpEvent::ListOpened},
             {QStringLiteral("txtFile"), QStringLiteral("Digita il nome del file da includere nel sorgente")},
             {QStringLiteral("Command2"), QStringLiteral("Scegli dall'hard disk il file da includere nel sorgente")},
             {QStringLiteral("txtComando"), QStringLiteral("Digita il comando di sistema da eseguire")},
             {QStringLiteral("txtPath"), kPathHelp, HelpEvent::Pressed},
             // The tab control, its tabs and its pages clear the line, like the dialog's surface.
             {QStringLiteral("SSTab1"), QString()}});
    fixSizeAndPlace();
}

QWidget *SsiWizard::buildDateTab()
{
    // Created without a parent: addTab puts the page into the tab widget, which then owns it.
    auto *page = new QWidget;
    auto *frame1 = named(new QGroupBox(QStringLiteral("Scegli informazione da inserire"), page), QStringLiteral("Frame1"));
    auto *options = new QVBoxLayout(frame1);
    const QString captions[3] = {QStringLiteral("Solamente l'ora"), QStringLiteral("Solamente la data di sistema"),
                                 QStringLiteral("Data e ora di sistema")};
    for (int i = 0; i < 3; ++i) {
        m_infoButtons[i] = named(new QRadioButton(captions[i], frame1), QStringLiteral("optInfo(%1)").arg(i));
        options->addWidget(m_infoButtons[i]);
        connect(m_infoButtons[i], &QRadioButton::clicked, this, [this, i] { chooseInfo(i); });
    }
    // Checking a button from code does not emit clicked, so chooseInfo does not run here. Both
    // format lists start enabled, which is already right for date and time together.
    m_infoButtons[2]->setChecked(true);

    auto *frame2 = named(new QGroupBox(QStringLiteral("Scegli formato di visualizzazione"), page), QStringLiteral("Frame2"));
    m_timeFormat = formatList(frame2, QStringLiteral("cmbOra"), TimeFormats());
    m_dateFormat = formatList(frame2, QStringLiteral("cmbData"), DateFormats());
    auto *formats = new QVBoxLayout(frame2);
    formats->addWidget(captioning(named(new QLabel(QStringLiteral("Formato dell'ora"), frame2), QStringLiteral("Label1(0)")),
                                  m_timeFormat));
    formats->addWidget(m_timeFormat);
    formats->addWidget(captioning(named(new QLabel(QStringLiteral("Formato della data"), frame2), QStringLiteral("Label1(1)")),
                                  m_dateFormat));
    formats->addWidget(m_dateFormat);
    formats->addStretch();

    auto *frames = new QHBoxLayout;
    frames->addWidget(frame1);
    frames->addWidget(frame2);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(frames);
    layout->addStretch();
    // The base's row: the bold default OK runs onOk().
    layout->addLayout(okCancelRow(QStringLiteral("cmdEcho"), QStringLiteral("Command1(2)")));
    m_okOfTab[0] = findChild<QPushButton *>(QStringLiteral("cmdEcho"));
    return page;
}

QWidget *SsiWizard::buildPageInfoTab()
{
    auto *page = new QWidget;
    auto *frame3 = named(new QGroupBox(QStringLiteral("Scegli l'informazione da inserire"), page), QStringLiteral("Frame3"));
    auto *buttons = new QVBoxLayout(frame3);
    const struct {
        const char *name;
        const char *caption;
        SsiPageInfo info;
    } infos[] = {{"cmdName", "Nome della pagina visualizzata", SsiPageInfo::Name},
                 {"cmdURI", "URL della pagina visualizzata", SsiPageInfo::Uri},
                 {"cmdModified", "Ultimo aggiornamento", SsiPageInfo::LastModified}};
    for (const auto &info : infos) {
        auto *button = named(new QPushButton(QString::fromLatin1(info.caption), frame3), QString::fromLatin1(info.name));
        button->setMinimumHeight(button->sizeHint().height() * 2);
        const SsiPageInfo which = info.info;
        connect(button, &QPushButton::clicked, this,
                [this, which] { acceptWith(Insertion::insert(buildSsiPageInfoHtml(which))); });
        buttons->addWidget(button);
    }
    auto *cancel = named(new QPushButton(QStringLiteral("Annulla"), page), QStringLiteral("Command1(0)"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancel);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(frame3);
    layout->addStretch();
    layout->addLayout(row);
    return page;
}

QWidget *SsiWizard::buildIncludeTab()
{
    auto *page = new QWidget;
    auto *frame4 = named(new QGroupBox(QStringLiteral("Informazioni relative al file"), page), QStringLiteral("Frame4"));
    m_fileName = spoken(named(new QLineEdit(frame4), QStringLiteral("txtFile")), QStringLiteral("File da includere"));
    auto *chooseFileButton = named(new QPushButton(QStringLiteral("<< Scegli"), frame4), QStringLiteral("Command2"));
    connect(chooseFileButton, &QPushButton::clicked, this, &SsiWizard::chooseFile);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(m_fileName, 1);
    fileRow->addWidget(chooseFileButton);

    const QString captions[2] = {QStringLiteral("Percorso relativo"), QStringLiteral("Percorso assoluto")};
    auto *kindRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        m_pathKindButtons[i] = named(new QRadioButton(captions[i], frame4), QStringLiteral("optPercorso(%1)").arg(i));
        kindRow->addWidget(m_pathKindButtons[i]);
        connect(m_pathKindButtons[i], &QRadioButton::clicked, this, [this, i] { choosePath(i); });
    }
    kindRow->addStretch();
    m_pathKindButtons[1]->setChecked(true);

    m_folder = named(new QLineEdit(frame4), QStringLiteral("txtPath"));
    auto *inner = new QVBoxLayout(frame4);
    inner->addLayout(fileRow);
    inner->addLayout(kindRow);
    inner->addWidget(captioning(named(new QLabel(QStringLiteral("Percorso del file sul server"), frame4), QStringLiteral("Label2")),
                                m_folder));
    inner->addWidget(m_folder);

    auto *ok = named(new QPushButton(QStringLiteral("OK"), page), QStringLiteral("cmdInclude"));
    connect(ok, &QPushButton::clicked, this, &SsiWizard::insertInclude);
    m_okOfTab[2] = ok;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(frame4);
    layout->addStretch();
    layout->addLayout(okCancelRow(ok, QStringLiteral("Command1(1)")));
    return page;
}

QWidget *SsiWizard::buildExecTab()
{
    auto *page = new QWidget;
    auto *frame5 = named(new QGroupBox(QStringLiteral("Inserisci il comando da eseguire"), page), QStringLiteral("Frame5"));
    m_command = named(new QLineEdit(frame5), QStringLiteral("txtComando"));
    (new QVBoxLayout(frame5))->addWidget(m_command);

    auto *ok = named(new QPushButton(QStringLiteral("OK"), page), QStringLiteral("cmdExec"));
    // As on the include tab, the button has a handler of its own and is stored under its tab's
    // number, here 3.
    connect(ok, &QPushButton::clicked, this, &SsiWizard::insertExec);
    m_okOfTab[3] = ok;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(frame5);
    layout->addStretch();
    layout->addLayout(okCancelRow(ok, QStringLiteral("Command1(3)")));
    return page;
}

// Enter presses the OK of the tab on show; the page-information tab has none.
void SsiWizard::showTab(int index)
{
    // Goes through all slots so that the OK of the tab just left loses the default. Index 1
    // matches no stored button, so none of them keeps it there.
    for (int i = 0; i < int(m_okOfTab.size()); ++i) {
        if (m_okOfTab[i])
            m_okOfTab[i]->setDefault(i == index);
    }
}

// Mode is the index of the optInfo button: 0 shows only the time and disables the date list, 1
// does the reverse, 2 enables both. A disabled list keeps its selection, which the builder does
// not use for that mode.
void SsiWizard::chooseInfo(int mode)
{
    m_timeFormat->setEnabled(mode != 1);
    m_dateFormat->setEnabled(mode != 0);
}

void SsiWizard::choosePath(int kind)
{
    workspace().showHelpText(kPathKindHelp);
    // Only the absolute path (kind 1) uses the server folder. Text already typed stays in the
    // disabled field and is there again when the user switches back.
    m_folder->setEnabled(kind == 1);
}

void SsiWizard::chooseFile()
{
    // The dialog object comes from cmdImg(), so it is set up for HTML files before each opening.
    PrepareOpenHtmlDialog(cmdImg());
    // Cancelling leaves the typed name alone. Only the file's title is taken over; the folder on
    // the server is entered separately in txtPath.
    if (cmdImg().showOpen())
        m_fileName->setText(cmdImg().settings().fileTitle);
}

void SsiWizard::onOk()
{
    SsiDateFields fields;
    fields.mode = m_infoButtons[0]->isChecked()   ? SsiDateMode::TimeOnly
                  : m_infoButtons[1]->isChecked() ? SsiDateMode::DateOnly
                                                  : SsiDateMode::DateAndTime;
    fields.timeFormat = m_timeFormat->currentIndex();
    fields.dateFormat = m_dateFormat->currentIndex();
    acceptWith(Insertion::insert(buildSsiDateHtml(fields)));
}

void SsiWizard::insertInclude()
{
    acceptWith(Insertion::insert(buildSsiIncludeHtml(m_pathKindButtons[0]->isChecked(), m_folder->text(), m_fileName->text())));
}

void SsiWizard::insertExec()
{
    acceptWith(Insertion::insert(buildSsiExecHtml(m_command->text())));
}
