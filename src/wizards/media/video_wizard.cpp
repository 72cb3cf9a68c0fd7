/*
 * Dialog that builds a new video tag or edits one of the page. The constructor creates the
 * controls; fillFrom optionally loads an existing tag and keeps both the element and the fields
 * read from it. On OK, fields() takes the state of the controls, and the presence of a kept
 * element decides between rewriting that tag and building a new one.
 */
#include "wizards/media/video_wizard.h"

#include "system/common_dialog.h"
#include "widgets/dialog_kit.h"
#include "system/file_choosers.h"
#include "wizards/media/free_text_combo.h"
#include "wizards/media/media_dialog_kit.h"
#include "wizards/media/preview_box.h"
#include "wizards/media/video_html.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

// Builds the controls group by group, lays them out, then connects them and sets the help texts.
// The object names given to the controls are the keys of the help table further down, so a name
// has to be spelled alike in both places, "txtHeigth" included.
VideoWizard::VideoWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QStringLiteral("frmAvi"), QStringLiteral("Inserisci Video"), parent)
{
    // The frame, preview, prefix and name boxes of the alternative picture come as one
    // PictureFrame, whose members choosePicture, fillFrom and fields() use directly.
    m_picture = buildPictureFrame(QStringLiteral("Immagine alternativa (solo IE)"), QSize(110, 110), *this);

    auto *frame3 = named(new QGroupBox(QStringLiteral(" File AVI "), this), QStringLiteral("Frame3"));
    m_moviePrefix = spoken(freeTextCombo(QStringLiteral("Combo1"), {}, QString(), frame3), QStringLiteral("URL del file AVI"));
    m_movieName = spoken(named(new QLineEdit(frame3), QStringLiteral("txtNomeFilmato")), QStringLiteral("Nome del file AVI"));
    auto *chooseMovieButton = named(new QPushButton(QStringLiteral("<< Scegli"), frame3), QStringLiteral("Command3"));
    auto *movie = new QGridLayout(frame3);
    addCaptioned(movie, 0, 0, QStringLiteral("URL"), QStringLiteral("Label3"), m_moviePrefix, 2);
    addCaptioned(movie, 1, 0, QStringLiteral("Nome file"), QStringLiteral("Label4"), m_movieName);
    movie->addWidget(chooseMovieButton, 1, 2);
    movie->setColumnStretch(1, 1);

    auto *frame2 = named(new QGroupBox(QStringLiteral("Dimensioni ed allineamento"), this), QStringLiteral("Frame2"));
    m_width = named(new QLineEdit(frame2), QStringLiteral("txtWidth"));
    m_height = named(new QLineEdit(frame2), QStringLiteral("txtHeigth"));
    m_hspace = named(new QLineEdit(frame2), QStringLiteral("txtHSpace"));
    m_vspace = named(new QLineEdit(frame2), QStringLiteral("txtVSpace"));
    m_align = freeTextCombo(QStringLiteral("lstAlign"), {}, QString(), frame2);
    // The initial text counts as a value here: an untouched new dialog writes BORDER="0", and
    // likewise START="MOUSEOVER" from the start box. The loop box differs, since its INFINITE is
    // written only once m_loopTyped is set.
    m_border = freeTextCombo(QStringLiteral("lstBordo"), {}, QStringLiteral("0"), frame2);
    auto *sizes = new QGridLayout(frame2);
    addCaptioned(sizes, 0, 0, QStringLiteral("Width"), QStringLiteral("Label5"), m_width);
    addCaptioned(sizes, 0, 2, QStringLiteral("Height"), QStringLiteral("Label6"), m_height);
    addCaptioned(sizes, 1, 0, QStringLiteral("H Space"), QStringLiteral("Label7"), m_hspace);
    addCaptioned(sizes, 1, 2, QStringLiteral("V Space"), QStringLiteral("Label8"), m_vspace);
    addCaptioned(sizes, 2, 0, QStringLiteral("Alignment"), QStringLiteral("Label9"), m_align);
    addCaptioned(sizes, 2, 2, QStringLiteral("Border"), QStringLiteral("Label10"), m_border);

    auto *frame4 = named(new QGroupBox(QStringLiteral("Controlli anumazione (solo IE)"), this), QStringLiteral("Frame4"));
    m_showControls = named(new QCheckBox(QStringLiteral("Show Controls"), frame4), QStringLiteral("chkCon"));
    m_start = freeTextCombo(QStringLiteral("lstStart"), {}, QStringLiteral("MOUSEOVER"), frame4);
    m_loop = freeTextCombo(QStringLiteral("lstLoop"), {}, QStringLiteral("INFINITE"), frame4);
    m_loopDelay = freeTextCombo(QStringLiteral("Combo3"), {}, QString(), frame4);
    auto *playback = new QGridLayout(frame4);
    playback->addWidget(m_showControls, 0, 0, 1, 2);
    addCaptioned(playback, 1, 0, QStringLiteral("Start"), QStringLiteral("Label11"), m_start);
    addCaptioned(playback, 2, 0, QStringLiteral("Loop"), QStringLiteral("Label12"), m_loop);
    addCaptioned(playback, 3, 0, QStringLiteral("Loop Delay"), QStringLiteral("Label13"), m_loopDelay);
    playback->setColumnStretch(1, 1);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_picture.frame, 0, 0);
    grid->addWidget(m_picture.preview, 0, 1, Qt::AlignCenter);
    grid->addWidget(frame3, 1, 0, 1, 2);
    grid->addWidget(frame2, 2, 0, 1, 2);
    grid->addWidget(frame4, 3, 0, 1, 2);
    grid->addLayout(okCancelRow(QStringLiteral("cmdOKAvi"), QStringLiteral("Command2")), 4, 0, 1, 2);
    grid->setColumnMinimumWidth(0, 280);

    connect(m_picture.preview, &PreviewBox::doubleClicked, this, &VideoWizard::choosePicture);
    connect(chooseMovieButton, &QPushButton::clicked, this, &VideoWizard::chooseMovie);
    // textChanged also fires when code sets the text, which is why fillFrom blocks this box's
    // signals while loading. Inside the lambda, this-> is needed to reach the workspace()
    // accessor, because the plain name is the constructor's parameter, which is not captured.
    connect(m_height, &QLineEdit::textChanged, this,
            [this] { this->workspace().showHelpText(QStringLiteral("Imposta le dimensioni verticali del filmato")); });
    // Only what the user types counts, not the initial text.
    connect(m_loop->lineEdit(), &QLineEdit::textEdited, this, [this] { m_loopTyped = true; });
    // Starts with the entries of the picture frame's controls, to which those of this dialog's own
    // controls are added. The list has to be complete before the two calls below receive it.
    QVector<HelpEntry> help = pictureFrameHelp(
        QStringLiteral("Inserisci l'URL dell'immagine alternativa (solo Explorer)"),
        QStringLiteral("Inserisci il nome del file dell'immagine alternativa (solo Explorer)"),
        QStringLiteral("Clikka per scegliere un'immagine dall'hard disk"));
    // The combo boxes are entered with HelpEvent::ListOpened; the line edits, the button and the
    // check box leave the event at its default.
    help += {{QStringLiteral("Combo1"), QStringLiteral("Inserisci l'URL del file AVI"), HelpEvent::ListOpened},
             {QStringLiteral("txtNomeFilmato"), QStringLiteral("Inserisci il nome del file AVI")},
             {QStringLiteral("Command3"), QStringLiteral("Scegli il file AVI dall'Hard Disk")},
             {QStringLiteral("txtWidth"), QStringLiteral("Imposta le dimensioni orizzontali del filmato")},
             {QStringLiteral("txtHeigth"), QStringLiteral("Imposta le dimensioni verticali del filmato")},
             {QStringLiteral("txtHSpace"),
              QStringLiteral("Digita la distanza in pixels del filmato dal bordo sinistro del browser")},
             {QStringLiteral("txtVSpace"),
              QStringLiteral("Digita la distanza in pixels del filmato dal bordo in alto del browser")},
             {QStringLiteral("lstAlign"), QStringLiteral("Scegli o digita l'allineamento"), HelpEvent::ListOpened},
             {QStringLiteral("lstBordo"), QStringLiteral("Scegli o digita lo spessore del bordo del filmato"),
              HelpEvent::ListOpened},
             {QStringLiteral("chkCon"),
              QStringLiteral("Attivare questa opzione per visualizzare i controlli del filmato (solo Explorer)")},
             {QStringLiteral("lstStart"), QStringLiteral("Condizione di avvio del filmato"), HelpEvent::ListOpened},
             {QStringLiteral("lstLoop"), QStringLiteral("Scegli se riavviare il filmato infinitamente o meno"),
              HelpEvent::ListOpened},
             {QStringLiteral("Combo3"), QStringLiteral("Digita un intervallo di tempo tra un ciclo e l'altro"),
              HelpEvent::ListOpened}};
    helpOnEmptyLists(*this, help, workspace.helpLine());
    setHelp(help);
    // Comes last, when all groups and the button row are in the layout.
    fixSizeAndPlace();
}

