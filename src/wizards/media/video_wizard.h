#pragma once

#include "wizards/media/media_dialog_kit.h"
#include "wizards/media/video_reading.h"
#include "wizards/wizard_dialog.h"

class FreeTextCombo;
class QCheckBox;
class QLineEdit;

// frmAvi "Inserisci Video": a movie, an alternative picture for browsers that cannot play it,
// size, spacing, alignment, border and playback options become one IMG tag with DYNSRC.
// Filled from such an IMG of the page, OK gives it with only the changed attributes rewritten.
class VideoWizard : public WizardDialog {
    Q_OBJECT
public:
    explicit VideoWizard(Workspace &workspace, QWidget *parent = nullptr);

    static QStringList editedTags() { return {QStringLiteral("img")}; }
    // Shows `video`; when it cannot, changes nothing and answers why.
    QString fillFrom(const EditedElement &video);

    // The full path of the movie last picked with "<< Scegli"; not written into the tag.
    QString moviePath() const { return m_moviePath; }

private:
    void choosePicture();
    void chooseMovie();
    VideoFields fields() const;
    void onOk() override;

    PictureFrame m_picture;
    FreeTextCombo *m_moviePrefix = nullptr;
    QLineEdit *m_movieName = nullptr;
    QLineEdit *m_width = nullptr;
    QLineEdit *m_height = nullptr;
    QLineEdit *m_hspace = nullptr;
    QLineEdit *m_vspace = nullptr;
    FreeTextCombo *m_align = nullptr;
    FreeTextCombo *m_border = nullptr;
    QCheckBox *m_showControls = nullptr;
    FreeTextCombo *m_start = nullptr;
    FreeTextCombo *m_loop = nullptr;
    bool m_loopTyped = false;
    FreeTextCombo *m_loopDelay = nullptr;
    QString m_moviePath;
    std::optional<EditedElement> m_edited; // the IMG of the page being edited, if any
    VideoFields m_read;                    // what was read from it
};
