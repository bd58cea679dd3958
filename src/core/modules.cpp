#include "core/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
QString &folderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

namespace modules {

QString WithTrailingSlash(QString path)
{
    if (path.endsWith(QLatin1Char('\\')))
        return path;
    return path + QLatin1Char('\\');
}

} // namespace modules

QString AppFolder()
{
    const QString folder =
        folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
    return modules::WithTrailingSlash(folder);
}

QString appPath(const QString &relative)
{
    return nativePath(AppFolder() + relative);
}

QString nativePath(const QString &path)
{
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A kit in the root folder has AppFolder "/\\": its pages would become "//startup.html",
    // which a URL reads as a network host. A run of separators is always one.
    static const QRegularExpression repeated(QStringLiteral("/{2,}"));
    result.replace(repeated, QStringLiteral("/"));
    return QDir::toNativeSeparators(result);
}

void setAppFolder(const QString &folder)
{
    // Kept absolute: a page's address is made from it, and a relative one leads nowhere.
    folderOverride() = folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath();
}

Kit::Kit(const QString &folder)
    : m_folder(folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath())
{
}

QString Kit::folder() const
{
    return m_folder.isEmpty() ? AppFolder() : modules::WithTrailingSlash(m_folder);
}
