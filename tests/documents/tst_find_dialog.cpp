/*
 * Drives the search dialog as a user would, by keys and mouse clicks on child widgets looked up by
 * object name. A handler given to whenModal acts on the dialog while exec() blocks, and the test
 * then reads searchText(). An empty optional stands for "do not search", both as the previous text
 * going in and as the answer coming out.
 */
#include "documents/find_dialog.h"
#include "modal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// Lets the optional text be a column type of the test table, which stores its values as metatypes.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestFindDialog : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheLastSearchTextAllSelected()
    {
        FindDialog dialog(QStringLiteral("tabella"));
        QCOMPARE(dialog.objectName(), QStringLiteral("frmTrova"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Trova Stringa"));
        QCOMPARE(dialog.findChild<QLabel *>("Label1")->text(), QStringLiteral("Stringa da cercare"));
        auto *cmdOK = dialog.findChild<QPushButton *>("cmdOK");
        QCOMPARE(cmdOK->text(), QStringLiteral("Trova"));
        QVERIFY(cmdOK->font().bold());
        QCOMPARE(dialog.findChild<QPushButton *>("Command2")->text(), QStringLiteral("Annulla"));
        auto *box = dialog.findChild<QLineEdit *>("txtStringa");
        QCOMPARE(box->text(), QStringLiteral("tabella"));
        QCOMPARE(box->selectedText(), QStringLiteral("tabella"));

        // Without an earlier search the box starts empty.
        FindDialog first(std::nullopt);
        QCOMPARE(first.findChild<QLineEdit *>("txtStringa")->text(), QString());
    }

    void answers_data()
    {
        QTest::addColumn<std::optional<QString>>("previous");
        // Typing replaces the old text because the box opens with it selected. An empty string
        // types nothing, and "\b" stands for one press of Backspace, which clears the whole
        // selection.
        QTest::addColumn<QString>("typed");        // replaces the selected old text
        QTest::addColumn<QString>("button");
        QTest::addColumn<std::optional<QString>>("result");

        QTest::newRow("Trova with a text") << std::optional<QString>("vecchio") << "table"
                                           << "cmdOK" << std::optional<QString>("table");
        QTest::newRow("Trova with an empty box searches nothing")
            << std::optional<QString>() << "" << "cmdOK" << std::optional<QString>();
        QTest::newRow("Trova after clearing the old text")
            << std::optional<QString>("vecchio") << "\b" << "cmdOK" << std::optional<QString>();
        // The typed "nuovo" is dropped: the result is empty, not the new text and not the previous
        // "vecchio".
        QTest::newRow("Annulla closes without searching")
            << std::optional<QString>("vecchio") << "nuovo" << "Command2" << std::optional<QString>();
    }

    void answers()
    {
        QFETCH(std::optional<QString>, previous);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(std::optional<QString>, result);

        FindDialog dialog(previous);
        // The handler has to be registered before exec(), which returns only once the dialog has
        // closed.
        whenModal([&](QDialog &shown) {
            auto *box = shown.findChild<QLineEdit *>("txtStringa");
            if (typed == QLatin1String("\b"))
                QTest::keyClick(box, Qt::Key_Backspace);
            else if (!typed.isEmpty())
                QTest::keyClicks(box, typed);
            QTest::mouseClick(shown.findChild<QPushButton *>(button), Qt::LeftButton);
        });
        dialog.exec();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.searchText(), result);
    }

    void enterPressesTrova()
    {
        FindDialog dialog(std::nullopt);
        whenModal([](QDialog &shown) {
            QTest::keyClicks(shown.findChild<QLineEdit *>("txtStringa"), "body");
            // The key goes to the text box, where the focus is while typing, so this checks that
            // Enter there accepts the dialog without a click on the button.
            QTest::keyClick(shown.findChild<QLineEdit *>("txtStringa"), Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.searchText(), std::optional<QString>("body"));
    }
};

QTEST_MAIN(TestFindDialog)
#include "tst_find_dialog.moc"
