/*
 * Finds the references in the text of a page or stylesheet and judges where each leads. linksOf
 * collects href and src values and CSS url() targets in two regex passes, merges them in text
 * order and gives each its starting line. resolveLink takes one such target with the kit root and
 * the page's folder and returns Inside, Missing, Folder or Outside.
 */
#include "pagelinks.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

QList<PageLink> linksOf(const QString &text)
{
    // A value is double-quoted, single-quoted or bare, and only one of groups 1 to 3 captures per
    // match. For example, src='a.png' captures group 2.
    static const QRegularExpression attribute(
        QStringLiteral(R"re((?:\bhref|\bsrc)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>"']+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression cssUrl(QStringLiteral(R"re(url\(\s*(['"]?)([^'")]*)\1\s*\))re"),
                                           QRegularExpression::CaseInsensitiveOption);
    QList<std::pair<qsizetype, QString>> found;
    for (auto it = attribute.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (int group = 1; group <= 3; ++group)
            if (m.capturedStart(group) >= 0)
                found.append({m.capturedStart(group), m.captured(group)});
    }
    for (auto it = cssUrl.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        found.append({m.capturedStart(2), m.captured(2)});
    }
    // The two passes append out of order, so sorting by start position puts the links back in
    // reading order.
    std::sort(found.begin(), found.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<PageLink> links;
    for (const auto &[at, target] : found)
        links.append({target.trimmed(), int(text.left(at).count(QLatin1Char('\n'))) + 1});
    return links;
}

LinkKind resolveLink(const QString &kitRoot, const QString &pageFolder, const QString &target)
{
    if (target.isEmpty() || target.startsWith(QLatin1Char('#')))
        return LinkKind::Inside;
    const QUrl url(target);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("data") || scheme == QLatin1String("javascript"))
        return LinkKind::Inside;
    if (!scheme.isEmpty() || target.startsWith(QLatin1Char('/')) ||
        target.startsWith(QLatin1Char('\\')))
        return LinkKind::Outside;
    QString path = target;
    static const QRegularExpression queryOrAnchor(QStringLiteral("[?#]"));
    if (const qsizetype cut = path.indexOf(queryOrAnchor); cut >= 0)
        path.truncate(cut);
    // Query and anchor are cut before decoding, so an encoded "%3F" stays part of the file name.
    path = QUrl::fromPercentEncoding(path.toUtf8());
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.contains(QChar(0))) // "%00": no file has such a name, nor is one asked for
        return LinkKind::Missing;
    const QString root = QDir::cleanPath(kitRoot);
    const QString resolved =
        QDir::cleanPath(root + QLatin1Char('/') + pageFolder + QLatin1Char('/') + path);
    // cleanPath has already folded "..", so "../x" from the kit's own folder ends above root. The
    // added slash keeps a sibling folder like root + "2" from passing.
    if (!resolved.startsWith(root + QLatin1Char('/')))
        return LinkKind::Outside;
    const QFileInfo info(resolved);
    if (!info.exists())
        return LinkKind::Missing;
    if (info.isDir())
        return LinkKind::Folder;
    // A link inside the kit that leads out of it in the end.
    const QString canonical = info.canonicalFilePath();
    // Canonical paths resolve symbolic links, so a link that leaves the kit is caught here.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    return canonical.startsWith(canonicalRoot + QLatin1Char('/')) ? LinkKind::Inside
                                                                  : LinkKind::Outside;
}
