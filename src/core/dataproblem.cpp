#include "core/dataproblem.h"

QString DataProblem::message() const
{
    if (line > 0)
        return QStringLiteral("Πρόβλημα στο αρχείο «%1», γραμμή %2: %3")
            .arg(file)
            .arg(line)
            .arg(what);
    return QStringLiteral("Πρόβλημα στο αρχείο «%1»: %2").arg(file, what);
}
