/*
 * Reads the picture pairs of the difference file into DiffRecord values, draws one and plays it
 * press by press. parsePairLine cuts a line and checks its twelve numbers against the rules that
 * make a pair winnable and losable. playablePairLine adds the checks on the picture names and
 * files, and parseDiffRecords hands both to the shared record reader with the ten-line limit.
 * SetUpDiffGame reads the pairs, draws a 1-based line and calls start, which resets the found
 * count, attempts and ended flag that ClickPicture then changes. fields and shape describe the
 * same fourteen pieces in the order parsePairLine reads them.
 */
#include "games/differences/diffgame.h"

#include "core/kitpictures.h"
#include "core/randomsource.h"
#include "core/records.h"
#include "core/rounding.h"

#include <algorithm>
#include <cmath>

namespace {

// The pieces a line must have: two picture names, five x and y pairs, the count and the attempts.
constexpr int Pieces = 14;

// Shared by DiffGame::rules and parseDiffRecords, so the reader and the format quoted in its
// messages stay the same.
RecordRules pairRules()
{
    RecordRules rules;
    rules.file = DiffGame::fileName();
    rules.lineFormat = QStringLiteral("σωστή εικόνα|εικόνα με τις διαφορές|x1|y1|x2|y2|x3|y3|x4|"
                                      "y4|x5|y5|πλήθος διαφορών|προσπάθειες");
    rules.maxLines = DiffGame::MaxLines;
    return rules;
}

// The name of piece n (3 to 14), as the line format calls it.
QString pieceName(int n)
{
    if (n == 13)
        return QStringLiteral("το πλήθος διαφορών");
    if (n == 14)
        return QStringLiteral("οι προσπάθειες");
    // Pieces 3 and 4 are x1 and y1, pieces 5 and 6 are x2 and y2, and so on. For n = 12 this gives
    // (12 - 3) / 2 + 1 = 5, and since n is even the piece is y5.
    const int difference = (n - 3) / 2 + 1;
    return (n % 2 == 1 ? QStringLiteral("το x%1") : QStringLiteral("το y%1")).arg(difference);
}

// A whole number of 16 bits, with blanks around it but nothing inside: "2\0 60" and "4 0" are
// no numbers (Qt's own conversion reads them up to the odd character).
std::optional<qint16> wholeNumber(const QString &piece)
{
    const QString text = piece.trimmed();
    // A sign is stepped over before the digit test, so "-" or "+" standing alone leaves nothing
    // behind it and is refused by the size test.
    const qsizetype digits = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    if (text.size() == digits || !std::all_of(text.begin() + digits, text.end(),
                                              [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    // Only an optional sign followed by digits gets here, but toShort still fails when the value
    // lies outside -32768 to 32767, as "40000" does.
    const qint16 number = text.toShort(&ok, 10);
    return ok ? std::optional<qint16>(number) : std::nullopt;
}

ParsedLine<DiffRecord> parsePairLine(const QString &line)
{
    // The length test comes before cutting, so an overlong line is never split into pieces.
    if (line.size() > DiffGame::MaxLineLength)
        return LeaveOut{lineTooLong(line.size(), DiffGame::MaxLineLength)};
    const QStringList pieces = cutAt(line, QLatin1Char('|'));
    if (pieces.size() < Pieces)
        return LeaveOut{QStringLiteral("η γραμμή έχει %1 από τα δεκατέσσερα κομμάτια (%2) και "
                                       "παραλείπεται.")
                            .arg(pieces.size())
                            .arg(pairRules().lineFormat)};
    // numbers[n - 1] holds piece n, so numbers[2] and numbers[3] are x1 and y1, and numbers[12]
    // and numbers[13] are the count and the attempts; the first two slots stay 0.
    qint16 numbers[Pieces] = {};
    for (int n = 3; n <= Pieces; ++n) {
        const std::optional<qint16> number = wholeNumber(pieces.at(n - 1));
        numbers[n - 1] = number.value_or(0);
        // The first piece that is not a whole number decides the message, and the pieces after it
        // are not read.
        if (!number)
            return LeaveOut{QStringLiteral("%1 (%2) δεν είναι ακέραιος αριθμός από -32768 "
                                           "ως 32767· το ζεύγος παραλείπεται.")
                                .arg(pieceName(n), quoted(pieces.at(n - 1)))};
    }
    DiffRecord pair;
    pair.RightPicture = pieces.at(0);
    pair.LeftPicture = pieces.at(1);
    // All five pairs are kept, even those beyond Count, so fields gives back every number of the
    // line.
    for (int i = 0; i < DiffRecord::MaxDifferences; ++i) {
        pair.DiffX[i] = numbers[2 + 2 * i];
        pair.DiffY[i] = numbers[3 + 2 * i];
    }
    pair.Count = numbers[12];
    pair.Attempts = numbers[13];

    // With no difference to find, any press would win.
    if (pair.Count < 1 || pair.Count > DiffRecord::MaxDifferences)
        return LeaveOut{QStringLiteral("το πλήθος διαφορών είναι %1, ενώ πρέπει να είναι από 1 ως "
                                       "5· το ζεύγος παραλείπεται.")
                            .arg(pair.Count)};
    // A press lands on a pixel of the pictures, 0 to PictureSize - 1 either way, and reaches
    // HitReach pixels around it. An x of 0 or less marks a difference as found.
    constexpr int First = -DiffGame::HitReach;
    // With PictureSize 300 and HitReach 9, First is -9 and Last is 308.
    constexpr int Last = DiffGame::PictureSize - 1 + DiffGame::HitReach;
    for (int i = 0; i < pair.Count; ++i) {
        const int x = pair.DiffX[i];
        const int y = pair.DiffY[i];
        // x starts at 1 rather than First because ClickPicture passes over an x of 0 or less as
        // already found. Only the first Count differences are checked.
        if (x < 1 || x > Last || y < First || y > Last)
            return LeaveOut{QStringLiteral("η διαφορά %1 στο (%2, %3) δεν θα βρισκόταν ποτέ: ένα "
                                           "πάτημα πάνω στις εικόνες φτάνει ως %4 εικονοστοιχεία "
                                           "γύρω του, οπότε το x πρέπει να είναι από 1 ως %5 και "
                                           "το y από %6 ως %5· το ζεύγος παραλείπεται.")
                                .arg(i + 1)
                                .arg(x)
                                .arg(y)
                                .arg(DiffGame::HitReach)
                                .arg(Last)
                                .arg(First)};
    }
    // A pair that starts with 0 attempts would go to -1 after one miss, and ClickPicture sets lost
    // only when the attempts left are exactly 0.
    if (pair.Attempts < 1)
        return LeaveOut{QStringLiteral("οι προσπάθειες είναι %1, ενώ πρέπει να είναι τουλάχιστον "
                                       "1, αλλιώς το παιχνίδι δεν θα τελείωνε σωστά· το ζεύγος "
                                       "παραλείπεται.")
                            .arg(pair.Attempts)};
    return pair;
}

// A pair is playable only if both its pictures can be shown: a name too long for a file, or a
// picture readable refuses, leaves the line out before the draw.
auto playablePairLine(const PictureCheck &readable)
{
    // The lambda keeps a reference to readable, so it may be called only while readable lives, as
    // it is within parseDiffRecords.
    return [&readable](const QString &line) {
        ParsedLine<DiffRecord> parsed = parsePairLine(line);
        // A line that parsePairLine already left out is returned with its own reason.
        const DiffRecord *pair = std::get_if<DiffRecord>(&parsed);
        if (!pair)
            return parsed;
        // The right picture is checked before the left, so its problem is the one reported when
        // both fail.
        for (const QString &name : {pair->RightPicture, pair->LeftPicture}) {
            if (auto bad = badPictureName(name))
                return ParsedLine<DiffRecord>(LeaveOut{*bad});
            // Without a check, only the names are tested.
            if (!readable)
                continue;
            if (auto problem = readable(DiffGame::pictureFile(name)))
                return ParsedLine<DiffRecord>(LeaveOut{pictureOnLine(*problem, name)});
        }
        return parsed;
    };
}

} // namespace

QStringList ClickOutcome::messages() const
{
    QStringList texts;
    if (won)
        texts << DiffGame::wonMessage();
    if (lost)
        texts << DiffGame::lostMessage();
    return texts;
}

RecordRules DiffGame::rules()
{
    return pairRules();
}

const LineShape &DiffGame::shape()
{
    // Built once, on the first call, and shared by every later caller. Its fields follow the order
    // of the line's pieces.
    static const LineShape shape = [] {
        LineShape s{QLatin1Char('|'),
                    {{QStringLiteral("Σωστή εικόνα"), FieldKind::Picture},
                     {QStringLiteral("Εικόνα με τις διαφορές"), FieldKind::Picture}},
                    {}};
        for (int i = 1; i <= DiffRecord::MaxDifferences; ++i)
            s.fields << LineField{QStringLiteral("x%1").arg(i), FieldKind::Number}
                     << LineField{QStringLiteral("y%1").arg(i), FieldKind::Number};
        s.fields << LineField{QStringLiteral("Πλήθος διαφορών"), FieldKind::Number}
                 << LineField{QStringLiteral("Προσπάθειες"), FieldKind::Number};
        return s;
    }();
    return shape;
}

ParsedLine<DiffRecord> DiffGame::parseLine(const QString &line)
{
    return parsePairLine(line);
}

QStringList DiffGame::fields(const DiffRecord &pair)
{
    // The reverse of parsePairLine: fourteen pieces in line order, with all five differences
    // included whatever Count is.
    QStringList fields{pair.RightPicture, pair.LeftPicture};
    for (int i = 0; i < DiffRecord::MaxDifferences; ++i)
        fields << QString::number(pair.DiffX[i]) << QString::number(pair.DiffY[i]);
    fields << QString::number(pair.Count) << QString::number(pair.Attempts);
    return fields;
}

Records<DiffRecord> LoadDiffRecords(const Kit &kit, const PictureCheck &readable)
{
    // readLines, and through it parseDiffRecords, works on the lines that readRecords gets from
    // the file in kit.
    return readRecords(kit, DiffGame::fileName(), [&](const QStringList &lines) {
        return DiffGame::readLines(lines, readable);
    });
}

Records<DiffRecord> parseDiffRecords(const QStringList &lines, const PictureCheck &readable)
{
    return parseRecords<DiffRecord>(lines, pairRules(), playablePairLine(readable));
}

int ChooseDiffRecord(RandomSource &random, int lines)
{
    // Gives a 1-based line number; SetUpDiffGame subtracts 1 from it to index the entries.
    return int(scaledDraw(random.next(), 10000.0, lines)) + 1;
}

QString DiffGame::pictureFile(const QString &name)
{
    return QStringLiteral("files\\") + name;
}

std::optional<DataProblem> DiffGame::SetUpDiffGame(const Kit &kit, RandomSource &random,
                                                   const PictureCheck &readable)
{
    const Records<DiffRecord> records = LoadDiffRecords(kit, readable);
    m_entryCount = int(records.entries.size());
    // The entry count and the left-out lines take this reading even when it is refused, because
    // they are set before the problem test.
    m_leftOut = records.leftOut;
    if (records.problem)
        return refusalOf(records);
    const int chosen = ChooseDiffRecord(random, int(records.entries.size()));
    start(records.entries.at(chosen - 1));
    return std::nullopt;
}

void DiffGame::start(const DiffRecord &pair)
{
    m_pair = pair;
    m_found = 0;
    // The attempts count misses only: a press that finds a difference costs none.
    m_attemptsLeft = pair.Attempts;
    m_ended = false;
}

ClickOutcome DiffGame::ClickPicture(float x, float y, float tx, float ty)
{
    ClickOutcome outcome;
    if (m_ended)
        return outcome;
    // Bounding Count keeps the loop inside the five-element arrays, even for a pair given to start
    // without being parsed.
    const int count = qBound(0, int(m_pair.Count), DiffRecord::MaxDifferences);
    for (int i = 0; i < count; ++i) {
        // An x of 0 or less is a difference already found.
        if (m_pair.DiffX[i] <= 0)
            continue;
        // Turns the pixel place into twips. With tx = ty = 15, a difference at (100, 50) has its
        // centre at (1500, 750). A press at (1600, 800) is 100 and 50 away, inside HitTolerance
        // 150, so that difference is found.
        const float centreX = float(m_pair.DiffX[i]) * tx;
        const float centreY = float(m_pair.DiffY[i]) * ty;
        const float dx = std::fabs(x - centreX);
        const float dy = std::fabs(y - centreY);
        // One press can find several differences when their squares overlap; they are appended in
        // ascending number.
        if (dx < HitTolerance && dy < HitTolerance) {
            outcome.found.append({i + 1, QPointF(centreX, centreY)});
            // Setting x to -1 both counts the difference as found and makes the skip above pass it
            // over on later presses.
            m_pair.DiffX[i] = -1;
            ++m_found;
        }
    }
    if (outcome.found.isEmpty())
        --m_attemptsLeft;
    outcome.won = m_found == m_pair.Count;
    outcome.lost = m_attemptsLeft == 0;
    // From here on, every press returns an empty outcome until start is called again.
    m_ended = outcome.ended();
    return outcome;
}

QList<KitPicture> DiffGame::pictures(const Records<DiffRecord> &records)
{
    QList<KitPicture> pictures;
    const QSize size(PictureSize, PictureSize);
    for (qsizetype k = 0; k < records.entries.size(); ++k) {
        // lineNumbers runs beside entries, so each picture is reported with the file line its pair
        // came from.
        const int line = records.lineNumbers[k];
        for (const QString &name :
             {records.entries[k].RightPicture, records.entries[k].LeftPicture})
            pictures.append({pictureFile(name), size, QSize(), true, fileName(), line, name});
    }
    return pictures;
}

std::optional<DataProblem> DiffGame::load(const Kit &kit, RandomSource &random,
                                          const PictureCheck &readable)
{
    return SetUpDiffGame(kit, random, readable);
}
