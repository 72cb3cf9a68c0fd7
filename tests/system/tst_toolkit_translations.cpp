/*
 * Checks that the toolkit's own texts come out in Italian although the process runs in the C
 * locale, and that the HTML the wizards build does not change with the default locale. The entry
 * point pins the environment before the application exists, and initTestCase then installs the
 * Italian texts for the whole process, so the later tests depend on it. Two tests open a modal
 * window that blocks its caller; a zero timer queued beforehand inspects the window from inside
 * its event loop and closes it.
 */
#include "system/message_service.h"
#include "system/toolkit_translations.h"
#include "system/common_dialog.h"
#include "wizards/media/frames_html.h"
#include "wizards/structure/table_html.h"
#include "wizards/text/font_html.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Removes the mnemonic markers, so "&Annulla" compares equal to "Annulla" wherever the translation
// puts its shortcut.
QString shown(const QString &caption) { return QString(caption).remove(QLatin1Char('&')); }

// What the wizards' builders write for fields full of numbers.
QString generatedHtml(const QString &builder)
{
    if (builder == QLatin1String("frames")) {
        FramesFields fields;
        fields.layout = FrameLayout::TopAndColumns;
        fields.columnSplit = 33;
        fields.rowSplit = 15;
        fields.borderColour = 0x123456;
        return buildFramesHtml(fields);
    }
    if (builder == QLatin1String("table")) {
        TableOptions options;
        // Four-digit sizes and a decimal point are where Italian number formatting would show:
        // 1250 could turn into 1.250, and 1.5 into 1,5.
        options.border = QStringLiteral("1000");
        options.width = QStringLiteral("1250");
        options.widthPercent = false;
        options.padding = QStringLiteral("2");
        options.colour = 0xABCDEF;
        TableCells cells(2, 1);
        cells.at(1, 1).CellText = QStringLiteral("1.5");
        cells.at(1, 1).CellWidth = QStringLiteral("1200");
        cells.at(1, 1).CellBackColor = 0x0000FF;
        cells.at(1, 1).CellTextColor = 0x00FF00;
        return BuildTableHtml(options, cells).text;
    }
    // Every name other than the two above ends here, so a further builder needs its own branch
    // before this point.
    FontFields fields;
    fields.colour = 0x102030;
    fields.size = QStringLiteral("+2");
    const Insertion font = buildFontHtml(fields);
    return font.text + font.closing;
}

} // namespace

