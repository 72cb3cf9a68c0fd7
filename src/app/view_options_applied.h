#pragma once

class EditControl;
enum class SpellingLanguage;
class Workspace;

// The program's own view options, applied to every open page and remembered in the settings.
void setLineNumbers(Workspace &workspace, bool shown);
void setLiveTagColours(Workspace &workspace, bool on);
// Whether the completion list opens by itself in every page (Ctrl+Space opens it either way).
void setTagCompletion(Workspace &workspace, bool on);
// Colours the page's tags as they are typed, or stops, as the live-colours option says.
void setSyntaxColours(Workspace &workspace, bool on);
// Colours the page as it is typed, or stops, as the syntax colours and live tag colours say:
// with syntax colours, in them (tags in the tag colour while tags are coloured live), else its
// tags alone while they are coloured live.
void followLiveTagColours(const Workspace &workspace, EditControl &page);
void setMatchingTag(Workspace &workspace, bool on);
// Marks the tag at the page's caret and its partner, or stops, as the matching-tag option says.
void followMatchingTag(const Workspace &workspace, EditControl &page);
void setCloseTags(Workspace &workspace, bool on);
void setAutoIndent(Workspace &workspace, bool on);
// Gives the page the writing helps the options turn on.
void followWritingHelps(const Workspace &workspace, EditControl &page);
// "Controllo ortografico" and its language in every page; on with the language's dictionary
// missing, the option stays off and the status bar says why.
void setSpelling(Workspace &workspace, bool on);
void setSpellingLanguage(Workspace &workspace, SpellingLanguage language);
// "Pagine a schede": the document area shows its pages as tabs, or as windows again.
void setPagesAsTabs(Workspace &workspace, bool on);
// "Riapri le pagine all'avvio": the saved pages open at quit come back at the next start.
void setReopenPages(Workspace &workspace, bool on);
