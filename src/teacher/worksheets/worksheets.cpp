#include "teacher/worksheets/worksheets.h"

#include "core/apptitle.h"
#include "core/datafile.h"
#include "core/modules.h"
#include "core/safewrite.h"
#include "games/catalogue.h"
#include "games/words/wordgame.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <functional>

namespace {

const QString WordsKey = QStringLiteral("lexis");
const QString QuizKey = QStringLiteral("gnosis");
const QString HangmanKey = QStringLiteral("kremala");

// The pages' palette (content/style.css): dark enough apart to print in black and white.
const QColor Ink(0x2d, 0x31, 0x42);
const QColor TitleRed(0xd1, 0x49, 0x5b);
const QColor Teal(0x00, 0x79, 0x8c);
const QColor Band(0xff, 0xe9, 0xb8);
const QColor Grey(0x6b, 0x70, 0x80);
const QColor GridLine(0x9a, 0xa0, 0xad);
const QColor Highlights[] = {QColor(0xff, 0xe9, 0xb8), QColor(0xd8, 0xf0, 0xd2),
                             QColor(0xd4, 0xee, 0xf3), QColor(0xfd, 0xdc, 0xe1)};

// The quiz window's answer marks.
const QString RowLetters[QuizGame::AnswerRows] = {QStringLiteral("A"), QStringLiteral("B"),
                                                  QStringLiteral("Γ")};

// The area inside the margins, in millimetres.
constexpr double PageWidthMm = 210.0 - 2 * SheetMarginMm;
constexpr double PageHeightMm = 297.0 - 2 * SheetMarginMm;
constexpr double BandMm = 16.0;
constexpr double FooterMm = 6.0;
constexpr double CellMm = 12.5;
constexpr double BoxMm = 7.0;
constexpr double IndentMm = 9.0; // answers and letter boxes under their text

QFont sheetFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Lays pages out on a device in millimetres from the top left of the margins; text in points.
class SheetPainter
{
public:
    SheetPainter(QPagedPaintDevice &device, const Worksheets &sheets)
        : m_device(device), m_sheets(sheets)
    {
        m_device.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                        QMarginsF(SheetMarginMm, SheetMarginMm, SheetMarginMm, SheetMarginMm),
                        QPageLayout::Millimeter));
    }

    bool begin()
    {
        if (!m_painter.begin(&m_device))
            return false;
        m_perMm = m_device.logicalDpiX() / 25.4;
        return true;
    }
    bool end() { return m_painter.end(); }

    double mm(double v) const { return v * m_perMm; }
    QRectF rect(double x, double y, double w, double h) const
    {
        return QRectF(mm(x), mm(y), mm(w), mm(h));
    }
    QPainter &painter() { return m_painter; }

    // A new page of a sheet: the band with the game's title and what the page is; the first
    // page of a child's sheet has the lines for the name and the date. Returns where the
    // page's content starts.
    double startPage(const QString &what, const QString &instruction, bool nameLines)
    {
        if (m_pages > 0)
            m_device.newPage();
        ++m_pages;
        QPainter &p = m_painter;
        p.setPen(Qt::NoPen);
        p.setBrush(Band);
        p.drawRoundedRect(rect(0, 0, PageWidthMm, BandMm), mm(3), mm(3));
        p.setBrush(TitleRed);
        p.drawRect(rect(0, 0, 3, BandMm));
        p.setBrush(Qt::NoBrush);
        p.setPen(TitleRed);
        p.setFont(sheetFont(24, true));
        p.drawText(rect(8, 0, 100, BandMm), Qt::AlignLeft | Qt::AlignVCenter, m_sheets.title);
        p.setPen(Teal);
        p.setFont(sheetFont(12, true));
        p.drawText(rect(70, 0, PageWidthMm - 76, BandMm), Qt::AlignRight | Qt::AlignVCenter, what);

        p.setFont(sheetFont(8));
        p.setPen(Grey);
        p.drawText(rect(0, PageHeightMm - FooterMm, PageWidthMm, FooterMm),
                   Qt::AlignLeft | Qt::AlignBottom, applicationTitle());
        p.drawText(rect(0, PageHeightMm - FooterMm, PageWidthMm, FooterMm),
                   Qt::AlignRight | Qt::AlignBottom, QStringLiteral("σελίδα %1").arg(m_pages));

        double y = BandMm + 4;
        if (nameLines) {
            p.setPen(Ink);
            p.setFont(sheetFont(12));
            p.drawText(rect(0, y, 30, 8), Qt::AlignLeft | Qt::AlignBottom,
                       QStringLiteral("Όνομα:"));
            p.drawText(rect(115, y, 30, 8), Qt::AlignLeft | Qt::AlignBottom,
                       QStringLiteral("Ημερομηνία:"));
            p.setPen(QPen(Ink, mm(0.25)));
            p.drawLine(QPointF(mm(17), mm(y + 8)), QPointF(mm(110), mm(y + 8)));
            p.drawLine(QPointF(mm(143), mm(y + 8)), QPointF(mm(PageWidthMm), mm(y + 8)));
            y += 13;
        }
        if (!instruction.isEmpty()) {
            y += text(0, y, PageWidthMm, instruction, sheetFont(11)) + 5;
        }
        return y;
    }

    // The height in millimetres of text in the current font, wrapped at width millimetres.
    double textHeight(const QString &text, double width)
    {
        return m_painter.boundingRect(rect(0, 0, width, 1), Qt::TextWordWrap, text).height() /
               m_perMm;
    }
    // Draws wrapped text at (x, y); returns its height in millimetres.
    double text(double x, double y, double width, const QString &text, const QFont &font,
                const QColor &colour = Ink)
    {
        m_painter.setFont(font);
        m_painter.setPen(colour);
        const double height = textHeight(text, width);
        m_painter.drawText(rect(x, y, width, height + 1), Qt::TextWordWrap, text);
        return height;
    }
    void box(double x, double y, double side, const QString &letter = QString())
    {
        m_painter.setPen(QPen(Ink, mm(0.35)));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(rect(x, y, side, side));
        if (!letter.isEmpty()) {
            m_painter.setFont(sheetFont(14, true));
            m_painter.drawText(rect(x, y, side, side), Qt::AlignCenter, letter);
        }
    }

