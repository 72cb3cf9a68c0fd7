#pragma once

class DocumentWindow;
class MessageService;
class QWidget;

// Before "&Salva" or "Salva tutto" writes a page that was never named under its untitled name in
// the current folder: when a file of that name is already there, and this window did not write
// it, asks "Il file ... esiste. Lo sovrascrivo?" as "&Salva come..." does. True when the page may
// be written there.
bool mayWriteUntitledTarget(MessageService &messages, QWidget *parent, DocumentWindow &window);
