#pragma once

class QLineEdit;

// Makes a wizard's number field take only the digits and backspace of the keyboard
// (AcceptDigitsOnly). Letters, signs and the control characters of Ctrl combinations are
// discarded, and so are the clipboard keys (Ctrl+V, Ctrl+X, Shift+Insert, Shift+Delete);
// the keys that move the caret, Delete, Tab, Enter and Escape keep working, so Enter still
// presses the dialog's default button. The context menu's paste is left as it is.
void makeDigitsOnly(QLineEdit *field);
