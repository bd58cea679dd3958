#include "ui/kitonlypages.h"

#include "core/modules.h"

#include <QDir>
#include <QFileInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace {

// One profile for every view, off the record: the program writes nothing to disk.
// Every request of a page, its scripts and pictures included, stays inside the kit.
class KitOnlyRequests final : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (!isInsideKit(info.requestUrl()))
            info.block(true);
    }
};

// A page goes nowhere but to another file of the kit.
class KitOnlyPage final : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        return isInsideKit(url);
    }
};

QWebEngineProfile *sharedProfile()
{
    static QWebEngineProfile *profile = [] {
        auto *p = new QWebEngineProfile(); // no storage name: kept in memory only
        p->setUrlRequestInterceptor(new KitOnlyRequests(p));
        p->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        p->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        p->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        p->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        p->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, true);
        return p;
    }();
    return profile;
}

} // namespace

bool isInsideKit(const QUrl &url)
{
    if (url.scheme() == QLatin1String("data") || url == QUrl(QStringLiteral("about:blank")))
        return true;
    if (!url.isLocalFile())
        return false;
    const QFileInfo target(url.toLocalFile());
    if (target.isDir())
        return false; // no folder listings
    const QString rootPath = nativePath(AppFolder());
    const QString root = QFileInfo(rootPath).canonicalFilePath();
    // A missing page has no canonical path: its written one must lie inside all the same.
    const QString path =
        target.exists() ? target.canonicalFilePath() : QDir::cleanPath(target.absoluteFilePath());
    const auto inside = [&](const QString &folder) {
        return !folder.isEmpty() && path.startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
    };
    return inside(root) || (!target.exists() && inside(rootPath));
}

QWebEnginePage *newKitOnlyPage(QObject *parent)
{
    return new KitOnlyPage(sharedProfile(), parent);
}
