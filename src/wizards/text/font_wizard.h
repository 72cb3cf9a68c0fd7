#pragma once

#include "wizards/wizard_result.h"

#include <QDialog>

#include <array>
#include <functional>

class CommonDialog;
class DropDownCombo;
class QCheckBox;
class QLineEdit;
class QListWidget;

// FrmFonte "Carattere": a colour, a size and a typeface make a FONT element, the style boxes add
// B, I and U around it; the whole wraps the selection. OK does nothing while no colour, size or
// typeface is chosen. result() is Nothing until OK has acted.
class FontWizard : public QDialog {
    Q_OBJECT
public:
    FontWizard(CommonDialog &cmdImg, std::function<void(const QString &)> setHelpText,
               QWidget *parent = nullptr);

    WizardResult result() const { return m_result; }
    // The swatch's background colour, 0x00BBGGRR; SwatchGrey while no colour is chosen.
    quint32 swatchColour() const { return m_swatch; }

private:
    void chooseColour();
    void setSwatch(quint32 colour);
    void accept() override;

    CommonDialog &m_cmdImg;
    QLineEdit *m_txtColore;
    DropDownCombo *m_cmbDimensione;
    std::array<QCheckBox *, 3> m_chkStile{};
    QListWidget *m_lstAspetto;
    quint32 m_swatch = 0;
    WizardResult m_result;
};
