#include "games/quiz/quizgame.h"

#include "games/catalogueentry.h"

// The game in the catalogue: its key, its title, and its file's reading from its model.
CatalogueRow quizCatalogueRow()
{
    return catalogueRow<QuizGame>("gnosis", "Γνώσεις");
}
