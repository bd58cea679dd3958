#pragma once

#include "shell/navigation.h"

#include <QWidget>

#include <array>

class HtmlView;
class QPushButton;
class RandomSource;
class SelectGameWindow;

// The main window `Main`. Design names of its controls:
//   WebBrowser1  m_htmlView  the HTML view filling the client area
//   Command1(i)  m_buttons   the column of ten picture buttons over its right edge
// The first activation seeds the shared random generator and shows "startup.html"; later
// activations do nothing.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(RandomSource &random, QWidget *parent = nullptr);

    // Shows the window maximized over the screen's work area, fixed there for good.
    void showMaximizedOnScreen();

    HtmlView *htmlView() const { return m_htmlView; }
    // Null until button 3 has been clicked once.
    SelectGameWindow *selectionWindow() const { return m_selection; }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Only the first activation does something: it seeds the random source, shows the start page.
    void onActivated();
    void layOut();
    // Button index shows its page, and button 3 then opens the game selection.
    void buttonClicked(int index);

    RandomSource &m_random;
    HtmlView *m_htmlView = nullptr;
    std::array<QPushButton *, NavigationButtonCount> m_buttons{};
    SelectGameWindow *m_selection = nullptr;
    bool m_firstActivation = true;
    bool m_keepMaximized = false;
};
