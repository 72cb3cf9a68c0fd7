#include "system/common_dialog.h"
#include "editor/edit_control.h"
#include "widgets/plain_text_box.h"
#include "wizard_bench.h"
#include "wizards/text/page_structure_wizard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtTest>

namespace {

const char *const kChildMode = "ZELTO_PASTE_IN_X11_CHILD";

// Run as a child on an X11 screen: the page structure wizard beside a live edit control, an
// empty clipboard, and every paste key in both multi-line boxes. Ends 0 when all of that
// leaves the program running and the boxes empty.
int pasteIntoEveryBoxWithAnEmptyClipboard()
{
    EditControl page;
    page.show();
    WizardBench bench;
    PageStructureWizard wizard(bench.workspace);
    wizard.show();
    QGuiApplication::clipboard()->clear();
    for (const char *name : {"txtDescrizione", "txtKeywords"}) {
        auto *box = wizard.findChild<QPlainTextEdit *>(QLatin1String(name));
        if (!box)
            return 2;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        if (!box->toPlainText().isEmpty())
            return 3;
    }
    return 0;
}

} // namespace

class TestPlainTextBox : public QObject {
    Q_OBJECT
private slots:
    // Whatever the clipboard holds, only its plain text arrives, exactly.
    void pastesOnlyThePlainText_data()
    {
        QTest::addColumn<QString>("text");  // empty: no text on the clipboard
        QTest::addColumn<QString>("html");  // empty: no HTML on the clipboard
        QTest::addColumn<bool>("empty");    // the clipboard holds nothing at all
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty clipboard") << "" << "" << true << "ab";
        QTest::newRow("data without any format") << "" << "" << false << "ab";
        QTest::newRow("HTML only") << "" << "<B>bold</B>" << false << "ab";
        QTest::newRow("text and HTML") << "plain" << "<B>rich</B>" << false << "aplainb";
        QTest::newRow("two lines") << "x\ny" << "" << false << "ax\nyb";
    }

    void pastesOnlyThePlainText()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QFETCH(bool, empty);
        QFETCH(QString, expected);
        PlainTextBox box;
        box.show();
        box.setPlainText("ab");
        QTextCursor caret = box.textCursor();
        caret.setPosition(1);
        box.setTextCursor(caret);
        if (empty) {
            QGuiApplication::clipboard()->clear();
        } else {
            auto *data = new QMimeData;
            if (!text.isEmpty())
                data->setText(text);
            if (!html.isEmpty())
                data->setHtml(html);
            QGuiApplication::clipboard()->setMimeData(data);
        }
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.toPlainText(), expected);
    }

    // The X11 clipboard is where Qt's own paste of an empty clipboard ends the program: the
    // wizard's boxes are pasted into there, in a child on a private X server.
    void emptyClipboardPasteOnX11KeepsTheProgramRunning()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("needs Xvfb");
        QProcess server;
        server.setProgram(xvfb);
        server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start();
        QVERIFY(server.waitForStarted());
        QByteArray display;
        while (!display.contains('\n') && server.waitForReadyRead(20000))
            display += server.readAllStandardOutput();
        QVERIFY2(display.contains('\n'), "the X server gave no display number");

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(display.trimmed()));
        environment.insert(QLatin1String(kChildMode), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(60000));
        server.terminate();
        server.waitForFinished();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildMode))
        return pasteIntoEveryBoxWithAnEmptyClipboard();
    TestPlainTextBox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_plain_text_box.moc"
