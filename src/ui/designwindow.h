#pragma once

#include <QDialog>
#include <QPixmap>

class HtmlView;
class RandomSource;

// Gives the input back to the window under a modal window that has just closed. A window
// manager does this by itself; without one (a bare X server, the offscreen platform) nothing
// would, and that window would never be activated again.
void ReturnActivation(QWidget *below);

// A game window as its design draws it: a fixed dialog frame with caption and close box, a
// client area given in twips, an optional background picture drawn unscaled from the top-left
// corner, and the HTML strip WebBrowser1.
//
// Each opening runs Form_Load (a window whose data cannot be used refuses to open), then
// shows the window modally until it closes; Activate is emitted once per opening, when the
// window first becomes active; closing its own message boxes does not count again.
class DesignWindow : public QDialog
{
    Q_OBJECT
public:
    DesignWindow(RandomSource &random, const QString &designName, const QString &caption,
                 double clientWidthTwips, double clientHeightTwips, QWidget *parent = nullptr);

    // Loads and shows the window; returns when it has closed. False when Form_Load refused
    // to open it.
    bool ShowModal();
    // Closes the window from inside one of its own handlers.
    void Unload();

    void SetPicture(const QPixmap &picture);
    QPixmap BackgroundPicture() const { return m_picture; }

    HtmlView *WebBrowser1 = nullptr;

    // The program's one random source, which the game and its start page draw from.
    RandomSource &random() const { return m_random; }

signals:
    void Activate();

protected:
    // The HTML strip at its design place, in twips.
    HtmlView *addHtmlView(double left, double top, double width, double height);

    // Sets up everything the game needs for this opening. Returns false (after telling the
    // player why) when the window must not open.
    virtual bool Form_Load() { return true; }
    // Discards what this opening added (run-time controls); runs whenever the window closes.
    virtual void Form_Unload() {}

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void done(int result) override;

private:
    RandomSource &m_random;
    QPixmap m_picture;
    bool m_activatedThisOpening = false;
    bool m_loaded = false;
};
