#include "shell/pages.h"

#include "core/rounding.h"
#include "shell/navigation.h"

int StartPageNumber(float r)
{
    return int(ScaledDraw(r, 1000.0, StartPageCount));
}

QString StartPageName(float r)
{
    return QStringLiteral("start%1.html").arg(StartPageNumber(r));
}

QStringList KitPages()
{
    QStringList pages{StartupPage};
    for (const NavigationButton &button : NavigationButtons())
        if (!pages.contains(button.page))
            pages.append(button.page);
    for (int k = 0; k < StartPageCount; ++k)
        pages.append(QStringLiteral("start%1.html").arg(k));
    return pages;
}
