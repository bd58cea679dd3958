#include "screens.h"

#include "games/hangman/hangmanwindow.h"
#include "ui/clicklabel.h"
#include "ui/messageboxes.h"

#include <QTest>

namespace {

// Alphabet letters in and out of the word on show, in alphabet order.
QList<int> letters(const HangmanGame &game, bool inWord)
{
    QList<int> found;
    for (int j = 0; j < AlphabetSize; ++j)
        if (game.GameWord().contains(AlphabetLetter(j)) == inWord)
            found << j;
    return found;
}

} // namespace

// The hangman just set up, after a few hits and misses, and lost with the last picture.
void ShootHangman(SelectGameWindow *selection)
{
    OpenGame(selection, 4, [](DesignWindow *window) {
        auto *game = static_cast<HangmanWindow *>(window);
        Save(game, QStringLiteral("kremala"));

        const QList<int> hits = letters(game->Game(), true);
        const QList<int> misses = letters(game->Game(), false);
        for (int k = 0; k < 2 && k < hits.size() - 1; ++k)
            QTest::mouseClick(game->Label2[hits[k]], Qt::LeftButton);
        for (int k = 0; k < 3; ++k)
            QTest::mouseClick(game->Label2[misses[k]], Qt::LeftButton);
        Settle(100);
        Save(game, QStringLiteral("kremala-playing"));

        ScriptedMessageBoxes answers({false});
        answers.onAsk = [game](MessageBoxes::Kind, const QString &) {
            Save(game, QStringLiteral("kremala-lost"));
        };
        for (int k = 3; k < 6; ++k)
            QTest::mouseClick(game->Label2[misses[k]], Qt::LeftButton);
        if (answers.texts != QStringList{QStringLiteral("ΘΕΛΕΙΣ ΝΑ ΠΡΟΣΠΑΘΗΣΕΙΣ ΠΑΛΙ;")})
            Fail(QStringLiteral("the lost game did not ask to play again"));
    });
}
