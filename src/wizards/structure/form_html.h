#pragma once

#include "wizards/structure/option_list.h"

#include <QString>

// The texts that the tabs of the form wizard frmForm append to its source box. Each builder
// returns the element's fragment followed by CR LF, exactly what its "Inserisci " button adds at
// the end of the box. Each field holds the text of the control named in its comment, written
// exactly as typed, without escaping; no field is required.

// "Header": the FORM opening tag. The action is the action prefix shown in Combo1 (typed or
// picked from its list) followed by Text1.
struct FormHeaderFields {
    bool postMethod = false; // Option1(1) "Post"; otherwise Option1(0) "Get"
    QString actionPrefix; // Combo1
    QString actionPath;   // Text1
};
QString formHeaderFragment(const FormHeaderFields &fields);

// "TextBox": an INPUT of type TEXT or HIDDEN; an empty size or maximum length is left out.
struct FormTextBoxFields {
    QString name;        // Text3
    QString value;       // Text4, the text (VALUE)
    QString size;        // Text5 "Lenght": SIZE
    QString maxLength;   // Text6 "Max Char": MAXLENGTH
    bool hidden = false; // Check1 "Hidden"
};
QString formTextBoxFragment(const FormTextBoxFields &fields);

// "Option": a SELECT named `name` (NomeOpt) with one OPTION line per item of the option list.
QString formSelectFragment(const QString &name, const OptionList &options);

// "TextArea": COLS and ROWS are always written, empty or not. The text's line breaks must
// already be CR LF.
struct FormTextAreaFields {
    QString name;    // NomeArea
    QString columns; // ColArea
    QString rows;    // RowArea
    QString text;    // txtArea
};
QString formTextAreaFragment(const FormTextAreaFields &fields);

// "CheckBox": an INPUT of type RADIO or CHECKBOX with an unquoted VALUE, followed on the same
// line by its visible label.
struct FormCheckBoxFields {
    bool checkBox = false; // optCheck "Check Box"; otherwise optRadio "Radio"
    QString name;          // chkNome
    QString label;         // chkTesto
    QString value;         // chkValore
    bool checked = false;  // Check2 "Selected"
};
QString formCheckBoxFragment(const FormCheckBoxFields &fields);

// "Bottoni": an INPUT of type SUBMIT or RESET.
struct FormButtonFields {
    bool reset = false; // ChkReset "Reset"; otherwise chkSubmit "Submit"
    QString name;       // Text7
    QString value;      // Text8, the button's visible text
};
QString formButtonFragment(const FormButtonFields &fields);

// The closing tag that a FORM header owes until OK.
inline const QString FormCloseTag = QStringLiteral("</FORM>");

// What OK inserts: the source box's text (CR LF line breaks) followed by the closing tag still
// owed (PendingFormCloseTag, empty when no header was inserted), with no line break after it.
QString formOkText(const QString &source, const QString &pendingFormCloseTag);