// Lets the user pick the alternative picture. A cancelled dialog and an empty path are treated
// alike, and in both cases the URL prefix keeps its text.
void VideoWizard::choosePicture()
{
    // chooseMovie uses cmdImg() too, so each chooser prepares the dialog for its own kind of file
    // before opening it.
    PrepareImageDialog(cmdImg());
    const QString fullPath = cmdImg().showOpen() ? cmdImg().settings().fileName : QString();
    if (fullPath.isEmpty()) {  // a cancel empties the preview and the name
        m_picture.preview->clearPicture();
        m_picture.fileName->clear();
        return;
    }
    showChosenPicture(m_picture, fullPath, cmdImg().settings().fileTitle, workspace(), this);
}

// Picks the movie file. The full path goes to m_moviePath and the file title to the name box, so
// that DYNSRC is later made of the URL prefix and the title, not of the local path. A cancel
// empties both, even if a movie had been chosen or typed before.
void VideoWizard::chooseMovie()
{
    PrepareMovieDialog(cmdImg());
    const bool chosen = cmdImg().showOpen();
    // Set only here: typing another name into the box afterwards does not change the stored path.
    m_moviePath = chosen ? cmdImg().settings().fileName : QString();
    m_movieName->setText(chosen ? cmdImg().settings().fileTitle : QString());
}

