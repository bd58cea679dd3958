/*
 * Builds the problems reported when a data file gives the game nothing to play, and when lines
 * past the reading limit are dropped.
 */
#include "core/records.h"

DataProblem nothingToPlay(const RecordRules &rules, qsizetype linesRead,
                          const QList<DataProblem> &leftOut)
{
    if (linesRead == 0)
        return DataProblem{rules.file, 0, QStringLiteral("το αρχείο είναι κενό.")};
    // linesRead equal to a positive maxLines means that reading stopped at the limit: with
    // maxLines 200 and 200 lines read, the message speaks of the first 200 lines only.
    const QString which = rules.maxLines > 0 && linesRead == rules.maxLines
                              ? QStringLiteral("καμία από τις πρώτες %1 γραμμές του").arg(linesRead)
                              : QStringLiteral("καμία γραμμή του");
    QString what = QStringLiteral("%1 δεν μπορεί να χρησιμοποιηθεί στο παιχνίδι· κάθε γραμμή "
                                  "πρέπει να έχει τη μορφή %2.")
                       .arg(which, rules.lineFormat);
    // The first lines left out, as the kit checker tells them, so that the teacher sees why.
    constexpr qsizetype Named = 3;
    // The first three left-out lines are named; with five left out, three are named and then "and
    // 2 other lines" follows.
    for (qsizetype k = 0; k < qMin(Named, leftOut.size()); ++k)
        what += QStringLiteral(" Γραμμή %1: %2").arg(leftOut[k].line).arg(leftOut[k].what);
    if (leftOut.size() > Named)
        what += QStringLiteral(" (και άλλες %1 γραμμές)").arg(leftOut.size() - Named);
    return DataProblem{rules.file, 0, what};
}

DataProblem linesNotRead(const RecordRules &rules, qsizetype lineCount)
{
    return DataProblem{rules.file, rules.maxLines + 1,
                       QStringLiteral("διαβάζονται μόνο οι πρώτες %1 γραμμές· αυτή και όσες "
                                      "ακολουθούν (%2 συνολικά) δεν μπαίνουν στο παιχνίδι.")
                           .arg(rules.maxLines)
                           .arg(lineCount - rules.maxLines)};
}
