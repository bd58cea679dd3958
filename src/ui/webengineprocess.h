#pragma once

// The browser engine's process set-up, for every program that shows pages. Call before the
// QApplication exists. The pages are plain documents: drawn in software they start in half the
// time and the process holds about 100 MiB less than on the OpenGL path, which on most school
// computers is a software OpenGL stack anyway. Settings already in the environment are kept.
// From then on the engine's known chatter (nothing a user can act on) is kept off standard
// error, while real problems still reach it. The HTML views render pages from then on.
void prepareWebEngineProcess();
