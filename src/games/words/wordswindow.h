#pragma once

#include "ui/designwindow.h"

// The window `lexis`.
class WordsWindow : public DesignWindow
{
    Q_OBJECT
public:
    explicit WordsWindow(RandomSource &random, QWidget *parent = nullptr);

    // Whether a sweep across the board is under way.
    bool selecting() const { return m_selecting; }

protected:
    std::optional<DataProblem> load() override;
    // Every activation ends a sweep, after the start page has been drawn.
    void startPageShown() override { m_selecting = false; }

private:
    bool m_selecting = false;
};
