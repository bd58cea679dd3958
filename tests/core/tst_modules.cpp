/*
 * Tests the path helpers. WithTrailingSlash adds a backslash unless the path's last character
 * already is one. setAppFolder sets the folder AppFolder returns, and an empty override returns it
 * to the executable's folder. appPath and nativePath join kit-relative names written with either
 * separator into native paths. Each test that sets a folder clears it with setAppFolder(QString())
 * before it ends, so later tests see the executable's folder again.
 */
#include "core/modules.h"

#include <QDir>
#include <QTest>

// Every page and data file is found through AppFolder: a doubled or missing separator would
// make every page of a kit unreachable.
class TestModules : public QObject
{
    Q_OBJECT
private slots:
    void withTrailingSlash_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("drive root keeps its one backslash") << "D:\\"
                                                            << "D:\\";
        QTest::newRow("folder without backslash gets one") << "C:\\Apps\\Kit"
                                                           << "C:\\Apps\\Kit\\";
        // Only the last character is checked, so an empty path receives a backslash and becomes
        // just that backslash.
        QTest::newRow("empty path becomes a lone backslash") << ""
                                                             << "\\";
        // A forward slash does not count as a trailing separator, so "/opt/kit/" gains a backslash
        // and appPath has to cope with the mix.
        QTest::newRow("forward slash is not a trailing separator") << "/opt/kit/"
                                                                   << "/opt/kit/\\";
        QTest::newRow("only the last character counts") << "C:\\Kit\\x"
                                                        << "C:\\Kit\\x\\";
        // An existing doubled backslash is left as it is, never collapsed.
        QTest::newRow("two backslashes stay two") << "C:\\Kit\\\\"
                                                  << "C:\\Kit\\\\";
    }
    void withTrailingSlash()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(modules::WithTrailingSlash(path), expected);
    }

    void appFolderFollowsTheExecutableFolderAtEachUse()
    {
        setAppFolder(QStringLiteral("/media/cdrom"));
        QCOMPARE(AppFolder(), QStringLiteral("/media/cdrom\\"));
        setAppFolder(QStringLiteral("/media/other"));
        QCOMPARE(AppFolder(), QStringLiteral("/media/other\\"));
        setAppFolder(QString());
        // With the override cleared, the folder is applicationDirPath with a backslash appended.
        QCOMPARE(AppFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('\\'));
    }

    void appPathOpensWithEitherSeparator_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected");
        QTest::newRow("page by bare name") << "startup.html"
                                           << "/kit/startup.html";
        QTest::newRow("data file with forward slash") << "files/limata.txt"
                                                      << "/kit/files/limata.txt";
        QTest::newRow("picture with backslash") << "files\\fruit.jpg"
                                                << "/kit/files/fruit.jpg";
        // A doubled separator in a relative name yields one separator, so "files\\\\a.jpg" opens
        // "/kit/files/a.jpg".
        QTest::newRow("doubled separators count once") << "files\\\\a.jpg"
                                                       << "/kit/files/a.jpg";
    }
    void appPathOpensWithEitherSeparator()
    {
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        setAppFolder(QStringLiteral("/kit"));
        // The expected path is written with "/" and converted by QDir::toNativeSeparators, so each
        // row holds on every system.
        QCOMPARE(appPath(relative), QDir::toNativeSeparators(expected));
        setAppFolder(QString());
    }

    // A kit in the root folder: AppFolder is "/\\", and "//startup.html" would name a
    // network host.
    void kitInTheRootFolderStaysLocal()
    {
        setAppFolder(QStringLiteral("/"));
        QCOMPARE(AppFolder(), QStringLiteral("/\\"));
        // Both the bare page name and the backslashed picture name must end up with a single
        // leading slash.
        QCOMPARE(appPath(QStringLiteral("startup.html")), QStringLiteral("/startup.html"));
        QCOMPARE(appPath(QStringLiteral("files\\kr1.bmp")), QStringLiteral("/files/kr1.bmp"));
        // nativePath receives the raw "/\\" folder joined with a forward-slash name, and it too
        // must give one leading slash.
        QCOMPARE(nativePath(AppFolder() + QStringLiteral("files/limata.txt")),
                 QStringLiteral("/files/limata.txt"));
        setAppFolder(QString());
    }

    void appPathFindsARealFile()
    {
        setAppFolder(QStringLiteral(DIATROFI_TEST_DATA));
        // Both separators must find the same stored file, which checks the joined path on a real
        // disk as well as in strings.
        QVERIFY(QFile::exists(appPath(QStringLiteral("files\\cp1253.txt"))));
        QVERIFY(QFile::exists(appPath(QStringLiteral("files/cp1253.txt"))));
        setAppFolder(QString());
    }
};

QTEST_GUILESS_MAIN(TestModules)
#include "tst_modules.moc"
