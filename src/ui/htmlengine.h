#pragma once

class HtmlView;
class QUrl;
class QWebEngineView;

// How an HtmlView makes and steers its browser engine: apart from the view, so that only a
// program that installs it (HtmlView::setEngine) links the engine.
struct HtmlEngine
{
    // A view of the engine inside view, on a page kept inside the kit, reporting its loading to
    // view.
    QWebEngineView *(*create)(HtmlView *view);
    void (*load)(QWebEngineView *engineView, const QUrl &url);
};

// Qt WebEngine.
const HtmlEngine &webEngine();
