#pragma once

#include "ui/designwindow.h"

// The window `lexis`.
class WordsWindow : public DesignWindow
{
    Q_OBJECT
public:
    explicit WordsWindow(RandomSource &random, QWidget *parent = nullptr);

    // Whether a sweep across the board is under way. Every activation ends a sweep, after the
    // start page has been drawn.
    bool Selecting() const { return m_selecting; }
    void ClearSelecting() { m_selecting = false; }

protected:
    bool Form_Load() override;

private:
    bool m_selecting = false;
};
