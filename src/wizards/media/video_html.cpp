#include "wizards/media/video_html.h"

namespace {

QString quoted(const QString &value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

} // namespace

Insertion BuildVideoHtml(const VideoFields &f)
{
    QString tag = QStringLiteral("<IMG");
    const auto quotedIfAny = [&tag](const char *name, const QString &value) {
        if (!value.isEmpty())
            tag += QLatin1String(name) + quoted(value);
    };
    if (!f.txtNomeFile.isEmpty())
        tag += QStringLiteral(" SRC=") + quoted(f.lstURL + f.txtNomeFile);
    tag += QStringLiteral(" DYNSRC=") + quoted(f.Combo1 + f.txtNomeFilmato);
    quotedIfAny(" WIDTH=", f.txtWidth);
    quotedIfAny(" HEIGHT=", f.txtHeigth);
    quotedIfAny(" HSPACE=", f.txtHSpace);
    quotedIfAny(" VSPACE=", f.txtVSpace);
    quotedIfAny(" ALIGN=", f.lstAlign);
    quotedIfAny(" BORDER=", f.lstBordo);
    quotedIfAny(" START=", f.lstStart);
    if (f.lstLoopTyped)
        quotedIfAny(" LOOP=", f.lstLoop);
    if (!f.Combo3.isEmpty())
        tag += QStringLiteral(" DELAY=") + f.Combo3;
    if (f.chkCon)
        tag += QStringLiteral(" CONTROLS");
    tag += QStringLiteral(">\r\n");
    return Insertion::insert(tag);
}
