/*
 * Builds the HTML text of form elements by joining fixed tag text with the fields as typed. The
 * builders keep no state and do not depend on each other; FormOkText then adds the closing tag
 * that is still owed.
 */
#include "wizards/structure/form_html.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

QString quoted(const QString &value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

} // namespace

QString FormHeaderFragment(const FormHeaderFields &fields)
{
    // Prefix and document are joined without a separator: /cgi-bin/ and mail.pl give
    // ACTION="/cgi-bin/mail.pl", and two empty fields give ACTION="".
    return QStringLiteral("<FORM METHOD=") + (fields.postMethod ? QStringLiteral("Post") : QStringLiteral("Get"))
           + QStringLiteral(" ACTION=") + quoted(fields.Combo1 + fields.Text1) + QStringLiteral(">") + crlf;
}

QString FormTextBoxFragment(const FormTextBoxFields &fields)
{
    QString html = QStringLiteral("<INPUT TYPE=") + (fields.Check1 ? QStringLiteral("HIDDEN") : QStringLiteral("TEXT"))
                   + QStringLiteral(" NAME=") + quoted(fields.Text3) + QStringLiteral(" VALUE=") + quoted(fields.Text4);
    // Name a, no text and size 20 give INPUT TYPE=TEXT NAME="a" VALUE="" SIZE=20; NAME and VALUE
    // are written even when empty.
    if (!fields.Text5.isEmpty())
        html += QStringLiteral(" SIZE=") + fields.Text5;
    if (!fields.Text6.isEmpty())
        html += QStringLiteral(" MAXLENGTH=") + fields.Text6;
    return html + QStringLiteral(">") + crlf;
}

QString FormSelectFragment(const QString &NomeOpt, const OptionList &options)
{
    QString html = QStringLiteral("<SELECT NAME=") + quoted(NomeOpt) + QStringLiteral(">") + crlf;
    // Values, selected marks and texts are read at the same index; an empty list leaves a SELECT
    // without OPTION lines.
    for (int i = 0; i < options.size(); ++i) {
        html += QStringLiteral("<OPTION VALUE=") + quoted(options.values().at(i));
        if (options.isSelected(i))
            html += QStringLiteral(" SELECTED");
        html += QStringLiteral(">") + options.texts().at(i) + QStringLiteral("</OPTION>") + crlf;
    }
    return html + QStringLiteral("</SELECT>") + crlf;
}

QString FormTextAreaFragment(const FormTextAreaFields &fields)
{
    // HTML parsers drop one line break right after the TEXTAREA start tag, so the first CR LF does
    // not become part of the text.
    return QStringLiteral("<TEXTAREA NAME=") + quoted(fields.NomeArea) + QStringLiteral(" COLS=") + fields.ColArea
           + QStringLiteral(" ROWS=") + fields.RowArea + QStringLiteral(">") + crlf + fields.txtArea + crlf
           + QStringLiteral("</TEXTAREA>") + crlf;
}

QString FormCheckBoxFragment(const FormCheckBoxFields &fields)
{
    return QStringLiteral("<INPUT TYPE=") + (fields.optCheck ? QStringLiteral("CHECKBOX") : QStringLiteral("RADIO"))
           + QStringLiteral(" NAME=") + quoted(fields.chkNome) + QStringLiteral(" VALUE=") + fields.chkValore
           + (fields.Check2 ? QStringLiteral(" CHECKED") : QString()) + QStringLiteral(">") + fields.chkTesto + crlf;
}

QString FormButtonFragment(const FormButtonFields &fields)
{
    return QStringLiteral("<INPUT TYPE=") + (fields.reset ? QStringLiteral("RESET") : QStringLiteral("SUBMIT"))
           + QStringLiteral(" NAME=") + quoted(fields.Text7) + QStringLiteral(" VALUE=") + quoted(fields.Text8)
           + QStringLiteral(">") + crlf;
}

QString FormOkText(const QString &source, const QString &pendingFormCloseTag)
{
    return source + pendingFormCloseTag;
}
