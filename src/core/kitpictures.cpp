/*
 * Checks and locates the pictures that data files name. badPictureName refuses a name that no file
 * can have before anything looks for it. findKitFile walks the kit folder one part of the name at
 * a time and falls back to a match of the kind Windows allows. nameDiffersFromFile compares what
 * findKitFile finds with the name as written to word a warning. outsideFilesFolder resolves links
 * so that a picture that was found must lie inside files. pictureOnLine rewords a picture's
 * problem for the line that names it.
 */
#include "core/kitpictures.h"

#include "core/modules.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

std::optional<QString> badPictureName(const QString &name)
{
    // Both the UTF-16 length and the UTF-8 byte count are tested: a Greek name of 200 letters is
    // 400 bytes in UTF-8 and is refused.
    constexpr qsizetype MaxFileNameBytes = 255;
    // shownPath makes both separators cut parts; an empty part has size 0 and passes.
    for (const QString &part : shownPath(name).split(QLatin1Char('/')))
        if (part.size() > MaxFileNameBytes || part.toUtf8().size() > MaxFileNameBytes)
            return QStringLiteral("το όνομα της εικόνας %1 είναι μακρύτερο από όσο μπορεί να "
                                  "είναι ένα όνομα αρχείου (255 χαρακτήρες)· η γραμμή "
                                  "παραλείπεται.")
                .arg(quoted(name));
    return std::nullopt;
}

QString pictureOnLine(const DataProblem &picture, const QString &name)
{
    const QString subject = QStringLiteral("η εικόνα ");
    // Where the problem already opens with the subject, the quoted name goes after it: "η εικόνα
    // δεν βρέθηκε." becomes "η εικόνα «x.png» δεν βρέθηκε."; any other reason follows the name
    // after a colon.
    if (picture.what.startsWith(subject))
        return subject + quoted(name) + QLatin1Char(' ') + picture.what.mid(subject.size());
    return subject + quoted(name) + QStringLiteral(": ") + picture.what;
}

QString findKitFile(const Kit &kit, const QString &relativeName)
{
    // The name is given back as it is, which callers take as not found.
    if (relativeName.contains(QChar(0))) // no file has such a name; never asked for one
        return relativeName;
    // Empty parts are skipped, so "files//a.bmp" walks files and then a.bmp.
    const QStringList parts = shownPath(relativeName).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QDir folder(nativePath(kit.folder()));
    QStringList found;
    for (qsizetype n = 0; n < parts.size(); ++n) {
        const QString &part = parts[n];
        // "." and ".." never match an entry (the listing leaves them out), so they are kept as
        // written and followed by cd.
        const bool special = part == QLatin1String(".") || part == QLatin1String("..");
        if (special || folder.exists(part)) {
            found << part;
        } else {
            // Windows drops blanks and dots at the end of a name and ignores letter case.
            qsizetype end = part.size();
            // Trailing blanks and dots are stripped: "Frouta.BMP. " is looked for as "Frouta.BMP".
            while (end > 0 &&
                   (part[end - 1] == QLatin1Char(' ') || part[end - 1] == QLatin1Char('.')))
                --end;
            // A Mac stores names decomposed (accents apart from their letters), which the data
            // file's composed name finds there.
            const QString wanted = part.left(end).normalized(QString::NormalizationForm_C);
            QStringList matches;
            // Hidden and system entries are listed too; each is compared in composed form,
            // ignoring letter case.
            for (const QString &entry : folder.entryList(QDir::AllEntries | QDir::Hidden |
                                                         QDir::System | QDir::NoDotAndDotDot))
                if (entry.normalized(QString::NormalizationForm_C)
                        .compare(wanted, Qt::CaseInsensitive) == 0)
                    matches << entry;
            // A part made only of blanks and dots, no match, or several matches (a.bmp and A.bmp
            // in a case-sensitive folder) leaves the name unfound.
            if (wanted.isEmpty() || matches.size() != 1)
                return relativeName;
            // The entry's own spelling is kept, so the result names the file as it is stored.
            found << matches.first();
        }
        // Only parts before the last are entered, since the last may be a file; a part that is not
        // a folder ends the search as not found.
        if (n + 1 < parts.size() && !folder.cd(found.last()))
            return relativeName;
    }
    // The result always uses "/", even where every part matched as written with backslashes.
    return found.join(QLatin1Char('/'));
}

std::optional<QString> nameDiffersFromFile(const Kit &kit, const QString &relativeName,
                                           const QString &name)
{
    const QString found = findKitFile(kit, relativeName);
    // Equal to the "/" form when every part exists as written, and equal to relativeName when
    // nothing was found; neither case gets a warning.
    if (found == shownPath(relativeName) || found == relativeName)
        return std::nullopt;
    // Names equal once composed differ only in how accents are stored; a name that differs in that
    // and in case as well gets the second message.
    if (found.normalized(QString::NormalizationForm_C) ==
        shownPath(relativeName).normalized(QString::NormalizationForm_C))
        return QStringLiteral("το αρχείο %1 έχει στο όνομά του τους τόνους χωριστά από τα "
                              "γράμματα, όπως γράφει τα ονόματα ένας Mac· βρίσκεται, αλλά "
                              "καλύτερα να μετονομαστεί, γράφοντας ξανά το όνομα.")
            .arg(quoted(name));
    return QStringLiteral("το όνομα %1 διαφέρει από το αρχείο %2 σε κεφαλαία και πεζά ή σε κενά "
                          "και τελείες στο τέλος· βρίσκεται, όπως στα Windows, αλλά καλύτερα να "
                          "γραφτεί ακριβώς όπως το αρχείο.")
        .arg(quoted(name), quoted(found));
}

std::optional<QString> outsideFilesFolder(const Kit &kit, const QString &found)
{
    // The folder is resolved first, so a files folder that is itself a link (as a package may
    // make it) holds its pictures wherever it leads.
    const QFileInfo folder(kit.path(QStringLiteral("files")));
    // Empty when files does not exist; links are resolved.
    const QString root = folder.canonicalFilePath();
    const QFileInfo picture(kit.path(found));
    if (root.isEmpty() || !picture.exists()) // not found: said so by whoever reads it
        return std::nullopt;
    // The trailing "/" keeps a neighbour such as "files2/x.bmp" from passing as inside files.
    const QString within = root + QLatin1Char('/');
    if (picture.canonicalFilePath().startsWith(within))
        return std::nullopt;
    const QString reason = QStringLiteral("· μόνο εικόνες μέσα σε αυτόν μπαίνουν στο "
                                          "παιχνίδι, ώστε ο φάκελος να δουλεύει και σε άλλον "
                                          "υπολογιστή.");
    // A path that lies inside files before links are resolved reached outside only through a link;
    // "files\\..\\x.bmp" cleans to a path outside and gets the other message.
    if (QDir::cleanPath(picture.absoluteFilePath())
            .startsWith(QDir::cleanPath(folder.absoluteFilePath()) + QLatin1Char('/')))
        return QStringLiteral("η εικόνα είναι σύνδεσμος προς αρχείο έξω από τον φάκελο files "
                              "του προγράμματος") +
               reason;
    return QStringLiteral("η εικόνα βρίσκεται έξω από τον φάκελο files του προγράμματος") + reason;
}
