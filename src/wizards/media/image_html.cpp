#include "wizards/media/image_html.h"

namespace {

QString quoted(const QString &value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

} // namespace

Insertion BuildImageHtml(const ImageFields &f)
{
    QString tag = QStringLiteral("<IMG SRC=") + quoted(f.lstURL + f.txtNomeFile);
    const auto bare = [&tag](const char *name, const QString &value) {
        if (!value.isEmpty())
            tag += QLatin1String(name) + value;
    };
    bare(" ALIGN=", f.lstAlign);
    bare(" WIDTH=", f.txtWidth);
    bare(" HEIGHT=", f.txtHeigth);
    tag += QStringLiteral(" BORDER=") + f.lstBordo;
    if (!f.Text2.isEmpty())
        tag += QStringLiteral(" ALT=") + quoted(f.Text2);
    bare(" HSPACE=", f.txtHSpace);
    bare(" VSPACE=", f.txtVSpace);
    if (!f.txtLowSrc.isEmpty())
        tag += QStringLiteral(" LOWSRC=") + quoted(f.txtLowSrc);
    if (!f.txtMappa.isEmpty())
        tag += QStringLiteral(" USEMAP=") + quoted(QLatin1Char('#') + f.txtMappa) + QStringLiteral(" CSIM");
    tag += QLatin1Char('>');
    return Insertion::insert(tag);
}
