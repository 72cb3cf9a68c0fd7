#pragma once

#include "wizards/media/media_dialog_kit.h"
#include "wizards/wizard_dialog.h"

class FreeTextCombo;
class QCheckBox;
class QLineEdit;

// frmAvi "Inserisci Video": a movie, an alternative picture for browsers that cannot play it,
// size, spacing, alignment, border and playback options become one IMG tag with DYNSRC.
class VideoWizard : public WizardDialog {
    Q_OBJECT
public:
    explicit VideoWizard(Workspace &workspace, QWidget *parent = nullptr);

    // The full path of the movie last picked with "<< Scegli"; not written into the tag.
    QString moviePath() const { return m_moviePath; }

private:
    void choosePicture();
    void chooseMovie();
    void onOk() override;

    PictureFrame m_picture;
    FreeTextCombo *m_Combo1;
    QLineEdit *m_txtNomeFilmato;
    QLineEdit *m_txtWidth;
    QLineEdit *m_txtHeigth;
    QLineEdit *m_txtHSpace;
    QLineEdit *m_txtVSpace;
    FreeTextCombo *m_lstAlign;
    FreeTextCombo *m_lstBordo;
    QCheckBox *m_chkCon;
    FreeTextCombo *m_lstStart;
    FreeTextCombo *m_lstLoop;
    bool m_loopTyped = false;
    FreeTextCombo *m_Combo3;
    QString m_moviePath;
};
