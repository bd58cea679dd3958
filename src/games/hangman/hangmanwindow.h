#pragma once

#include "games/hangman/hangmangame.h"
#include "ui/controlarray.h"
#include "ui/designwindow.h"

#include <QPixmap>

#include <array>

class ClickLabel;
class QLabel;
class RandomSource;

// The window `kremala`. Design names of its controls:
//   Label1(i)    m_letterBoxes  one box per letter of the word, grown from element 0
//   Label2(j)    m_alphabet     the 24 letters to guess with
//   Label3       m_hint         the word's hint
//   WebBrowser1  htmlView()     the start page strip
// The gallows picture is the window's background.
class HangmanWindow : public DesignWindow
{
    Q_OBJECT
public:
    explicit HangmanWindow(RandomSource &random, QWidget *parent = nullptr);

    const HangmanGame &game() const { return m_game; }
    // The number of the gallows picture on show.
    int shownPicture() const { return m_shownPicture; }

    // A letter box hides its letter by drawing it in the box's own background colour.
    static bool isLetterHidden(const QLabel *box);

protected:
    std::optional<DataProblem> load() override;
    void unloaded() override;
    // A typed letter guesses like a click on it (see alphabetIndexForKey).
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Alphabet letter j was clicked.
    void guessLetter(int j);
    void prepareGame();
    void showPicture(int number);
    void fitHint();
    void discardBoxes();
    static void showLetter(QLabel *box, bool shown);

    ControlArray<ClickLabel> m_letterBoxes;
    std::array<ClickLabel *, AlphabetSize> m_alphabet{};
    QLabel *m_hint = nullptr;

    HangmanGame m_game;
    std::array<QPixmap, HangmanGame::LastPicture + 1> m_pictures; // 1 to 7
    int m_shownPicture = 0;
};
