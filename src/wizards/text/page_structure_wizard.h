#pragma once

#include "wizards/text/page_structure_html.h"
#include "wizards/wizard_dialog.h"

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

// frmBody "Struttura nuova pagina": title, description and keywords on the "Head" tab; colours
// and a background picture, shown in a small preview, on the "Colori e sfondo" tab. OK inserts
// the page skeleton.
class PageStructureWizard : public WizardDialog {
    Q_OBJECT
public:
    explicit PageStructureWizard(Workspace &workspace, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseLabelColour(int index);
    void chooseBackgroundColour();
    void chooseBackgroundPicture();
    void onOk() override;

    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_title = nullptr;
    QPlainTextEdit *m_description = nullptr;
    QPlainTextEdit *m_keywords = nullptr;
    QWidget *m_pagePreview = nullptr;
    QLabel *m_backgroundPreview = nullptr;
    std::array<QLabel *, 4> m_colourSwatches{};
    PageStructureFields m_fields;      // the colours and the picture name chosen so far
    QString m_backgroundImagePath;     // only shown in the preview
};
