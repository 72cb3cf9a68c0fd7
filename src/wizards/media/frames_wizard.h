#pragma once

#include "wizards/media/frames_reading.h"
#include "wizards/wizard_dialog.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSlider;

// frmFinestre "Frames": a layout of two or three frames, the split percentages set with two
// sliders, each frame's name and source, and border and scrolling options become a FRAMESET
// block inserted at the caret. It writes no contextual help. Filled from a FRAMESET of the page
// that has one of its layouts, OK gives it with only what changed written anew.
class FramesWizard : public WizardDialog {
    Q_OBJECT
public:
    explicit FramesWizard(Workspace &workspace, QWidget *parent = nullptr);

    static QStringList editedTags() { return {QStringLiteral("frameset")}; }
    // Shows `frameset`; when it cannot, changes nothing and answers why.
    QString fillFrom(const EditedElement &frameset);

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
    // A colour of the page kept as written (a name) stays until a colour is chosen.
    void setSwatch(quint32 colour, const QString &asWritten = QString());
    FramesFields fields() const;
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
    QString m_borderColourAsWritten;
    std::optional<EditedElement> m_edited; // the FRAMESET of the page being edited, if any
    FramesFields m_read;                   // what was read from it
};
