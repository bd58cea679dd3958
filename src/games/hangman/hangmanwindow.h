#pragma once

#include "games/hangman/hangmangame.h"
#include "ui/controlarray.h"
#include "ui/designwindow.h"

#include <QPixmap>

#include <array>

class ClickLabel;
class RandomSource;

// The window `kremala`: letter boxes Label1 (grown from element 0), the alphabet Label2, the
// hint Label3 and the gallows picture as the window's background.
class HangmanWindow : public DesignWindow
{
    Q_OBJECT
public:
    explicit HangmanWindow(RandomSource &random, QWidget *parent = nullptr);

    ControlArray<ClickLabel> Label1;
    std::array<ClickLabel *, AlphabetSize> Label2{};
    ClickLabel *Label3 = nullptr;

    const HangmanGame &Game() const { return m_game; }
    // The number of the gallows picture on show.
    int ShownPicture() const { return m_shownPicture; }

    void Label2_Click(int j);

    // A letter box is hidden exactly when its text is drawn in its own background colour.
    static bool BoxHidden(const ClickLabel *box);

protected:
    bool Form_Load() override;
    void Form_Unload() override;

private:
    void PrepareGame();
    void ShowPicture(int number);
    void FitHint();
    void DiscardBoxes();

    HangmanGame m_game;
    std::array<QPixmap, HangmanGame::LastPicture + 1> m_pictures; // 1 to 7
    int m_shownPicture = 0;
};
