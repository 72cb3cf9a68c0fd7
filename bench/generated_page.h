#pragma once

#include <QByteArray>
#include <QMap>
#include <QRandomGenerator>

// A page of `megabytes` MB of UTF-8 HTML with CR LF line breaks: headings, paragraphs with
// inline markup and accented words, links, images and tables, as hand-written pages have.
inline QByteArray generatedPage(int megabytes)
{
    static QMap<int, QByteArray> made;
    if (made.contains(megabytes))
        return made.value(megabytes);
    const qsizetype target = qsizetype(megabytes) * 1024 * 1024;
    QByteArray page;
    page.reserve(target + 4096);
    page += "<HTML>\r\n<HEAD>\r\n<TITLE>Pagina di prova</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n";
    const QByteArray section =
        "<H2>Capitolo sulla città e la qualità</H2>\r\n"
        "<P>Questo è un paragrafo di testo ordinario, con una parola in <B>grassetto</B> e una in "
        "<I>corsivo</I>.\r\nPerché il testo scorra, c'è anche un <A HREF=\"pagina.html\">collegamento</A> "
        "e un'immagine <IMG SRC=\"foto.jpg\" WIDTH=\"120\" HEIGHT=\"80\" ALT=\"Una foto\">.</P>\r\n"
        "<TABLE BORDER=\"1\" WIDTH=\"100%\">\r\n<TR>\r\n<TD ALIGN=\"CENTER\">Uno</TD>\r\n"
        "<TD>Due è più di uno</TD>\r\n</TR>\r\n</TABLE>\r\n"
        "<UL>\r\n<LI>Prima voce</LI>\r\n<LI>Seconda voce, un po' più lunga della prima</LI>\r\n</UL>\r\n"
        "<P ALIGN=\"CENTER\"><FONT FACE=\"Arial\" SIZE=\"2\" COLOR=\"#336699\">Testo in un FONT</FONT><BR>\r\n"
        "<HR WIDTH=\"50%\"></P>\r\n\r\n";
    while (page.size() + section.size() < target - 32)
        page += section;
    page += "<P>Fine della pagina</P>\r\n</BODY>\r\n</HTML>\r\n";
    made.insert(megabytes, page);
    return page;
}

// The same page minified: every line break taken out, so the whole page is one line.
inline QByteArray singleLinePage(int megabytes)
{
    static QMap<int, QByteArray> made;
    if (made.contains(megabytes))
        return made.value(megabytes);
    QByteArray page = generatedPage(megabytes);
    page.replace("\r\n", "");
    made.insert(megabytes, page);
    return page;
}

// A single line of `megabytes` MB in which nothing repeats: random words of 2 to 10 letters,
// some of them links, as a minified page of long prose would be. The edit control keeps the
// measured widths of pieces of a long line and finds repeated ones again; here it cannot.
inline QByteArray unrepeatedLinePage(int megabytes)
{
    static QMap<int, QByteArray> made;
    if (made.contains(megabytes))
        return made.value(megabytes);
    QRandomGenerator random(20261214);
    const qsizetype target = qsizetype(megabytes) * 1024 * 1024;
    QByteArray page;
    page.reserve(target + 64);
    page += "<HTML><BODY><P>";
    while (page.size() < target - 32) {
        const bool link = random.bounded(10) == 0;
        if (link)
            page += "<A HREF=\"p" + QByteArray::number(random.bounded(100000)) + ".html\">";
        for (int letters = 2 + int(random.bounded(9)); letters > 0; --letters)
            page += char('a' + random.bounded(26));
        page += link ? "</A> " : " ";
    }
    page += "</P></BODY></HTML>";
    made.insert(megabytes, page);
    return page;
}
