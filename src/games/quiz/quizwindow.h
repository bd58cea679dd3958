#pragma once

#include "ui/designwindow.h"

// The window `gnosis`.
class QuizWindow : public DesignWindow
{
    Q_OBJECT
public:
    explicit QuizWindow(QWidget *parent = nullptr);
};
