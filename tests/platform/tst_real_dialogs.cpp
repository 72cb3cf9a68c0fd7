// Drives the real Qt implementations of the platform services, each through a queued action.
#include "platform/common_dialog.h"
#include "platform/file_filter.h"
#include "platform/message_service.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Queues work for a dialog that is not open yet. It must be called before the blocking call that
// opens the dialog: the zero timer fires once the dialog's own event loop runs, and the active
// modal widget is then that dialog. The action has to close it, since the blocking call returns
// only after that.
template <typename Dialog, typename Action>
void whenShown(Action action)
{
    // The action is copied into the timer's function because whenShown returns before it runs.
    // Locals the action itself captures by reference stay alive, as the test is still inside the
    // blocking call.
    QTimer::singleShot(0, [action] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        action(dialog);
    });
}

} // namespace

class TestRealDialogs : public QObject {
    Q_OBJECT
private slots:
    void messageBoxAnswersYesNoWithTheApplicationTitle()
    {
        QtMessageService real;
        MessageService &messages = real;
        QString title;
        whenShown<QMessageBox>([&title](QMessageBox *box) {
            // Read while the box is up and compared after show() has returned.
            title = box->windowTitle();
            QVERIFY(box->icon() == QMessageBox::NoIcon);
            QCOMPARE(box->textFormat(), Qt::PlainText);  // a file named "<b>x" shows as written
            box->button(QMessageBox::No)->click();
        });
        // The answer must be the button clicked by the queued action, not a default.
        QCOMPARE(messages.show(nullptr, "Lo sovrascrivo?", QString(), MessageButtons::YesNo), MessageAnswer::No);
        QCOMPARE(title, QString("Pelmu's Zelto"));
    }

    void openDialogReportsThePathAndItsName()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("pagina.html");
        QFile file(path);
        // The file is made first, since a dialog for opening may refuse a name that does not
        // exist.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QWidget owner;
        QtDialogBackend backend;
        CommonDialog cmdImg(backend, &owner);
        QCOMPARE(cmdImg.objectName(), QString("cmdImg"));
        cmdImg.settings().title = "Open HTML File";
        cmdImg.settings().filter = "HTML file (*.html;*.htm;*.shtml)|*.html;*.htm;*.shtml|All files (*.*)|*.*";
        QStringList filters;
        QString title;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            dialog->selectFile(path);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog *>(dialog)->accept();
        });
        QVERIFY(cmdImg.showOpen());
        QCOMPARE(title, QString("Open HTML File"));
        // The bar-separated filter is read as pairs of label and patterns. The patterns in the
        // label's brackets are rewritten with spaces for semicolons, and "*.*" becomes "*", which
        // also matches names without a dot.
        QCOMPARE(filters, QStringList({"HTML file (*.html *.htm *.shtml)", "All files (*)"}));
        QCOMPARE(cmdImg.settings().fileName, path);
        QCOMPARE(cmdImg.settings().fileTitle, QString("pagina.html"));

        // A cancelled dialog must return false and leave the settings as the accepted one filled
        // them.
        whenShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
        QVERIFY(!cmdImg.showSave());
        QCOMPARE(cmdImg.settings().fileName, path);  // kept for the next chooser
    }

    void colourDialogGivesBgrOrCancel()
    {
        QWidget owner;
        QtDialogBackend backend;
        CommonDialog cmdImg(backend, &owner);
        cmdImg.settings().title = "Scegli colore";
        whenShown<QColorDialog>([](QColorDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Scegli colore"));
            dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
            dialog->accept();
        });
        QVERIFY(cmdImg.showColor());
        // Red sits in the low byte: 0x12 + (0x34 << 8) + (0x56 << 16) gives 0x563412.
        QCOMPARE(cmdImg.settings().color, 0x563412u);
        whenShown<QColorDialog>([](QColorDialog *dialog) { dialog->reject(); });
        QVERIFY(!cmdImg.showColor());
    }

    void barFiltersBecomeQtNameFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("save") << "HTML files (*.html;*.htm;*.shtml)|*.html;*.htm;*.shtml|All files (*.*)|*.*"
                              << QStringList{"HTML files (*.html *.htm *.shtml)", "All files (*)"};
        // A label with no patterns in brackets gets them added, so the user still sees which files
        // match.
        QTest::newRow("display without patterns") << "Immagini|*.gif;*.jpg" << QStringList{"Immagini (*.gif *.jpg)"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void barFiltersBecomeQtNameFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        QCOMPARE(nameFiltersFromBarFilter(filter), expected);
    }
};

QTEST_MAIN(TestRealDialogs)
#include "tst_real_dialogs.moc"
