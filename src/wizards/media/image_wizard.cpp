#include "wizards/media/image_wizard.h"

#include "platform/common_dialog.h"
#include "platform/dialog_kit.h"
#include "platform/file_choosers.h"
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
#include <QVBoxLayout>

ImageWizard::ImageWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QStringLiteral("frmImage"), QStringLiteral("Inserisci immagine"), parent)
{
    m_picture = BuildPictureFrame(QStringLiteral("Percorso"), QSize(150, 150), *this);

    auto *frame2 = named(new QGroupBox(QStringLiteral("Dimensioni ed allineamento"), this), QStringLiteral("Frame2"));
    m_txtWidth = named(new QLineEdit(frame2), QStringLiteral("txtWidth"));
    m_txtHeigth = named(new QLineEdit(frame2), QStringLiteral("txtHeigth"));
    m_lstAlign = freeTextCombo(QStringLiteral("lstAlign"),
                               {QStringLiteral("BOTTOM"), QStringLiteral("LEFT"), QStringLiteral("MIDDLE"),
                                QStringLiteral("RIGHT"), QStringLiteral("TOP")},
                               QString(), frame2);
    m_txtHSpace = named(new QLineEdit(frame2), QStringLiteral("txtHSpace"));
    m_txtVSpace = named(new QLineEdit(frame2), QStringLiteral("txtVSpace"));
    auto *sizes = new QGridLayout(frame2);
    addCaptioned(sizes, 0, 0, QStringLiteral("Width"), QStringLiteral("Label3"), m_txtWidth);
    addCaptioned(sizes, 0, 2, QStringLiteral("Height"), QStringLiteral("Label4"), m_txtHeigth);
    addCaptioned(sizes, 1, 0, QStringLiteral("Alignment"), QStringLiteral("Label5"), m_lstAlign, 3);
    addCaptioned(sizes, 2, 0, QStringLiteral("H Space"), QStringLiteral("Label6"), m_txtHSpace);
    addCaptioned(sizes, 2, 2, QStringLiteral("V Space"), QStringLiteral("Label7"), m_txtVSpace);

    auto *frame3 = named(new QGroupBox(QStringLiteral("Varie"), this), QStringLiteral("Frame3"));
    QStringList borders;
    for (int width = 0; width <= 6; ++width)
        borders << QString::number(width);
    m_lstBordo = freeTextCombo(QStringLiteral("lstBordo"), borders, QStringLiteral("0"), frame3);
    m_Text2 = named(new QLineEdit(frame3), QStringLiteral("Text2"));
    m_txtMappa = named(new QLineEdit(frame3), QStringLiteral("txtMappa"));
    m_txtLowSrc = named(new QLineEdit(frame3), QStringLiteral("txtLowSrc"));
    auto *misc = new QGridLayout(frame3);
    addCaptioned(misc, 0, 0, QStringLiteral("Border"), QStringLiteral("Label8"), m_lstBordo);
    addCaptioned(misc, 1, 0, QStringLiteral("Alt"), QStringLiteral("Label9"), m_Text2);
    addCaptioned(misc, 2, 0, QStringLiteral("Map (CSIM)"), QStringLiteral("Label10"), m_txtMappa);
    addCaptioned(misc, 3, 0, QStringLiteral("LowSrc"), QStringLiteral("Label11"), m_txtLowSrc);
    misc->setColumnStretch(1, 1);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_picture.frame, 0, 0);
    grid->addWidget(m_picture.imgBox, 0, 1, 2, 1, Qt::AlignCenter);
    grid->addWidget(frame2, 1, 0);
    grid->addWidget(frame3, 2, 0, 1, 2);
    grid->addLayout(okCancelRow(QStringLiteral("Command1"), QStringLiteral("Command2")), 3, 0, 1, 2);
    grid->setColumnMinimumWidth(0, 300);

    connect(m_picture.imgBox, &PreviewBox::doubleClicked, this, &ImageWizard::choosePicture);
    connect(m_lstAlign, &QComboBox::editTextChanged, this,
            [this] { this->workspace().showHelpText(QStringLiteral("Seleziona l'allineamento dell'immagine")); });
    QVector<HelpEntry> help = PictureFrameHelp(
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
    helpOnEmptyLists(*this, help, workspace.helpLine());
    setHelp(help);
    adjustSize();
    setFixedSize(size());
    PlaceNearFrameCorner(*this, workspace.frame());
}

void ImageWizard::choosePicture()
{
    PrepareImageDialog(cmdImg());
    if (!cmdImg().showOpen())
        return;
    const QString fullPath = cmdImg().settings().fileName;
    if (fullPath.isEmpty())
        return;
    const std::optional<PicturePreview> picture =
        ShowChosenPicture(m_picture, fullPath, cmdImg().settings().fileTitle, workspace(), this);
    if (!picture)
        return;
    // The true size in pixels, as the picture's header gives it.
    m_txtWidth->setText(QString::number(picture->pixelSize.width()));
    m_txtHeigth->setText(QString::number(picture->pixelSize.height()));
}

void ImageWizard::onOk()
{
    ImageFields fields;
    fields.lstURL = m_picture.lstURL->currentText();
    fields.txtNomeFile = m_picture.txtNomeFile->text();
    fields.txtWidth = m_txtWidth->text();
    fields.txtHeigth = m_txtHeigth->text();
    fields.lstAlign = m_lstAlign->currentText();
    fields.txtHSpace = m_txtHSpace->text();
    fields.txtVSpace = m_txtVSpace->text();
    fields.lstBordo = m_lstBordo->currentText();
    fields.Text2 = m_Text2->text();
    fields.txtMappa = m_txtMappa->text();
    fields.txtLowSrc = m_txtLowSrc->text();
    acceptWith(BuildImageHtml(fields));
}
