/*
 * Reads the word list into parallel word and hint lists, draws a word for each game and scores
 * guessed letters against it. Lines go through parseWordLine under wordListRules and are gathered
 * by parseRecords, then toWordList flattens them. LoadWordList hands a usable list to Load. A game
 * needs Load, then PrepareGame, before guessLetter: Load clears the boxes, PrepareGame sizes
 * m_revealed to the word and clears m_used, and guessLetter moves m_gameStatus from FirstPicture
 * towards LastPicture until m_over is set.
 */
#include "games/hangman/hangmangame.h"

#include "core/randomsource.h"
#include "core/records.h"
#include "core/rounding.h"

#include <algorithm>

namespace {

RecordRules wordListRules()
{
    RecordRules rules;
    rules.file = HangmanGame::fileName();
    rules.lineFormat = QStringLiteral("ΛΕΞΗ=βοήθεια");
    rules.maxEntries = WordList::MaxEntries;
    rules.beyondLimit = QStringLiteral("χωράνε ως %1 λέξεις· οι υπόλοιπες δεν διαβάζονται.")
                            .arg(WordList::MaxEntries);
    return rules;
}

ParsedLine<HangmanEntry> parseWordLine(const QString &line)
{
    // The comment test comes before the length test, so an overlong comment line is skipped rather
    // than reported.
    if (line.startsWith(QLatin1Char('#')))
        return SkipLine{}; // a comment, however long
    if (line.size() > WordList::MaxLineLength)
        return LeaveOut{lineTooLong(line.size(), WordList::MaxLineLength)};
    // Without '=' there is no hint; an empty line gets its own message, since it fails this same
    // test.
    if (!line.contains(QLatin1Char('=')))
        return LeaveOut{line.isEmpty()
                            ? QStringLiteral("κενή γραμμή.")
                            : QStringLiteral("λείπει το «=» ανάμεσα στη λέξη και τη βοήθεια.")};
    // Cut at every '=': in "Α=β=γ" the word is Α, the hint β, and γ is dropped; nothing is
    // trimmed.
    const QStringList pieces = cutAt(line, QLatin1Char('='));
    // Played in the alphabet's capitals, however it was typed: "Μήλο" is ΜΗΛΟ.
    const QString word = gameLetters(pieces[0]);
    const QString notLetters = notGameLetters(pieces[0]);
    if (!notLetters.isEmpty())
        return LeaveOut{notLetters};
    // The length is counted after conversion to game letters, so it is the number of letter boxes
    // the window will need.
    if (word.size() > WordList::MaxWordLength)
        return LeaveOut{QStringLiteral("η λέξη έχει %1 γράμματα· στο παράθυρο χωράνε ως %2.")
                            .arg(word.size())
                            .arg(WordList::MaxWordLength)};
    const QString hidden = hiddenCharacterIn(pieces[1], QStringLiteral("η βοήθεια"));
    if (!hidden.isEmpty())
        return LeaveOut{hidden};
    return HangmanEntry{word, pieces[1]};
}

WordList toWordList(const Records<HangmanEntry> &records)
{
    WordList list;
    // Words and hints are appended in step, so words[k - 1] and helps[k - 1] stay the same entry
    // k.
    for (const HangmanEntry &entry : records.entries) {
        list.words.append(entry.word);
        list.helps.append(entry.help);
    }
    list.leftOut = records.leftOut;
    list.problem = records.problem;
    return list;
}

} // namespace

RecordRules HangmanGame::rules()
{
    return wordListRules();
}

const LineShape &HangmanGame::shape()
{
    static const LineShape shape{QLatin1Char('='),
                                 {{QStringLiteral("Λέξη"), FieldKind::GameWord},
                                  {QStringLiteral("Βοήθεια"), FieldKind::Text}},
                                 QStringLiteral("#")};
    return shape;
}

ParsedLine<HangmanEntry> HangmanGame::parseLine(const QString &line)
{
    return parseWordLine(line);
}

Records<HangmanEntry> HangmanGame::readLines(const QStringList &lines,
                                             [[maybe_unused]] const PictureCheck &readable)
{
    return parseRecords<HangmanEntry>(lines, wordListRules(), parseWordLine);
}

