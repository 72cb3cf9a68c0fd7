/*
 * Checks loadPicturePreview against a table of names: each row gets a fresh folder holding a 7 by
 * 5 picture, a named pipe and a page, and the loader must return a value for the picture alone.
 */
#include "system/picture_file.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestPictureFile : public QObject {
    Q_OBJECT
private slots:
    // A picture is shown; a pipe (which would wait forever for a writer), a device or a file
    // that is no picture gives nothing.
    void loadsOnlyRegularPictureFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loads");
        QTest::newRow("PNG picture") << "picture.png" << true;
        QTest::newRow("named pipe") << "pipe.png" << false;
        QTest::newRow("/dev/zero") << "/dev/zero" << false;
        QTest::newRow("text file") << "page.html" << false;
    }

    void loadsOnlyRegularPictureFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, loads);
        QTemporaryDir dir;
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(dir.filePath("picture.png")));
        // Nothing ever writes to this pipe, so a loader that opened it in blocking mode would hang
        // the test instead of failing it.
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("pipe.png")).constData(), 0600) == 0);
        QFile page(dir.filePath("page.html"));
        QVERIFY(page.open(QIODevice::WriteOnly) && page.write("<P>x</P>") > 0);
        page.close();

        // A name that starts with a slash is used as it stands; the others are looked up in the
        // temporary folder.
        const std::optional<PicturePreview> picture =
            loadPicturePreview(name.startsWith(QLatin1Char('/')) ? name : dir.filePath(name));
        QCOMPARE(picture.has_value(), loads);
        if (loads)
            QCOMPARE(picture->pixelSize, QSize(7, 5));
    }
};

QTEST_MAIN(TestPictureFile)
#include "tst_picture_file.moc"
