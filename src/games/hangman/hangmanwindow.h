#pragma once

#include "ui/designwindow.h"

// The window `kremala`.
class HangmanWindow : public DesignWindow
{
    Q_OBJECT
public:
    explicit HangmanWindow(QWidget *parent = nullptr);
};
