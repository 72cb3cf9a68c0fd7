/*
 * Runs a two-tab dialog that gathers a page title, search texts, colours and a background picture,
 * then turns them into a page skeleton. Colours and the picture name go into m_fields when they
 * are chosen and are mirrored in a small preview; the texts stay in their boxes until onOk()
 * copies them over. The preview is display only: what reaches the page is read from m_fields. The
 * four colour captions act as buttons through eventFilter(), which passes their index to
 * chooseLabelColour().
 */
#include "wizards/text/page_structure_wizard.h"

#include "system/choose_color.h"
#include "widgets/dialog_kit.h"
#include "system/file_choosers.h"
#include "system/picture_file.h"
#include "widgets/plain_text_box.h"
#include "widgets/text_box_text.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QSize previewSize(320, 200);

} // namespace

PageStructureWizard::PageStructureWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QStringLiteral("frmBody"), QStringLiteral("Struttura nuova pagina"), parent)
{

    // Names given here and below recur as the keys of the setHelp() table at the end, so a control
    // renamed in one place has to be renamed in the other.
    m_tabs = named(new QTabWidget(this), QStringLiteral("SSTab1"));

    auto *head = new QWidget; // the tab pages are part of SSTab1
    m_title = named(new QLineEdit(head), QStringLiteral("txtTitolo"));
    m_description = named(new PlainTextBox(head), QStringLiteral("txtDescrizione"));
    m_keywords = named(new PlainTextBox(head), QStringLiteral("txtKeywords"));
    auto *headLayout = new QVBoxLayout(head);
    const std::array<std::pair<QString, QWidget *>, 3> headFields{
        {{QStringLiteral("Titolo"), m_title},
         {QStringLiteral("Descrizione (per motori di ricerca)"), m_description},
         {QStringLiteral("Keywords  (per motori di ricerca)"), m_keywords}}};
    for (int i = 0; i < 3; ++i) {
        QLabel *caption = named(new QLabel(headFields[i].first, head), QStringLiteral("Label%1").arg(i + 1));
        caption->setBuddy(headFields[i].second);
        headLayout->addWidget(caption);
        headLayout->addWidget(headFields[i].second);
    }
    // The filter swallows Return and Enter in these two boxes, and Tab moves the focus on instead
    // of typing a tab, so none of these keys adds a character to the META texts.
    for (QPlainTextEdit *box : {m_description, m_keywords}) {
        box->installEventFilter(this);
        box->setTabChangesFocus(true);
    }

    auto *colours = new QWidget;
    auto *backgroundColourButton = named(new QPushButton(QStringLiteral(">> Colore di sfondo <<"), colours),
                            QStringLiteral("Command2(0)"));
    auto *backgroundImageButton = named(new QPushButton(QStringLiteral(">> Immagine di sfondo  <<"), colours),
                            QStringLiteral("Command2(1)"));
    auto *pageFrame = named(new QFrame(colours), QStringLiteral("imgPage"));
    pageFrame->setFrameStyle(QFrame::Box | QFrame::Plain);  // an edge also while the page is white
    m_pagePreview = pageFrame;
    m_pagePreview->setFixedSize(previewSize);
    m_pagePreview->setAutoFillBackground(true);
    setColourRole(m_pagePreview, QPalette::Window, 0xFFFFFF);
    // Made before the captions, so that it lies beneath them in the stacking order and a picture
    // does not cover the texts. It is in no layout, hence the geometry set by hand.
    m_backgroundPreview = named(new QLabel(m_pagePreview), QStringLiteral("imgSfondo"));
    // Taken after the frame style and the fixed size, which both decide this rectangle; it leaves
    // the border visible around the picture.
    m_backgroundPreview->setGeometry(pageFrame->contentsRect());
    m_backgroundPreview->setScaledContents(true);
    auto *labels = new QVBoxLayout(m_pagePreview);
    const QStringList captions{QStringLiteral("Colore testo"), QStringLiteral("Colore link"),
                               QStringLiteral("Colore link attivi"), QStringLiteral("Colore link visitati")};
    // Written as 0x00BBGGRR: 0xFF0000 is blue and 0x0000FF is red. These colours only dress the
    // preview; the ones in m_fields stay absent until chosen, so an untouched caption adds no
    // attribute to BODY.
    const std::array<quint32, 4> startColours{0x000000, 0xFF0000, 0x0000FF, 0xFF00FF};
    QFont serif(QStringLiteral("Times New Roman"));
    serif.setStyleHint(QFont::Serif);
    serif.setPointSizeF(15.75);
    for (int i = 0; i < 4; ++i) {
        QLabel *label = named(new QLabel(captions[i], m_pagePreview), QStringLiteral("txtColor(%1)").arg(i));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(serif);
        label->setCursor(Qt::PointingHandCursor);
        label->setFocusPolicy(Qt::StrongFocus);  // Space or Enter chooses its colour, as a click does
        label->setAttribute(Qt::WA_TranslucentBackground);
        setColourRole(label, QPalette::WindowText, startColours[i]);
        label->installEventFilter(this);
        labels->addWidget(label);
        // Index i ties together the caption, its starting colour, the swatch and the entry of the
        // array in chooseLabelColour(): 0 text, 1 links, 2 active links, 3 visited links. Reorder
        // one and the others must follow.
        m_colourSwatches[i] = label;
    }
    auto *coloursLayout = new QGridLayout(colours);
    coloursLayout->addWidget(backgroundColourButton, 0, 0);
    coloursLayout->addWidget(backgroundImageButton, 0, 1);
    coloursLayout->addWidget(m_pagePreview, 1, 0, 1, 2, Qt::AlignCenter);

    m_tabs->addTab(head, QStringLiteral("Head"));
    m_tabs->addTab(colours, QStringLiteral("Colori e sfondo"));
    m_tabs->setCurrentIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(okCancelRow(QStringLiteral("Command1(0)"), QStringLiteral("Command1(1)")));

    connect(backgroundColourButton, &QPushButton::clicked, this, &PageStructureWizard::chooseBackgroundColour);
    connect(backgroundImageButton, &QPushButton::clicked, this, &PageStructureWizard::chooseBackgroundPicture);

    setHelp({{QStringLiteral("txtTitolo"), QStringLiteral("Inserire quì il titolo della pagina")},
                    {QStringLiteral("txtDescrizione"),
                     QStringLiteral("Inserire la descrizione che verrà usata dai motori di ricerca")},
                    {QStringLiteral("txtKeywords"),
                     QStringLiteral("Digitare le parole chiave per i motori di ricerca separate da virgole")},
                    {QStringLiteral("Command2(0)"), QStringLiteral("Un click per scegliere il colore di sfondo")},
                    {QStringLiteral("Command2(1)"), QStringLiteral("Un click per scegliere l'immagine di sfondo")},
                    {QStringLiteral("txtColor(0)"), QStringLiteral("Un click per scegliere il colore del testo")},
                    {QStringLiteral("txtColor(1)"), QStringLiteral("Un click per scegliere il colore dei link")},
                    {QStringLiteral("txtColor(2)"),
                     QStringLiteral("Un click per scegliere il colore dei link attivi")},
                    {QStringLiteral("txtColor(3)"),
                     QStringLiteral("Un click per scegliere il colore dei link visitati")},
                    {QStringLiteral("imgSfondo"), QString()},
                    {QStringLiteral("SSTab1"), QString()}});
    m_title->setFocus();  // the title is typed first
    fixSizeAndPlace(Placement::CentredOnFrameSize);
}

