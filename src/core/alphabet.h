#pragma once

#include <QChar>
#include <QString>

// The 24 capital letters of the Greek alphabet, Α to Ω in alphabetical order (U+0391 to U+03A9
// without the unused U+03A2): the hangman's alphabet block and the word search's filler letters.
inline constexpr int AlphabetSize = 24;

// Letter j (0 for Α, 23 for Ω); a null character outside 0 to 23.
QChar AlphabetLetter(int j);
// The j of a letter, or -1 for anything that is not one of the 24 (small letters, accents and
// Latin look-alikes included).
int AlphabetIndex(QChar letter);

// The alphabet letter a typed character stands for, or -1: a Greek letter in either case, with
// or without tonos or dialytika, and the final sigma "ς" mean their capital; on a Latin keyboard
// layout the keys at the Greek layout's places do (A Α, B Β, G Γ, D Δ, E Ε, Z Ζ, H Η, U Θ, I Ι,
// K Κ, L Λ, M Μ, N Ν, J Ξ, O Ο, P Π, R Ρ, S Σ, T Τ, Y Υ, F Φ, X Χ, C Ψ, V Ω), so a child can
// type at any school computer.
int AlphabetIndexForKey(QChar typed);

// A word typed the natural way ("Μήλο", "καφές") in the game's letters ("ΜΗΛΟ", "ΚΑΦΕΣ"):
// upper case, tonos and dialytika removed, the final sigma as Σ. Anything else (Latin letters,
// digits, spaces) is only upper-cased, for the game's parser to refuse with its reason.
QString FoldToGameLetters(const QString &typed);
