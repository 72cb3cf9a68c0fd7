/*
 * Shows the form for one IMG tag and turns its controls into text for the page. ImageFields
 * carries the values in both directions: fillFrom writes them into the controls and fields() reads
 * them back. Whether fillFrom has succeeded decides what OK does: with m_edited set, onOk rewrites
 * that tag by comparing m_read with the present fields, otherwise it builds a new tag. Choosing a
 * picture from disk only changes controls, so it works the same way in both cases.
 */
#include "wizards/media/image_wizard.h"

#include "system/common_dialog.h"
#include "widgets/dialog_kit.h"
#include "system/file_choosers.h"
#include "widgets/screen_fit.h"
#include "wizards/media/free_text_combo.h"
#include "wizards/media/image_html.h"
#include "wizards/media/media_dialog_kit.h"
#include "wizards/media/picture_preview.h"
#include "wizards/media/preview_box.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

ImageWizard::ImageWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QStringLiteral("frmImage"), QStringLiteral("Inserisci immagine"), parent)
{
    m_picture = buildPictureFrame(QStringLiteral("Percorso"), QSize(150, 150), *this);

    auto *frame2 = named(new QGroupBox(QStringLiteral("Dimensioni ed allineamento"), this), QStringLiteral("Frame2"));
    m_width = named(new QLineEdit(frame2), QStringLiteral("txtWidth"));
    m_height = named(new QLineEdit(frame2), QStringLiteral("txtHeigth"));
    // The five values are suggestions; the combo accepts other text, and an empty alignment leaves
    // ALIGN out of a new tag.
    m_align = freeTextCombo(QStringLiteral("lstAlign"),
                               {QStringLiteral("BOTTOM"), QStringLiteral("LEFT"), QStringLiteral("MIDDLE"),
                                QStringLiteral("RIGHT"), QStringLiteral("TOP")},
                               QString(), frame2);
    m_hspace = named(new QLineEdit(frame2), QStringLiteral("txtHSpace"));
    m_vspace = named(new QLineEdit(frame2), QStringLiteral("txtVSpace"));
    auto *sizes = new QGridLayout(frame2);
    addCaptioned(sizes, 0, 0, QStringLiteral("Width"), QStringLiteral("Label3"), m_width);
    addCaptioned(sizes, 0, 2, QStringLiteral("Height"), QStringLiteral("Label4"), m_height);
    addCaptioned(sizes, 1, 0, QStringLiteral("Alignment"), QStringLiteral("Label5"), m_align, 3);
    addCaptioned(sizes, 2, 0, QStringLiteral("H Space"), QStringLiteral("Label6"), m_hspace);
    addCaptioned(sizes, 2, 2, QStringLiteral("V Space"), QStringLiteral("Label7"), m_vspace);

    auto *frame3 = named(new QGroupBox(QStringLiteral("Varie"), this), QStringLiteral("Frame3"));
    QStringList borders;
    // Offers the widths 0 to 6, with 0 preset; a larger one can still be typed.
    for (int width = 0; width <= 6; ++width)
        borders << QString::number(width);
    m_border = freeTextCombo(QStringLiteral("lstBordo"), borders, QStringLiteral("0"), frame3);
    m_altText = named(new QLineEdit(frame3), QStringLiteral("Text2"));
    m_mapName = named(new QLineEdit(frame3), QStringLiteral("txtMappa"));
    m_lowSource = named(new QLineEdit(frame3), QStringLiteral("txtLowSrc"));
    auto *misc = new QGridLayout(frame3);
    addCaptioned(misc, 0, 0, QStringLiteral("Border"), QStringLiteral("Label8"), m_border);
    addCaptioned(misc, 1, 0, QStringLiteral("Alt"), QStringLiteral("Label9"), m_altText);
    addCaptioned(misc, 2, 0, QStringLiteral("Map (CSIM)"), QStringLiteral("Label10"), m_mapName);
    addCaptioned(misc, 3, 0, QStringLiteral("LowSrc"), QStringLiteral("Label11"), m_lowSource);
    misc->setColumnStretch(1, 1);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_picture.frame, 0, 0);
    grid->addWidget(m_picture.preview, 0, 1, 2, 1, Qt::AlignCenter);
    grid->addWidget(frame2, 1, 0);
    grid->addWidget(frame3, 2, 0, 1, 2);
    grid->addLayout(okCancelRow(QStringLiteral("Command1"), QStringLiteral("Command2")), 3, 0, 1, 2);
    grid->setColumnMinimumWidth(0, 300);

    connect(m_picture.preview, &PreviewBox::doubleClicked, this, &ImageWizard::choosePicture);
    // editTextChanged comes for typed text and for a picked entry, but also when code sets the
    // text, which is why fillFrom blocks it. Inside the lambda this-> is needed because the
    // constructor's parameter hides the member function workspace().
    connect(m_align, &QComboBox::editTextChanged, this,
            [this] { this->workspace().showHelpText(QStringLiteral("Seleziona l'allineamento dell'immagine")); });
    QVector<HelpEntry> help = pictureFrameHelp(
        QStringLiteral("Scegli o digita l'URL dell'immagine"),
        QStringLiteral("Inserisci il nome del file o sceglilo cliccando sull'anteprima a destra"),
        QStringLiteral("Fare un doppio click per scegliere un'immagine dal vostro hard disk"));
    help += {{QStringLiteral("txtWidth"), QStringLiteral("Lunghezza in pixels dell'immagine")},
             {QStringLiteral("txtHeigth"), QStringLiteral("Altezza in pixels dell'immagine")},
             {QStringLiteral("txtHSpace"), QStringLiteral("Inserisci la distanza in pixel dal bordo sinistro del browser")},
             {QStringLiteral("txtVSpace"), QStringLiteral("Inserisci la distanza in pixel dal bordo in alto del browser")},
             {QStringLiteral("lstBordo"), QStringLiteral("Scegli o digita lo spessore del bordo"), HelpEvent::ListOpened},
             {QStringLiteral("Text2"), QStringLiteral("Inserisci la stringa alternativa all'immagine")},
             {QStringLiteral("txtMappa"), QStringLiteral("Inserire il nome della mappa")},
             {QStringLiteral("txtLowSrc"), QStringLiteral("Inserire l'immagine da caricare come anteprima")}};
    // Both calls below take the whole list, so a new help entry has to be added above this point.
    helpOnEmptyLists(*this, help, workspace.helpLine());
    setHelp(help);
    fixSizeWithinScreen(*this);
    placeNearFrameCorner(*this, workspace.frame());
}

