#pragma once

#include <QWidget>

#include <array>

class HtmlView;
class QPushButton;
class RandomSource;
class SelectGameWindow;

// The main window `Main`: the HTML view filling the client area and the column of ten picture
// buttons over its right edge. The first activation seeds the shared random generator and
// shows "startup.html"; later activations do nothing.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(RandomSource &random, QWidget *parent = nullptr);

    // Shows the window maximized over the screen's work area, fixed there for good.
    void ShowMaximizedOnScreen();

    void Command1_Click(int index);

    HtmlView *WebBrowser1 = nullptr;
    std::array<QPushButton *, 10> Command1{};

    // Null until button 3 has been clicked once.
    SelectGameWindow *SelectionWindow() const { return m_selection; }
    bool FirstActivation() const { return m_firstActivation; }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Form_Activate();
    void Form_Resize();

    RandomSource &m_random;
    SelectGameWindow *m_selection = nullptr;
    bool m_firstActivation = true;
    bool m_keepMaximized = false;
};
