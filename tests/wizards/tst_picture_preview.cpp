/*
 * Tests loadPicturePreview() on generated GIF, JPEG and PNG files, and previewFilePatterns() on
 * the image formats Qt reports. A picture that loads must give its true pixel size together with a
 * preview that may be smaller. Damaged, foreign, empty or absent files must yield no value at all.
 */
#include "picture_fixtures.h"
#include "wizards/media/picture_preview.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

class TestPictureFile : public QObject {
    Q_OBJECT
private slots:
    void readsTheTruePixelSize_data();
    void readsTheTruePixelSize();
    void refusesWhatIsNoWholePicture_data();
    void refusesWhatIsNoWholePicture();
    void listsGifAndJpegAndWhatQtCanShow();

private:
    // Shared by the rows of both table tests and removed with its files when the test object goes.
    QTemporaryDir m_dir;
};

void TestPictureFile::readsTheTruePixelSize_data()
{
    // Serves both as the argument of makePicture() and as the file suffix.
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("previewSize");
    // 60 pixels is the width that HIMETRIC rounding made 59.
    QTest::newRow("GIF 60 x 30") << QByteArray("gif") << QSize(60, 30) << QSize(60, 30);
    QTest::newRow("GIF 1 x 1") << QByteArray("gif") << QSize(1, 1) << QSize(1, 1);
    QTest::newRow("GIF 120 x 60") << QByteArray("gif") << QSize(120, 60) << QSize(120, 60);
    QTest::newRow("JPEG 60 x 45") << QByteArray("jpg") << QSize(60, 45) << QSize(60, 45);
    QTest::newRow("JPEG 100 x 99") << QByteArray("jpg") << QSize(100, 99) << QSize(100, 99);
    QTest::newRow("PNG 60 x 20") << QByteArray("png") << QSize(60, 20) << QSize(60, 20);
    // The longer side is brought down to 1024 and the other follows: 3000 * 1024 / 4000 is 768,
    // and in the next row 1000 * 1024 / 3000 is 341.33, which gives 341.
    QTest::newRow("JPEG larger than a preview: decoded smaller")
        << QByteArray("jpg") << QSize(4000, 3000) << QSize(1024, 768);
    QTest::newRow("PNG larger than a preview: decoded smaller")
        << QByteArray("png") << QSize(1000, 3000) << QSize(341, 1024);
}

void TestPictureFile::readsTheTruePixelSize()
{
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(QSize, previewSize);
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + '.' + format);
    QVERIFY(writeBytes(path, makePicture(format, size)));
    const std::optional<PicturePreview> picture = loadPicturePreview(path);
    QVERIFY(picture);
    // pixelSize must stay that of the file even when the preview was decoded smaller.
    QCOMPARE(picture->pixelSize, size);
    QCOMPARE(picture->preview.size(), previewSize);
}

void TestPictureFile::refusesWhatIsNoWholePicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (const char *format : {"gif", "jpg", "png"})
        QTest::addRow("%s cut inside its header", format) << makePicture(format, QSize(60, 30)).left(20);
    const QByteArray jpeg = makePicture("jpg", QSize(60, 30));
    // A half file still has a readable header, so a size alone must not count as success.
    QTest::newRow("JPEG cut in half") << jpeg.left(jpeg.size() / 2);
    const QByteArray png = makePicture("png", QSize(60, 30));
    QTest::newRow("PNG cut in half") << png.left(png.size() / 2);
    // At four bytes a pixel this would need 40 GB, so it must be turned down without such a buffer
    // being filled.
    QTest::newRow("PNG header of 100000 x 100000 without data") << pngHeaderOnly(QSize(100000, 100000));
    QTest::newRow("PNG header of 3000 x 2000 without data") << pngHeaderOnly(QSize(3000, 2000));
    QTest::newRow("a text") << QByteArray("<HTML></HTML>");
    QTest::newRow("an empty file") << QByteArray();
}

void TestPictureFile::refusesWhatIsNoWholePicture()
{
    QFETCH(QByteArray, bytes);
    // The bytes get a .gif name whatever their format, and each row overwrites the file of the one
    // before.
    const QString path = m_dir.filePath(QStringLiteral("broken.gif"));
    QVERIFY(writeBytes(path, bytes));
    QVERIFY(!loadPicturePreview(path));
    QVERIFY(!loadPicturePreview(m_dir.filePath(QStringLiteral("missing.gif"))));
}

void TestPictureFile::listsGifAndJpegAndWhatQtCanShow()
{
    const QStringList patterns = previewFilePatterns();
    // GIF and JPEG must lead the list in this order; the patterns after them are not tied to a
    // position.
    QCOMPARE(patterns.mid(0, 2), (QStringList{"*.gif", "*.jpg"}));
    QVERIFY(patterns.contains("*.png"));  // Qt reads PNG everywhere
    // The longer suffix has to be listed exactly when Qt's reader reports that format, so the
    // expectation follows the installed plugins.
    QCOMPARE(patterns.contains("*.jpeg"), QImageReader::supportedImageFormats().contains("jpeg"));
}

QTEST_MAIN(TestPictureFile)
#include "tst_picture_preview.moc"