private:
    QPagedPaintDevice &m_device;
    const Worksheets &m_sheets;
    QPainter m_painter;
    double m_perMm = 1;
    int m_pages = 0;
};

QString boardLabel(const QString &what, int board, int boards)
{
    return boards > 1 ? QStringLiteral("%1 · πίνακας %2 από %3").arg(what).arg(board).arg(boards)
                      : what;
}

void paintBoard(SheetPainter &sp, const WordSearchBoard &board, double top, bool answers)
{
    QPainter &p = sp.painter();
    const double side = CellMm * WordGame::Side;
    if (answers) {
        // Each word's cells on a light band of its own, outlined.
        p.setPen(Qt::NoPen);
        for (qsizetype w = 0; w < board.placing.size(); ++w) {
            const QList<int> &cells = board.placing[w];
            const int first = cells.first(), last = cells.last();
            const QRectF span = sp.rect(first % 10 * CellMm, top + first / 10 * CellMm,
                                        (last % 10 - first % 10 + 1) * CellMm,
                                        (last / 10 - first / 10 + 1) * CellMm)
                                    .adjusted(sp.mm(1), sp.mm(1), -sp.mm(1), -sp.mm(1));
            p.setBrush(Highlights[w % std::size(Highlights)]);
            p.setPen(QPen(TitleRed, sp.mm(0.6)));
            p.drawRoundedRect(span, sp.mm(4.5), sp.mm(4.5));
        }
        p.setBrush(Qt::NoBrush);
    }
    p.setPen(QPen(GridLine, sp.mm(0.2)));
    for (int k = 1; k < WordGame::Side; ++k) {
        p.drawLine(QPointF(sp.mm(k * CellMm), sp.mm(top)),
                   QPointF(sp.mm(k * CellMm), sp.mm(top + side)));
        p.drawLine(QPointF(0, sp.mm(top + k * CellMm)),
                   QPointF(sp.mm(side), sp.mm(top + k * CellMm)));
    }
    p.setPen(QPen(Ink, sp.mm(0.7)));
    p.drawRect(sp.rect(0, top, side, side));
    p.setFont(sheetFont(20, true));
    for (int row = 0; row < WordGame::Side; ++row)
        for (int column = 0; column < WordGame::Side; ++column)
            p.drawText(sp.rect(column * CellMm, top + row * CellMm, CellMm, CellMm),
                       Qt::AlignCenter, board.rows[row].mid(column, 1));
}

