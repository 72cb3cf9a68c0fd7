#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QWidget;

// What the shared file and colour dialog is set up with, and what it reports back.
struct CommonDialogSettings {
    QString title;
    QString filter;      // display text and patterns separated by bars
    QString fileName;    // the full path: set before showing, the chosen path after OK
    QString fileTitle;   // after OK: the chosen file's name without its folder
    quint32 color = 0;   // 0x00BBGGRR; after OK of the colour dialog: the chosen colour
    std::optional<quint32> startColor;  // what the colour dialog opens on; none: its default
};

// Shows the real dialogs (or scripted ones in tests). Each answers true for OK, false for Cancel,
// and on OK fills in the results of `settings`.
class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    virtual bool showOpen(QWidget *parent, CommonDialogSettings &settings) = 0;
    virtual bool showSave(QWidget *parent, CommonDialogSettings &settings) = 0;
    virtual bool showColor(QWidget *parent, CommonDialogSettings &settings) = 0;
    // A folder: `fileName` is the one it opens on, and after OK the folder chosen.
    virtual bool showFolder(QWidget *parent, CommonDialogSettings &settings) = 0;
};

class QtDialogBackend final : public DialogBackend {
public:
    bool showOpen(QWidget *parent, CommonDialogSettings &settings) override;
    bool showSave(QWidget *parent, CommonDialogSettings &settings) override;
    bool showColor(QWidget *parent, CommonDialogSettings &settings) override;
    bool showFolder(QWidget *parent, CommonDialogSettings &settings) override;
};

// The main window's one common dialog `cmdImg`: every file chooser and the colour chooser set it
// up and show it; its settings stay from one use to the next.
class CommonDialog : public QObject {
    Q_OBJECT
public:
    CommonDialog(DialogBackend &backend, QWidget *owner);

    CommonDialogSettings &settings() { return m_settings; }
    const CommonDialogSettings &settings() const { return m_settings; }

    bool showOpen() { return m_backend.showOpen(m_owner, m_settings); }
    bool showSave() { return m_backend.showSave(m_owner, m_settings); }
    bool showColor() { return m_backend.showColor(m_owner, m_settings); }

private:
    DialogBackend &m_backend;
    QWidget *m_owner = nullptr;
    CommonDialogSettings m_settings;
};
