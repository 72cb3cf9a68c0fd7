// The shell every wizard shares: the OK/"Annulla" row, the result, immediate insertion, the
// help table's events and computed texts, and the modeless runner.
#include "main_window_fixture.h"
#include "modal.h"
#include "wizard_bench.h"
#include "widgets/dialog_kit.h"
#include "wizards/wizard_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A wizard with a text field, a drop-down list and a button that inserts at once.
class SampleWizard : public WizardDialog {
public:
    // The parent may be left out, so a test can keep the wizard on the stack with just a
    // workspace.
    explicit SampleWizard(Workspace &workspace, QWidget *parent = nullptr)
        : WizardDialog(workspace, QStringLiteral("frmSample"), QStringLiteral("Sample"), parent)
    {
        auto *field = named(new QLineEdit(this), QStringLiteral("txtField"));
        auto *list = named(new QComboBox(this), QStringLiteral("cmbList"));
        list->addItems({QStringLiteral("a"), QStringLiteral("b")});
        auto *now = named(new QPushButton(QStringLiteral("Now"), this), QStringLiteral("cmdNow"));
        // handToWorkspace sends the text off while the dialog stays open, where acceptWith in onOk
        // closes it with a result.
        connect(now, &QPushButton::clicked, this, [this] { handToWorkspace(Insertion::insert(QStringLiteral("<NOW>"))); });
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(field);
        layout->addWidget(list);
        layout->addWidget(now);
        layout->addLayout(okCancelRow(QStringLiteral("cmdOK"), QStringLiteral("cmdCancel")));
        // One row for each kind of event used here. The last has an empty fixed text and a
        // function instead, which is called when the help is shown.
        setHelp({{QStringLiteral("txtField"), QStringLiteral("typed"), HelpEvent::Focus},
                 {QStringLiteral("cmbList"), QStringLiteral("listed"), HelpEvent::ListOpened},
                 {QStringLiteral("cmdNow"), {}, HelpEvent::PointerOver,
                  [this] { return QStringLiteral("pointed %1").arg(++pointed); }}});
        // Called last, once the layout holds its widgets, so that the fixed size fits them.
        fixSizeAndPlace();
    }
    // Raised before it is used, so the first text reads "pointed 1" and the number shows how often
    // the function ran.
    int pointed = 0;

private:
    void onOk() override
    {
        // A wrap has two halves that go around the selection, so "x" becomes "<B>x</B>".
        acceptWith(Insertion::wrap(QStringLiteral("<B>"), QStringLiteral("</B>")));
    }
};

} // namespace