// Lets the user pick a picture file and copies its details into the form. Cancelling, an empty
// file name or a picture that cannot be loaded ends the method early, with width and height as
// they were.
void ImageWizard::choosePicture()
{
    // The dialog is prepared before each opening, so the settings read afterwards belong to this
    // choice.
    PrepareImageDialog(cmdImg());
    if (!cmdImg().showOpen())
        return;
    const QString fullPath = cmdImg().settings().fileName;
    if (fullPath.isEmpty())
        return;
    // showChosenPicture is given the form's picture controls as well as the path and title; its
    // result is used here only for the size.
    const std::optional<PicturePreview> picture =
        showChosenPicture(m_picture, fullPath, cmdImg().settings().fileTitle, workspace(), this);
    if (!picture)
        return;
    // The true size in pixels, as the picture's header gives it.
    m_width->setText(QString::number(picture->pixelSize.width()));
    // These are the file's own dimensions, not those of the reduced preview: a picture of 640 by
    // 480 gives 640 and 480, replacing what the user had typed.
    m_height->setText(QString::number(picture->pixelSize.height()));
}

// Reads the whole tag before touching a control, so a refused IMG leaves the form, m_edited and
// m_read unchanged. An empty answer means the form now shows the tag.
QString ImageWizard::fillFrom(const EditedElement &image)
{
    const ElementReading<ImageFields> reading = readImage(image);
    if (!reading.fields)
        return reading.refusal;
    const ImageFields &f = *reading.fields;
    // Filling is no choice of the user's: the alignment's help text stays unwritten.
    const QSignalBlocker quietAlign(m_align);
    m_picture.prefix->setCurrentText(f.picturePrefix);
    m_picture.fileName->setText(f.pictureName);
    m_width->setText(f.width);
    m_height->setText(f.height);
    m_align->setCurrentText(f.align);
    m_hspace->setText(f.hspace);
    m_vspace->setText(f.vspace);
    m_border->setCurrentText(f.border);
    m_altText->setText(f.altText);
    m_mapName->setText(f.mapName);
    m_lowSource->setText(f.lowSource);
    // m_edited and m_read are set together, and only after a successful reading. onOk compares
    // against m_read, so it must describe this same tag; setting one without the other would make
    // untouched attributes look changed.
    m_edited = image;
    m_read = f;
    return QString();
}

// The counterpart of fillFrom, and the two must cover the same fields. A field filled there but
// forgotten here would come back with its default, differ from m_read and be taken for a change by
// the user.
ImageFields ImageWizard::fields() const
{
    ImageFields fields;
    fields.picturePrefix = m_picture.prefix->currentText();
    fields.pictureName = m_picture.fileName->text();
    fields.width = m_width->text();
    fields.height = m_height->text();
    fields.align = m_align->currentText();
    fields.hspace = m_hspace->text();
    fields.vspace = m_vspace->text();
    fields.border = m_border->currentText();
    fields.altText = m_altText->text();
    fields.mapName = m_mapName->text();
    fields.lowSource = m_lowSource->text();
    return fields;
}

void ImageWizard::onOk()
{
    // If only the width went from 100 to 120, the two field sets differ in WIDTH alone, and that
    // is the one attribute to write anew. The result still goes out as an insertion, just like a
    // new tag.
    if (m_edited)
        acceptWith(Insertion::insert(rewriteImage(*m_edited, m_read, fields())));
    else
        acceptWith(buildImageHtml(fields()));
}
