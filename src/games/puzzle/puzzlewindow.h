#pragma once

#include "ui/designwindow.h"

// The window `Puzzle`.
class PuzzleWindow : public DesignWindow
{
    Q_OBJECT
public:
    explicit PuzzleWindow(RandomSource &random, QWidget *parent = nullptr);
};