// Run in the C locale: the toolkit speaks Italian all the same.
class TestToolkitTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // With an Italian system locale the texts could come from the environment, and the tests
        // would prove nothing about the install below.
        QVERIFY(QLocale::system().language() != QLocale::Italian);
        QVERIFY(installItalianToolkitTexts(*qApp));
    }

    // The close prompt's buttons.
    void messageButtonsAreItalian_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("Yes, No") << int(MessageButtons::YesNo) << QStringList{"Sì", "No"};
        QTest::newRow("OK") << int(MessageButtons::Ok) << QStringList{"OK"};
    }

    void messageButtonsAreItalian()
    {
        QFETCH(int, buttons);
        QFETCH(QStringList, captions);
        QStringList seen;
        // Queued before show(), which does not return until the box is closed; the lambda
        // therefore runs while the box is the active modal window.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton *button : box->buttons()) {
                if (button->isVisible())
                    seen.append(shown(button->text()));
            }
            // Any button ends the box and lets show() return; the answer itself is not checked.
            box->buttons().constFirst()->click();
        });
        QtMessageService messages;
        messages.show(nullptr, QStringLiteral("Salvo i cambiamenti a x ?"), QString(), MessageButtons(buttons),
                      MessageIcon::None);
        // The order of the buttons depends on the platform's layout, so both lists are sorted and
        // only the captions count.
        seen.sort();
        captions.sort();
        QCOMPARE(seen, captions);
    }

    // The default locale is Italian, yet what the wizards write is the same as under the C one.
    void generatedHtmlIgnoresTheLocale_data()
    {
        QTest::addColumn<QString>("builder");
        for (const char *builder : {"frames", "table", "font"})
            QTest::newRow(builder) << QString::fromLatin1(builder);
    }

    void generatedHtmlIgnoresTheLocale()
    {
        QFETCH(QString, builder);
        // This default comes from the install in initTestCase; without it both runs would use
        // non-Italian locales and the comparison would be empty.
        QCOMPARE(QLocale().language(), QLocale::Italian);
        const QString italian = generatedHtml(builder);
        QLocale::setDefault(QLocale::c());
        const QString c = generatedHtml(builder);
        // Put back for the tests that follow in this process. No check stands between the two
        // switches, so a failure cannot return early and leave the C locale set.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // Two empty results would compare equal.
        QVERIFY(!italian.isEmpty());
        QCOMPARE(italian, c);
    }

    // The program's file dialog writes sizes and dates as Italian does, under the C locale too.
    void fileDialogWritesSizesAndDatesInItalian()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pagina.html"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 2560 bytes are 2.5 times 1024, which gives a size with a decimal part: "2,50 KiB" with
        // the Italian comma.
        QVERIFY(file.write(QByteArray(2560, 'x')) == 2560);
        // Buffered bytes written out after setFileTime would move the modification time to now.
        QVERIFY(file.flush());
        const QDateTime when(QDate(2026, 3, 31), QTime(14, 5));
        QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
        file.close();
        QWidget owner;
        QtDialogBackend backend;
        CommonDialog cmdImg(backend, &owner);
        cmdImg.settings().fileName = path;
        QString size;
        QString date;
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            // A failed check returns from the lambda early; the guard still closes the window, so
            // showOpen() can return.
            const auto closeIt = qScopeGuard([modal] {
                if (modal)
                    modal->close();
            });
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            auto *files = dialog->findChild<QFileSystemModel *>();
            QVERIFY(files && dialog->proxyModel());
            const QModelIndex name = files->index(path);
            // Reads through the proxy model, as the dialog's views do. Column 1 of the file system
            // model is the size and column 3 the modification date.
            const auto shownAt = [&](int column) {
                return dialog->proxyModel()->mapFromSource(name.siblingAtColumn(column)).data().toString();
            };
            // The model gathers file details in the background, so the cells may be empty at
            // first.
            QTRY_VERIFY(!shownAt(1).isEmpty() && !shownAt(3).isEmpty());
            size = shownAt(1);
            date = shownAt(3);
        });
        // Closing the window counts as cancelling.
        QVERIFY(!cmdImg.showOpen());
        QCOMPARE(size, QStringLiteral("2,50 KiB"));
        QCOMPARE(date, QStringLiteral("31/03/26 14:05"));
    }

    // The toolkit's file dialog: its buttons and labels.
    void fileDialogIsItalian()
    {
        QFileDialog dialog(nullptr, QStringLiteral("Open HTML File"));
        // Only the toolkit's own dialog has child widgets that can be searched.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        QStringList buttons;
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            buttons.append(shown(button->text()));
        QVERIFY2(buttons.contains(QStringLiteral("Annulla")), qPrintable(buttons.join(u',')));
        QVERIFY2(buttons.contains(QStringLiteral("Apri")), qPrintable(buttons.join(u',')));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Open HTML File"));
        QList<QString> labels;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            labels.append(shown(label->text()));
        // Checks only that the English text is gone, not which Italian text replaced it.
        QVERIFY2(!labels.contains(QStringLiteral("Look in:")), qPrintable(labels.join(u',')));
    }
};

int main(int argc, char **argv)
{
    // Set before the application is built, since the system locale is taken from the environment;
    // LC_ALL outranks LANG and the other LC_ variables.
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    QApplication app(argc, argv);
    TestToolkitTranslations test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_toolkit_translations.moc"
