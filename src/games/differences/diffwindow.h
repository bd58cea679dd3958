#pragma once

#include "games/differences/diffgame.h"
#include "ui/designwindow.h"

#include <array>
#include <optional>
#include <utility>

class CrossHair;
class PictureBox;
class QLabel;
class RandomSource;

// The window `Diff`: spot the difference. It only mirrors its DiffGame. Design names of its
// controls:
//   Picture1     m_leftPicture    the pair's left picture, the one with the differences
//   image1       m_rightPicture   the pair's right picture, as it should be
//   Label3(k)    m_headings       "ΣΩΣΤΟ" over the right picture, "ΛΑΘΟΣ" over the left
//   Label1(k)    m_captions       captions of the three counters
//   Label2(k)    m_differenceCount, m_foundCount, m_attemptsLeft   the counters
//   WebBrowser1  htmlView()       the start page strip
class DiffWindow : public DesignWindow
{
    Q_OBJECT
public:
    explicit DiffWindow(RandomSource &random, QWidget *parent = nullptr);

    const DiffGame &game() const { return m_game; }
    // The next opening plays pair, whose pictures are in kit, instead of drawing one from the
    // program's pair file: the workshop tries out a pair of the kit it edits before it is added
    // to the file.
    void playNext(const DiffRecord &pair, const Kit &kit) { m_nextPair.emplace(pair, kit); }

protected:
    // Reads the pairs afresh, draws one and shows its two pictures and counters.
    std::optional<DataProblem> load() override;
    void unloaded() override;
    // The arrow keys move a cross-hair over the right picture, 10 pixels a step (1 with
    // Shift); Enter or Space presses there.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A press in either picture at (x, y) twips: marks what it found, shows the counters, and
    // at the end of the game tells the player and closes the window.
    void clickPicture(QPointF twips);
    void markDifference(const FoundDifference &difference);

    PictureBox *m_leftPicture = nullptr;
    PictureBox *m_rightPicture = nullptr;
    std::array<QLabel *, 2> m_headings{};
    std::array<QLabel *, 3> m_captions{};
    QLabel *m_differenceCount = nullptr;
    QLabel *m_foundCount = nullptr;
    QLabel *m_attemptsLeft = nullptr;
    CrossHair *m_crossHair = nullptr;
    QPoint m_aim; // pixels of the pictures

    DiffGame m_game;
    std::optional<std::pair<DiffRecord, Kit>> m_nextPair;
};
