#include "app/main_window.h"
#include "app/preferences_dialog.h"
#include "documents/find_dialog.h"
#include "system/common_dialog.h"
#include "system/settings_store.h"
#include "main_window_fixture.h"
#include "wizard_bench.h"
#include "wizard_rows.h"

#include <QAccessible>
#include <QDialog>
#include <QHash>
#include <QMenu>
#include <QToolBar>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// What a screen reader says when the control takes focus. A list box is read by its value on
// X11 and named by the caption tied to it (a frame's title is shared, so it does not count).
QString spokenName(QWidget *field)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
    if (!accessible)
        return QString();
    if (!field->inherits("QComboBox"))
        return accessible->text(QAccessible::Name);
    // A combo box with no QLabel tied to it falls through to the empty string, which the test
    // reports as "no name".
    for (const auto &[label, relation] : accessible->relations(QAccessible::Label)) {
        if (label->object()->inherits("QLabel"))
            return label->text(QAccessible::Name);
    }
    return QString();
}

// Every control of the dialog that Tab can reach, on every page of its tabs too.
QList<QWidget *> focusableFields(QDialog &dialog)
{
    QList<QWidget *> fields;
    for (QWidget *w : dialog.findChildren<QWidget *>()) {
        // isHidden() is true only for a widget hidden itself, not for one whose parent page is
        // hidden, so fields on the other tab pages stay in the list and the caller filters them
        // with isVisible(). A widget with a focus proxy passes focus on to another widget, so it
        // is not a stop of its own.
        if (w->focusPolicy() & Qt::TabFocus && !w->isHidden() && w->isEnabled()
            && !w->inherits("QTabBar") && !w->inherits("QScrollBar") && w->focusProxy() == nullptr)
            fields.append(w);
    }
    return fields;
}

} // namespace

class TestFieldNames : public QObject {
    Q_OBJECT
private slots:
    void everyFieldHasANameOfItsOwn_data()
    {
        QTest::addColumn<MakeDialog>("make");
        addWizardRows();
        QTest::newRow("find") << MakeDialog([](WizardBench &) {
            return std::make_unique<FindDialog>(std::optional<QString>());
        });
        QTest::newRow("preferences") << MakeDialog([](WizardBench &bench) {
            InitPreferenceDefaults(bench.settings);
            return std::make_unique<PreferencesDialog>(bench.settings, bench.cmdImg);
        });
    }

