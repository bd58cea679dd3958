#pragma once

#include "games/quiz/quizgame.h"
#include "ui/controldesign.h"

// The controls of the window `gnosis` that show the teacher's texts and the score, as the
// window places them; the kit checker measures the question file's texts by the same designs.
namespace QuizDesign {

using Font = ControlDesign::Font;
inline constexpr Qt::Alignment TopLeft = Qt::AlignLeft | Qt::AlignTop;

// The question: word-wrapped in a box.
inline const ControlDesign Question{
    "Label1", -1, {120, 120, 5295, 2415}, 9.75, Font::Bold, TopLeft, {}, {}, true, 1, 2};

// Answer rows: letter box and answer text share a top; the arrow runs along the middle.
inline constexpr double RowTops[QuizGame::AnswerRows] = {2760, 3360, 3960};

inline ControlDesign answer(int k)
{
    return {"Label3", k, {1200, RowTops[k], 4215, 495}, 9.75, Font::Bold, Qt::AlignCenter, {}, {},
            true,     1};
}

} // namespace QuizDesign
