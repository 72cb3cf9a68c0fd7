// Drives the real Qt implementations of the platform services, each through a queued action.
#include "system/common_dialog.h"
#include "system/file_filter.h"
#include "system/message_service.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Queues the action for the event loop, so it has to be called before the blocking call that opens
// the dialog. The dialog's own loop then runs the timer, and the action must close the dialog or
// that call does not return.
template <typename Dialog, typename Action>
void whenShown(Action action)
{
    QTimer::singleShot(0, [action] {
        // The cast gives null when no modal window is up or when it is of another class. QVERIFY
        // then leaves only this lambda: the failure is recorded, but the calling test goes on.
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        action(dialog);
    });
}

} // namespace

// QFETCH and addColumn hand values over by their meta-type, so the enums used as table columns
// have to be declared to it.
Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageAnswer)

class TestRealDialogs : public QObject {
    Q_OBJECT
private slots:
    void messageBoxAnswersYesNoWithTheApplicationTitle()
    {
        QtMessageService real;
        MessageService &messages = real;
        QString title;
        whenShown<QMessageBox>([&title](QMessageBox *box) {
            // Copied out while the box is open; the comparison comes after show has returned.
            title = box->windowTitle();
            QVERIFY(box->icon() == QMessageBox::NoIcon);
            QCOMPARE(box->textFormat(), Qt::PlainText);  // a file named "<b>x" shows as written
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(messages.show(nullptr, "Lo sovrascrivo?", QString(), MessageButtons::YesNo), MessageAnswer::No);
        QCOMPARE(title, QString("Pelmu's Zelto"));
    }

    // Yes and No answer themselves; Escape and the close button answer No, or Cancel where the
    // prompt offers a way back, which shows the same two buttons.
    void messageBoxAnswers_data()
    {
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<QString>("action"); // "Yes", "No", "Escape" or "close"
        QTest::addColumn<MessageAnswer>("expected");
        QTest::newRow("Yes") << MessageButtons::YesNo << "Yes" << MessageAnswer::Yes;
        QTest::newRow("Escape at Yes/No") << MessageButtons::YesNo << "Escape" << MessageAnswer::No;
        QTest::newRow("Yes, Escape cancels") << MessageButtons::YesNoEscapeCancels << "Yes" << MessageAnswer::Yes;
        QTest::newRow("No, Escape cancels") << MessageButtons::YesNoEscapeCancels << "No" << MessageAnswer::No;
        QTest::newRow("Escape") << MessageButtons::YesNoEscapeCancels << "Escape" << MessageAnswer::Cancel;
        QTest::newRow("close button") << MessageButtons::YesNoEscapeCancels << "close" << MessageAnswer::Cancel;
    }

    void messageBoxAnswers()
    {
        QFETCH(MessageButtons, buttons);
        QFETCH(QString, action);
        QFETCH(MessageAnswer, expected);
        QtMessageService real;
        QStringList shownButtons;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            for (QAbstractButton *button : box->buttons()) {
                // A button may belong to the box and yet be hidden, so only those the user would
                // see are counted. The ampersand marks a shortcut key and is not part of the
                // label.
                if (button->isVisibleTo(box))
                    shownButtons.append(button->text().remove(QLatin1Char('&')));
            }
            if (action == QLatin1String("Yes"))
                box->button(QMessageBox::Yes)->click();
            else if (action == QLatin1String("No"))
                box->button(QMessageBox::No)->click();
            else if (action == QLatin1String("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        QCOMPARE(real.show(nullptr, "Salvo i cambiamenti a x ?", "Attenzione, il file è cambiato!", buttons,
                           MessageIcon::None),
                 expected);
        // Sorted so that the result does not depend on the order in which the box lists its
        // buttons.
        shownButtons.sort();
        QCOMPARE(shownButtons, QStringList({"No", "Yes"}));
    }

    void openDialogReportsThePathAndItsName()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("pagina.html");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QWidget owner;
        QtDialogBackend backend;
        CommonDialog cmdImg(backend, &owner);
        QCOMPARE(cmdImg.objectName(), QString("cmdImg"));
        cmdImg.settings().title = "Open HTML File";
        // Display texts and patterns alternate between the bars, so these four parts make two
        // filters. In the list compared below the semicolons have become spaces and *.* has become
        // a single star.
        cmdImg.settings().filter = "HTML file (*.html;*.htm;*.shtml)|*.html;*.htm;*.shtml|All files (*.*)|*.*";
        QStringList filters;
        QString title;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            dialog->selectFile(path);
            // QFileDialog makes accept protected while QDialog has it public. The call is virtual,
            // so the file dialog's own version still runs and takes the selected file.
            static_cast<QDialog *>(dialog)->accept();
        });
        QVERIFY(cmdImg.showOpen());
        QCOMPARE(title, QString("Open HTML File"));
        QCOMPARE(filters, QStringList({"HTML file (*.html *.htm *.shtml)", "All files (*)"}));
        QCOMPARE(cmdImg.settings().fileName, path);
        QCOMPARE(cmdImg.settings().fileTitle, QString("pagina.html"));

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
        // Red sits in the lowest byte: red 0x12, green 0x34 and blue 0x56 give 0x56 shifted by 16
        // bits, 0x34 by 8 and 0x12 unshifted, that is 0x563412.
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
        // This display text lists no patterns, so they are added in brackets. In the row above the
        // brackets are already there and must not appear twice.
        QTest::newRow("display without patterns") << "Immagini|*.gif;*.jpg" << QStringList{"Immagini (*.gif *.jpg)"};
        // An empty filter gives an empty list, not a list with one empty entry.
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
