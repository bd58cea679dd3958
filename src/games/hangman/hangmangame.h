#pragma once

#include "core/alphabet.h"
#include "core/dataproblem.h"
#include "core/kitneeds.h"
#include "core/kitpictures.h"
#include "core/lineformat.h"
#include "core/records.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class RandomSource;

// Hangman without a window: the word list, one game's state and the rules of a guess. Letter j
// of the alphabet (core/alphabet.h) is element j of the window's alphabet block.

// The word list as read from "files/limata.txt": entries numbered from 1 in file order.
struct WordList
{
    static constexpr int MaxEntries = 1000;
    // One letter box per letter, 25 pixels wide from the window's left edge: 25 fit across.
    static constexpr int MaxWordLength = 25;
    // The hint line shows at most about 250 characters, even in its smallest letters: a line
    // four times as long is no entry, and is left out before anything else is looked at.
    static constexpr int MaxLineLength = 1000;

    QStringList words; // words[k - 1] is entry k
    QStringList helps;
    // Lines that were left out, with their line numbers, for whoever prepares the content.
    QList<DataProblem> leftOut;
    // Why there is no game: the file cannot be read or holds no usable entry.
    std::optional<DataProblem> problem;

    int Counter() const { return int(words.size()); }
};

// One entry of the word list: a line "ΛΕΞΗ=βοήθεια".
struct HangmanEntry
{
    QString word;
    QString help;

    friend bool operator==(const HangmanEntry &, const HangmanEntry &) = default;
};

// Reads the lines of a word list. A line whose first character is "#" is a comment. Any other
// line is cut at every "=": the first piece is the word, the second the hint, later pieces are
// ignored and nothing is trimmed. The word is played in the games' form (gameLetters: "Μήλο" is
// ΜΗΛΟ). Left out: a line without "=", and an entry whose word is empty or still holds anything
// but the 24 alphabet letters, since it could never be uncovered, a word longer than the
// letter boxes that fit across the window, a hint holding a hidden character (isHiddenCharacter:
// a tab, a direction override), and, before any of these is looked at, a line longer than
// WordList::MaxLineLength. Entries after the 1000th are ignored.
WordList parseWordList(const QStringList &lines);

class HangmanGame
{
public:
    enum class Outcome { Ignored, Hit, Miss, Won, Lost };

    static constexpr int FirstPicture = 1;
    static constexpr int LastPicture = 7; // on show after the sixth miss: the game is lost

    explicit HangmanGame(RandomSource &random) : m_random(random) {}

    static QString fileName() { return QStringLiteral("files/limata.txt"); }
    // How the word list is read: its line format and its limit of entries.
    static RecordRules rules();
    // The line's fields: the word, then the hint; "#" starts a comment.
    static const LineShape &shape();
    // One line of the word list, as parseWordList reads it.
    static ParsedLine<HangmanEntry> parseLine(const QString &line);
    static QStringList fields(const HangmanEntry &entry) { return {entry.word, entry.help}; }
    // The lines of the word list as the game reads them (see parseWordList); a word list names
    // no picture, so readable is not asked.
    static Records<HangmanEntry> readLines(const QStringList &lines,
                                           const PictureCheck &readable = {});

    // Reads kit's "files/limata.txt" for a new opening of the window (see parseWordList); the
    // problem when there is nothing to play, and then no list.
    std::optional<DataProblem> LoadWordList(const Kit &kit);
    // Opens the game's data in kit, as every game does: the problem when it cannot be played.
    // random draws for a game that draws as it opens; readable checks each picture the lines
    // name.
    std::optional<DataProblem> load(const Kit &kit, RandomSource &random,
                                    const PictureCheck &readable = {});
    // The words of the list last loaded, and the lines the last load left out.
    int entryCount() const { return m_list.Counter(); }
    const QList<DataProblem> &leftOutLines() const { return m_leftOut; }
    // Takes the list of a new opening of the window; no game is set up yet (NoOfGameChars 0).
    // Requires at least one entry.
    void Load(WordList list);

    // A new game: draws r, v = round(r * 10000 + 1) halves to even, entry (v mod Counter) + 1.
    // Every letter is hidden and unused, the picture is back to the first.
    void PrepareGame();

    // Guess alphabet letter j (0 to 23; anything else is ignored, and so is every guess once
    // the game is won or lost, until the next PrepareGame).
    Outcome guessLetter(int j);

    const QString &GameWord() const { return m_gameWord; }
    const QString &GameHelp() const { return m_gameHelp; }
    int NoOfGameChars() const { return m_noOfGameChars; }
    // The number of the picture on show: 1 plus the misses so far.
    int GameStatus() const { return m_gameStatus; }
    bool revealed(int box) const { return box >= 0 && box < m_revealed.size() && m_revealed[box]; }
    bool used(int j) const { return j >= 0 && j < AlphabetSize && m_used[j]; }

    // "files/kr" + N + ".bmp" for picture N.
    static QString pictureFile(int picture);

    // The pictures the game shows, for the kit checker: the seven gallows, whatever the list.
    static QList<KitPicture> pictures(const Records<HangmanEntry> &records);

private:
    RandomSource &m_random;
    WordList m_list;
    QList<DataProblem> m_leftOut;
    QString m_gameWord;
    QString m_gameHelp;
    int m_noOfGameChars = 0;
    int m_gameStatus = FirstPicture;
    bool m_over = false;
    QList<bool> m_revealed;
    bool m_used[AlphabetSize] = {};
};
