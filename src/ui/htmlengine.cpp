/*
 * Binds HtmlView to Qt WebEngine through two plain functions held in one static HtmlEngine: create
 * builds a view inside the HtmlView on a kit-only page and wires its load signals to it, and load
 * hands it a URL.
 */
#include "ui/htmlengine.h"

#include "ui/htmlview.h"
#include "ui/kitonlypages.h"

#include <QWebEngineView>

namespace {

QWebEngineView *create(HtmlView *view)
{
    auto *engineView = new QWebEngineView(view);
    engineView->setPage(newKitOnlyPage(engineView));
    // A right-click on the page opens no engine menu.
    engineView->setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(engineView, &QWebEngineView::loadStarted, view, &HtmlView::engineLoadStarted);
    QObject::connect(engineView, &QWebEngineView::loadFinished, view,
                     &HtmlView::engineLoadFinished);
    return engineView;
}

void load(QWebEngineView *engineView, const QUrl &url)
{
    engineView->setUrl(url);
}

} // namespace

const HtmlEngine &webEngine()
{
    // Built on the first call; the reference stays valid for the life of the program, so setEngine
    // may keep its address.
    static const HtmlEngine engine{create, load};
    return engine;
}
