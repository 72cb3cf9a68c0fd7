/*
 * Shows the frames dialog and turns its controls into markup. The constructor builds the tabs and
 * the layout buttons; after that a click on a layout only switches groups on and off, and the
 * fields are gathered from the controls at OK. For an element of the page, fillFrom must run
 * before the dialog is shown: it fills the controls and remembers the element with the fields
 * read. onOk takes the presence of that element as the sign to rewrite it instead of building a
 * new block. The border colour is held in members, since the swatch cannot give it back as a
 * number.
 */
#include "wizards/media/frames_wizard.h"

#include "system/choose_color.h"
#include "system/common_dialog.h"
#include "widgets/dialog_kit.h"
#include "system/file_choosers.h"
#include "tags/colours.h"
#include "wizards/kept_colour.h"
#include "wizards/media/frames_html.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A box that only shows a slider's share: it takes no keys and no focus, shows no caret and has
// the window's ground rather than a field's, so it does not look as if it could be typed in.
// Assistive technology reads it as read-only text and hears each new share as the text changes.
QLineEdit *shareBox(QWidget *parent, const QString &name, const QString &text)
{
    auto *box = named(new QLineEdit(text, parent), name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    QPalette ground = box->palette();
    ground.setColor(QPalette::Base, ground.color(QPalette::Window));
    box->setPalette(ground);
    box->setAlignment(Qt::AlignRight);
    // Room for five digits and a margin, more than the longest share, "100", needs.
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    return box;
}

// A split group: the slider over its two shares, each with its caption. Moving the slider shows
// v in the first box and 100 - v in the second.
QSlider *splitGroup(QGroupBox *group, const QString &sliderName, const QString &firstName,
                    const QString &firstCaption, const QString &secondName, const QString &secondCaption)
{
    auto *slider = named(new QSlider(Qt::Horizontal, group), sliderName);
    slider->setRange(0, 100);
    // A new slider already stands at 0, so this sends no valueChanged; the boxes get their opening
    // "0" and "100" as texts below.
    slider->setValue(0);
    slider->setPageStep(10);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(10);
    QLineEdit *first = shareBox(group, firstName, QStringLiteral("0"));
    QLineEdit *second = shareBox(group, secondName, QStringLiteral("100"));
    // The boxes are children of `group`, and `group` is also the context of the connection, so the
    // captured pointers are not used after the boxes are gone.
    QObject::connect(slider, &QSlider::valueChanged, group, [first, second](int v) {
        first->setText(QString::number(v));
        second->setText(QString::number(100 - v));
    });

    auto *shares = new QHBoxLayout;
    shares->addWidget(captioning(new QLabel(firstCaption, group), first));
    shares->addWidget(first);
    shares->addStretch();
    shares->addWidget(captioning(new QLabel(secondCaption, group), second));
    shares->addWidget(second);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(slider);
    layout->addLayout(shares);
    return slider;
}

} // namespace

