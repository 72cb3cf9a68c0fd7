#pragma once

#include "wizards/text/font_reading.h"
#include "wizards/wizard_dialog.h"

#include <array>

class DropDownCombo;
class QCheckBox;
class QLineEdit;
class QListWidget;

// FrmFonte "Carattere": a colour, a size and a typeface make a FONT element, the style boxes add
// B, I and U around it; the whole wraps the selection. OK does nothing while no colour, size or
// typeface is chosen. Filled from a FONT of the page, OK gives that FONT with only the changed
// attributes rewritten, inside the style tags newly ticked; a FACE the system lacks is listed
// first, so that it can stay chosen.
class FontWizard : public WizardDialog {
    Q_OBJECT
public:
    explicit FontWizard(Workspace &workspace, QWidget *parent = nullptr);

    static QStringList editedTags() { return {QStringLiteral("font")}; }
    // Shows `font`; when it cannot, changes nothing and answers why.
    QString fillFrom(const EditedElement &font);

    // The swatch's background colour, 0x00BBGGRR; SwatchGrey while no colour is chosen.
    quint32 swatchColour() const { return m_swatch; }

private:
    void chooseColour();
    // A colour of the page kept as written (a name) stays until a colour is chosen.
    void setSwatch(quint32 colour, const QString &asWritten = QString());
    FontFields fields() const;
    void onOk() override;

    QLineEdit *m_colourSwatch = nullptr;
    DropDownCombo *m_size = nullptr;
    std::array<QCheckBox *, 3> m_styleBoxes{};
    QListWidget *m_typefaces = nullptr;
    quint32 m_swatch = 0;
    QString m_swatchAsWritten;
    std::optional<EditedElement> m_edited; // the FONT of the page being edited, if any
    FontFields m_read;                     // what was read from it
};
