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

// A page of `megabytes` MB as a site's template and its writers make one, and then a minifier
// (when `minified`, there is no line break at all): headers, menus, articles, tables, forms,
// inline scripts and styles; tags and attributes of many kinds, with class names, ids, addresses
// and numbers that vary; the text drawn from a vocabulary of a few thousand words, the common
// ones often. Made from a fixed seed, so every run sees the same bytes. Unlike the pages above
// nothing repeats block by block: a piece of a line is met again only as often as its words.
class VariedHtml {
public:
    explicit VariedHtml(bool minified) : m_minified(minified), m_random(20261214)
    {
        for (int i = 0; i < 4000; ++i)
            m_words.append(makeWord(2 + int(m_random.bounded(4)) + int(m_random.bounded(7))));
        for (const char *accented : {"città", "qualità", "perché", "più", "è", "così", "già", "però", "virtù", "età"})
            m_words.append(QByteArray(accented));
    }

    QByteArray page(qsizetype target)
    {
        m_out.reserve(target + 4096);
        m_out += "<!DOCTYPE html><html lang=\"it\"><head><meta charset=\"utf-8\"><title>";
        sentence(6);
        m_out += "</title>";
        style();
        m_out += "</head>";
        breakLine();
        m_out += "<body class=\"" + className() + "\">";
        while (m_out.size() < target - 8192) {
            switch (m_random.bounded(12)) {
            case 0: menu(); break;
            case 1: table(); break;
            case 2: form(); break;
            case 3: script(); break;
            case 4: figure(); break;
            default: article(); break;
            }
            breakLine();
        }
        while (m_out.size() < target - 64)
            m_out += "<p>" + word() + "</p>";
        m_out += "<p>Fine della pagina</p></body></html>";
        breakLine();
        return m_out;
    }

private:
    QByteArray makeWord(int letters)
    {
        QByteArray word;
        static const char vowels[] = "aeiou";
        static const char consonants[] = "bcdfglmnprstvz";
        for (int i = 0; i < letters; ++i)
            word += (i % 2) ? vowels[m_random.bounded(5)] : consonants[m_random.bounded(14)];
        return word;
    }
    // Common words often, rare ones seldom: the square of a uniform draw leans to the front.
    QByteArray word()
    {
        const double draw = m_random.generateDouble();
        return m_words.at(int(draw * draw * draw * m_words.size()));
    }
    QByteArray number(int below) { return QByteArray::number(m_random.bounded(below)); }
    QByteArray className() { return word() + "-" + word() + (m_random.bounded(3) == 0 ? " " + word() : QByteArray()); }
    QByteArray address() { return "/" + word() + "/" + word() + "-" + number(100000) + ".html"; }
    void breakLine()
    {
        if (!m_minified)
            m_out += "\n";
    }
    void sentence(int words)
    {
        for (int i = 0; i < words; ++i) {
            if (i > 0)
                m_out += ' ';
            const QByteArray w = word();
            m_out += i == 0 ? w.left(1).toUpper() + w.mid(1) : w;
            if (i > 0 && i < words - 1 && m_random.bounded(9) == 0)
                m_out += ',';
        }
        m_out += '.';
    }
    void inlineText(int sentences)
    {
        for (int s = 0; s < sentences; ++s) {
            if (s > 0)
                m_out += ' ';
            switch (m_random.bounded(6)) {
            case 0: m_out += "<a href=\"" + address() + "\" title=\"" + word() + "\">"; sentence(2 + int(m_random.bounded(4))); m_out += "</a>"; break;
            case 1: m_out += "<strong>"; sentence(3); m_out += "</strong>"; break;
            case 2: m_out += "<em class=\"" + word() + "\">"; sentence(2); m_out += "</em>"; break;
            default: sentence(5 + int(m_random.bounded(14))); break;
            }
        }
    }
    void article()
    {
        m_out += "<article id=\"art-" + number(1000000) + "\" class=\"" + className() + "\" data-id=\"" + number(99999999) + "\">";
        m_out += "<h2 class=\"" + word() + "\">";
        sentence(3 + int(m_random.bounded(5)));
        m_out += "</h2>";
        for (int p = 1 + int(m_random.bounded(4)); p > 0; --p) {
            breakLine();
            m_out += m_random.bounded(3) == 0 ? "<p class=\"" + className() + "\">" : QByteArray("<p>");
            inlineText(1 + int(m_random.bounded(5)));
            m_out += "</p>";
        }
        m_out += "</article>";
    }
    void menu()
    {
        m_out += "<nav class=\"" + className() + "\"><ul>";
        for (int i = 3 + int(m_random.bounded(6)); i > 0; --i) {
            m_out += "<li class=\"" + word() + "\"><a href=\"" + address() + "\">" + word() + " " + word() + "</a></li>";
            breakLine();
        }
        m_out += "</ul></nav>";
    }
    void table()
    {
        m_out += "<table class=\"" + className() + "\" cellpadding=\"" + number(8) + "\"><tr>";
        const int columns = 2 + int(m_random.bounded(4));
        for (int c = 0; c < columns; ++c)
            m_out += "<th>" + word() + "</th>";
        m_out += "</tr>";
        for (int r = 1 + int(m_random.bounded(6)); r > 0; --r) {
            breakLine();
            m_out += "<tr>";
            for (int c = 0; c < columns; ++c)
                m_out += m_random.bounded(2) ? "<td>" + number(100000) + "," + number(100) + "</td>" : "<td align=\"right\">" + word() + "</td>";
            m_out += "</tr>";
        }
        m_out += "</table>";
    }
    void form()
    {
        m_out += "<form action=\"" + address() + "\" method=\"post\"><label for=\"f" + number(10000) + "\">" + word() + "</label>";
        for (int i = 1 + int(m_random.bounded(4)); i > 0; --i)
            m_out += "<input type=\"text\" name=\"" + word() + "\" id=\"f" + number(10000) + "\" maxlength=\"" + number(200) + "\">";
        m_out += "<select name=\"" + word() + "\">";
        for (int i = 2 + int(m_random.bounded(5)); i > 0; --i)
            m_out += "<option value=\"" + number(1000) + "\">" + word() + "</option>";
        m_out += "</select><button type=\"submit\">" + word() + "</button></form>";
    }
    void figure()
    {
        m_out += "<figure><img src=\"/img/" + word() + "-" + number(100000) + ".jpg\" width=\"" + number(1200) + "\" height=\"" + number(900)
            + "\" alt=\"" + word() + " " + word() + "\" loading=\"lazy\"><figcaption>";
        sentence(4 + int(m_random.bounded(6)));
        m_out += "</figcaption></figure>";
    }
    void script()
    {
        m_out += "<script>";
        for (int i = 1 + int(m_random.bounded(4)); i > 0; --i) {
            const QByteArray f = word();
            m_out += "function " + f + "(" + word() + "," + word() + "){var " + word() + "=" + number(100000) + ";if(" + word() + ">"
                + number(1000) + "){return document.getElementById(\"" + word() + "-" + number(1000) + "\")}return " + f + "(" + number(10)
                + ")}";
        }
        m_out += "window." + word() + "={\"" + word() + "\":" + number(1000000) + ",\"" + word() + "\":\"" + word() + "\"};</script>";
    }
    void style()
    {
        m_out += "<style>";
        for (int i = 0; i < 40; ++i)
            m_out += "." + word() + "-" + word() + "{margin:" + number(40) + "px;color:#" + QByteArray::number(m_random.bounded(0x1000000), 16) + "}";
        m_out += "</style>";
    }

    const bool m_minified;
    QRandomGenerator m_random;
    QList<QByteArray> m_words;
    QByteArray m_out;
};

// A varied page of `megabytes` MB (VariedHtml), with its lines or minified to a single line.
inline QByteArray variedPage(int megabytes, bool minified)
{
    static QMap<QPair<int, bool>, QByteArray> made;
    const QPair<int, bool> key(megabytes, minified);
    if (!made.contains(key))
        made.insert(key, VariedHtml(minified).page(qsizetype(megabytes) * 1024 * 1024));
    return made.value(key);
}
inline QByteArray minifiedPage(int megabytes) { return variedPage(megabytes, true); }
inline QByteArray variedLinesPage(int megabytes) { return variedPage(megabytes, false); }
