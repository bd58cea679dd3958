#include "ui/htmlview.h"

#include "core/modules.h"
#include "ui/twips.h"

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
    connect(m_view, &QWebEngineView::loadFinished, this, &HtmlView::loadFinished);
    m_view->show();
}

void HtmlView::Navigate(const QString &path)
{
    m_target = NativePath(path);
    ++m_navigations;
    if (!renderingEnabled())
        return;
    if (!m_view)
        createEngineView();
    m_view->setUrl(QUrl::fromLocalFile(m_target));
}

void HtmlView::Move(double left, double top, double width, double height)
{
    setGeometry(TwipsRect(left, top, std::max(0.0, width), std::max(0.0, height)));
}
