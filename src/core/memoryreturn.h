#pragma once

// Gives the heap memory that is free again back to the system, rather than keeping it for later
// use: for a window that has closed with everything it held. Does nothing where the C library
// cannot.
void returnFreedMemory();
