/*
 * Measures whether icons and grid lines stand out from the background, once with a dark palette
 * and once with a light one. The palette is applied to the whole application before the windows
 * are built, then the toolbar icons are drawn and compared with the window colour, and the table
 * wizard's grid colour with its base colour. Differences are taken in HSL lightness, from 0 to
 * 255, so two hues of equal lightness count as no contrast.
 */
#include "main_window_fixture.h"
#include "resources/resources_init.h"
#include "wizard_bench.h"
#include "wizards/structure/table_wizard.h"

#include <QApplication>
#include <QStyleOption>
#include <QTableView>
#include <QToolBar>
#include <QtTest>

namespace {

// Builds a palette from three colours; Qt derives the roles not set here from the window colour.
QPalette paletteOf(const QColor &window, const QColor &text, const QColor &base)
{
    QPalette palette(window);
    // Disabled is left out and keeps the colours Qt calculated.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Button, window);
    }
    return palette;
}

// How far the picture's most distinct visible pixel lies from `ground`, in lightness.
int strongestContrast(const QIcon &icon, const QColor &ground)
{
    // The pixmap may come back smaller than the 24 by 24 asked for, so the loops below run over
    // the image's own size.
    const QImage image = icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgba(image.pixel(x, y));
            // Pixels under about three quarters opacity, such as soft edges, are skipped because
            // the ground shines through them. A picture with no pixel above that limit scores 0.
            if (pixel.alpha() >= 192)
                strongest = std::max(strongest, std::abs(pixel.lightness() - ground.lightness()));
        }
    }
    return strongest;
}

} // namespace

// The pictures of the toolbars and the table wizard's grid lines read on the palette they are
// shown on, dark or light.
class TestPalettePictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initZeltoResources(); }

    void picturesReadOnThePalette_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("dark") << paletteOf(QColor(0x20, 0x20, 0x22), QColor(0xE8, 0xE8, 0xE8), QColor(0x12, 0x12, 0x14));
        QTest::newRow("light") << paletteOf(QColor(0xEF, 0xEF, 0xEF), QColor(0x10, 0x10, 0x10), QColor(0xFF, 0xFF, 0xFF));
    }

    void picturesReadOnThePalette()
    {
        QFETCH(QPalette, palette);
        const QPalette old = QApplication::palette();
        // Set before the fixture builds its window, so colours read while the toolbars are made
        // already come from the tested palette.
        QApplication::setPalette(palette);
        {
            MainWindowFixture fx;
            fx.start();
            fx.trigger(QStringLiteral("mnuFile(1)"));
            const QColor ground = palette.color(QPalette::Window);
            int pictures = 0;
            for (const char *bar : {"Toolbar1", "tlbforms", "Toolbar2", "Toolbar3"}) {
                auto *toolbar = fx.window->findChild<QToolBar *>(QLatin1String(bar));
                QVERIFY(toolbar);
                for (QAction *action : toolbar->actions()) {
                    // Separators and text-only actions have no picture to measure and are not
                    // counted.
                    if (action->isSeparator() || action->icon().isNull())
                        continue;
                    ++pictures;
                    // The dark ground 0x202022 has lightness 33, so some pixel must reach 133 or
                    // more. The light ground 0xEFEFEF has 239, so some pixel must be at 139 or
                    // below.
                    QVERIFY2(strongestContrast(action->icon(), ground) >= 100,
                             qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(bar), action->objectName())));
                }
            }
            // Guards against a loop that passes because the toolbars had hardly any icons to look
            // at.
            QVERIFY(pictures > 30);
        }
        {
            WizardBench bench;
            TableWizard wizard(bench.workspace);
            auto *grid = wizard.findChild<QTableView *>(QStringLiteral("grdTabella"));
            QStyleOptionViewItem option;
            // Copies the grid's own palette and state into the option, which a style may use to
            // work out the line colour.
            option.initFrom(grid);
            // styleHint() returns an int; the cast to QRgb reads the same bits as a colour, even
            // when a high alpha makes the int negative.
            const QColor lines = QColor::fromRgba(QRgb(grid->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, grid)));
            // Over a base of lightness 19 the lines need at least 79; over a white base, 195 or
            // less.
            QVERIFY2(std::abs(lines.lightness() - grid->palette().color(QPalette::Base).lightness()) >= 60,
                     qPrintable(lines.name()));
        }
        QApplication::setPalette(old);
    }
};

QTEST_MAIN(TestPalettePictures)
#include "tst_palette_pictures.moc"