// The tabs are built before the group states and the swatch are set, because the build methods
// create the widgets that those last steps use.
FramesWizard::FramesWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QStringLiteral("frmFinestre"), QStringLiteral("Frames"), parent)
{
    auto *tabs = named(new QTabWidget(this), QStringLiteral("SSTab1"));
    tabs->addTab(buildSizesTab(), QStringLiteral("Dimensioni"));
    tabs->addTab(buildSourcesTab(), QStringLiteral("Sorgenti"));
    tabs->addTab(buildOptionsTab(), QStringLiteral("Opzioni"));
    tabs->setCurrentIndex(0);

    auto *body = new QHBoxLayout;
    body->addWidget(buildLayoutChoice());
    body->addWidget(tabs, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(okCancelRow(QStringLiteral("Command2"), QStringLiteral("Command3")));

    // At opening the row split is off and all three frame groups are on: the third group goes
    // off only once a two-frame layout is chosen.
    m_verticalSplit->setEnabled(false);
    setSwatch(SwatchGrey);
    fixSizeAndPlace();
}

QWidget *FramesWizard::buildLayoutChoice()
{
    auto *choice = new QWidget(this);
    auto *grid = new QGridLayout(choice);
    grid->setContentsMargins(0, 0, 0, 0);
    const QString pictures[3] = {QStringLiteral(":/icons/layout-cols.png"), QStringLiteral(":/icons/layout-rows.png"),
                                 QStringLiteral(":/icons/layout-top-cols.png")};
    // The buttons have no caption but their picture: they are read aloud as what it shows.
    const QString shown[3] = {QStringLiteral("Due frame verticali"), QStringLiteral("Due frame orizzontali"),
                              QStringLiteral("Un frame in alto, due in basso")};
    for (int i = 0; i < 3; ++i) {
        // The three buttons share `choice` as their parent, which makes them exclude one another
        // without a button group.
        m_layoutButtons[i] = spoken(named(new QRadioButton(choice), QStringLiteral("optFrame%1").arg(i + 1)), shown[i]);
        auto *picture = named(new QLabel(choice), QStringLiteral("Image1(%1)").arg(i));
        picture->setPixmap(QPixmap(pictures[i]));
        grid->addWidget(m_layoutButtons[i], i, 0);
        grid->addWidget(picture, i, 1);
    }
    // The opening state is not that of a click: all three frame groups start enabled. A click,
    // even on the option already chosen, and the arrow keys (which click) set the groups.
    m_layoutButtons[0]->setChecked(true);
    // setChecked does not emit `clicked`, so code that checks a button must call chooseLayout
    // itself, as fillFrom does. The value i + 1 is the number of the layout in FrameLayout.
    for (int i = 0; i < 3; ++i)
        connect(m_layoutButtons[i], &QRadioButton::clicked, this, [this, i] { chooseLayout(i + 1); });
    grid->setRowStretch(3, 1);
    return choice;
}

QWidget *FramesWizard::buildSizesTab()
{
    // Created without a parent: addTab in the constructor gives the page to the tab widget, which
    // then owns it.
    auto *page = new QWidget;
    // The horizontal group divides the width, so its slider is the column split (left and right);
    // the vertical group below holds the row split (top and bottom).
    m_horizontalSplit = named(new QGroupBox(QStringLiteral("Divisione orizzontale"), page), QStringLiteral("frmOrizz"));
    m_leftShare = splitGroup(m_horizontalSplit, QStringLiteral("Slider1"), QStringLiteral("txtLeft"), QStringLiteral("Sinistra"),
                           QStringLiteral("txtRight"), QStringLiteral("Destra"));
    m_verticalSplit = named(new QGroupBox(QStringLiteral("Divisione verticale"), page), QStringLiteral("frmVert"));
    m_topShare = splitGroup(m_verticalSplit, QStringLiteral("Slider2"), QStringLiteral("txtSopra"), QStringLiteral("Alto"),
                           QStringLiteral("txtSotto"), QStringLiteral("Basso"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_horizontalSplit);
    layout->addWidget(m_verticalSplit);
    layout->addStretch();
    return page;
}

QWidget *FramesWizard::buildSourcesTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    // The member arrays count from 0, while captions, object names and browse() count the frames
    // from 1.
    for (int i = 0; i < 3; ++i) {
        const int number = i + 1;
        auto *group = named(new QGroupBox(QStringLiteral("Frame n.%1").arg(number), page),
                            QStringLiteral("Frame2(%1)").arg(number));
        m_frameNames[i] = named(new QLineEdit(group), QStringLiteral("txtNome(%1)").arg(number));
        m_frameFiles[i] = named(new QLineEdit(group), QStringLiteral("txtFile(%1)").arg(number));
        m_frameFiles[i]->setMinimumWidth(m_frameFiles[i]->fontMetrics().averageCharWidth() * 28);
        auto *browseButton = named(new QPushButton(QStringLiteral("File >>"), group), QStringLiteral("cmdBrowse(%1)").arg(number));
        auto *label = new QLabel(QStringLiteral("Nome"), group);
        // Three groups hold the same captions: each field is told by its group too.
        const QString ofGroup = QStringLiteral(" (%1)").arg(group->title());
        spoken(m_frameNames[i], label->text() + ofGroup);
        spoken(m_frameFiles[i], QStringLiteral("File") + ofGroup);
        spoken(browseButton, browseButton->text() + ofGroup);
        auto *grid = new QGridLayout(group);
        grid->addWidget(label, 0, 0);
        grid->addWidget(m_frameNames[i], 0, 1);
        grid->addWidget(browseButton, 1, 0);
        grid->addWidget(m_frameFiles[i], 1, 1);
        // `number` is captured by value because the click comes long after this pass of the loop
        // has ended.
        connect(browseButton, &QPushButton::clicked, this, [this, number] { browse(number); });
        m_frameGroups[i] = group;
        layout->addWidget(group);
    }
    layout->addStretch();
    return page;
}

QWidget *FramesWizard::buildOptionsTab()
{
    auto *page = new QWidget;
    const QString captions[3] = {QStringLiteral("Nascondi bordi"), QStringLiteral("Non dimensionabile"),
                                 QStringLiteral("Impedisci scorrimento")};
    auto *layout = new QVBoxLayout(page);
    // The order is fixed: fillFrom and fields() take box 0 as hidden borders, 1 as no resizing and
    // 2 as no scrolling. Moving a caption means changing both.
    for (int i = 0; i < 3; ++i) {
        m_frameOptions[i] = named(new QCheckBox(captions[i], page), QStringLiteral("Check%1").arg(i + 1));
        layout->addWidget(m_frameOptions[i]);
    }
    auto *borderColourButton = named(new QPushButton(QStringLiteral("Colore bordi >>"), page),
                                     QStringLiteral("Command1"));
    m_borderColourSwatch = spoken(named(new QLineEdit(page), QStringLiteral("txtColore")), QStringLiteral("Colore del bordo"));
    // Typing is shut out because typed text would not reach m_borderColour or
    // m_borderColourAsWritten, from which fields() reads the colour.
    m_borderColourSwatch->setReadOnly(true);
    m_borderColourSwatch->setFocusPolicy(Qt::NoFocus);
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(borderColourButton);
    colourRow->addWidget(m_borderColourSwatch, 1);
    layout->addSpacing(8);
    layout->addLayout(colourRow);
    layout->addStretch();
    connect(borderColourButton, &QPushButton::clicked, this, &FramesWizard::chooseBorderColour);
    return page;
}

// Layout 1 leaves the column split on, layout 2 the row split, and layout 3 both together with the
// third frame. A group that goes off keeps its values, so they are there again when its layout is
// chosen once more.
void FramesWizard::chooseLayout(int layout)
{
    m_horizontalSplit->setEnabled(layout != 2);
    m_verticalSplit->setEnabled(layout != 1);
    m_frameGroups[2]->setEnabled(layout == 3);
}

void FramesWizard::browse(int frame)
{
    // The same cmdImg() also serves the colour choice, so it is prepared anew before each opening.
    // When the dialog is not confirmed, the field keeps its text.
    PrepareOpenHtmlDialog(cmdImg());
    if (cmdImg().showOpen())
        m_frameFiles[frame - 1]->setText(cmdImg().settings().fileTitle);
}

// Colour, kept text and painted field change together here. Setting one of the members alone would
// make the swatch show something other than what OK writes.
void FramesWizard::setSwatch(quint32 colour, const QString &asWritten)
{
    m_borderColour = colour;
    m_borderColourAsWritten = asWritten;
    showSwatch(m_borderColourSwatch, colour, asWritten);
}

void FramesWizard::chooseBorderColour()
{
    // Without a choice the result is empty, and both the colour and a name kept from the page stay
    // as they were.
    if (const auto colour = ChooseColor(cmdImg(), QStringLiteral("Colore Bordi"), swatchStartColour(m_borderColour)))
        setSwatch(*colour);
}

QString FramesWizard::fillFrom(const EditedElement &frameset)
{
    const ElementReading<FramesFields> reading = readFrames(frameset);
    // Returns before a control or m_edited is touched, so after a refusal the dialog is still in
    // its opening state and OK builds a new block.
    if (!reading.fields)
        return reading.refusal;
    const FramesFields &f = *reading.fields;
    const int layout = static_cast<int>(f.layout);
    // FrameLayout runs from 1 to 3 and the buttons from 0 to 2, so TopAndColumns (3) is button 2.
    m_layoutButtons[layout - 1]->setChecked(true);
    chooseLayout(layout);
    // setValue also brings the share boxes up to date through valueChanged. The split that a
    // two-frame layout lacks is 0 in the fields read.
    m_leftShare->setValue(f.columnSplit);
    m_topShare->setValue(f.rowSplit);
    for (int i = 0; i < 3; ++i) {
        m_frameNames[i]->setText(f.frames[i].name);
        m_frameFiles[i]->setText(f.frames[i].source);
    }
    m_frameOptions[0]->setChecked(f.hideBorders);
    m_frameOptions[1]->setChecked(f.noResize);
    m_frameOptions[2]->setChecked(f.noScrolling);
    setSwatch(f.borderColour, f.borderColourAsWritten);
    // Set only once all controls are filled. m_read is the state before the user's changes, which
    // onOk compares with the state at OK.
    m_edited = frameset;
    m_read = f;
    return QString();
}

// Reads every control, also those in groups that are off; the builders leave out what the layout
// does not use. A third frame's name typed before a change to two frames is thus in the result but
// not in the markup.
FramesFields FramesWizard::fields() const
{
    FramesFields fields;
    // One button is checked from the start, so when neither of the other two is, it is the first,
    // Columns.
    fields.layout = m_layoutButtons[2]->isChecked()   ? FrameLayout::TopAndColumns
                    : m_layoutButtons[1]->isChecked() ? FrameLayout::Rows
                                                      : FrameLayout::Columns;
    fields.columnSplit = m_leftShare->value();
    fields.rowSplit = m_topShare->value();
    for (int i = 0; i < 3; ++i)
        fields.frames[i] = {m_frameNames[i]->text(), m_frameFiles[i]->text()};
    fields.hideBorders = m_frameOptions[0]->isChecked();
    fields.noResize = m_frameOptions[1]->isChecked();
    fields.noScrolling = m_frameOptions[2]->isChecked();
    fields.borderColour = m_borderColour;
    fields.borderColourAsWritten = m_borderColourAsWritten;
    return fields;
}

// Both ways hand over plain text as an insertion. Whether it replaces the element or goes into the
// page is decided by the caller, as in runReEditingWizard, which still holds the element's place.
void FramesWizard::onOk()
{
    // The element and m_read must come from the same fillFrom call: rewriteFrames finds the shape
    // again in the element and takes m_read as what its attributes said.
    if (m_edited)
        acceptWith(Insertion::insert(rewriteFrames(*m_edited, m_read, fields())));
    else
        acceptWith(Insertion::insert(buildFramesHtml(fields())));
}
