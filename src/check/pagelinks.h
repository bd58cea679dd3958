#pragma once

#include <QList>
#include <QString>

// The references of a page or stylesheet of the kit: links, stylesheets, pictures and scripts
// (href and src attributes, CSS url()), and whether each stays inside the kit.
struct PageLink
{
    QString target; // as written
    int line = 0;   // counting from 1
};

QList<PageLink> linksOf(const QString &text);

enum class LinkKind {
    Inside,  // a file of the kit, an anchor of the page, or data the page holds itself
    Missing, // inside the kit, but no such file
    Folder,  // inside the kit, but a folder: the engine would list it
    Outside, // another scheme (http:, mailto:, file:), an absolute path, or above the kit
};

// Where target, written in a file of folder pageFolder (relative to the kit, "" for the kit's
// own folder), leads in the kit rooted at kitRoot.
LinkKind resolveLink(const QString &kitRoot, const QString &pageFolder, const QString &target);
