#pragma once

#include <QString>

#include <array>

// Where the main window's HTML view and its ten buttons go for a client area, all in twips and
// single precision. The view fills the client area; the buttons form one column at the right
// edge: those tagged "up" hang from button 0 at the top, those tagged "down" stand on button 9
// at the bottom, in index order and without gaps. A button with any other tag keeps its place.
struct LayoutButton
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    QString tag;
};

struct MainLayout
{
    float viewWidth = 0;
    float viewHeight = 0;
    std::array<LayoutButton, 10> buttons;
};

inline constexpr float LayoutRightMargin = 300;
inline constexpr float LayoutTopMargin = 30;
inline constexpr float LayoutBottomMargin = 60;

// Buttons go in as they are now (size, tag, current place) and come out moved; sizes never
// change. Any client size is accepted, zero and negative included.
MainLayout computeMainLayout(float clientWidth, float clientHeight,
                             std::array<LayoutButton, 10> buttons);
