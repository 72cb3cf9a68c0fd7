#pragma once

class QLineEdit;

// Makes a wizard's number field take only the digits and backspace of the keyboard
// (AcceptDigitsOnly); keys that type no character (arrows, Tab, Enter, Delete) keep working, so
// Enter still presses the dialog's default button.
void makeDigitsOnly(QLineEdit *field);
