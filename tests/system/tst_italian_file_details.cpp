#include "system/italian_file_details.h"

#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QtTest>

// What a file dialog's list shows through the proxy: the kind of a folder, a link that leads
// nowhere and the root in Italian, a file's kind as the MIME database gives it.
class TestItalianFileDetails : public QObject {
    Q_OBJECT
private slots:
    void namesKindsInItalian();
};

void TestItalianFileDetails::namesKindsInItalian()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cartella")));
    QFile page(dir.filePath(QStringLiteral("pagina.html")));
    QVERIFY(page.open(QIODevice::WriteOnly) && page.write("<P>x\n") > 0);
    page.close();
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("nessuno")), dir.filePath(QStringLiteral("rotto"))));
    QFileSystemModel files;
    files.setFilter(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);  // the link that leads nowhere too
    const QModelIndex folder = files.setRootPath(dir.path());
    ItalianFileDetails details;
    details.setSourceModel(&files);
    QTRY_COMPARE(files.rowCount(folder), 3);
    const auto kind = [&](const QString &name) {
        return details.mapFromSource(files.index(dir.filePath(name), 2)).data().toString();
    };
    QCOMPARE(kind(QStringLiteral("cartella")), QStringLiteral("Cartella"));
    QCOMPARE(kind(QStringLiteral("rotto")), QStringLiteral("Collegamento"));
    QCOMPARE(kind(QStringLiteral("pagina.html")), files.index(dir.filePath(QStringLiteral("pagina.html")), 2).data().toString());
    QCOMPARE(details.mapFromSource(files.index(QStringLiteral("/"), 2)).data().toString(), QStringLiteral("Unità"));
    // The name column is the model's own.
    QCOMPARE(details.mapFromSource(files.index(dir.filePath(QStringLiteral("cartella")), 0)).data().toString(),
             QStringLiteral("cartella"));
}

QTEST_MAIN(TestItalianFileDetails)
#include "tst_italian_file_details.moc"