class TestWizardDialog : public QObject {
    Q_OBJECT
private slots:
    void shellOfEveryWizard()
    {
        WizardBench bench;
        // Drops what the bench recorded so far, so the list below holds just what the constructor
        // wrote.
        bench.helpTexts.clear();
        SampleWizard d(bench.workspace);
        QCOMPARE(bench.helpTexts, QStringList{QString()});  // the help line is cleared on opening
        QCOMPARE(d.objectName(), QStringLiteral("frmSample"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Sample"));
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        auto *ok = control<QPushButton>(d, "cmdOK");
        QVERIFY(ok->isDefault());
        QVERIFY(ok->font().bold());
        QCOMPARE(control<QPushButton>(d, "cmdCancel")->text(), QStringLiteral("Annulla"));
        QCOMPARE(d.minimumSize(), d.maximumSize());  // fixed size
        QVERIFY(d.result().isNothing());
    }

    void okAcceptsWithTheResultAndCancelWithNothing()
    {
        WizardBench bench;
        SampleWizard accepted(bench.workspace);
        accepted.show();
        QTest::keyClick(control<QLineEdit>(accepted, "txtField"), Qt::Key_Return);  // Enter presses OK
        // The base class is named because the wizard's own result() returns an Insertion and hides
        // the dialog code.
        QCOMPARE(accepted.QDialog::result(), int(QDialog::Accepted));
        QCOMPARE(accepted.result(), Insertion::wrap(QStringLiteral("<B>"), QStringLiteral("</B>")));

        // A second wizard, since the first already carries a result that would mask the check for
        // nothing.
        SampleWizard cancelled(bench.workspace);
        cancelled.show();
        control<QPushButton>(cancelled, "cmdCancel")->click();
        QCOMPARE(cancelled.QDialog::result(), int(QDialog::Rejected));
        QVERIFY(cancelled.result().isNothing());
    }

    void helpEventsAndComputedTexts()
    {
        WizardBench bench;
        SampleWizard d(bench.workspace);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        control<QLineEdit>(d, "txtField")->setFocus();
        // Focus arrives through the event loop, so this polls, while the popup and mouse checks
        // below read the help at once.
        QTRY_COMPARE(bench.help(), QStringLiteral("typed"));
        control<QComboBox>(d, "cmbList")->showPopup();
        QCOMPARE(bench.help(), QStringLiteral("listed"));
        control<QComboBox>(d, "cmbList")->hidePopup();
        QWidget *now = control<QWidget>(d, "cmdNow");
        QTest::mouseMove(now, now->rect().center());
        QCOMPARE(bench.help(), QStringLiteral("pointed 1"));
        // One pixel further is enough for a new move event over the same button.
        QTest::mouseMove(now, now->rect().center() + QPoint(1, 0));
        QCOMPARE(bench.help(), QStringLiteral("pointed 2"));  // worked out anew each time
    }

    // A wizard that inserts while it stays open writes into the page active at that moment,
    // and does nothing when no page is open.
    void handsTextToTheActivePageAtOnce()
    {
        WizardBench bench;
        SampleWizard alone(bench.workspace);
        control<QPushButton>(alone, "cmdNow")->click();  // no page: nothing happens

        MainWindowFixture f;
        MainWindow &w = f.start();
        f.trigger("mnuFile(1)");
        // Built after the page is opened. The wizard takes the live workspace of the window, so
        // its button writes into the active page.
        SampleWizard d(w.workspace(), &w);
        d.show();
        control<QPushButton>(d, "cmdNow")->click();
        control<QPushButton>(d, "cmdNow")->click();
        QVERIFY(d.isVisible());
        // The second text follows the first, so the caret moves past what was inserted.
        QCOMPARE(f.active()->editor().text(), QStringLiteral("<NOW><NOW>"));
    }

    void runWizardAppliesTheResultAfterClosing()
    {
        MainWindowFixture f;
        MainWindow &w = f.start();
        f.trigger("mnuFile(1)");
        f.active()->editor().replaceSelection(QStringLiteral("x"));
        // Selects the single "x", which gives the wrap something to enclose.
        f.active()->editor().setSelection(0, 1);
        // Set up before runWizard, which blocks until the dialog has closed and applies the result
        // after that.
        whenModal([](QDialog &d) { control<QPushButton>(d, "cmdOK")->click(); }, QStringLiteral("frmSample"));
        runWizard<SampleWizard>(w.workspace());
        QCOMPARE(f.active()->editor().text(), QStringLiteral("<B>x</B>"));
        // Closing the window counts as a cancel. The page must stay as the first run left it, not
        // gain a second pair of tags.
        whenModal([](QDialog &d) { d.close(); });
        runWizard<SampleWizard>(w.workspace());
        QCOMPARE(f.active()->editor().text(), QStringLiteral("<B>x</B>"));
    }

    void aModelessWizardOpensOnce()
    {
        MainWindowFixture f;
        MainWindow &w = f.start();
        showModelessWizard<SampleWizard>(w.workspace());
        showModelessWizard<SampleWizard>(w.workspace());
        // Searched among the children of the main window although just the workspace was passed:
        // the runner gives the wizard that parent. The second call finds the open wizard and adds
        // none.
        const QList<SampleWizard *> open = w.findChildren<SampleWizard *>();
        QCOMPARE(open.size(), 1);
        QVERIFY(open.first()->isVisible());
        QVERIFY(!open.first()->isModal());
        open.first()->close();
        // The deletion happens later in the event loop, so the check has to wait for it.
        QTRY_VERIFY(w.findChildren<SampleWizard *>().isEmpty());  // deleted on close
    }
};

QTEST_MAIN(TestWizardDialog)
#include "tst_wizard_dialog.moc"
