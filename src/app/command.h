#pragma once

// Every command that a menu entry or toolbar button of the main window can run.
enum class Command {
    None,
    NewDocument, OpenDocument, SaveDocument, SaveDocumentAs, SaveAllDocuments, ExitProgram,
    OpenRecentFile,  // argument: the entry 1..4
    Cut, CopySelection, PasteText, SelectAllText,
    ShowFind, FindAgain, GoToLine, ShowReplace,
    EnlargeText, ShrinkText,
    ShowAbout,
    RunWizard,  // argument: the row of the wizard launch table
    PreviewDocument,
    ChooseQuickGroup,  // argument: the group 1..8
    QuickTagEntry,     // argument: group * 100 + entry
    FormatButton,      // argument: the button's position in the format toolbar table
    ColorTags, UncolorTags,
    ToggleFileToolbar, ToggleWizardToolbar, ToggleFormatToolbar, ToggleQuickToolbar, ToggleHelpLine,
    ShowPreferences,
    ToggleLineNumbers,
    ToggleLiveTagColours,
    TileWindows, CascadeWindows,
    CheckPage,
};

struct CommandCall {
    Command command = Command::None;
    int argument = 0;
    friend bool operator==(const CommandCall &, const CommandCall &) = default;
};
