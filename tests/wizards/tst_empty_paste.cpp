/*
 * Pastes an empty clipboard into the wizards' multi-line boxes on an X11 screen and checks that
 * the program survives. The executable plays two parts: main() runs the tests, or, when the child
 * variable is set, does a single paste and returns its result as the exit code. One private X
 * server serves all rows; each row starts a child that learns its wizard, box and way of pasting
 * from the environment. A crash therefore costs one row and not the whole run.
 */
#include "editor/edit_control.h"
#include "wizard_bench.h"
#include "wizards/structure/form_wizard.h"
#include "wizards/structure/list_wizard.h"
#include "wizards/structure/table_wizard.h"
#include "wizards/text/page_structure_wizard.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// Besides naming the wizard, this variable is the switch main() looks at, so it has to be absent
// from the environment the tests are started in.
const char *const kChildWizard = "ZELTO_PASTE_CHILD_WIZARD";
const char *const kChildBox = "ZELTO_PASTE_CHILD_BOX";
const char *const kChildWay = "ZELTO_PASTE_CHILD_WAY";

// The wizard that holds `box`, showing the tab the box is on.
std::unique_ptr<WizardDialog> wizardShowing(const QString &wizard, Workspace &workspace)
{
    // A name outside the four below leaves this null, which pasteNothingOnce() reports as exit
    // code 2.
    std::unique_ptr<WizardDialog> dialog;
    if (wizard == QLatin1String("frmBody"))
        dialog = std::make_unique<PageStructureWizard>(workspace);
    else if (wizard == QLatin1String("frmtabella"))
        dialog = std::make_unique<TableWizard>(workspace);
    else if (wizard == QLatin1String("frmForm"))
        dialog = std::make_unique<FormWizard>(workspace);
    else if (wizard == QLatin1String("frmList"))
        dialog = std::make_unique<ListWizard>(workspace);
    return dialog;
}

// Run as a child on an X11 screen, beside a live edit control: one paste of nothing into one
// box of one wizard. Ends 0 when the program is still running and the box still empty.
int pasteNothingOnce()
{
    EditControl page;
    page.show();
    WizardBench bench;
    const QString box = qEnvironmentVariable(kChildBox);
    const QString way = qEnvironmentVariable(kChildWay);
    std::unique_ptr<WizardDialog> wizard = wizardShowing(qEnvironmentVariable(kChildWizard), bench.workspace);
    // Exit code 2 stands for a failed setup (no wizard, no window, no box), 3 for a paste that put
    // text into the box.
    if (!wizard)
        return 2;
    wizard->show();
    if (!QTest::qWaitForWindowExposed(wizard.get()))
        return 2;
    auto *target = wizard->findChild<QPlainTextEdit *>(box);
    if (!target)
        return 2;
    // A box on a hidden page cannot take the focus. Going through every tab widget also covers
    // nested ones, because isAncestorOf() matches the right page at each level.
    for (QTabWidget *tabs : wizard->findChildren<QTabWidget *>()) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->widget(tab)->isAncestorOf(target))
                tabs->setCurrentIndex(tab);
        }
    }
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
    // X11 keeps the selection apart from the clipboard, and the middle click pastes from the
    // selection, so both have to be emptied.
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
    QCoreApplication::processEvents();
    target->setFocus();
    // Any way other than the two key names falls through to the middle click. That one goes to the
    // viewport, the child widget that receives the mouse events of a scrolling text box.
    if (way == QLatin1String("Ctrl+V"))
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    else if (way == QLatin1String("Shift+Insert"))
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    else
        QTest::mouseClick(target->viewport(), Qt::MiddleButton, {}, target->viewport()->rect().center());
    // Lets events left over from the paste run here, so that a crash they cause still happens
    // inside the child.
    QCoreApplication::processEvents();
    return target->toPlainText().isEmpty() ? 0 : 3;
}

} // namespace

class TestEmptyPaste : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips all the tests of the class, so without Xvfb no row runs.
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("needs Xvfb");
        m_server.setProgram(xvfb);
        // With -displayfd 1 the server picks a free display number itself and writes it, with a
        // newline, to its standard output; no fixed number can clash with a running display.
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp")});
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start();
        QVERIFY(m_server.waitForStarted());
        QByteArray display;
        // The number may arrive in pieces, so reading goes on until the newline. Silence for 20
        // seconds or the end of the server leaves the loop, and the check below then fails.
        while (!display.contains('\n') && m_server.waitForReadyRead(20000))
            display += m_server.readAllStandardOutput();
        QVERIFY2(display.contains('\n'), "the X server gave no display number");
        // Output of "7" and a newline becomes ":7", the form DISPLAY expects.
        m_display = QLatin1Char(':') + QString::fromLatin1(display.trimmed());
    }

    void cleanupTestCase()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }

    // Every multi-line box of the wizards, every way of pasting, with nothing to paste: the X11
    // clipboard is where Qt's own paste of nothing ends the program, so each runs in a child.
    void pastingNothingKeepsTheProgramRunning_data()
    {
        QTest::addColumn<QString>("wizard");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("way");
        const QList<std::pair<const char *, const char *>> boxes{
            {"frmBody", "txtDescrizione"}, {"frmBody", "txtKeywords"}, {"frmtabella", "txtTesto"},
            {"frmForm", "txtArea"},        {"frmForm", "testoForm"},   {"frmList", "Testo"}};
        for (const auto &[wizard, box] : boxes) {
            // Six boxes times three ways give 18 rows, named like "frmBody txtKeywords, Ctrl+V".
            for (const char *way : {"Ctrl+V", "Shift+Insert", "middle click"})
                QTest::addRow("%s %s, %s", wizard, box, way) << wizard << box << way;
        }
    }

    void pastingNothingKeepsTheProgramRunning()
    {
        QFETCH(QString, wizard);
        QFETCH(QString, box);
        QFETCH(QString, way);
        QProcess child;
        // Starts from the full environment so that the child still finds its libraries and
        // settings; only the entries below differ.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.insert(QLatin1String(kChildWizard), wizard);
        environment.insert(QLatin1String(kChildBox), box);
        environment.insert(QLatin1String(kChildWay), way);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(60000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

private:
    QProcess m_server;
    QString m_display;
};

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while this is constructed, so the child's xcb and DISPLAY
    // settings must already be in the environment by then.
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildWizard))
        return pasteNothingOnce();
    TestEmptyPaste test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_empty_paste.moc"
