#include "ui/classiclook.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace {

// Qt's own Fusion style, with its light palette: what a desktop without a theme shows.
QStyle *classicStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        style->setParent(qApp);
    }
    return style;
}

QPalette classicPalette()
{
    QPalette palette = classicStyle()->standardPalette();
    // Every role is the window's own, none left to the application's, which a desktop sets.
    palette.setResolveMask(~QPalette::ResolveMask(0));
    return palette;
}

// A style is a widget's own and never passes to its children: each control takes it when its
// window is shown, those a game makes at its opening included.
class ClassicStyle final : public QObject
{
public:
    using QObject::QObject;

    static void apply(QWidget *window)
    {
        QStyle *style = classicStyle();
        if (window->style() != style)
            window->setStyle(style);
        for (QWidget *control : window->findChildren<QWidget *>())
            if (control->style() != style)
                control->setStyle(style);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            apply(static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

void useClassicLook(QWidget *window)
{
    window->setPalette(classicPalette());
    ClassicStyle::apply(window);
    window->installEventFilter(new ClassicStyle(window));
}
