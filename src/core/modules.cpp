#include "core/modules.h"

#include <QCoreApplication>
#include <QDir>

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
    const QString folder = folderOverride().isEmpty() ? QCoreApplication::applicationDirPath()
                                                      : folderOverride();
    return modules::WithTrailingSlash(folder);
}

QString AppPath(const QString &relative)
{
    return NativePath(AppFolder() + relative);
}

QString NativePath(const QString &path)
{
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::toNativeSeparators(result);
}

void SetExecutableFolderForTesting(const QString &folder)
{
    folderOverride() = folder;
}
