#pragma once

class EditControl;
class Workspace;

// The program's own view options, applied to every open page and remembered in the settings.
void setLineNumbers(Workspace &workspace, bool shown);
void setLiveTagColours(Workspace &workspace, bool on);
void setSyntaxColours(Workspace &workspace, bool on);
// Colours the page as it is typed, or stops, as the syntax colours and live tag colours say:
// with syntax colours, in them (tags in the tag colour while tags are coloured live), else its
// tags alone while they are coloured live.
void followLiveTagColours(const Workspace &workspace, EditControl &page);
