#include "core/records.h"

DataProblem NothingToPlay(const RecordRules &rules, qsizetype linesRead)
{
    if (linesRead == 0)
        return DataProblem{rules.file, 0, QStringLiteral("το αρχείο είναι κενό.")};
    const QString which = rules.maxLines > 0 && linesRead == rules.maxLines
                              ? QStringLiteral("καμία από τις πρώτες %1 γραμμές του").arg(linesRead)
                              : QStringLiteral("καμία γραμμή του");
    return DataProblem{rules.file, 0,
                       QStringLiteral("%1 δεν μπορεί να χρησιμοποιηθεί στο παιχνίδι· κάθε "
                                      "γραμμή πρέπει να έχει τη μορφή %2.")
                           .arg(which, rules.lineFormat)};
}

DataProblem LinesNotRead(const RecordRules &rules, qsizetype lineCount)
{
    return DataProblem{rules.file, rules.maxLines + 1,
                       QStringLiteral("διαβάζονται μόνο οι πρώτες %1 γραμμές· αυτή και όσες "
                                      "ακολουθούν (%2 συνολικά) δεν μπαίνουν στο παιχνίδι.")
                           .arg(rules.maxLines)
                           .arg(lineCount - rules.maxLines)};
}
