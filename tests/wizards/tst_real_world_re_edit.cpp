/*
 * Cuts marked elements out of a fixture of pages, opens the wizard that suits each one's tag,
 * presses OK with nothing changed and compares the resulting text with the source. The test
 * function finds and cuts the elements, reEdit picks the wizard type, and untouched fills a fresh
 * dialog and hands back either its text or the reason it refused. Refusals are collected and
 * tolerated up to a limit, while a single changed text fails the test.
 */
#include "tags/element_finder.h"
#include "wizard_bench.h"
#include "wizards/media/frames_wizard.h"
#include "wizards/media/image_wizard.h"
#include "wizards/media/link_wizard.h"
#include "wizards/media/video_wizard.h"
#include "wizards/structure/form_wizard.h"
#include "wizards/structure/list_wizard.h"
#include "wizards/structure/table_wizard.h"
#include "wizards/text/font_wizard.h"

#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <optional>

namespace {

// Elements of pages as authors write them, each just after a "<!--e-->"; the pages are parted by
// lines of "<!-- ===== pagina ===== -->", since a FRAMESET is a page of its own.
QStringList fixturePages()
{
    QFile file(QStringLiteral(ZELTO_TEST_DATA "/wizards/real_world_elements.html"));
    // Opened without the Text flag, so line ends reach the wizards as they stand in the file; the
    // byte comparison rests on that.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QStringList pages = QString::fromUtf8(file.readAll()).split(QStringLiteral("<!-- ===== pagina ===== -->\n"));
    // A separator at the very start or end of the file leaves an empty piece, which is not a page.
    pages.removeAll(QString());
    return pages;
}

const QString elementMark = QStringLiteral("<!--e-->");

// What OK gives for an element left untouched, or nothing when the wizard will not show it.
struct ReEdit {
    std::optional<QString> okText;
    QString refusal;
};

void pressOk(QDialog &dialog)
{
    for (auto *button : dialog.findChildren<QPushButton *>())
        if (button->isDefault())
            return button->click();
    qFatal("no OK button in %s", qPrintable(dialog.objectName()));
}

// Each cell in turn made the current one, so that the cell editor shows and stores them all.
void visitEveryCell(QDialog &dialog)
{
    dialog.findChild<QTabWidget *>(QStringLiteral("tblTable"))->setCurrentIndex(1);
    auto *grid = dialog.findChild<QTableView *>(QStringLiteral("grdTabella"));
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            grid->setCurrentIndex(grid->model()->index(row, column));
}

template <typename Wizard>
ReEdit untouched(WizardBench &bench, const EditedElement &element, void (*visit)(QDialog &) = nullptr)
{
    Wizard dialog(bench.workspace);
    if (QString refusal = dialog.fillFrom(element); !refusal.isEmpty())
        return {std::nullopt, refusal};
    // Runs after the fill, when the dialog holds the element, and before OK, so that what the
    // visit stores is part of the result.
    if (visit)
        visit(dialog);
    pressOk(dialog);
    return {dialog.result().text, QString()};
}

ReEdit reEdit(WizardBench &bench, const EditedElement &element)
{
    const QString &tag = element.element.tag;
    if (tag == QLatin1String("table"))
        return untouched<TableWizard>(bench, element, visitEveryCell);
    if (tag == QLatin1String("ul") || tag == QLatin1String("ol"))
        return untouched<ListWizard>(bench, element);
    // Must stand before the plain img branch, which would otherwise take images with dynsrc as
    // well.
    if (tag == QLatin1String("img") && element.element.attribute("dynsrc"))
        return untouched<VideoWizard>(bench, element);
    if (tag == QLatin1String("img"))
        return untouched<ImageWizard>(bench, element);
    if (tag == QLatin1String("a"))
        return untouched<LinkWizard>(bench, element);
    if (tag == QLatin1String("font"))
        return untouched<FontWizard>(bench, element);
    if (tag == QLatin1String("frameset"))
        return untouched<FramesWizard>(bench, element);
    // What is left is form, the last entry of the test's tag list; a tag added there without a
    // branch here would land in FormWizard.
    return untouched<FormWizard>(bench, element);
}

QString shortened(const QString &text) { return text.size() <= 160 ? text : text.left(157) + QStringLiteral("..."); }

} // namespace

class TestRealWorldReEdit : public QObject {
    Q_OBJECT
private slots:
    void nearlyEveryElementOpensAndUntouchedOkKeepsItsBytes();
};

// The wizards open filled on at least 95 in 100 elements of real pages, and OK without a change
// gives every one of them back byte for byte.
void TestRealWorldReEdit::nearlyEveryElementOpensAndUntouchedOkKeepsItsBytes()
{
    const QStringList tags = {QStringLiteral("table"), QStringLiteral("ul"),   QStringLiteral("ol"),
                              QStringLiteral("img"),   QStringLiteral("a"),    QStringLiteral("font"),
                              QStringLiteral("frameset"), QStringLiteral("form")};
    WizardBench bench;
    int total = 0;
    int opened = 0;
    QStringList refused;
    QStringList changed;
    for (const QString &page : fixturePages()) {
        // The search resumes one character past the mark, not past the element, so a marked
        // element nested in another is tested on its own too.
        for (qsizetype mark = page.indexOf(elementMark); mark >= 0; mark = page.indexOf(elementMark, mark + 1)) {
            ++total;
            // One past the element's "<": with the 8-character mark at 0, the element starts at 8
            // and inside is 9. The check below demands a find that starts at 8, so picking an
            // outer or inner element fails.
            const int inside = static_cast<int>(mark + elementMark.size() + 1);
            const auto found = findElementAround(page, inside, inside, tags);
            QVERIFY2(found && found->start == inside - 1, qPrintable(shortened(page.mid(mark))));
            // The source is cut down to the element, so its positions are moved back by the same
            // start: one found at 8 to 20 becomes 0 to 12.
            const EditedElement element{page.mid(found->start, found->end - found->start),
                                        shiftedElement(*found, -found->start)};
            const ReEdit result = reEdit(bench, element);
            if (!result.okText) {
                refused << shortened(element.source) + QStringLiteral(": ") + result.refusal;
                continue;
            }
            ++opened;
            if (*result.okText != element.source)
                changed << shortened(element.source) + QStringLiteral("\n  became ") + shortened(*result.okText);
        }
    }
    qInfo("%d of %d elements open filled; refused:\n%s", opened, total, qPrintable(refused.join(QLatin1Char('\n'))));
    // Without this floor an empty or unmarked fixture would pass, since 0 opened of 0 satisfies
    // the share below.
    QVERIFY2(total >= 99, "the sample holds about a hundred elements");
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
    // Multiplied out to avoid the rounding of an integer division: of 99 elements 94 are too few
    // (9400 against 9405) and 95 are enough.
    QVERIFY2(opened * 100 >= total * 95, qPrintable(refused.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestRealWorldReEdit)
#include "tst_real_world_re_edit.moc"
