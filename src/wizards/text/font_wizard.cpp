/*
 * Shows a dialog for colour, size, typeface and styles and turns its state into an insertion on
 * OK. The controls hold the state except for the colour, which lives in two members beside the
 * swatch that displays it. The same dialog serves new and existing FONT elements: filling it from
 * the page stores the element and the fields read from it, and their presence makes OK rewrite
 * that element instead of wrapping the selection.
 */
#include "wizards/text/font_wizard.h"

#include "system/choose_color.h"
#include "widgets/dialog_kit.h"
#include "tags/colours.h"
#include "wizards/drop_down_combo.h"
#include "wizards/kept_colour.h"
#include "wizards/text/font_html.h"
#include "wizards/text/typeface_names.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FontWizard::FontWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QStringLiteral("FrmFonte"), QStringLiteral("Carattere"), parent)
{
    m_colourSwatch = spoken(named(new QLineEdit(this), QStringLiteral("txtColore")), QStringLiteral("Colore del testo"));
    m_colourSwatch->setReadOnly(true);
    m_colourSwatch->setFocusPolicy(Qt::NoFocus);
    // Needs m_colourSwatch to exist already, because setSwatch paints it as well as storing the
    // colour.
    setSwatch(SwatchGrey);
    auto *colourButton = named(new QPushButton(QStringLiteral("<< Colore testo >>"), this), QStringLiteral("cmdColore"));

    auto *label1 = named(new QLabel(QStringLiteral("Dimensione"), this), QStringLiteral("Label1"));
    label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_size = named(new DropDownCombo(this), QStringLiteral("cmbDimensione"));
    label1->setBuddy(m_size);
    m_size->setEditable(true);
    m_size->setInsertPolicy(QComboBox::NoInsert);
    m_size->setCompleter(nullptr);  // a typed size stays as typed
    for (int size = 1; size <= 7; ++size)
        m_size->addItem(QString::number(size));
    // Adding the first item to an empty combo box makes it current, so the choice is undone here.
    // Otherwise a size of 1 would count as chosen from the start and OK would act on an untouched
    // dialog.
    m_size->setCurrentIndex(-1);
    m_size->clearEditText();

    auto *frame1 = named(new QGroupBox(QStringLiteral("Stili"), this), QStringLiteral("Frame1"));
    makeBold(frame1);
    auto *styles = new QVBoxLayout(frame1);
    const QStringList captions{QStringLiteral("Bold"), QStringLiteral("Italic"), QStringLiteral("Underlined")};
    for (int i = 0; i < 3; ++i) {
        m_styleBoxes[i] = named(new QCheckBox(captions[i], frame1), QStringLiteral("chkStile(%1)").arg(i));
        notBold(m_styleBoxes[i]); // the frame's caption alone is bold
        styles->addWidget(m_styleBoxes[i]);
    }

    auto *frame2 = named(new QGroupBox(QStringLiteral(" Aspetto "), this), QStringLiteral("Frame2"));
    makeBold(frame2);
    m_typefaces = spoken(named(new QListWidget(frame2), QStringLiteral("lstAspetto")), QStringLiteral("Aspetto"));
    notBold(m_typefaces);
    m_typefaces->addItems(plainTypefaceNames(QFontDatabase::families()));
    (new QVBoxLayout(frame2))->addWidget(m_typefaces);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_colourSwatch, 0, 0, 1, 2);
    grid->addWidget(colourButton, 1, 0, 1, 2);
    grid->addWidget(label1, 2, 0);
    grid->addWidget(m_size, 2, 1);
    grid->addWidget(frame1, 3, 0);
    grid->addWidget(frame2, 3, 1);
    grid->addLayout(okCancelRow(QStringLiteral("cmdOK"), QStringLiteral("Command1")), 4, 0, 1, 2);

    connect(colourButton, &QPushButton::clicked, this, &FontWizard::chooseColour);
    setHelp({{QStringLiteral("Frame1"), QStringLiteral("Seleziona lo stile del testo evidenziato")},
             {QStringLiteral("lstAspetto"), QStringLiteral("Scegli l'aspetto del testo evidenziato")},
             {QStringLiteral("cmdColore"), QStringLiteral("Clicca per scegliere il colore del testo evidenziato")},
             {QStringLiteral("cmbDimensione"), QStringLiteral("Scegli o inserisci il corpo del testo evidenziato"),
              HelpEvent::ListOpened}},
            HelpFilter::Surface::KeepsText);
    fixSizeAndPlace();
}

// The one place that changes the colour, so that the stored number, the kept text and the swatch
// on screen agree.
void FontWizard::setSwatch(quint32 colour, const QString &asWritten)
{
    m_swatch = colour;
    m_swatchAsWritten = asWritten;
    showSwatch(m_colourSwatch, colour, asWritten);
}

void FontWizard::chooseColour()
{
    // An empty answer leaves the colour as it was. A chosen one is set without a second argument,
    // which drops any colour name kept from the page.
    if (const auto colour = ChooseColor(cmdImg(), QStringLiteral("Colore di Sfondo"), swatchStartColour(m_swatch)))
        setSwatch(*colour);
}

// The refusal is checked before any control or member is touched, so a refused element leaves the
// dialog as it was.
QString FontWizard::fillFrom(const EditedElement &font)
{
    const ElementReading<FontFields> reading = readFont(font);
    if (!reading.fields)
        return reading.refusal;
    const FontFields &f = *reading.fields;
    setSwatch(f.colour, f.colourAsWritten);
    m_size->setEditText(f.size);
    if (!f.typeface.isEmpty()) {
        QList<QListWidgetItem *> found = m_typefaces->findItems(f.typeface, Qt::MatchFixedString);
        QListWidgetItem *item = found.isEmpty() ? nullptr : found.first();
        // MatchFixedString ignores case, so the match may be spelt differently. With "arial" on
        // the page and "Arial" in the list, "arial" is inserted at the top and selected; taking
        // the listed spelling would make an untouched typeface look changed in rewriteFont.
        if (!item || item->text() != f.typeface) {
            m_typefaces->insertItem(0, f.typeface);
            item = m_typefaces->item(0);
        }
        m_typefaces->setCurrentItem(item);
        m_typefaces->scrollToItem(item);
    }
    m_edited = font;
    // Kept as the baseline for rewriteFont. Its styles are all false, since readFont leaves them
    // unset, so each box ticked later counts as new.
    m_read = f;
    return QString();
}

FontFields FontWizard::fields() const
{
    FontFields fields;
    fields.colour = m_swatch;
    fields.colourAsWritten = m_swatchAsWritten;
    fields.size = m_size->currentText();
    // A list can have a current item that is not selected, for instance after a deselection, so
    // both are required before the typeface counts.
    if (QListWidgetItem *item = m_typefaces->currentItem(); item && item->isSelected())
        fields.typeface = item->text();
    for (int i = 0; i < 3; ++i)
        fields.styles[i] = m_styleBoxes[i]->isChecked();
    return fields;
}

void FontWizard::onOk()
{
    const FontFields chosen = fields();
    if (!fontHasChoice(chosen))
        return;
    // The rewritten text already holds the whole element, so it goes in as a plain insertion; a
    // new FONT is a wrap around the selection.
    if (m_edited)
        acceptWith(Insertion::insert(rewriteFont(*m_edited, m_read, chosen)));
    else
        acceptWith(buildFontHtml(chosen));
}
