/*
 * Names the start pages from a random draw and lists every page the shell can show.
 */
#include "shell/pages.h"

#include "core/rounding.h"
#include "shell/navigation.h"

int startPageNumber(float r)
{
    return int(scaledDraw(r, 1000.0, StartPageCount));
}

QString startPageName(float r)
{
    return QStringLiteral("start%1.html").arg(startPageNumber(r));
}

QStringList kitPages()
{
    // "map.html" serves two buttons but is listed once; the start pages are appended afterwards
    // without that check.
    QStringList pages{StartupPage};
    for (const NavigationButton &button : navigationButtons())
        if (!pages.contains(button.page))
            pages.append(button.page);
    for (int k = 0; k < StartPageCount; ++k)
        pages.append(QStringLiteral("start%1.html").arg(k));
    return pages;
}
