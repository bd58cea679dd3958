#pragma once

#include "shell/gametable.h"

#include <QDialog>

#include <array>

class DesignWindow;
class QPushButton;
class RandomSource;

// The game-selection window `frmselectgame`: one button per row of the game table (Command3
// to Command7), each opening its game window modally above it. Each game window is created on
// its first opening and kept for the run; every opening shows a start page drawn from the
// shared random source.
class SelectGameWindow : public QDialog
{
    Q_OBJECT
public:
    explicit SelectGameWindow(RandomSource &random, QWidget *parent = nullptr);

    // Shows the window modally; returns when the player has closed it.
    void showModal();

    // The game window that button (3 to 7) opens; null until its first opening.
    DesignWindow *gameWindow(int button) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void openGame(int row);

    RandomSource &m_random;
    std::array<DesignWindow *, GameCount> m_games{};
};