WordList parseWordList(const QStringList &lines)
{
    return toWordList(HangmanGame::readLines(lines));
}

std::optional<DataProblem> HangmanGame::LoadWordList(const Kit &kit)
{
    WordList list = toWordList(
        readRecords(kit, fileName(), [](const QStringList &lines) { return readLines(lines); }));
    // Left-out lines are kept before the problem check, so they can be reported even when the list
    // refuses the game; on a problem Load is not called and the earlier list stays.
    m_leftOut = list.leftOut;
    if (list.problem)
        return list.problem;
    Load(std::move(list));
    return std::nullopt;
}

void HangmanGame::Load(WordList list)
{
    m_leftOut = list.leftOut;
    m_list = std::move(list);
    // No game is set up until PrepareGame: NoOfGameChars is 0 and no box is revealed.
    m_noOfGameChars = 0;
    m_revealed.clear();
}

void HangmanGame::PrepareGame()
{
    const float r = m_random.next();
    // v = round(r * 10000 + 1) and the draw is v mod Counter; r = 0.25 with four words gives 2501
    // mod 4 = 1, so k = 2 and index 1 is played. Counter must be above zero.
    const int k = int(scaledDraw(r, 10000.0, m_list.Counter(), 1.0)) + 1;
    m_gameWord = m_list.words[k - 1];
    m_gameHelp = m_list.helps[k - 1];
    m_noOfGameChars = int(m_gameWord.size());
    // Resizes m_revealed to the word's length, one hidden flag per letter box.
    m_revealed.fill(false, m_noOfGameChars);
    std::fill(std::begin(m_used), std::end(m_used), false);
    m_gameStatus = FirstPicture;
    m_over = false;
}

HangmanGame::Outcome HangmanGame::guessLetter(int j)
{
    // A repeated or out-of-range letter, or any guess after the end, changes nothing and costs no
    // miss.
    if (j < 0 || j >= AlphabetSize || m_used[j] || m_over)
        return Outcome::Ignored;
    m_used[j] = true;
    const QChar letter = alphabetLetter(j);
    int found = 0;
    int remaining = 0;
    // Only still hidden boxes are scanned, so one guess uncovers every box holding the letter, and
    // remaining counts what is still hidden afterwards.
    for (int i = 0; i < m_noOfGameChars; ++i) {
        if (m_revealed[i])
            continue;
        if (m_gameWord[i] == letter) {
            m_revealed[i] = true;
            ++found;
        } else {
            ++remaining;
        }
    }
    // A miss moves to the next picture; the sixth miss brings picture 1 + 6 = LastPicture and
    // loses.
    if (found == 0) {
        ++m_gameStatus;
        m_over = m_gameStatus == LastPicture;
        return m_over ? Outcome::Lost : Outcome::Miss;
    }
    // A hit wins once no box is left hidden: ΜΗΛΟ with Μ, Λ and Ο shown is won by Η.
    m_over = remaining == 0;
    return m_over ? Outcome::Won : Outcome::Hit;
}

QString HangmanGame::pictureFile(int picture)
{
    return QStringLiteral("files/kr%1.bmp").arg(picture);
}

QList<KitPicture> HangmanGame::pictures([[maybe_unused]] const Records<HangmanEntry> &records)
{
    QList<KitPicture> pictures;
    // Pictures 1 to 7 are listed whatever the records hold, each expected at 640 x 480.
    for (int n = FirstPicture; n <= LastPicture; ++n)
        // Drawn from the window's corner at its own size: another size plays, on the window's
        // grey where the picture is smaller.
        pictures.append({pictureFile(n), QSize(640, 480), QSize(), true});
    return pictures;
}

std::optional<DataProblem> HangmanGame::load(const Kit &kit, [[maybe_unused]] RandomSource &random,
                                             [[maybe_unused]] const PictureCheck &readable)
{
    // random and readable go unused: the word list names no picture and nothing is drawn on
    // opening.
    return LoadWordList(kit);
}
