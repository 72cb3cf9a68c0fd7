#pragma once

#include <QString>

#include <utility>

// What a wizard hands back to the main window when it closes. The main window applies it to the
// active document: Insert goes through InsertAtCaret, Wrap through WrapSelection (opening text
// first, closing text second), Nothing leaves the document alone (Cancel, closing the frame).
struct WizardResult {
    enum class Kind { Nothing, Insert, Wrap } kind = Kind::Nothing;
    QString text;     // Insert: the text; Wrap: the opening text
    QString closing;  // Wrap: the closing text

    static WizardResult insert(QString t)
    {
        return WizardResult{Kind::Insert, std::move(t), QString()};
    }
    static WizardResult wrap(QString o, QString c)
    {
        return WizardResult{Kind::Wrap, std::move(o), std::move(c)};
    }

    friend bool operator==(const WizardResult &, const WizardResult &) = default;
};
