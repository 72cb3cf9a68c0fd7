/*
 * Exercises the preferences dialog from the outside: it finds controls by object name, clicks or
 * types, and then compares the swatches, the dialog's result and the stored keys. Colour choosers
 * are normally answered by a scripted queue, which has to be filled before the click that opens
 * the chooser; one case uses the real Qt dialog instead. Before each case init rebuilds the store
 * with first-run defaults, so expected values start from there. Colours are numbers with red in
 * the lowest byte, the reverse of the usual #RRGGBB order. The last case leaves the dialog and
 * applies chosen colours directly to editors.
 */
#include "app/preferences_dialog.h"
#include "system/common_dialog.h"
#include "editor/edit_control.h"
#include "system/settings_store.h"
#include "scripted_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Returns the raw strings in a fixed key order, so a whole set can be compared with one list and
// the difference between "False" and "0" stays visible.
QStringList storedPreferences(const SettingsStore &store)
{
    QStringList values;
    for (const char *key : {"PaginaAvvio", "AutoSave", "ColText", "ColSfondo", "ColTags"})
        values << store.read(QStringLiteral("Preferenze"), QLatin1String(key));
    return values;
}

quint32 swatchBackground(QDialog &dialog, int index)
{
    // The swatch is a line edit without text, so its colour is read from the palette's base, the
    // background of the field.
    const QColor c = dialog.findChild<QLineEdit *>(QStringLiteral("Colore(%1)").arg(index))->palette().color(QPalette::Base);
    // Packs red into the low byte, green into the next and blue into the third. A field shown as
    // #563412 gives 0x56 | 0x34 << 8 | 0x12 << 16, which is 0x123456.
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

// Returns once the click has been handled, including any modal chooser it opened, so the results
// can be checked on the next line.
void click(QDialog &dialog, const QString &name)
{
    auto *button = dialog.findChild<QAbstractButton *>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestPreferencesDialog : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    std::unique_ptr<IniSettingsStore> m_store;
    ScriptedDialogs m_dialogs;
    QWidget m_owner;
    // Built on m_dialogs and m_owner, and declared after them so that it is destroyed first.
    std::unique_ptr<CommonDialog> m_cmdImg;

private slots:
    void init()
    {
        // The file goes before the store is created, because InitPreferenceDefaults leaves a store
        // alone that already has its values from an earlier case.
        QFile::remove(m_folder.filePath("Zelto 1.0b3.ini"));
        m_store = std::make_unique<IniSettingsStore>(m_folder.filePath("Zelto 1.0b3.ini"));
        InitPreferenceDefaults(*m_store);
        // Assigned in place, which drops answers and recorded calls left by the previous case, so
        // calls().size() counts from zero in each one.
        m_dialogs = ScriptedDialogs();
        m_cmdImg = std::make_unique<CommonDialog>(m_dialogs, &m_owner);
    }

    void showsTheFirstRunPreferences()
    {
        PreferencesDialog dialog(*m_store, *m_cmdImg);
        QCOMPARE(dialog.objectName(), QStringLiteral("frmPreferenze"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferenze"));
        QCOMPARE(dialog.findChild<QCheckBox *>("chkPrefGen(0)")->text(), QStringLiteral("Pagina vuota in avvio"));
        QCOMPARE(dialog.findChild<QCheckBox *>("chkPrefGen(1)")->text(),
                 QStringLiteral("Salvataggio automatico in preview"));
        QVERIFY(!dialog.findChild<QCheckBox *>("chkPrefGen(0)")->isChecked());
        QVERIFY(!dialog.findChild<QCheckBox *>("chkPrefGen(1)")->isChecked());
        QCOMPARE(dialog.findChild<QPushButton *>("cmdCol(1)")->text(), QStringLiteral("Colore testo >>"));
        QCOMPARE(dialog.findChild<QPushButton *>("cmdCol(2)")->text(), QStringLiteral("Sfondo pagina >>"));
        QCOMPARE(dialog.findChild<QPushButton *>("cmdCol(3)")->text(), QStringLiteral("Colore tags >>"));
        QVERIFY(dialog.findChild<QPushButton *>("Command5")->font().bold());
        QCOMPARE(dialog.findChild<QPushButton *>("Command6")->text(), QStringLiteral("Annulla"));
        // Black, white and red swatches.
        QCOMPARE(swatchBackground(dialog, 1), 0x000000u);
        QCOMPARE(swatchBackground(dialog, 2), 0xFFFFFFu);
        // Red as a number is 0x0000FF here, since red is the lowest byte.
        QCOMPARE(swatchBackground(dialog, 3), 0x0000FFu);
    }

    // The first run writes words and the dialog writes digits, so both "True" and "1" must tick a
    // box.
    void showsStoredValuesInEitherForm()
    {
        m_store->write("Preferenze", "PaginaAvvio", "True");
        m_store->write("Preferenze", "AutoSave", "1");
        m_store->write("Preferenze", "ColTags", "1193046");
        PreferencesDialog dialog(*m_store, *m_cmdImg);
        QVERIFY(dialog.findChild<QCheckBox *>("chkPrefGen(0)")->isChecked());
        QVERIFY(dialog.findChild<QCheckBox *>("chkPrefGen(1)")->isChecked());
        QCOMPARE(swatchBackground(dialog, 3), 1193046u);
    }

    void okStoresWhatTheDialogShows()
    {
        PreferencesDialog dialog(*m_store, *m_cmdImg);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.findChild<QCheckBox *>("chkPrefGen(0)"), Qt::LeftButton);
        // Answers are taken in the order they were queued: a colour for the first click, Cancel
        // for the second, black for the third.
        m_dialogs.enqueueColor(0x123456);
        click(dialog, "cmdCol(2)");
        m_dialogs.enqueueCancel();
        click(dialog, "cmdCol(3)");
        // Black has the value 0, so it must not be mistaken for a cancelled choice.
        m_dialogs.enqueueColor(0);  // black is a colour
        click(dialog, "cmdCol(3)");
        QCOMPARE(m_dialogs.calls().size(), 3);
        for (const ScriptedDialogs::Call &call : m_dialogs.calls()) {
            QCOMPARE(call.kind, ScriptedDialogs::Kind::Color);
            QCOMPARE(call.settings.title, QStringLiteral("Scegli Colore"));
        }
        // Each chooser opens on the colour its swatch held: white, red, red again after Cancel.
        QCOMPARE(m_dialogs.calls().at(0).settings.startColor, std::optional<quint32>(0xFFFFFFu));
        QCOMPARE(m_dialogs.calls().at(1).settings.startColor, std::optional<quint32>(0x0000FFu));
        QCOMPARE(m_dialogs.calls().at(2).settings.startColor, std::optional<quint32>(0x0000FFu));
        QCOMPARE(swatchBackground(dialog, 2), 0x123456u);
        QCOMPARE(swatchBackground(dialog, 3), 0u);

        click(dialog, "Command5");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // OK writes all five keys and not just the changed ones: AutoSave was not touched, yet its
        // "False" has become "0". The background 0x123456 is stored as 1193046.
        QCOMPARE(storedPreferences(*m_store), (QStringList{"1", "0", "0", "1193046", "0"}));
        const std::optional<Preferences> accepted = dialog.accepted();
        QVERIFY(accepted);
        QVERIFY(accepted->PaginaAvvio);
        QVERIFY(!accepted->AutoSave);
        QCOMPARE(accepted->ColSfondo, 0x123456u);
        QCOMPARE(accepted->ColTags, 0u);
        // Read back through the normal loader, to show that the form just written is one the
        // program understands.
        QCOMPARE(LoadPreferences(*m_store).PaginaAvvio, true);
    }

    // A swatch is reached with Tab after its button and named by the button's caption; Space or
    // Enter there opens the chooser as the button does, and Enter does not press OK.
    void keysOnASwatchOpenTheChooser_data()
    {
        // The key travels as an int and is cast back to Qt::Key where it is pressed. The keypad's
        // Enter is a key code of its own and carries the keypad modifier, so it needs its own row.
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }

    void keysOnASwatchOpenTheChooser()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        PreferencesDialog dialog(*m_store, *m_cmdImg);
        dialog.show();
        // Focus and the Tab key only work in an active window, so being exposed would not be
        // enough here.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *swatch = dialog.findChild<QLineEdit *>("Colore(2)");
        QCOMPARE(swatch->accessibleName(), QStringLiteral("Sfondo pagina"));
        QCOMPARE(swatch->accessibleDescription(), QStringLiteral("#FFFFFF"));
        // Starts on the button, so that the Tab press proves the swatch comes directly after it in
        // the focus order.
        dialog.findChild<QPushButton *>("cmdCol(2)")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), swatch);

        m_dialogs.enqueueColor(0x123456);
        QTest::keyClick(swatch, Qt::Key(key), modifiers);
        QCOMPARE(m_dialogs.calls().size(), 1);
        QCOMPARE(m_dialogs.calls().at(0).settings.title, QStringLiteral("Scegli Colore"));
        QCOMPARE(m_dialogs.calls().at(0).settings.startColor, std::optional<quint32>(0xFFFFFFu));
        QCOMPARE(dialog.swatchColour(2), 0x123456u);
        QCOMPARE(swatchBackground(dialog, 2), 0x123456u);
        // The spoken description uses the usual #RRGGBB order, so the number 0x123456 is read out
        // as #563412.
        QCOMPARE(swatch->accessibleDescription(), QStringLiteral("#563412"));
        // Return would normally press the default button of a dialog. Still being open with
        // nothing accepted shows that the swatch kept the key for itself.
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.accepted());

        // A second press checks that the chooser opens on the colour just chosen, and that
        // cancelling keeps it.
        m_dialogs.enqueueCancel();
        QTest::keyClick(swatch, Qt::Key(key), modifiers);
        QCOMPARE(m_dialogs.calls().size(), 2);
        QCOMPARE(m_dialogs.calls().at(1).settings.startColor, std::optional<quint32>(0x123456u));
        QCOMPARE(dialog.swatchColour(2), 0x123456u);
        QVERIFY(dialog.isVisible());
    }

    void aCancelledColourLeavesTheSwatch()
    {
        PreferencesDialog dialog(*m_store, *m_cmdImg);
        m_dialogs.enqueueCancel();
        click(dialog, "cmdCol(2)");
        QCOMPARE(swatchBackground(dialog, 2), 0xFFFFFFu);
        QCOMPARE(dialog.swatchColour(2), 0xFFFFFFu);
    }

    void annullaStoresNothing()
    {
        const QStringList before = storedPreferences(*m_store);
        PreferencesDialog dialog(*m_store, *m_cmdImg);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.findChild<QCheckBox *>("chkPrefGen(1)"), Qt::LeftButton);
        // Confirms that the box really changed. Otherwise the unchanged store below would prove
        // nothing.
        QVERIFY(dialog.findChild<QCheckBox *>("chkPrefGen(1)")->isChecked());
        m_dialogs.enqueueColor(0x00FF00);
        click(dialog, "cmdCol(1)");
        click(dialog, "Command6");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.accepted());
        QCOMPARE(storedPreferences(*m_store), before);
        // Pins the snapshot to the first-run values, so the comparison above cannot pass with two
        // equally empty lists.
        QCOMPARE(before, (QStringList{"False", "False", "0", "16777215", "255"}));
    }

    // A swatch looks like a text field but only displays a colour, so digits and Delete must
    // change neither its text, its background nor the value that OK stores.
    void typingIntoASwatchDoesNothing()
    {
        PreferencesDialog dialog(*m_store, *m_cmdImg);
        auto *swatch = dialog.findChild<QLineEdit *>("Colore(1)");
        QTest::keyClicks(swatch, "123");
        QTest::keyClick(swatch, Qt::Key_Delete);
        QCOMPARE(swatch->text(), QString());
        QCOMPARE(swatchBackground(dialog, 1), 0u);
        click(dialog, "Command5");
        QCOMPARE(m_store->read("Preferenze", "ColText"), QStringLiteral("0"));
    }

    void theRealColourDialogFillsASwatch()
    {
        QtDialogBackend real;
        CommonDialog cmdImg(real, &m_owner);
        PreferencesDialog dialog(*m_store, cmdImg);
        QString title;
        QColor openedOn;
        // The click below blocks inside the modal chooser, so the code that answers it has to be
        // scheduled first. The timer fires in the chooser's own event loop, and the captured
        // locals are still alive because the click returns only after the chooser has closed.
        QTimer::singleShot(0, [&title, &openedOn] {
            auto *chooser = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            QVERIFY(chooser);
            title = chooser->windowTitle();
            openedOn = chooser->currentColor();
            chooser->setCurrentColor(QColor(0x12, 0x34, 0x56));
            chooser->accept();
        });
        click(dialog, "cmdCol(3)");
        QCOMPARE(title, QStringLiteral("Scegli Colore"));
        QCOMPARE(openedOn, QColor(Qt::red));  // the tag colour it changes
        // The chosen colour has red 0x12, green 0x34 and blue 0x56. With red in the low byte that
        // makes 0x563412.
        QCOMPARE(swatchBackground(dialog, 3), 0x563412u);

        QTimer::singleShot(0, [&openedOn] {
            auto *chooser = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            QVERIFY(chooser);
            openedOn = chooser->currentColor();
            // A new colour is set and then rejected, so the check below would catch a dialog that
            // took the chooser's current colour without looking at how it was closed.
            chooser->setCurrentColor(Qt::green);
            chooser->reject();
        });
        click(dialog, "cmdCol(3)");
        QCOMPARE(openedOn, QColor(0x12, 0x34, 0x56));
        QCOMPARE(swatchBackground(dialog, 3), 0x563412u);
        click(dialog, "Command5");
        // The store holds decimal text, so 0x563412 is expected as 5649426.
        QCOMPARE(m_store->read("Preferenze", "ColTags"), QString::number(0x563412));
    }

    void applyRecolorsEveryOpenPageAndKeepsEachCaret()
    {
        // The texts contain a line break of two characters and an accented letter that takes two
        // bytes in UTF-8 but one position in the editor. A caret counted in bytes would be off by
        // one in the second text.
        const QString texts[] = {QStringLiteral("<P>uno</P>\r\n<B>due</B>"), QString::fromUtf8("<I>città</I> e basta")};
        const int carets[] = {7, 15};
        EditControl first;
        EditControl second;
        QList<EditControl *> editors{&first, &second};
        for (int i = 0; i < 2; ++i) {
            editors[i]->setPageBytes(texts[i].toUtf8());
            editors[i]->setRangeColour(0, 3, 0x0000FF);  // a tag coloured
            // A selection of three characters is set on purpose: afterwards its start must be kept
            // while its length becomes 0.
            editors[i]->setSelection(carets[i], 3);
        }
        Preferences chosen;
        chosen.ColText = 0x445566;
        chosen.ColSfondo = 0xEEDDCC;
        ApplyPreferenceColours(editors, chosen);
        for (int i = 0; i < 2; ++i) {
            EditControl &editor = *editors[i];
            // Goes through every position, so the red put on the first tag must be gone too:
            // applying the colours gives the whole text the plain text colour.
            for (int at = 0; at < texts[i].size(); ++at)
                QCOMPARE(editor.colourAt(at), 0x445566u);
            QCOMPARE(editor.backgroundColour(), 0xEEDDCCu);
            QCOMPARE(editor.selStart(), carets[i]);
            QCOMPARE(editor.selLength(), 0);
            // The inserted letter lands at the caret. Its colour shows that text typed later also
            // takes the new colour, not just the text that was there.
            editor.replaceSelection(QStringLiteral("z"));
            QCOMPARE(editor.colourAt(carets[i]), 0x445566u);
        }
    }
};

QTEST_MAIN(TestPreferencesDialog)
#include "tst_preferences_dialog.moc"
