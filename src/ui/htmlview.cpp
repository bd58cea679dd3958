#include "ui/htmlview.h"

#include "core/modules.h"
#include "ui/twips.h"

#include <QCoreApplication>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

bool &renderingEnabled()
{
    static bool enabled = true;
    return enabled;
}

// One profile for every view, off the record: the program writes nothing to disk.
QWebEngineProfile *sharedProfile()
{
    static QWebEngineProfile *profile = [] {
        auto *p = new QWebEngineProfile(); // no storage name: kept in memory only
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
    auto *page = new QWebEnginePage(sharedProfile(), m_view);
    m_view->setPage(page);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    layout()->addWidget(m_view);
    connect(m_view, &QWebEngineView::loadStarted, this, [this] { m_finished = false; });
    connect(m_view, &QWebEngineView::loadFinished, this, [this](bool ok) {
        m_finished = true;
        emit loadFinished(ok);
    });
    m_view->show();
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
