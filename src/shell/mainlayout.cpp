/*
 * Places the main window's buttons in one right-hand column, growing "up" buttons down from button
 * 0 and "down" buttons up from button 9, and passes the client size through as the view's size.
 */
#include "shell/mainlayout.h"

MainLayout computeMainLayout(float clientWidth, float clientHeight,
                             std::array<LayoutButton, 10> buttons)
{
    MainLayout layout;
    layout.viewWidth = clientWidth;
    layout.viewHeight = clientHeight;

    // The column's left edge comes from button 0's width: a 12315-twip client with a 990-twip
    // button gives 12315 - 990 - 300 = 11025.
    const float columnLeft = clientWidth - buttons[0].width - LayoutRightMargin;
    buttons[0].left = columnLeft;
    buttons[0].top = LayoutTopMargin;
    // Button 9 takes the column of button 0, whatever its own width.
    buttons[9].left = columnLeft;
    buttons[9].top = clientHeight - buttons[9].height - LayoutBottomMargin;

    // The last button placed in each chain; the next one of the same tag is put against it.
    int up = 0;
    int down = 9;
    for (int i = 1; i <= 8; ++i) {
        LayoutButton &button = buttons[i];
        if (button.tag == QLatin1String("up")) {
            button.left = buttons[0].left;
            button.top = buttons[up].top + buttons[up].height;
            up = i;
        } else if (button.tag == QLatin1String("down")) {
            button.left = buttons[0].left;
            // Tagged "down" at 5 and 8: button 5 stands on button 9, then button 8 stands on
            // button 5.
            button.top = buttons[down].top - button.height;
            down = i;
        }
    }
    layout.buttons = buttons;
    return layout;
}
