#include "wizards/structure/form_reading.h"

namespace {

QString plainBreaks(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

} // namespace

ElementReading<FormReading> readForm(const EditedElement &form)
{
    if (!form.element.hasEndTag())
        return ElementReading<FormReading>::refused(QStringLiteral("manca </FORM>"));
    const int close = form.element.endTagStart;
    return {FormReading{form.source.left(close), form.source.mid(close)}, QString()};
}

QString rewriteForm(const EditedElement &form, const QString &okText)
{
    return plainBreaks(okText) == plainBreaks(form.source) ? form.source : okText;
}
