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

    std::array<QRadioButton *, 3> m_layoutButtons{};
    QGroupBox *m_horizontalSplit = nullptr;
    QGroupBox *m_verticalSplit = nullptr;
    QSlider *m_leftShare = nullptr;
    QSlider *m_topShare = nullptr;
    std::array<QGroupBox *, 3> m_frameGroups{};
    std::array<QLineEdit *, 3> m_frameNames{};
    std::array<QLineEdit *, 3> m_frameFiles{};
    std::array<QCheckBox *, 3> m_frameOptions{};
    QLineEdit *m_borderColourSwatch = nullptr;
    quint32 m_borderColour = 0;
};