// Returning true ends the event here; whatever is not dealt with goes on to
// QDialog::eventFilter(), so that the watched control still gets it.
bool PageStructureWizard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && (watched == m_description || watched == m_keywords)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true; // no line break, and OK is not pressed either
    }
    // The position found is the colour index; the two text boxes, also watched, have no slot and
    // leave here.
    const auto swatch = std::find(m_colourSwatches.begin(), m_colourSwatches.end(), watched);
    if (swatch == m_colourSwatches.end())
        return QDialog::eventFilter(watched, event);
    const int index = int(swatch - m_colourSwatches.begin());
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            break;
        chooseLabelColour(index);
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Other keys, Tab among them, must get through, or the focus could not leave the caption
        // by keyboard.
        if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)
            break;
        chooseLabelColour(index);
        return true; // Enter chooses the colour; it does not press OK
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The caption is framed while it has the focus.
        (*swatch)->setFrameStyle(event->type() == QEvent::FocusIn ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void PageStructureWizard::chooseLabelColour(int index)
{
    // Pointers, so that one routine can read and replace the member belonging to the index. Active
    // links come before visited ones, unlike in the BODY tag: the order here must match the
    // captions, not the attributes.
    std::optional<quint32> *stored[] = {&m_fields.TextColor, &m_fields.LinkColor,
                                        &m_fields.ActiveLinkColor, &m_fields.VisitedLinkColor};
    const auto colour = ChooseColor(cmdImg(), windowTitle(), *stored[index]);
    // A cancel keeps the colour chosen before, unlike chooseBackgroundColour(), which stores the
    // empty result.
    if (!colour)
        return;
    *stored[index] = colour;
    setColourRole(m_colourSwatches[index], QPalette::WindowText, *colour);
}

void PageStructureWizard::chooseBackgroundColour()
{
    // A cancel removes a background colour chosen before; the preview keeps showing it.
    m_fields.BackgroundColor = ChooseColor(cmdImg(), QStringLiteral("Colore di Sfondo"), m_fields.BackgroundColor);
    if (m_fields.BackgroundColor)
        setColourRole(m_pagePreview, QPalette::Window, *m_fields.BackgroundColor);
}

void PageStructureWizard::chooseBackgroundPicture()
{
    // A cancel removes a picture chosen before; the preview keeps showing it.
    const ChosenFile chosen = PickImageFile(cmdImg());
    m_backgroundImagePath = chosen.FullPath;
    // Stored before the file is tried as a picture, so the page gets the BACKGROUND name even when
    // the preview cannot show it.
    m_fields.BackgroundImageName = chosen.NameOnly;
    if (!m_backgroundImagePath.isEmpty()) {
        // A file that is no picture leaves the preview as it is.
        if (const std::optional<PicturePreview> picture = loadPicturePreview(m_backgroundImagePath))
            m_backgroundPreview->setPixmap(QPixmap::fromImage(picture->preview));
    }
}

// Colours and picture name are already in m_fields, so only the three texts are fetched. This must
// come before the build, which reads nothing but m_fields.
void PageStructureWizard::onOk()
{
    m_fields.title = m_title->text();
    m_fields.description = textAsTyped(*m_description);
    m_fields.keywords = textAsTyped(*m_keywords);
    acceptWith(buildPageStructureHtml(m_fields));
}
