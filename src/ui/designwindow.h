#pragma once

#include "core/dataproblem.h"
#include "ui/twips.h"

#include <QDialog>
#include <QPixmap>

#include <optional>

class HtmlView;
class RandomSource;

// A game window as its design draws it: a fixed dialog frame with caption and close box, a
// client area given in twips, an optional background picture drawn unscaled from the top-left
// corner, and the HTML strip WebBrowser1.
//
// Each opening runs load(): a game whose data cannot be used returns the problem, which is
// shown to the player, and the window does not open. Otherwise the window is shown modally
// until it closes; activated() is emitted once per opening, when the window first becomes
// active (closing its own message boxes does not count again).
class DesignWindow : public QDialog
{
    Q_OBJECT
public:
    DesignWindow(RandomSource &random, const QString &designName, const QString &caption,
                 double clientWidthTwips, double clientHeightTwips, QWidget *parent = nullptr);

    // Loads and shows the window; returns when it has closed. False when load() refused.
    bool showModal();
    // Closes the window from inside one of its own handlers.
    void unload();

    // The HTML strip; null in a window without one.
    HtmlView *htmlView() const { return m_htmlView; }
    // Shows page (a path) in the HTML strip, then lets the game react (startPageShown).
    void showStartPage(const QString &page);

    // The background picture: one the game sets, or the window design's own picture, a Qt
    // resource loaded when the window is drawn. A closed window holds neither.
    void setBackground(const QPixmap &picture);
    void setDesignBackground(const QString &resource);
    QPixmap background() const;

    // The program's one random source, which the game and its start page draw from.
    RandomSource &random() const { return m_random; }

signals:
    void activated();

protected:
    // The HTML strip at its design place.
    HtmlView *addHtmlView(TwipsRect place);

    // Sets up everything the game needs for this opening; the problem when it cannot.
    virtual std::optional<DataProblem> load() { return std::nullopt; }
    // Discards what this opening added (run-time controls, pictures); runs whenever the
    // window closes after a load.
    virtual void unloaded() {}
    // The start page of this opening is on its way.
    virtual void startPageShown() {}

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void done(int result) override;

private:
    RandomSource &m_random;
    HtmlView *m_htmlView = nullptr;
    mutable QPixmap m_background;
    QString m_designBackground;
    bool m_activatedThisOpening = false;
    bool m_loaded = false;
};
