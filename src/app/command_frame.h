#pragma once

class QString;

// The parts of the main window that its own commands use, and nothing more: the main window
// implements it, and a command handler receives it beside the workspace.
class CommandFrame {
public:
    enum class Bar { Files, Wizards, Format, QuickTags, HelpLine };

    virtual void showBar(Bar bar, bool shown) = 0;
    // The caption of the quick-tag group just chosen, in the status bar.
    virtual void showQuickGroupCaption(const QString &caption) = 0;
    // "Verifica pagina": the page check panel checks the active page.
    virtual void checkActivePage() = 0;
    // "Verifica sito": the same panel checks every page of the site.
    virtual void checkSite() = 0;
    // "Anteprima dal vivo": opens or closes the live preview panel.
    virtual void showLivePreview(bool shown) = 0;
    // "Ripeti trova" found nothing further; the notice goes when the caret moves.
    virtual void tellNoFurtherMatch() = 0;
    virtual void ExitProgram() = 0;
    // "Tasti...": the keys of the commands, in their dialog.
    virtual void chooseKeys() = 0;

protected:
    ~CommandFrame() = default;
};
