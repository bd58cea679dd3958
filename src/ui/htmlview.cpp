/*
 * Makes a browser engine view only on the first Navigate after an engine is installed, and records
 * the target, URL, navigation count and load state even when no engine runs. The engine's load
 * signals clear and set m_finished and re-apply the focus policy; release drops the view so the
 * next Navigate builds a fresh one. The focus policy is pushed onto the engine view and every
 * widget inside it, and the event filter keeps doing this as the engine adds widgets or gives them
 * focus.
 */
#include "ui/htmlview.h"

#include "core/modules.h"
#include "ui/htmlengine.h"
#include "ui/twips.h"

#include <QEvent>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {

// Shared by every view and read on each Navigate, so a change affects only later navigations.
bool &renderingEnabled()
{
    static bool enabled = true;
    return enabled;
}

// Null until setEngine. Only the pointer is kept, so the engine must outlive every view that
// navigates.
const HtmlEngine *&engineInUse()
{
    static const HtmlEngine *engine = nullptr;
    return engine;
}

} // namespace

HtmlView::HtmlView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WebBrowser1"));
    setAccessibleName(QStringLiteral("σελίδα"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
    // The view is white behind the page, including before any engine view exists.
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void HtmlView::setRenderingEnabled(bool enabled)
{
    renderingEnabled() = enabled;
}

void HtmlView::setEngine(const HtmlEngine *engine)
{
    engineInUse() = engine;
}

void HtmlView::createEngineView()
{
    // Reached only from Navigate, after it has checked that an engine is installed.
    m_view = engineInUse()->create(this);
    layout()->addWidget(m_view);
    applyFocusPolicy();
    m_view->show();
}

void HtmlView::engineLoadStarted()
{
    m_finished = false;
    applyFocusPolicy();
}

void HtmlView::engineLoadFinished(bool ok)
{
    m_finished = true;
    applyFocusPolicy();
    emit loadFinished(ok);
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
    // The filter is needed to see ChildAdded on the view and FocusIn on its inner widgets.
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
    // ChildAdded arrives while the child is still being constructed, so the policy is applied
    // later from the event loop.
    if (event->type() == QEvent::ChildAdded && watched == m_view)
        QMetaObject::invokeMethod(this, &HtmlView::applyFocusPolicy, Qt::QueuedConnection);
    else if (event->type() == QEvent::FocusIn && !m_takesFocus && watched->isWidgetType())
        QMetaObject::invokeMethod(
            this,
            [inner = QPointer<QWidget>(static_cast<QWidget *>(watched))] {
                // The clearing is queued because focus is still being set while FocusIn is
                // delivered; the QPointer skips a widget deleted in the meantime.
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
    // Disconnecting first means a load signal from the dying view can no longer change this view's
    // state.
    m_view->disconnect(this);
    m_view->hide();
    m_view->deleteLater();
    m_view = nullptr;
    m_finished = false;
}

void HtmlView::Navigate(const QString &path)
{
    // Target, URL and count are recorded before the rendering check, so tests with rendering off
    // still see every navigation.
    m_target = nativePath(path);
    m_url = QUrl::fromLocalFile(m_target);
    ++m_navigations;
    m_finished = false;
    if (!renderingEnabled() || !engineInUse())
        return;
    if (!m_view)
        createEngineView();
    engineInUse()->load(m_view, m_url);
}

void HtmlView::Move(TwipsRect place)
{
    // For example, a width of -300 twips becomes 0, so the widget is given an empty rectangle
    // rather than an inverted one.
    place.width = std::max(0.0, place.width);
    place.height = std::max(0.0, place.height);
    setGeometry(place.pixels());
}
