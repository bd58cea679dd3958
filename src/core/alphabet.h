#pragma once

#include <QChar>
#include <QString>

// The 24 capital letters of the Greek alphabet, Α to Ω in alphabetical order (U+0391 to U+03A9
// without the unused U+03A2): the hangman's alphabet block and the word search's filler letters.
inline constexpr int AlphabetSize = 24;

// Letter j (0 for Α, 23 for Ω); a null character outside 0 to 23.
QChar alphabetLetter(int j);
// The j of a letter, or -1 for anything that is not one of the 24 (small letters, accents and
// Latin look-alikes included).
int alphabetIndex(QChar letter);

// text in the games' form, as a word is played and a key is read: every Greek letter in either
// case becomes its capital without tonos, dialytika or any other mark ("Μήλο" ΜΗΛΟ, "ΦΑΚΈΣ"
// ΦΑΚΕΣ, "ΐ" Ι), the final sigma "ς" becomes Σ; every other character stays as it is.
QString gameLetters(const QString &text);

// Why word, in the games' form, cannot be played: the first character that is not one of the 24
// letters, named so that a teacher sees it even when it is invisible (a blank, a tab, a control
// character), or that the word is empty. Empty when the word is made of the 24 letters only.
QString notGameLetters(const QString &word);

// The alphabet letter a typed character stands for, or -1: a Greek letter in either case, with
// or without tonos or dialytika, and the final sigma "ς" mean their capital (gameLetters); on a
// Latin keyboard layout the keys at the Greek layout's places do (A Α, B Β, G Γ, D Δ, E Ε, Z Ζ, H
// Η, U Θ, I Ι, K Κ, L Λ, M Μ, N Ν, J Ξ, O Ο, P Π, R Ρ, S Σ, T Τ, Y Υ, F Φ, X Χ, C Ψ, V Ω), so a
// child can type at any school computer.
int alphabetIndexForKey(QChar typed);
