/*
 * Checks an HtmlView running the real web engine against a probe page that initTestCase writes
 * into the kit, next to a picture and a text file, while a second temporary folder outside the kit
 * holds a picture and a text file of its own. The page's onload script joins five results into its
 * title, so each test reads what the page could reach from the title alone. Both tests need the
 * files initTestCase writes, and QTest runs it before them.
 */
#include "core/modules.h"
#include "testkit.h"
#include "ui/htmlview.h"
#include "ui/webengineprocess.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

// The HTML view with the real engine keeps a page inside the kit: its scripts cannot read a
// file outside it, its pictures cannot come from outside, and no folder is ever listed, while
// everything inside the kit still works.
class TestHtmlView : public QObject
{
    Q_OBJECT

    TestKit m_kit;
    // A folder apart from the kit. Its file URL is written into the probe page as the place that
    // neither scripts nor pictures may reach.
    QTemporaryDir m_outside;

    // Polls for up to 30 seconds until the title splits on spaces into parts words. The page
    // starts as "start", which is one word, so five words mean onload has run. On timeout it
    // returns the title as it stands, for QCOMPARE to show.
    static QString waitForTitle(QWebEngineView *view, int parts)
    {
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            const QString title = view->title();
            if (title.split(QLatin1Char(' ')).size() == parts)
                return title;
            // qWait keeps events flowing, so the page goes on loading while this waits.
            QTest::qWait(50);
        }
        return view->title();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_kit.isValid() && m_outside.isValid());
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(m_kit.filePath(QStringLiteral("pic.png"))));
        QVERIFY(picture.save(m_outside.filePath(QStringLiteral("out.png"))));
        QVERIFY(m_kit.writeBytes(QStringLiteral("inside.txt"), "inside"));
        QFile secret(m_outside.filePath(QStringLiteral("secret.txt")));
        QVERIFY(secret.open(QIODevice::WriteOnly) && secret.write("secret") == 6);
        secret.close();
        const QByteArray outside = QUrl::fromLocalFile(m_outside.path()).toEncoded();
        // The title lists, in order: the kit's text file, the outside text file, the kit's
        // picture, the outside picture and the relative path files. get gives read or empty from
        // the response, and blocked when the request throws.
        QVERIFY(m_kit.writeBytes(QStringLiteral("probe.html"), R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>start</title></head><body>
<img id="in" src="pic.png"><img id="out" src=")" + outside + R"(/out.png">
<script>
function get(url) {
  try {
    var request = new XMLHttpRequest();
    request.open('GET', url, false);
    request.send();
    return request.responseText.length > 0 ? 'read' : 'empty';
  } catch (e) { return 'blocked'; }
}
window.onload = function () {
  document.title = [get('inside.txt'), get(')" + outside + R"(/secret.txt'),
                    document.getElementById('in').naturalWidth > 0 ? 'picture' : 'none',
                    document.getElementById('out').naturalWidth > 0 ? 'picture' : 'none',
                    get('files')].join(' ');
};
</script></body></html>)"));
    }

    void scriptsAndPicturesReachTheKitOnly()
    {
        HtmlView view;
        view.resize(400, 300);
        view.show();
        view.Navigate(AppFolder() + QStringLiteral("probe.html"));
        QCOMPARE(waitForTitle(view.engineView(), 5),
                 QStringLiteral("read blocked picture none blocked"));

        // A script's or a link's way out of the kit goes nowhere: the page stays.
        QSignalSpy changed(view.engineView(), &QWebEngineView::urlChanged);
        for (const QString &away : {QUrl::fromLocalFile(m_outside.path()).toString(),
                                    QUrl::fromLocalFile(m_kit.path()).toString(),
                                    QStringLiteral("http://example.org/")}) {
            view.engineView()->page()->runJavaScript(
                QStringLiteral("location.href = '%1';").arg(away));
            // A refused navigation sends no signal to wait for, so each attempt gets a fixed half
            // second to show.
            QTest::qWait(500);
        }
        QVERIFY(changed.isEmpty());
        QCOMPARE(view.engineView()->url(), QUrl::fromLocalFile(m_kit.filePath("probe.html")));
    }

    void aFolderOfTheKitIsNeverListed()
    {
        HtmlView view;
        view.resize(400, 300);
        view.show();
        QSignalSpy loaded(&view, &HtmlView::loadFinished);
        view.Navigate(AppFolder());
        QVERIFY(loaded.wait(30000));
        QString text;
        view.engineView()->page()->toPlainText([&](const QString &t) { text = t; });
        QTRY_VERIFY(!text.isNull());
        QVERIFY2(!text.contains(QStringLiteral("probe.html")) &&
                     !text.contains(QStringLiteral("pic.png")),
                 qPrintable(text));
    }
};

int main(int argc, char *argv[])
{
    prepareWebEngineProcess();
    QApplication app(argc, argv);
    TestHtmlView test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_htmlview.moc"