// Loads a video of the page into the controls and answers an empty string on success. The reading
// is checked before any control or member is touched, so after a refusal the dialog still shows,
// and OK still acts on, what it held before.
QString VideoWizard::fillFrom(const EditedElement &video)
{
    const ElementReading<VideoFields> reading = readVideo(video);
    if (!reading.fields)
        return reading.refusal;
    const VideoFields &f = *reading.fields;
    // Filling is no typing of the user's: the height's help text stays unwritten.
    const QSignalBlocker quietHeight(m_height);
    m_picture.prefix->setCurrentText(f.picturePrefix);
    m_picture.fileName->setText(f.pictureName);
    m_moviePrefix->setCurrentText(f.moviePrefix);
    m_movieName->setText(f.movieName);
    m_width->setText(f.width);
    m_height->setText(f.height);
    m_hspace->setText(f.hspace);
    m_vspace->setText(f.vspace);
    m_align->setCurrentText(f.align);
    m_border->setCurrentText(f.border);
    m_start->setCurrentText(f.start);
    m_loop->setCurrentText(f.loop);
    // Setting the combo's text from code does not emit textEdited, so the flag is taken from the
    // reading. A tag with LOOP=3 counts as typed and keeps its LOOP on OK; a tag without one shows
    // INFINITE and gains no LOOP unless the user types.
    m_loopTyped = f.loopTyped;
    m_loopDelay->setCurrentText(f.movieDelay);
    m_showControls->setChecked(f.showControls);
    // From here on OK rewrites this element instead of building a new tag. m_read is the starting
    // point for the comparison and must belong to the same element, so the two are set together.
    m_edited = video;
    m_read = f;
    return QString();
}

// Takes the controls' current texts as they are, without trimming or checking. fillFrom sets the
// same fields, so a field added to VideoFields needs a line in both, or an edit would see it as
// changed back to its default.
VideoFields VideoWizard::fields() const
{
    VideoFields fields;
    fields.picturePrefix = m_picture.prefix->currentText();
    fields.pictureName = m_picture.fileName->text();
    fields.moviePrefix = m_moviePrefix->currentText();
    fields.movieName = m_movieName->text();
    fields.width = m_width->text();
    fields.height = m_height->text();
    fields.hspace = m_hspace->text();
    fields.vspace = m_vspace->text();
    fields.align = m_align->currentText();
    fields.border = m_border->currentText();
    fields.start = m_start->currentText();
    fields.loop = m_loop->currentText();
    // Carried along so that the lists before and after an edit treat LOOP alike; a lost flag would
    // make the rewrite remove an existing LOOP.
    fields.loopTyped = m_loopTyped;
    fields.movieDelay = m_loopDelay->currentText();
    fields.showControls = m_showControls->isChecked();
    return fields;
}

// Ends the dialog with the tag's text. If the tag was read with width 320 and the box now holds
// 400, only that attribute becomes WIDTH="400"; an unchanged one keeps its spelling, even if it
// was written without quotes. The rewritten text gets no line break added, whereas a new tag ends
// with CR LF.
void VideoWizard::onOk()
{
    if (m_edited)
        acceptWith(Insertion::insert(rewriteVideo(*m_edited, m_read, fields())));
    else
        acceptWith(buildVideoHtml(fields()));
}