void paintWordSearch(SheetPainter &sp, const Worksheets &sheets, bool answers)
{
    const int boards = int(sheets.boards.size());
    const double listX = CellMm * WordGame::Side + 8;
    const double listWidth = PageWidthMm - listX;
    for (int pass = 0; pass < (answers ? 2 : 1); ++pass) {
        const bool solved = pass == 1;
        for (int b = 0; b < boards; ++b) {
            const WordSearchBoard &board = sheets.boards[b];
            const double top =
                solved
                    ? sp.startPage(boardLabel(QStringLiteral("Λύσεις"), b + 1, boards), {}, false)
                    : sp.startPage(boardLabel(QStringLiteral("Φύλλο εργασίας"), b + 1, boards),
                                   QStringLiteral("Βρες τις λέξεις στον πίνακα. Κάθε λέξη "
                                                  "γράφεται οριζόντια, από αριστερά προς τα "
                                                  "δεξιά, ή κάθετα, από πάνω προς τα κάτω."),
                                   true);
            paintBoard(sp, board, top, solved);
            double y = top;
            y += sp.text(listX, y, listWidth,
                         solved ? QStringLiteral("Οι λέξεις:") : QStringLiteral("Βρες:"),
                         sheetFont(12, true), Teal) +
                 3;
            for (const QString &word : board.words) {
                if (!solved)
                    sp.box(listX, y + 0.5, 4.5);
                sp.text(listX + 7, y, listWidth - 7, word, sheetFont(13, solved));
                y += 9;
            }
            if (!solved)
                sp.text(0, top + CellMm * WordGame::Side + 8, PageWidthMm,
                        QStringLiteral("Βρήκα ____ από %1 λέξεις.").arg(board.words.size()),
                        sheetFont(12));
        }
    }
}

// Blocks of a sheet one under the other, a new page when the next does not fit. block(y)
// paints at y and returns its height; measure() gives it beforehand.
struct Block
{
    std::function<double()> measure;
    std::function<double(double)> paint;
};

void flow(SheetPainter &sp, const QString &what, const QString &instruction, bool nameLines,
          const QList<Block> &blocks, double gap)
{
    const double bottom = PageHeightMm - FooterMm - 3;
    double y = sp.startPage(what, instruction, nameLines);
    const double firstTop = y;
    for (const Block &block : blocks) {
        const double height = block.measure();
        if (y + height > bottom && y > firstTop)
            y = sp.startPage(what, {}, false);
        y += block.paint(y) + gap;
    }
}

