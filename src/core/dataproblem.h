#pragma once

#include <QString>

// Something wrong with a data file that a teacher edits: which file (as the program names it,
// "files/limata.txt"), which line (counting from 1; 0 for the file as a whole) and what, in
// Greek, for the message box and the kit checker.
struct DataProblem
{
    QString file;
    int line = 0;
    QString what;

    QString message() const;
};
