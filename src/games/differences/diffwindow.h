#pragma once

#include "ui/designwindow.h"

// The window `Diff`.
class DiffWindow : public DesignWindow
{
    Q_OBJECT
public:
    explicit DiffWindow(RandomSource &random, QWidget *parent = nullptr);
};