void paintQuiz(SheetPainter &sp, const Worksheets &sheets, bool answers)
{
    constexpr double Indent = IndentMm, AnswerX = 23;
    QList<Block> questions;
    for (qsizetype i = 0; i < sheets.questions.size(); ++i) {
        const QuizQuestion &q = sheets.questions[i];
        const QString title = QStringLiteral("%1. %2").arg(i + 1).arg(q.Question);
        const QString options[] = {q.Answer1, q.Answer2, q.Answer3};
        const auto paint = [&sp, title, options](double y, bool draw) {
            double height = 0;
            sp.painter().setFont(sheetFont(12, true));
            height = sp.textHeight(title, PageWidthMm);
            if (draw)
                sp.text(0, y, PageWidthMm, title, sheetFont(12, true));
            height += 2.5;
            for (int k = 0; k < QuizGame::AnswerRows; ++k) {
                sp.painter().setFont(sheetFont(12));
                const double row = qMax(6.0, sp.textHeight(options[k], PageWidthMm - AnswerX));
                if (draw) {
                    sp.box(Indent, y + height + 0.3, 5);
                    sp.text(Indent + 7, y + height, 7, RowLetters[k] + QLatin1Char(')'),
                            sheetFont(12, true), Teal);
                    sp.text(AnswerX, y + height, PageWidthMm - AnswerX, options[k], sheetFont(12));
                }
                height += row + 1.5;
            }
            return height;
        };
        questions.append(
            {[paint] { return paint(0, false); }, [paint](double y) { return paint(y, true); }});
    }
    flow(sp, QStringLiteral("Φύλλο εργασίας"),
         QStringLiteral("Διάβασε κάθε ερώτηση και σημείωσε ✓ στο κουτί της σωστής απάντησης."),
         true, questions, 6);
    if (!answers)
        return;
    QList<Block> key;
    for (qsizetype i = 0; i < sheets.questions.size(); ++i) {
        const QuizQuestion &q = sheets.questions[i];
        const QString options[] = {q.Answer1, q.Answer2, q.Answer3};
        const QString question = QStringLiteral("%1. %2").arg(i + 1).arg(q.Question);
        const QString answer =
            QStringLiteral("Σωστή απάντηση: %1) %2")
                .arg(RowLetters[q.CorrectAnswer - 1], options[q.CorrectAnswer - 1]);
        const auto paint = [&sp, question, answer](double y, bool draw) {
            sp.painter().setFont(sheetFont(10));
            double height = sp.textHeight(question, PageWidthMm);
            if (draw)
                sp.text(0, y, PageWidthMm, question, sheetFont(10), Grey);
            sp.painter().setFont(sheetFont(12, true));
            if (draw)
                sp.text(Indent, y + height + 1, PageWidthMm - Indent, answer, sheetFont(12, true));
            return height + 1 + sp.textHeight(answer, PageWidthMm - Indent);
        };
        key.append(
            {[paint] { return paint(0, false); }, [paint](double y) { return paint(y, true); }});
    }
    flow(sp, QStringLiteral("Λύσεις"), {}, false, key, 5);
}

void paintHangman(SheetPainter &sp, const Worksheets &sheets, bool answers)
{
    QList<Block> entries;
    for (qsizetype i = 0; i < sheets.entries.size(); ++i) {
        const QString hint = QStringLiteral("%1. %2").arg(i + 1).arg(sheets.entries[i].help);
        const QString word = sheets.entries[i].word;
        const auto paint = [&sp, hint, word](double y, bool draw) {
            sp.painter().setFont(sheetFont(12));
            const double height = sp.textHeight(hint, PageWidthMm);
            if (draw) {
                sp.text(0, y, PageWidthMm, hint, sheetFont(12));
                // The longest words (25 letters) start at the margin to fit across.
                const double left = qMin(IndentMm, PageWidthMm - word.size() * BoxMm);
                for (qsizetype k = 0; k < word.size(); ++k)
                    sp.box(left + k * BoxMm, y + height + 2, BoxMm,
                           k == 0 ? word.left(1) : QString());
            }
            return height + 2 + BoxMm;
        };
        entries.append(
            {[paint] { return paint(0, false); }, [paint](double y) { return paint(y, true); }});
    }
    flow(sp, QStringLiteral("Φύλλο εργασίας"),
         QStringLiteral("Διάβασε τη βοήθεια και γράψε τη λέξη, ένα γράμμα σε κάθε κουτί. Το "
                        "πρώτο γράμμα σού δίνεται."),
         true, entries, 6);
    if (!answers)
        return;
    QList<Block> key;
    for (qsizetype i = 0; i < sheets.entries.size(); ++i) {
        const QString line = QStringLiteral("%1. %2").arg(i + 1).arg(sheets.entries[i].word);
        const QString hint = sheets.entries[i].help;
        const auto paint = [&sp, line, hint](double y, bool draw) {
            constexpr double WordWidth = 62;
            sp.painter().setFont(sheetFont(10));
            const double height = qMax(5.0, sp.textHeight(hint, PageWidthMm - WordWidth));
            if (draw) {
                sp.text(0, y, WordWidth, line, sheetFont(12, true));
                sp.text(WordWidth, y + 0.5, PageWidthMm - WordWidth, hint, sheetFont(10), Grey);
            }
            return height;
        };
        key.append(
            {[paint] { return paint(0, false); }, [paint](double y) { return paint(y, true); }});
    }
    flow(sp, QStringLiteral("Λύσεις"), {}, false, key, 2.5);
}

