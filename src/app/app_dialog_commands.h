#pragma once

class Workspace;

// "Preferenze": the preferences dialog; accepted preferences become the program's and are applied
// to every open page.
void showPreferences(Workspace &workspace);
// "Info": the about box.
void showAbout(Workspace &workspace);
