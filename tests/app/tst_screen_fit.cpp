// On a 1280 x 800 screen at a scale of 2 (640 x 400 to the program) every window fits the
// screen, and a dialog too tall for it scrolls its fields.
#include "app/about_box.h"
#include "app/preferences_dialog.h"
#include "app/status_panels.h"
#include "documents/find_dialog.h"
#include "documents/go_to_line_dialog.h"
#include "main_window_fixture.h"
#include "widgets/dialog_kit.h"
#include "widgets/screen_fit.h"
#include "wizard_bench.h"
#include "wizard_rows.h"

#include <QPushButton>
#include <QScreen>
#include <QAccessible>
#include <QComboBox>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QString describe(const QSize &size) { return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()); }

// The widgets Tab reaches, in its order.
QList<QWidget *> tabChain(QWidget &window)
{
    QList<QWidget *> chain;
    for (QWidget *w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window) && w->isEnabled())
            chain.append(w);
    }
    return chain;
}

} // namespace


class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(640, 400));
    }

    void theMainWindowFits()
    {
        MainWindowFixture fx;
        fx.start().run("mnuFile(1)");
        QVERIFY(QTest::qWaitForWindowExposed(fx.window.get()));
        const QSize room = roomOnScreen(*fx.window);
        // Neither the window nor any of its bars asks for more: the status bar's panels (a
        // notice showing too), the toolbars.
        const auto fits = [&] {
            QList<QWidget *> parts = fx.window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            parts.prepend(fx.window.get());
            for (QWidget *part : parts) {
                const QSize least = part->minimumSizeHint().expandedTo(part->minimumSize());
                if (part->isVisible() && (least.width() > room.width() || least.height() > room.height())) {
                    qWarning("%s asks for %s", qPrintable(part->objectName()), qPrintable(describe(least)));
                    return false;
                }
            }
            return true;
        };
        QTRY_VERIFY(fits());
        QVERIFY2(fx.window->width() <= room.width() && fx.window->height() <= room.height(),
                 qPrintable(describe(fx.window->size())));
        fx.window->statusPanels().showNotice(QStringLiteral("Impossibile modificare l'elemento: troppi livelli annidati"));
        QTRY_VERIFY(fits());
    }

    void everyDialogFits_data()
    {
        QTest::addColumn<MakeDialog>("make");
        addWizardRows();
        QTest::newRow("find") << MakeDialog([](WizardBench &) {
            return std::make_unique<FindDialog>(std::optional<QString>());
        });
        QTest::newRow("go to line") << MakeDialog([](WizardBench &) { return std::make_unique<GoToLineDialog>(1, 10); });
        QTest::newRow("preferences") << MakeDialog([](WizardBench &bench) {
            InitPreferenceDefaults(bench.settings);
            return std::make_unique<PreferencesDialog>(bench.settings, bench.cmdImg);
        });
        QTest::newRow("about") << MakeDialog([](WizardBench &bench) {
            return std::make_unique<AboutBox>(bench.shell, bench.messages, [](const QString &) {});
        });
    }

    // What does not fit scrolls: every field is still there, in the same Tab order, and the
    // last of them can be scrolled into view.
    void everyDialogFits()
    {
        QFETCH(MakeDialog, make);
        WizardBench bench;
        std::unique_ptr<QDialog> dialog = make(bench);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QSize room = roomOnScreen(*dialog);
        const QSize least = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
        QVERIFY2(least.width() <= room.width() && least.height() <= room.height(), qPrintable(describe(least)));
        QVERIFY2(dialog->width() <= room.width() && dialog->height() <= room.height(), qPrintable(describe(dialog->size())));
        const QList<QWidget *> chain = tabChain(*dialog);
        QVERIFY(!chain.isEmpty());
        for (QWidget *field : chain)
            QVERIFY(field->window() == dialog.get());
        if (auto *scroll = dialog->findChild<QScrollArea *>(QStringLiteral("fieldsScroll"))) {
            QWidget *last = chain.last();
            scroll->ensureWidgetVisible(last);
            const QRect shown(last->mapTo(dialog.get(), QPoint(0, 0)), last->size());
            QVERIFY2(dialog->rect().intersects(shown), qPrintable(last->objectName()));
        }
    }

    // The contextual help of a scrolled dialog still follows the pointer, and clears over the
    // margins between its fields.
    void helpFollowsThePointerInAScrolledDialog()
    {
        WizardBench bench;
        std::unique_ptr<QDialog> dialog = wizard<VideoWizard>()(bench);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto *body = dialog->findChild<QWidget *>(QStringLiteral("scrolledFields"));
        QVERIFY(body);
        QWidget *helped = nullptr;
        for (QWidget *field : tabChain(*dialog)) {
            QTest::mouseMove(field, field->rect().center());
            if (!bench.help().isEmpty() && bench.help() != QLatin1String("<never written>")) {
                helped = field;
                break;
            }
        }
        QVERIFY(helped);
        QTest::mouseMove(body, QPoint(1, 1));
        QCOMPARE(bench.help(), QString());
    }

    // A list box is named on X11 by the caption tied to it, found only as its sibling: an unseen
    // caption follows its list into the scrolled body.
    void aScrolledListKeepsItsUnseenCaption()
    {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *list = spoken(new QComboBox(&dialog), QStringLiteral("Unità"));
        layout->addWidget(list);
        auto *tall = new QWidget(&dialog);
        tall->setMinimumSize(200, 3000);
        layout->addWidget(tall);
        fixSizeWithinScreen(dialog);
        QVERIFY(dialog.findChild<QScrollArea *>(QStringLiteral("fieldsScroll")));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
        QVERIFY(accessible);
        const auto captions = accessible->relations(QAccessible::Label);
        QCOMPARE(captions.size(), 1);
        QCOMPARE(captions.first().first->text(QAccessible::Name), QStringLiteral("Unità"));
    }

    // A dialog that fits is left as its layout made it, without a scroll area.
    void aDialogThatFitsIsNotScrolled()
    {
        WizardBench bench;
        FindDialog find{std::optional<QString>()};
        QVERIFY(!find.findChild<QScrollArea *>(QStringLiteral("fieldsScroll")));
        std::unique_ptr<QDialog> tall = wizard<VideoWizard>()(bench);
        QVERIFY(tall->findChild<QScrollArea *>(QStringLiteral("fieldsScroll")));
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    const QString screens = dir.filePath(QStringLiteral("screens.json"));
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1280, "height": 800,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
               < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestScreenFit test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_screen_fit.moc"