TextLines readKitLines(const QString &kitFolder, const QString &file)
{
    // The games read through the program's folder; for the kit being prepared it is the kit's.
    const QString before = AppFolder();
    setKitFolder(kitFolder);
    TextLines text = readTextLines(file);
    setKitFolder(before);
    return text;
}

} // namespace

bool HasWorksheet(const QString &game)
{
    return game == WordsKey || game == QuizKey || game == HangmanKey;
}

Worksheets PrepareWorksheets(const QString &game, const QStringList &lines, int copies,
                             RandomSource &random)
{
    Worksheets sheets;
    sheets.game = game;
    const CatalogueRow *row = CatalogueGame(game);
    if (!row || !HasWorksheet(game)) {
        sheets.problem =
            DataProblem{game, 0, QStringLiteral("το παιχνίδι δεν τυπώνεται σε φύλλο.")};
        return sheets;
    }
    sheets.title = row->title;
    if (game == WordsKey) {
        const Records<QString> records = ParseWordFile(lines);
        sheets.problem = records.problem;
        if (!records.ok())
            return sheets;
        WordGame board(random);
        for (int c = 0; c < qBound(1, copies, MaxCopies); ++c) {
            board.BuildBoard(records.entries);
            sheets.boards.append({board.Rows(), board.Words(), board.Placements()});
        }
    } else if (game == QuizKey) {
        QuizGame quiz;
        sheets.problem = quiz.Load(lines);
        for (int n = 1; n <= quiz.QuestionCount(); ++n)
            sheets.questions.append(quiz.Questions(n));
    } else {
        const WordList list = ParseWordList(lines);
        sheets.problem = list.problem;
        for (int k = 0; k < list.Counter(); ++k)
            sheets.entries.append({list.words[k], list.helps[k]});
    }
    return sheets;
}

Worksheets ReadWorksheets(const QString &game, const QString &kitFolder, int copies,
                          RandomSource &random)
{
    const CatalogueRow *row = CatalogueGame(game);
    if (!row || !HasWorksheet(game))
        return PrepareWorksheets(game, {}, copies, random);
    const TextLines text = readKitLines(kitFolder, row->file);
    if (!text.ok()) {
        Worksheets sheets;
        sheets.game = game;
        sheets.title = row->title;
        sheets.problem = text.problem;
        return sheets;
    }
    return PrepareWorksheets(game, text.lines, copies, random);
}

bool PaintWorksheets(QPagedPaintDevice &device, const Worksheets &sheets, bool answers)
{
    if (!sheets.ok())
        return false;
    SheetPainter sp(device, sheets);
    if (!sp.begin())
        return false;
    if (sheets.game == WordsKey)
        paintWordSearch(sp, sheets, answers);
    else if (sheets.game == QuizKey)
        paintQuiz(sp, sheets, answers);
    else
        paintHangman(sp, sheets, answers);
    return sp.end();
}

std::optional<QString> WriteWorksheetPdf(const QString &path, const Worksheets &sheets,
                                         bool answers)
{
    if (!sheets.ok())
        return sheets.problem->message();
    // Made whole in memory, then written beside the file and put in its place only when every
    // byte is on the disk: a sheet that fails half way leaves the teacher's earlier file as it
    // was.
    QBuffer pdfBytes;
    pdfBytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&pdfBytes);
        pdf.setTitle(QStringLiteral("%1 — Φύλλο εργασίας").arg(sheets.title));
        pdf.setCreator(applicationTitle());
        if (!PaintWorksheets(pdf, sheets, answers))
            return QStringLiteral("Το φύλλο εργασίας δεν μπόρεσε να σχεδιαστεί.");
    }
    const SafeWrite written = writeFileSafely(path, pdfBytes.data());
    if (!written.ok())
        return QStringLiteral("Το αρχείο «%1» δεν μπορεί να γραφτεί: %2").arg(path, written.why);
    return std::nullopt;
}