    void everyFieldHasANameOfItsOwn()
    {
        QFETCH(MakeDialog, make);
        WizardBench bench;
        // Declared after bench, so it is destroyed first, while the workspace or settings handed
        // to it still exist.
        std::unique_ptr<QDialog> dialog = make(bench);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

        QStringList faults;
        int fieldsHeard = 0;
        // Tabs show one page at a time: each page's fields, with those around the tabs, are
        // checked while it shows, and told apart from each other.
        QList<QTabWidget *> tabs = dialog->findChildren<QTabWidget *>();
        // A dialog without tabs gets a single pass. With tabs, the page count comes from the first
        // tab widget found.
        const int pages = tabs.isEmpty() ? 1 : tabs.first()->count();
        for (int page = 0; page < pages; ++page) {
            if (!tabs.isEmpty())
                tabs.first()->setCurrentIndex(page);
            // Created anew for each page, so two pages may use the same name but two fields
            // showing together may not.
            QHash<QString, QString> named; // spoken name -> the control that has it
            for (QWidget *field : focusableFields(*dialog)) {
                if (!field->isVisible())
                    continue;
                const QString id = field->objectName().isEmpty() ? QString::fromLatin1(field->metaObject()->className())
                                                                 : field->objectName();
                const QString name = spokenName(field);
                if (name.trimmed().isEmpty()) {
                    faults << id + QStringLiteral(": no name");
                    continue;
                }
                if (name != name.trimmed())
                    faults << id + QStringLiteral(": blanks around \"") + name + QLatin1Char('"');
                // "URL:" and "URL" sound alike.
                const QString heard = name.endsWith(QLatin1Char(':')) ? name.chopped(1).toLower() : name.toLower();
                const QString other = named.value(heard);
                // value() gives an empty string for a name not heard before, so an empty result
                // means this is its first use on the page.
                if (!other.isEmpty() && other != id)
                    faults << id + QStringLiteral(": \"") + name + QStringLiteral("\", as ") + other;
                named.insert(heard, id);
                ++fieldsHeard;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // Without this, a dialog in which no field was found would pass with an empty fault list.
        QVERIFY(fieldsHeard > 0);
    }

    // The main window's bars are read, and listed in the toolbars' context menu, by what they
    // hold; their control names stay.
    void barsAreNamedByWhatTheyHold_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isToolbar");
        QTest::newRow("file and edit commands") << "Toolbar1" << "File" << true;
        QTest::newRow("wizards") << "tlbforms" << "Procedure guidate" << true;
        QTest::newRow("text format") << "Toolbar2" << "Formato" << true;
        QTest::newRow("quick tags") << "Toolbar3" << "Quick Tags" << true;
        QTest::newRow("help line") << "Bar" << "Aiuto contestuale" << true;
        QTest::newRow("status bar") << "StatusBar1" << "Barra di stato" << false;
    }

    void barsAreNamedByWhatTheyHold()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(bool, isToolbar);
        MainWindowFixture fixture;
        MainWindow &window = fixture.start();
        auto *bar = window.findChild<QWidget *>(control);
        QVERIFY(bar);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        if (!isToolbar)
            return;
        QCOMPARE(accessible->role(), QAccessible::ToolBar);
        std::unique_ptr<QMenu> menu(window.createPopupMenu());
        QVERIFY(menu);
        QStringList listed;
        for (QAction *entry : menu->actions())
            listed << entry->text();
        QVERIFY2(listed.contains(name), qPrintable(listed.join(QStringLiteral(", "))));
    }

    // A box that Tab skips, such as a colour swatch, is still found by a screen reader's review
    // of the window, and read by its name.
    void everyDisplayHasAName_data()
    {
        QTest::addColumn<MakeDialog>("make");
        addWizardRows();
    }
    void everyDisplayHasAName()
    {
        QFETCH(MakeDialog, make);
        WizardBench bench;
        std::unique_ptr<QDialog> dialog = make(bench);
        QStringList unnamed;
        for (QLineEdit *box : dialog->findChildren<QLineEdit *>()) {
            if (box->focusPolicy() == Qt::NoFocus && !box->isHidden() && !box->focusProxy()
                && !box->parentWidget()->inherits("QComboBox") && spokenName(box).trimmed().isEmpty())
                unnamed << box->objectName();
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

    // A wizard keeps one size and stands over the main window: its frame offers the close box
    // alone, and asks the window manager for no other (no minimise, no maximise, no help).
    void everyWizardOffersTheCloseBoxAlone_data() { everyDisplayHasAName_data(); }
    void everyWizardOffersTheCloseBoxAlone()
    {
        QFETCH(MakeDialog, make);
        WizardBench bench;
        std::unique_ptr<QDialog> dialog = make(bench);
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        for (const Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                            Qt::WindowContextHelpButtonHint})
            QVERIFY(!(flags & button));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    }

    void colourSwatchesAreNamed_data()
    {
        QTest::addColumn<MakeDialog>("make");
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<QString>("name");
        QTest::newRow("font: the text") << wizard<FontWizard>() << "txtColore" << "Colore del testo";
        QTest::newRow("frames: the borders") << wizard<FramesWizard>() << "txtColore" << "Colore del bordo";
        QTest::newRow("table: its ground") << wizard<TableWizard>() << "Colore" << "Colore della tabella";
    }

    void colourSwatchesAreNamed()
    {
        QFETCH(MakeDialog, make);
        QFETCH(QString, swatch);
        QFETCH(QString, name);
        WizardBench bench;
        std::unique_ptr<QDialog> dialog = make(bench);
        auto *box = dialog->findChild<QLineEdit *>(swatch);
        QVERIFY(box);
        QCOMPARE(spokenName(box), name);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFieldNames)
#include "tst_field_names.moc"
