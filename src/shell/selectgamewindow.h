#pragma once

#include <QDialog>

class DesignWindow;
class QPushButton;
class RandomSource;

// The game-selection window `frmselectgame`: five buttons, each opening its game window
// modally above it. Each game window is created on its first opening and kept for the run.
class SelectGameWindow : public QDialog
{
    Q_OBJECT
public:
    explicit SelectGameWindow(RandomSource &random, QWidget *parent = nullptr);

    // Shows the window modally; returns when the player has closed it.
    void ShowModal();

    QPushButton *Command3 = nullptr; // quiz
    QPushButton *Command4 = nullptr; // hangman
    QPushButton *Command5 = nullptr; // words
    QPushButton *Command6 = nullptr; // puzzle
    QPushButton *Command7 = nullptr; // differences

    // The game window that button n (3 to 7) opens; null until its first opening.
    DesignWindow *GameWindow(int button) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OpenGame(int button);

    RandomSource &m_random;
    DesignWindow *m_games[5] = {};
};
