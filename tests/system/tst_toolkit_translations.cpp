#include "system/message_service.h"
#include "system/toolkit_translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

QString shown(const QString &caption) { return QString(caption).remove(QLatin1Char('&')); }

} // namespace

// Run in the C locale: the toolkit speaks Italian all the same.
class TestToolkitTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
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
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton *button : box->buttons()) {
                if (button->isVisible())
                    seen.append(shown(button->text()));
            }
            box->buttons().constFirst()->click();
        });
        QtMessageService messages;
        messages.show(nullptr, QStringLiteral("Salvo i cambiamenti a x ?"), QString(), MessageButtons(buttons),
                      MessageIcon::None);
        seen.sort();
        captions.sort();
        QCOMPARE(seen, captions);
    }

    // The toolkit's file dialog: its buttons and labels.
    void fileDialogIsItalian()
    {
        QFileDialog dialog(nullptr, QStringLiteral("Open HTML File"));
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
        QVERIFY2(!labels.contains(QStringLiteral("Look in:")), qPrintable(labels.join(u',')));
    }
};

int main(int argc, char **argv)
{
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    QApplication app(argc, argv);
    TestToolkitTranslations test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_toolkit_translations.moc"
