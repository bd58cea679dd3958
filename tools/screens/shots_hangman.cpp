#include "screens.h"

#include "games/hangman/hangmanwindow.h"
#include "ui/clicklabel.h"

#include "player.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

namespace {

// Alphabet letters in and out of the word on show, in alphabet order.
QList<int> letters(const HangmanGame &game, bool inWord)
{
    QList<int> found;
    for (int j = 0; j < AlphabetSize; ++j)
        if (game.GameWord().contains(alphabetLetter(j)) == inWord)
            found << j;
    return found;
}

} // namespace

// The hangman just set up, after a few hits and misses, and lost with the last picture.
void hangmanShots(SelectGameWindow *selection)
{
    OpenGame(selection, 4, [](DesignWindow *window) {
        auto *game = static_cast<HangmanWindow *>(window);
        Save(game, QStringLiteral("kremala"));

        const QList<int> hits = letters(game->game(), true);
        const QList<int> misses = letters(game->game(), false);
        const auto letter = [game](int j) {
            return Control<QWidget>(game, QStringLiteral("Label2"), j);
        };
        for (int k = 0; k < 2 && k < hits.size() - 1; ++k)
            QTest::mouseClick(letter(hits[k]), Qt::LeftButton);
        for (int k = 0; k < 3; ++k)
            QTest::mouseClick(letter(misses[k]), Qt::LeftButton);
        Settle(100);
        Save(game, QStringLiteral("kremala-playing"));

        // The real question box: photographed with the lost game behind it, then answered No.
        bool timedOut = false;
        WhenReady([] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); },
                  [game] {
                      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                      Settle(100);
                      Save(game, QStringLiteral("kremala-lost"));
                      Save(box, QStringLiteral("kremala-lost-question"));
                      for (QAbstractButton *button : box->buttons())
                          if (button->text() == QStringLiteral("Όχι"))
                              button->click();
                  },
                  &timedOut);
        for (int k = 3; k < 6; ++k)
            QTest::mouseClick(letter(misses[k]), Qt::LeftButton);
        if (timedOut || game->isVisible())
            Fail(QStringLiteral("the lost game did not ask to play again, or No did not close it"));
    });
}
