#include "app/preferences_dialog.h"
#include "documents/find_dialog.h"
#include "system/common_dialog.h"
#include "system/settings_store.h"
#include "wizard_bench.h"
#include "wizards/media/frames_wizard.h"
#include "wizards/media/image_preview_window.h"
#include "wizards/media/image_wizard.h"
#include "wizards/media/link_wizard.h"
#include "wizards/media/ssi_wizard.h"
#include "wizards/media/video_wizard.h"
#include "wizards/structure/form_wizard.h"
#include "wizards/structure/list_wizard.h"
#include "wizards/structure/table_wizard.h"
#include "wizards/text/font_wizard.h"
#include "wizards/text/page_structure_wizard.h"

#include <QAccessible>
#include <QDialog>
#include <QHash>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using MakeDialog = std::function<std::unique_ptr<QDialog>(WizardBench &)>;

template <typename Wizard>
MakeDialog wizard()
{
    return [](WizardBench &bench) { return std::make_unique<Wizard>(bench.workspace); };
}

// What a screen reader says when the control takes focus. A list box is read by its value on
// X11 and named by the caption tied to it (a frame's title is shared, so it does not count).
QString spokenName(QWidget *field)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
    if (!accessible)
        return QString();
    if (!field->inherits("QComboBox"))
        return accessible->text(QAccessible::Name);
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
        if (w->focusPolicy() & Qt::TabFocus && !w->isHidden() && w->isEnabled()
            && !w->inherits("QTabBar") && !w->inherits("QScrollBar") && w->focusProxy() == nullptr)
            fields.append(w);
    }
    return fields;
}

} // namespace

Q_DECLARE_METATYPE(MakeDialog)

class TestFieldNames : public QObject {
    Q_OBJECT
private slots:
    void everyFieldHasANameOfItsOwn_data()
    {
        QTest::addColumn<MakeDialog>("make");
        QTest::newRow("page structure") << wizard<PageStructureWizard>();
        QTest::newRow("font") << wizard<FontWizard>();
        QTest::newRow("table") << wizard<TableWizard>();
        QTest::newRow("form") << wizard<FormWizard>();
        QTest::newRow("list") << wizard<ListWizard>();
        QTest::newRow("frames") << wizard<FramesWizard>();
        QTest::newRow("link") << wizard<LinkWizard>();
        QTest::newRow("image") << wizard<ImageWizard>();
        QTest::newRow("image preview") << wizard<ImagePreviewWindow>();
        QTest::newRow("video") << wizard<VideoWizard>();
        QTest::newRow("ssi") << wizard<SsiWizard>();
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
        std::unique_ptr<QDialog> dialog = make(bench);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

        QStringList faults;
        int fieldsHeard = 0;
        // Tabs show one page at a time: each page's fields, with those around the tabs, are
        // checked while it shows, and told apart from each other.
        QList<QTabWidget *> tabs = dialog->findChildren<QTabWidget *>();
        const int pages = tabs.isEmpty() ? 1 : tabs.first()->count();
        for (int page = 0; page < pages; ++page) {
            if (!tabs.isEmpty())
                tabs.first()->setCurrentIndex(page);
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
                if (!other.isEmpty() && other != id)
                    faults << id + QStringLiteral(": \"") + name + QStringLiteral("\", as ") + other;
                named.insert(heard, id);
                ++fieldsHeard;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QVERIFY(fieldsHeard > 0);
    }
};

QTEST_MAIN(TestFieldNames)
#include "tst_field_names.moc"
