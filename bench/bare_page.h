#pragma once

#include "editor/line_wrapping.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessibleWidget>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>

#include <unistd.h>

// The floor of every figure: a bare QsciScintilla shown at the page's size, with the page's
// font, wrapping as the page would, no change notices, no undo history for the load and none of
// QScintilla's accessible-text upkeep (which counts the characters from the start of the page
// at every caret move). It is styled in one pass over the whole text.
class BarePage {
public:
    static constexpr int kTagStyle = 1;
    static constexpr int kTextStyle = 2;
    static constexpr int kPlainStyle = 3;

    BarePage()
    {
        static const bool accessibleInstalled = (QAccessible::installFactory(plainAccessible), true);
        Q_UNUSED(accessibleInstalled);
        m_sci.setObjectName(QStringLiteral("barePage"));
        m_sci.resize(800, 600);
        m_sci.show();
        m_sci.setUtf8(true);
        for (int margin = 0; margin < 3; ++margin)
            m_sci.setMarginWidth(margin, 0);
        send(QsciScintillaBase::SCI_SETMODEVENTMASK, 0);
        send(QsciScintillaBase::SCI_SETLAYOUTCACHE, QsciScintillaBase::SC_CACHE_PAGE);
        const QString classic = QStringLiteral("MS Sans Serif");
        const QByteArray family = (QFontDatabase::hasFamily(classic) ? classic : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()).toUtf8();
        const quint32 colours[] = {0x000000, 0x0000FF, 0x000000, 0x808080};
        for (int style : {int(QsciScintillaBase::STYLE_DEFAULT), 0, kTagStyle, kTextStyle, kPlainStyle}) {
            m_sci.SendScintilla(QsciScintillaBase::SCI_STYLESETFONT, static_cast<uintptr_t>(style), family.constData());
            send(QsciScintillaBase::SCI_STYLESETSIZE, style, 10);
            if (style < 4)
                send(QsciScintillaBase::SCI_STYLESETFORE, style, colours[style]);
        }
    }

    void open(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        QByteArray bytes = file.readAll();
        const bool wrap = shouldWrapLines(bytes.size());
        send(QsciScintillaBase::SCI_SETWRAPMODE, wrap ? QsciScintillaBase::SC_WRAP_WORD : QsciScintillaBase::SC_WRAP_NONE);
        send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0);
        m_sci.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<uintptr_t>(bytes.size()), bytes.constData());
        send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1);
    }

    // One style per byte: tags from "<" to the next ">" in kTagStyle, the rest in kTextStyle.
    static QByteArray tagStyles(const QByteArray &bytes)
    {
        QByteArray styles(bytes.size(), char(kTextStyle));
        bool inTag = false;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes.at(i) == '<')
                inTag = true;
            if (inTag)
                styles[i] = char(kTagStyle);
            if (bytes.at(i) == '>')
                inTag = false;
        }
        return styles;
    }

    void styleInOnePass(const QByteArray &styles)
    {
        send(QsciScintillaBase::SCI_STARTSTYLING, 0, 0xFF);
        m_sci.SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, static_cast<uintptr_t>(styles.size()), styles.constData());
    }

    void styleAll(int style)
    {
        send(QsciScintillaBase::SCI_STARTSTYLING, 0, 0xFF);
        send(QsciScintillaBase::SCI_SETSTYLING, send(QsciScintillaBase::SCI_GETLENGTH), style);
    }

    void caretTo(qsizetype position) { send(QsciScintillaBase::SCI_GOTOPOS, position); }

    void key(int key, Qt::KeyboardModifiers modifiers, const QString &text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&m_sci, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(&m_sci, &release);
    }

    // Scintilla's own case-insensitive search from `from` to the end; the match is selected.
    bool find(const char *needle, qsizetype from)
    {
        send(QsciScintillaBase::SCI_SETSEARCHFLAGS, 0);
        send(QsciScintillaBase::SCI_SETTARGETRANGE, from, send(QsciScintillaBase::SCI_GETLENGTH));
        const long found = m_sci.SendScintilla(QsciScintillaBase::SCI_SEARCHINTARGET, qstrlen(needle), needle);
        if (found < 0)
            return false;
        send(QsciScintillaBase::SCI_SETSEL, found, send(QsciScintillaBase::SCI_GETTARGETEND));
        return true;
    }

    // The buffer written straight to a file and flushed to the disk.
    void save(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        const auto *bytes = static_cast<const char *>(m_sci.SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
        file.write(bytes, send(QsciScintillaBase::SCI_GETLENGTH));
        file.flush();
        ::fsync(file.handle());
    }

private:
    static QAccessibleInterface *plainAccessible(const QString &, QObject *object)
    {
        if (object->objectName() == QLatin1String("barePage"))
            return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::EditableText);
        return nullptr;
    }

    long send(unsigned int msg, unsigned long wParam = 0, long lParam = 0)
    {
        return m_sci.SendScintilla(msg, wParam, lParam);
    }

    QsciScintilla m_sci;
};
