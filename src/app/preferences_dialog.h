#pragma once

#include "workspace/preferences.h"

#include <QDialog>
#include <QList>

#include <array>
#include <optional>

class CommonDialog;
class EditControl;
class QCheckBox;
class QLineEdit;
class SettingsStore;

// frmPreferenze "Preferenze": shows the stored preferences; each colour button, and Space or Enter
// on the swatch beside it, picks a colour into that swatch, starting from the colour it holds. OK stores the five values ("1"/"0" and decimal colours) and
// accepted() then holds them; Annulla and the close box store nothing.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    PreferencesDialog(SettingsStore &store, CommonDialog &cmdImg, QWidget *parent = nullptr);

    std::optional<Preferences> accepted() const { return m_accepted; }
    // The colour a swatch shows, index 1 to 3, 0x00BBGGRR.
    quint32 swatchColour(int index) const { return m_colours.at(index - 1); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseColour(int index);
    void setSwatch(int index, quint32 colour);
    void storeAndClose();

    SettingsStore &m_store;
    CommonDialog &m_cmdImg;
    std::array<QCheckBox *, 2> m_chkPrefGen{};
    std::array<QLineEdit *, 3> m_colore{};
    std::array<quint32, 3> m_colours{};
    std::optional<Preferences> m_accepted;
};

// Paints the whole text of every open page in the text colour (tag colours go) and its
// background in the page colour; typing goes on in the text colour and each caret stays where
// it was, with nothing selected.
void ApplyPreferenceColours(const QList<EditControl *> &openEditors, const Preferences &preferences);
