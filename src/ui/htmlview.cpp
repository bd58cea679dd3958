#include "ui/htmlview.h"

#include "core/modules.h"
#include "ui/twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace {

QtMessageHandler g_nextHandler = nullptr;

// What the engine says on every start because the program deliberately draws in software
// (and, as root, runs without the sandbox), and what the offscreen platform of the tests and
// screenshots says of a fixed-size window: nothing a user can act on.
bool isEngineChatter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QLatin1StringView category(context.category ? context.category : "");
    if (category == QLatin1String("qt.webenginecontext"))
        return type == QtInfoMsg || type == QtDebugMsg;
    if (category == QLatin1String("js"))
        return message.contains(QLatin1String("crbug/1173575"));
    if (category != QLatin1String("default"))
        return false;
    return message.startsWith(
               QLatin1String("QXcbIntegration: Cannot create platform OpenGL context")) ||
           message.startsWith(QLatin1String("No suitable graphics backend found")) ||
           (type == QtInfoMsg && message == QLatin1String("Sandboxing disabled by user.")) ||
           message == QLatin1String("This plugin does not support propagateSizeHints()");
}

void quietMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isEngineChatter(type, context, message) && g_nextHandler)
        g_nextHandler(type, context, message);
}

bool &renderingEnabled()
{
    static bool enabled = true;
    return enabled;
}

// One profile for every view, off the record: the program writes nothing to disk.
// Every request of a page, its scripts and pictures included, stays inside the kit.
class KitOnlyRequests final : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (!HtmlView::IsInsideKit(info.requestUrl()))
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
        return HtmlView::IsInsideKit(url);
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

HtmlView::HtmlView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WebBrowser1"));
    setAccessibleName(QStringLiteral("σελίδα"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void HtmlView::PrepareProcess()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // Chromium's unsandboxed zygote only serves helper processes that run inside this one here
    // (GPU, network); without it the process tree holds one process, about 50 MiB, less.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    for (const char *flag : {"--disable-gpu", "--no-unsandboxed-zygote"})
        if (!flags.contains(flag))
            flags.append(' ').append(flag);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    // A normal start prints nothing; real problems still reach standard error.
    if (!g_nextHandler)
        g_nextHandler = qInstallMessageHandler(quietMessages);
}

void HtmlView::SetRenderingEnabled(bool enabled)
{
    renderingEnabled() = enabled;
}

bool HtmlView::RenderingEnabled()
{
    return renderingEnabled();
}

void HtmlView::createEngineView()
{
    m_view = new QWebEngineView(this);
    auto *page = new KitOnlyPage(sharedProfile(), m_view);
    m_view->setPage(page);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    layout()->addWidget(m_view);
    connect(m_view, &QWebEngineView::loadStarted, this, [this] {
        m_finished = false;
        applyFocusPolicy();
    });
    connect(m_view, &QWebEngineView::loadFinished, this, [this](bool ok) {
        m_finished = true;
        applyFocusPolicy();
        emit loadFinished(ok);
    });
    applyFocusPolicy();
    m_view->show();
}

bool HtmlView::IsInsideKit(const QUrl &url)
{
    if (url.scheme() == QLatin1String("data") || url == QUrl(QStringLiteral("about:blank")))
        return true;
    if (!url.isLocalFile())
        return false;
    const QFileInfo target(url.toLocalFile());
    if (target.isDir())
        return false; // no folder listings
    const QString rootPath = NativePath(AppFolder());
    const QString root = QFileInfo(rootPath).canonicalFilePath();
    // A missing page has no canonical path: its written one must lie inside all the same.
    const QString path =
        target.exists() ? target.canonicalFilePath() : QDir::cleanPath(target.absoluteFilePath());
    const auto inside = [&](const QString &folder) {
        return !folder.isEmpty() && path.startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
    };
    return inside(root) || (!target.exists() && inside(rootPath));
}

void HtmlView::setTakesFocus(bool takes)
{
    m_takesFocus = takes;
    applyFocusPolicy();
}

void HtmlView::applyFocusPolicy()
{
    if (!m_view)
        return;
    const Qt::FocusPolicy policy = m_takesFocus ? Qt::StrongFocus : Qt::NoFocus;
    m_view->setFocusPolicy(policy);
    m_view->installEventFilter(this);
    // The engine draws into a widget of its own, made with the first page.
    for (QWidget *inner : m_view->findChildren<QWidget *>()) {
        inner->setFocusPolicy(policy);
        inner->installEventFilter(this);
        if (!m_takesFocus && inner->hasFocus())
            inner->clearFocus();
    }
}

bool HtmlView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded && watched == m_view)
        QMetaObject::invokeMethod(this, &HtmlView::applyFocusPolicy, Qt::QueuedConnection);
    else if (event->type() == QEvent::FocusIn && !m_takesFocus && watched->isWidgetType())
        QMetaObject::invokeMethod(
            this,
            [inner = QPointer<QWidget>(static_cast<QWidget *>(watched))] {
                if (inner && inner->hasFocus())
                    inner->clearFocus();
            },
            Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void HtmlView::release()
{
    if (!m_view)
        return;
    m_view->disconnect(this);
    m_view->hide();
    m_view->deleteLater();
    m_view = nullptr;
    m_finished = false;
}

void HtmlView::Navigate(const QString &path)
{
    m_target = NativePath(path);
    m_url = QUrl::fromLocalFile(m_target);
    ++m_navigations;
    m_finished = false;
    if (!renderingEnabled())
        return;
    if (!m_view)
        createEngineView();
    m_view->setUrl(m_url);
}

void HtmlView::Move(TwipsRect place)
{
    place.width = std::max(0.0, place.width);
    place.height = std::max(0.0, place.height);
    setGeometry(place.pixels());
}
