#pragma once

#include "wizards/wizard_dialog.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSlider;

// frmFinestre "Frames": a layout of two or three frames, the split percentages set with two
// sliders, each frame's name and source, and border and scrolling options become a FRAMESET
// block inserted at the caret. It writes no contextual help.
class FramesWizard : public WizardDialog {
    Q_OBJECT
public:
    explicit FramesWizard(Workspace &workspace, QWidget *parent = nullptr);

    // The border swatch's background colour, 0x00BBGGRR; SwatchGrey while none is chosen.
    quint32 borderColour() const { return m_borderColour; }

private:
    QWidget *buildLayoutChoice();
    QWidget *buildSizesTab();
    QWidget *buildSourcesTab();
    QWidget *buildOptionsTab();
    void chooseLayout(int layout);
    void browse(int frame);
    void chooseBorderColour();
    void setSwatch(quint32 colour);
    void onOk() override;

    std::array<QRadioButton *, 3> m_optFrame{};
    QGroupBox *m_frmOrizz = nullptr;
    QGroupBox *m_frmVert = nullptr;
    QSlider *m_slider1 = nullptr;
    QSlider *m_slider2 = nullptr;
    std::array<QGroupBox *, 3> m_frame2{};
    std::array<QLineEdit *, 3> m_txtNome{};
    std::array<QLineEdit *, 3> m_txtFile{};
    std::array<QCheckBox *, 3> m_check{};
    QLineEdit *m_txtColore = nullptr;
    quint32 m_borderColour = 0;
};
