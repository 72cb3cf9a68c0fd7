#pragma once

#include <QString>

class QWidget;

// The shell's "open with the associated program" service.
class ShellService {
public:
    static constexpr int kOk = 0;
    static constexpr int kFileNotFound = 2;
    static constexpr int kNoAssociation = 31;

    virtual ~ShellService() = default;
    // Opens a file path or a web address; answers kOk, kFileNotFound or kNoAssociation.
    virtual int execute(QWidget *window, const QString &target) = 0;
};

class DesktopShellService final : public ShellService {
public:
    int execute(QWidget *window, const QString &target) override;
};
