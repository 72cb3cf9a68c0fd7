#pragma once

#include "wizards/media/image_reading.h"
#include "wizards/media/media_dialog_kit.h"
#include "wizards/wizard_dialog.h"

class FreeTextCombo;
class QLineEdit;

// frmImage "Inserisci immagine": a URL prefix, a file name, size, alignment, spacing, border,
// alternative text, map and low-resolution source become one IMG tag inserted at the caret.
// A double-click on the preview picks a picture and fills the name and the size in pixels.
// Filled from an IMG of the page, OK gives that IMG with only the changed attributes rewritten.
class ImageWizard : public WizardDialog {
    Q_OBJECT
public:
    explicit ImageWizard(Workspace &workspace, QWidget *parent = nullptr);

    static QStringList editedTags() { return {QStringLiteral("img")}; }
    // Shows `image`; when it cannot, changes nothing and answers why.
    QString fillFrom(const EditedElement &image);

private:
    void choosePicture();
    ImageFields fields() const;
    void onOk() override;

    PictureFrame m_picture;
    QLineEdit *m_width = nullptr;
    QLineEdit *m_height = nullptr;
    FreeTextCombo *m_align = nullptr;
    QLineEdit *m_hspace = nullptr;
    QLineEdit *m_vspace = nullptr;
    FreeTextCombo *m_border = nullptr;
    QLineEdit *m_altText = nullptr;
    QLineEdit *m_mapName = nullptr;
    QLineEdit *m_lowSource = nullptr;
    std::optional<EditedElement> m_edited; // the IMG of the page being edited, if any
    ImageFields m_read;                    // what was read from it
};
