#include "check/gamecheck.h"
#include "core/dataproblem.h"
#include "games/hangman/hangmandesign.h"

namespace {

// A word's hint must fit its line, drawn smaller if need be.
QStringList hintFit(const CatalogueRow &, const QStringList &fields)
{
    if (fields.size() != 2 || fitText(HangmanHintDesign, fields[1]).whole)
        return {};
    return {QStringLiteral("η βοήθεια %1 δεν χωράει ολόκληρη στη γραμμή της, "
                           "ούτε με μικρότερα γράμματα.")
                .arg(quoted(fields[1]))};
}

} // namespace

GameCheck hangmanCheck()
{
    GameCheck check;
    check.textFit = hintFit;
    return check;
}
