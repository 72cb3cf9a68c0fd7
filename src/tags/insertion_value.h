#pragma once

#include <QString>

#include <utility>

// What a quick tag, a format button or a wizard does to the page: insert a text in place of the
// selection, wrap the selection in an opening and a closing text, or nothing (a separator, a
// cancelled wizard). applyInsertion carries it out.
struct Insertion {
    enum class Kind { Nothing, Insert, Wrap } kind = Kind::Nothing;
    QString text;     // Insert: the text; Wrap: the opening text
    QString closing;  // Wrap: the closing text

    static Insertion insert(QString text) { return {Kind::Insert, std::move(text), QString()}; }
    static Insertion wrap(QString opening, QString closing)
    {
        return {Kind::Wrap, std::move(opening), std::move(closing)};
    }
    bool isNothing() const { return kind == Kind::Nothing; }

    friend bool operator==(const Insertion &, const Insertion &) = default;
};
