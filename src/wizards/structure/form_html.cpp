/*
 * Builds the HTML fragments of the form wizard as plain string joins, one function for each kind
 * of element. The fragments are independent of each other and end with CR LF, so they can be
 * appended in any number. The header fragment only opens the form; formOkText adds the closing tag
 * at the end.
 */
#include "wizards/structure/form_html.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

QString quoted(const QString &value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

} // namespace

// Prefix and path are joined with nothing between them: "cgi-bin/" and "send.pl" give
// ACTION="cgi-bin/send.pl", so a slash has to come from one of the two fields.
QString formHeaderFragment(const FormHeaderFields &fields)
{
    return QStringLiteral("<FORM METHOD=") + (fields.postMethod ? QStringLiteral("Post") : QStringLiteral("Get"))
           + QStringLiteral(" ACTION=") + quoted(fields.actionPrefix + fields.actionPath) + QStringLiteral(">") + crlf;
}

// NAME and VALUE are written even when empty, as a pair of quotes. SIZE and MAXLENGTH have no
// quotes, so an empty one would leave a bare equals sign and is skipped instead.
QString formTextBoxFragment(const FormTextBoxFields &fields)
{
    QString html = QStringLiteral("<INPUT TYPE=") + (fields.hidden ? QStringLiteral("HIDDEN") : QStringLiteral("TEXT"))
                   + QStringLiteral(" NAME=") + quoted(fields.name) + QStringLiteral(" VALUE=") + quoted(fields.value);
    if (!fields.size.isEmpty())
        html += QStringLiteral(" SIZE=") + fields.size;
    if (!fields.maxLength.isEmpty())
        html += QStringLiteral(" MAXLENGTH=") + fields.maxLength;
    return html + QStringLiteral(">") + crlf;
}

// Value, text and selection of an option share one index in the list. An option with value 1 and
// text One, if selected, is written with VALUE="1" SELECTED and One as its content. An empty list
// still gives a SELECT, with no options in it.
QString formSelectFragment(const QString &name, const OptionList &options)
{
    QString html = QStringLiteral("<SELECT NAME=") + quoted(name) + QStringLiteral(">") + crlf;
    for (int i = 0; i < options.size(); ++i) {
        html += QStringLiteral("<OPTION VALUE=") + quoted(options.values().at(i));
        if (options.isSelected(i))
            html += QStringLiteral(" SELECTED");
        html += QStringLiteral(">") + options.texts().at(i) + QStringLiteral("</OPTION>") + crlf;
    }
    return html + QStringLiteral("</SELECT>") + crlf;
}

QString formTextAreaFragment(const FormTextAreaFields &fields)
{
    // The text starts on a line of its own; HTML ignores a line break directly after the opening
    // tag, so this one does not show up in the box.
    return QStringLiteral("<TEXTAREA NAME=") + quoted(fields.name) + QStringLiteral(" COLS=") + fields.columns
           + QStringLiteral(" ROWS=") + fields.rows + QStringLiteral(">") + crlf + fields.text + crlf
           + QStringLiteral("</TEXTAREA>") + crlf;
}

// The label is plain text after the tag, not part of it; value 1 and label Yes end the line with
// VALUE=1, the closing bracket and Yes.
QString formCheckBoxFragment(const FormCheckBoxFields &fields)
{
    return QStringLiteral("<INPUT TYPE=") + (fields.checkBox ? QStringLiteral("CHECKBOX") : QStringLiteral("RADIO"))
           + QStringLiteral(" NAME=") + quoted(fields.name) + QStringLiteral(" VALUE=") + fields.value
           + (fields.checked ? QStringLiteral(" CHECKED") : QString()) + QStringLiteral(">") + fields.label + crlf;
}

QString formButtonFragment(const FormButtonFields &fields)
{
    return QStringLiteral("<INPUT TYPE=") + (fields.reset ? QStringLiteral("RESET") : QStringLiteral("SUBMIT"))
           + QStringLiteral(" NAME=") + quoted(fields.name) + QStringLiteral(" VALUE=") + quoted(fields.value)
           + QStringLiteral(">") + crlf;
}

// Does not look into the source for a FORM tag: whether a closing tag is owed is for the caller to
// track and pass in.
QString formOkText(const QString &source, const QString &pendingFormCloseTag)
{
    return source + pendingFormCloseTag;
}
