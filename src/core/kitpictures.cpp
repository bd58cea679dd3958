#include "core/kitpictures.h"

#include "core/modules.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

std::optional<QString> badPictureName(const QString &name)
{
    constexpr qsizetype MaxFileNameBytes = 255;
    for (const QString &part : shownPath(name).split(QLatin1Char('/')))
        if (part.size() > MaxFileNameBytes || part.toUtf8().size() > MaxFileNameBytes)
            return QStringLiteral("το όνομα της εικόνας %1 είναι μακρύτερο από όσο μπορεί να "
                                  "είναι ένα όνομα αρχείου (255 χαρακτήρες)· η γραμμή "
                                  "παραλείπεται.")
                .arg(quoted(name));
    return std::nullopt;
}

QString PictureOnLine(const DataProblem &picture, const QString &name)
{
    const QString subject = QStringLiteral("η εικόνα ");
    if (picture.what.startsWith(subject))
        return subject + quoted(name) + QLatin1Char(' ') + picture.what.mid(subject.size());
    return subject + quoted(name) + QStringLiteral(": ") + picture.what;
}

QString findKitFile(const QString &relativeName)
{
    const QStringList parts = shownPath(relativeName).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QDir folder(nativePath(AppFolder()));
    QStringList found;
    for (qsizetype n = 0; n < parts.size(); ++n) {
        const QString &part = parts[n];
        const bool special = part == QLatin1String(".") || part == QLatin1String("..");
        if (special || folder.exists(part)) {
            found << part;
        } else {
            // Windows drops blanks and dots at the end of a name and ignores letter case.
            qsizetype end = part.size();
            while (end > 0 &&
                   (part[end - 1] == QLatin1Char(' ') || part[end - 1] == QLatin1Char('.')))
                --end;
            const QString wanted = part.left(end);
            QStringList matches;
            for (const QString &entry : folder.entryList(QDir::AllEntries | QDir::Hidden |
                                                         QDir::System | QDir::NoDotAndDotDot))
                if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
                    matches << entry;
            if (wanted.isEmpty() || matches.size() != 1)
                return relativeName;
            found << matches.first();
        }
        if (n + 1 < parts.size() && !folder.cd(found.last()))
            return relativeName;
    }
    return found.join(QLatin1Char('/'));
}

std::optional<QString> nameDiffersFromFile(const QString &relativeName, const QString &name)
{
    const QString found = findKitFile(relativeName);
    if (found == shownPath(relativeName) || found == relativeName)
        return std::nullopt;
    return QStringLiteral("το όνομα %1 διαφέρει από το αρχείο %2 σε κεφαλαία και πεζά ή σε κενά "
                          "και τελείες στο τέλος· βρίσκεται, όπως στα Windows, αλλά καλύτερα να "
                          "γραφτεί ακριβώς όπως το αρχείο.")
        .arg(quoted(name), quoted(found));
}
