#pragma once

#include <QString>

class QWidget;

// The shell's "open with the associated program" service. On the desktop every target, a page
// or a web address, goes to the user's web browser.
class ShellService {
public:
    static constexpr int kOk = 0;
    static constexpr int kFileNotFound = 2;
    static constexpr int kNoAssociation = 31;
    static constexpr int kNotStarted = 1; // a program was found but could not be started

    virtual ~ShellService() = default;
    // Opens a file path or a web address; answers kOk, kFileNotFound, kNoAssociation or
    // kNotStarted.
    virtual int execute(QWidget *window, const QString &target) = 0;
};

// The desktop's default web browser (system/web_browser.h), else the program that opens
// HTML, never this program; no association when neither is set.
class DesktopShellService final : public ShellService {
public:
    int execute(QWidget *window, const QString &target) override;
};
