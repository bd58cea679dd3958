#pragma once

#include "ui/twips.h"

#include <QString>
#include <QUrl>
#include <QWidget>

class QWebEngineView;
struct HtmlEngine;

// The embedded HTML view of every window (WebBrowser1). Navigate takes a plain file path,
// AppFolder + a page name; the page loads by itself while the program goes on. A missing page
// shows the engine's own error page.
//
// The browser engine is created on the first navigation, so a window is on screen before the
// engine starts. Tests of window bindings switch rendering off and assert on target().
class HtmlView : public QWidget
{
    Q_OBJECT
public:
    explicit HtmlView(QWidget *parent = nullptr);

    void Navigate(const QString &path);
    // Whether a click on the page takes the keyboard (true by default). A game window's strip
    // does not: the game is played with keys too.
    void setTakesFocus(bool takes);

    // Lets the engine's page go, with what it holds in this process and in the engine's
    // renderer; the next Navigate starts a new one. For a window that closes.
    void release();

    // Position and size in twips; a negative size is taken as 0.
    void Move(TwipsRect place);

    // The last navigation's target as a path of this system; empty before the first.
    QString target() const { return m_target; }
    // The local file URL the engine is given for target().
    QUrl url() const { return m_url; }
    int navigationCount() const { return m_navigations; }
    // Whether the engine has finished loading the last target (successfully or not).
    bool pageFinished() const { return m_finished; }
    // Null until the first navigation, and always when rendering is off.
    QWebEngineView *engineView() const { return m_view; }

    // Off in tests of window bindings: Navigate only records its target.
    static void setRenderingEnabled(bool enabled);
    // The browser engine behind every view (prepareWebEngineProcess installs it). Without one
    // a view stays blank, and a program that never shows a page (the teacher's workshop) does
    // not even load the engine's libraries.
    static void setEngine(const HtmlEngine *engine);

    // The engine's view reports its loading here.
    void engineLoadStarted();
    void engineLoadFinished(bool ok);

signals:
    // The engine finished loading the current target (true: with success).
    void loadFinished(bool ok);

protected:
    // A view that takes no keyboard never keeps it: the engine gives its own widget the focus
    // when it likes, and that widget would swallow keys the window lives by (Escape).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createEngineView();
    void applyFocusPolicy();

    QWebEngineView *m_view = nullptr;
    QString m_target;
    QUrl m_url;
    int m_navigations = 0;
    bool m_finished = false;
    bool m_takesFocus = true;
};
