/*
 * Builds a form over the stored preferences, and separately paints preferences into open editors.
 * The constructor makes the widgets first and then fills them from the store; from then on
 * m_colours holds the colours as numbers and the swatches only display them. A button click or an
 * activation key goes through chooseColour to setSwatch, which changes the number and its display
 * together. Nothing reaches the store before storeAndClose, so leaving the dialog another way
 * drops the edits.
 */
#include "app/preferences_dialog.h"

#include "documents/page_colours.h"
#include "system/choose_color.h"
#include "widgets/dialog_kit.h"
#include "editor/edit_control.h"
#include "tags/colours.h"
#include "widgets/screen_fit.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

PreferencesDialog::PreferencesDialog(SettingsStore &store, CommonDialog &cmdImg, QWidget *parent)
    : QDialog(parent), m_store(store), m_cmdImg(cmdImg)
{
    setObjectName(QStringLiteral("frmPreferenze"));
    setWindowTitle(QStringLiteral("Preferenze"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    const QStringList boxCaptions{QStringLiteral("Pagina vuota in avvio"),
                                  QStringLiteral("Salvataggio automatico in preview")};
    auto *grid = new QGridLayout(this);
    for (int i = 0; i < 2; ++i) {
        m_chkPrefGen[i] = named(new QCheckBox(boxCaptions[i], this), QStringLiteral("chkPrefGen(%1)").arg(i));
        grid->addWidget(m_chkPrefGen[i], i, 0, 1, 2);
    }

    const QStringList colourCaptions{QStringLiteral("Colore testo >>"), QStringLiteral("Sfondo pagina >>"),
                                     QStringLiteral("Colore tags >>")};
    // Colours are numbered 1 to 3 in the object names and in the parameters of setSwatch and
    // chooseColour, while the arrays start at 0. For i = 2 the widgets are cmdCol(2) and
    // Colore(2), the array slot is 1 and the grid row is 3, below the check boxes in rows 0 and 1.
    for (int i = 1; i <= 3; ++i) {
        auto *button = named(new QPushButton(colourCaptions[i - 1], this), QStringLiteral("cmdCol(%1)").arg(i));
        // Read by its button's caption without the arrow: "Colore testo".
        QLineEdit *swatch = spoken(named(new QLineEdit(this), QStringLiteral("Colore(%1)").arg(i)),
                                   colourCaptions[i - 1].chopped(3));
        // A swatch shows a colour and takes no typing; Space or Enter on it opens the colour
        // chooser, as its button does.
        swatch->setReadOnly(true);
        swatch->installEventFilter(this);
        m_colore[i - 1] = swatch;
        grid->addWidget(button, 1 + i, 0);
        grid->addWidget(swatch, 1 + i, 1);
        // The lambda copies i, because the loop variable is gone by the time a button is clicked.
        connect(button, &QPushButton::clicked, this, [this, i] { chooseColour(i); });
    }

    auto *ok = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("Command5"));
    makeBold(ok);
    ok->setDefault(true);
    auto *cancel = named(new QPushButton(QStringLiteral("Annulla"), this), QStringLiteral("Command6"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 5, 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, &PreferencesDialog::storeAndClose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Must follow the loop above: setSwatch writes through the m_colore pointers set there.
    const Preferences stored = LoadPreferences(m_store);
    m_chkPrefGen[0]->setChecked(stored.PaginaAvvio);
    m_chkPrefGen[1]->setChecked(stored.AutoSave);
    setSwatch(1, stored.ColText);
    setSwatch(2, stored.ColSfondo);
    setSwatch(3, stored.ColTags);

    fixSizeWithinScreen(*this);
    centreOnScreen(*this);
}

void PreferencesDialog::setSwatch(int index, quint32 colour)
{
    m_colours[index - 1] = colour;
    setColourRole(m_colore[index - 1], QPalette::Base, colour);
    // The field holds no text, so a screen reader gets the colour from this description.
    m_colore[index - 1]->setAccessibleDescription(QLatin1Char('#') + ColorToHex(colour));
}

void PreferencesDialog::chooseColour(int index)
{
    // When the chooser returns no colour, the swatch and its number stay as they were.
    if (const auto colour = ChooseColor(m_cmdImg, QStringLiteral("Scegli Colore"), m_colours.at(index - 1)))
        setSwatch(index, *colour);
}

bool PreferencesDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto swatch = std::find(m_colore.begin(), m_colore.end(), watched);
        if (swatch != m_colore.end() && isActivationKey(*static_cast<QKeyEvent *>(event))) {
            // The distance from the first swatch gives the index less one: the second swatch is at
            // distance 1, so colour 2 is chosen.
            chooseColour(int(swatch - m_colore.begin()) + 1);
            return true;  // Enter chooses a colour; it does not press OK
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PreferencesDialog::storeAndClose()
{
    Preferences chosen;
    chosen.PaginaAvvio = m_chkPrefGen[0]->isChecked();
    chosen.AutoSave = m_chkPrefGen[1]->isChecked();
    chosen.ColText = m_colours[0];
    chosen.ColSfondo = m_colours[1];
    chosen.ColTags = m_colours[2];
    storePreferences(m_store, chosen);
    // Set before accept(), whose signals may run slots that read accepted().
    m_accepted = chosen;
    accept();
}

void ApplyPreferenceColours(const QList<EditControl *> &openEditors, const Preferences &preferences)
{
    for (EditControl *editor : openEditors) {
        // Painted as a range rather than through a select-all, so the view does not scroll to
        // the end of the page and back.
        const int caret = editor->selStart();
        editor->setRangeColour(0, editor->textLength(), preferences.ColText);
        applyPageColours(*editor, preferences);
        // Any selection collapses to its start: with characters 10 to 25 selected, the caret ends
        // at 10.
        editor->setSelection(caret, 0);
    }
}
