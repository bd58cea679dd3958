#pragma once

// Where an arrow key takes a keyboard cursor on a grid of cells numbered row by row from 0:
// one cell that way, staying put at the edge. -1 when key is no arrow key.
int cellAfterArrow(int cell, int key, int columns, int rows);
