#pragma once

class EditControl;
class Workspace;

// The program's own view options, applied to every open page and remembered in the settings.
void setLineNumbers(Workspace &workspace, bool shown);
void setLiveTagColours(Workspace &workspace, bool on);
// Colours the page's tags as they are typed, or stops, as the live-colours option says.
void followLiveTagColours(const Workspace &workspace, EditControl &page);
