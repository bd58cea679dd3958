#include "games/hangman/hangmangame.h"

#include "core/datafile.h"
#include "core/randomsource.h"
#include "core/rounding.h"

namespace {

constexpr char16_t FirstLetter = u'Α'; // U+0391
constexpr char16_t UnusedCode = 0x03A2; // no capital final sigma exists

bool isAlphabetLetter(QChar c)
{
    return c.unicode() >= FirstLetter && c.unicode() <= u'Ω' && c.unicode() != UnusedCode;
}

} // namespace

QChar AlphabetLetter(int j)
{
    if (j < 0 || j >= AlphabetSize)
        return QChar();
    const int code = FirstLetter + j;
    return QChar(code >= UnusedCode ? code + 1 : code);
}

int AlphabetIndex(QChar letter)
{
    if (!isAlphabetLetter(letter))
        return -1;
    const int offset = letter.unicode() - FirstLetter;
    return letter.unicode() > UnusedCode ? offset - 1 : offset;
}

WordList ParseWordList(const QStringList &lines)
{
    WordList list;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const int number = i + 1;
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const auto leaveOut = [&](const QString &why) {
            list.leftOut.append(DataProblem{WordListFile, number, why});
        };
        if (!line.contains(QLatin1Char('='))) {
            leaveOut(line.isEmpty() ? QStringLiteral("κενή γραμμή.")
                                    : QStringLiteral("λείπει το «=» ανάμεσα στη λέξη και τη βοήθεια."));
            continue;
        }
        const QStringList pieces = CutAt(line, QLatin1Char('='));
        const QString &word = pieces[0];
        if (word.isEmpty()) {
            leaveOut(QStringLiteral("η λέξη είναι κενή."));
            continue;
        }
        if (!std::all_of(word.begin(), word.end(), isAlphabetLetter)) {
            leaveOut(QStringLiteral("η λέξη «%1» έχει χαρακτήρες εκτός από κεφαλαία ελληνικά "
                                    "γράμματα χωρίς τόνο, οπότε δεν θα μπορούσε να βρεθεί.")
                         .arg(word));
            continue;
        }
        if (word.size() > WordList::MaxWordLength) {
            leaveOut(QStringLiteral("η λέξη έχει %1 γράμματα· στο παράθυρο χωράνε ως %2.")
                         .arg(word.size())
                         .arg(WordList::MaxWordLength));
            continue;
        }
        if (list.Counter() == WordList::MaxEntries) {
            leaveOut(QStringLiteral("χωράνε ως %1 λέξεις· οι υπόλοιπες δεν διαβάζονται.")
                         .arg(WordList::MaxEntries));
            break;
        }
        list.words.append(word);
        list.helps.append(pieces[1]);
    }
    return list;
}

void HangmanGame::Load(WordList list)
{
    m_list = std::move(list);
    m_noOfGameChars = 0;
    m_revealed.clear();
}

void HangmanGame::PrepareGame()
{
    const float r = m_random.next();
    const int k = int(ScaledDraw(r, 10000.0, m_list.Counter(), 1.0)) + 1;
    m_gameWord = m_list.words[k - 1];
    m_gameHelp = m_list.helps[k - 1];
    m_noOfGameChars = int(m_gameWord.size());
    m_revealed.fill(false, m_noOfGameChars);
    std::fill(std::begin(m_used), std::end(m_used), false);
    m_gameStatus = FirstPicture;
    m_over = false;
}

HangmanGame::Outcome HangmanGame::GuessLetter(int j)
{
    if (j < 0 || j >= AlphabetSize || m_used[j] || m_over)
        return Outcome::Ignored;
    m_used[j] = true;
    const QChar letter = AlphabetLetter(j);
    int found = 0;
    int remaining = 0;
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
    if (found == 0) {
        ++m_gameStatus;
        m_over = m_gameStatus == LastPicture;
        return m_over ? Outcome::Lost : Outcome::Miss;
    }
    m_over = remaining == 0;
    return m_over ? Outcome::Won : Outcome::Hit;
}

QString HangmanGame::PictureFile(int picture)
{
    return QStringLiteral("files/kr%1.bmp").arg(picture);
}
