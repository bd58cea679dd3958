#include "games/quiz/quizgame.h"

#include "games/catalogueentry.h"

// The game in the catalogue: its key, its title, and its file's reading from its model.
CatalogueRow quizCatalogueRow()
{
    CatalogueRow row = catalogueRow<QuizGame>("gnosis", "Γνώσεις");
    // On paper: the questions with boxes to tick, in two versions if the teacher asks.
    row.worksheet = SheetKind::Questions;
    return row;
}
