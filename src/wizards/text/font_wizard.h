#pragma once

#include "wizards/wizard_dialog.h"

#include <array>

class DropDownCombo;
class QCheckBox;
class QLineEdit;
class QListWidget;

// FrmFonte "Carattere": a colour, a size and a typeface make a FONT element, the style boxes add
// B, I and U around it; the whole wraps the selection. OK does nothing while no colour, size or
// typeface is chosen.
class FontWizard : public WizardDialog {
    Q_OBJECT
public:
    explicit FontWizard(Workspace &workspace, QWidget *parent = nullptr);

    // The swatch's background colour, 0x00BBGGRR; SwatchGrey while no colour is chosen.
    quint32 swatchColour() const { return m_swatch; }

private:
    void chooseColour();
    void setSwatch(quint32 colour);
    void onOk() override;

    QLineEdit *m_colourSwatch = nullptr;
    DropDownCombo *m_size = nullptr;
    std::array<QCheckBox *, 3> m_styleBoxes{};
    QListWidget *m_typefaces = nullptr;
    quint32 m_swatch = 0;
};
