/*
 * Turns a game's lines into printable worksheets and paints them as A4 pages. prepareWorksheets
 * reads the lines through the game's catalogue row and picks entries by the SheetChoice: all of
 * them, the selected lines, a heading's block or a random draw. It then fills the Worksheets for
 * the game's kind: word-search boards built by WordGame, quiz questions (optionally shuffled into
 * two versions), or words with hints. paintWorksheets and countWorksheetPages give a SheetPainter
 * to paintSheets, which hands it to the kind's painter; each painter opens pages with startPage,
 * and list-like sheets go through flow with measured Blocks. writeWorksheetPdf builds the whole
 * PDF in memory before writing it with writeFileSafely.
 */
#include "teacher/worksheets/worksheets.h"

#include "core/apptitle.h"
#include "core/datafile.h"
#include "core/modules.h"
#include "core/randomsource.h"
#include "core/safewrite.h"
#include "games/catalogue.h"
#include "games/words/wordgame.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextOption>

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>

namespace {

// The pages' palette (content/style.css): dark enough apart to print in black and white.
const QColor Ink(0x2d, 0x31, 0x42);
const QColor TitleRed(0xd1, 0x49, 0x5b);
const QColor Teal(0x00, 0x79, 0x8c);
const QColor Band(0xff, 0xe9, 0xb8);
const QColor Grey(0x6b, 0x70, 0x80);
const QColor GridLine(0x9a, 0xa0, 0xad);
// Answer pages give each word's band the next of these four colours in turn, so the fifth word
// repeats the first word's colour.
const QColor Highlights[] = {QColor(0xff, 0xe9, 0xb8), QColor(0xd8, 0xf0, 0xd2),
                             QColor(0xd4, 0xee, 0xf3), QColor(0xfd, 0xdc, 0xe1)};

// The quiz window's answer marks.
const QString RowLetters[QuizGame::AnswerRows] = {QStringLiteral("A"), QStringLiteral("B"),
                                                  QStringLiteral("Γ")};

// The area inside the margins, in millimetres.
constexpr double PageWidthMm = 210.0 - 2 * SheetMarginMm;
// The printable height inside the margins: A4's 297 mm less the top and bottom margins, matching
// the layout SheetPainter sets on the device.
constexpr double PageHeightMm = 297.0 - 2 * SheetMarginMm;
constexpr double BandMm = 16.0;
constexpr double FooterMm = 6.0;
// The side of one word-search cell; a whole board is CellMm * WordGame::Side wide and tall, and
// its word list starts 8 mm to its right.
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
    // The layout is set before painting begins, so (0, 0) in device units is the top left of the
    // margins and every millimetre value below is measured from there.
    SheetPainter(QPagedPaintDevice &device, const Worksheets &sheets, const SheetPages &pages)
        : m_device(device), m_sheets(sheets), m_range(pages)
    {
        m_device.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                        QMarginsF(SheetMarginMm, SheetMarginMm, SheetMarginMm, SheetMarginMm),
                        QPageLayout::Millimeter));
    }

    // Fails when either the device or the scratch painter cannot start; the scratch painter is
    // current until the first startPage, so nothing reaches the device before a page is known to
    // be in range.
    bool begin()
    {
        if (!m_painter.begin(&m_device))
            return false;
        // Device units per millimetre, from the horizontal resolution: a device at 1200 dpi gives
        // 1200 / 25.4 ≈ 47.24 units per mm. Every mm() and every text height divided by m_perMm
        // depends on this.
        m_perMm = m_device.logicalDpiX() / 25.4;
        // Pages outside the range asked for are laid out all the same, to number the others
        // right, but drawn on a scratch image of the device's resolution: fonts measure alike.
        m_scratch = QImage(1, 1, QImage::Format_RGB32);
        // Dots per metre are dpi / 0.0254: 1200 dpi gives 47244. The image then reports the same
        // logical dpi as the device, so a point-sized font measures the same on both.
        m_scratch.setDotsPerMeterX(qRound(m_device.logicalDpiX() / 0.0254));
        m_scratch.setDotsPerMeterY(qRound(m_device.logicalDpiY() / 0.0254));
        m_draw = &m_scratchPainter;
        return m_scratchPainter.begin(&m_scratch);
    }
    // The scratch painter is ended first, and only the device painter's result is returned: that
    // is where a PDF writer finishes its output.
    bool end()
    {
        m_scratchPainter.end();
        return m_painter.end();
    }
    // Pages laid out so far, and those of them drawn on the device.
    int pages() const { return m_pages; }
    int pagesDrawn() const { return m_drawn; }

    // Millimetres to device units; callers pass every coordinate and length through this or
    // rect().
    double mm(double v) const { return v * m_perMm; }
    QRectF rect(double x, double y, double w, double h) const
    {
        return QRectF(mm(x), mm(y), mm(w), mm(h));
    }
    // The painter of the current page, which changes at each startPage; block lambdas fetch it at
    // each call rather than keeping it.
    QPainter &painter() { return *m_draw; }

    // A new page of a sheet: the band with the game's title and what the page is; the first
    // page of a child's sheet has the lines for the name and the date. Returns where the
    // page's content starts.
    double startPage(const QString &what, const QString &instruction, bool nameLines)
    {
        // Every page is counted, drawn or not, so footer numbers match the whole sheet. A bound of
        // 0 or less is open: with from 3 and to 4, pages 1 and 2 go to the scratch image, 3 and 4
        // to the device, and 5 onwards to the scratch image again.
        ++m_pages;
        const bool drawn = (m_range.from <= 0 || m_pages >= m_range.from) &&
                           (m_range.to <= 0 || m_pages <= m_range.to);
        if (drawn) {
            // Starting the painter already gives the device its first page, so a new page is asked
            // for only before the second drawn page and later ones; otherwise the output would
            // open with a blank page.
            if (m_drawn > 0)
                m_device.newPage();
            ++m_drawn;
        }
        m_draw = drawn ? &m_painter : &m_scratchPainter;
        QPainter &p = *m_draw;
        p.setPen(Qt::NoPen);
        p.setBrush(Band);
        p.drawRoundedRect(rect(0, 0, PageWidthMm, BandMm), mm(3), mm(3));
        p.setBrush(TitleRed);
        p.drawRect(rect(0, 0, 3, BandMm));
        p.setBrush(Qt::NoBrush);
        // What the page is on the right, the title in the room left: smaller when it is long,
        // on two lines when that is not enough, cut with "…" only past them.
        p.setPen(Teal);
        p.setFont(sheetFont(12, true));
        // The label's width in mm plus 1, capped at half the inner width; it is right-aligned,
        // ending 6 mm before the band's right edge.
        const double whatWidth =
            qMin(PageWidthMm / 2, p.fontMetrics().horizontalAdvance(what) / m_perMm + 1);
        p.drawText(rect(PageWidthMm - 6 - whatWidth, 0, whatWidth, BandMm),
                   Qt::AlignRight | Qt::AlignVCenter, what);
        // Room for the title: the inner width less the 6 mm right gap, the label, and 12 mm (the
        // title starts 8 mm in, after the red bar, and keeps 4 mm clear of the label).
        const double titleWidth = PageWidthMm - 6 - whatWidth - 12;
        // Measures against the device even when the scratch painter draws, so an undrawn page
        // chooses the same font size as a drawn one.
        const auto widthOf = [this](const QFont &font) {
            return QFontMetricsF(font, &m_device).horizontalAdvance(m_sheets.title) / m_perMm;
        };
        // Tries 24 points down to 12, one point at a time. If 12 still does not fit, the else
        // branch uses 11-point text wrapped on two lines, elided at twice the room less 10 mm:
        // with 100 mm of room the title is cut after 190 mm of text.
        double points = 24;
        while (points > 12 && widthOf(sheetFont(points, true)) > titleWidth)
            points -= 1;
        p.setPen(TitleRed);
        if (widthOf(sheetFont(points, true)) <= titleWidth) {
            p.setFont(sheetFont(points, true));
            p.drawText(rect(8, 0, titleWidth, BandMm), Qt::AlignLeft | Qt::AlignVCenter,
                       m_sheets.title);
        } else {
            const QFont small = sheetFont(11, true);
            const QString fitted =
                QFontMetricsF(small, &m_device)
                    .elidedText(m_sheets.title, Qt::ElideRight, mm(2 * titleWidth - 10));
            p.setFont(small);
            p.drawText(rect(8, 0, titleWidth, BandMm),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, fitted);
        }

        p.setFont(sheetFont(8));
        p.setPen(Grey);
        // The footer strip at the bottom of the margins: the application's title on the left, the
        // page number on the right.
        p.drawText(rect(0, PageHeightMm - FooterMm, PageWidthMm, FooterMm),
                   Qt::AlignLeft | Qt::AlignBottom, applicationTitle());
        p.drawText(rect(0, PageHeightMm - FooterMm, PageWidthMm, FooterMm),
                   Qt::AlignRight | Qt::AlignBottom, QStringLiteral("σελίδα %1").arg(m_pages));

        // Content starts 4 mm under the band. The name and date lines add 13 mm, and an
        // instruction adds its wrapped height plus 5 mm.
        double y = BandMm + 4;
        if (nameLines) {
            p.setPen(Ink);
            p.setFont(sheetFont(12));
            p.drawText(rect(0, y, 30, 8), Qt::AlignLeft | Qt::AlignBottom,
                       QStringLiteral("Όνομα:"));
            p.drawText(rect(115, y, 30, 8), Qt::AlignLeft | Qt::AlignBottom,
                       QStringLiteral("Ημερομηνία:"));
            // The writing lines run 8 mm under the labels' tops, starting after each label: from
            // 17 to 110 mm for the name, and from 143 mm to the right edge for the date.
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
    // Measured on the device itself, whichever painter draws. Text wraps at blanks, and text
    // without one (a web address, words joined by "_") anywhere, never past the width.
    double textHeight(const QString &text, double width)
    {
        // Always measured with the device painter, after copying the current painter's font to it,
        // so callers must set the font on painter() before asking for a height, as the block
        // lambdas do. The one-unit-high rect only gives the width; boundingRect returns the full
        // wrapped height.
        m_painter.setFont(m_draw->font());
        return m_painter.boundingRect(rect(0, 0, width, 1), text, wrapping()).height() / m_perMm;
    }
    // Draws wrapped text at (x, y); returns its height in millimetres.
    double text(double x, double y, double width, const QString &text, const QFont &font,
                const QColor &colour = Ink)
    {
        // The text is drawn in a rect 1 mm taller than measured, so rounding between measuring and
        // drawing cannot clip its last line.
        m_draw->setFont(font);
        m_draw->setPen(colour);
        const double height = textHeight(text, width);
        m_draw->drawText(rect(x, y, width, height + 1), text, wrapping());
        return height;
    }
    // An empty square, or one holding a bold letter at min(14, side × 2) points: a 7 mm box gets
    // 14 points, a 4 mm box 8 points.
    void box(double x, double y, double side, const QString &letter = QString())
    {
        m_draw->setPen(QPen(Ink, mm(0.35)));
        m_draw->setBrush(Qt::NoBrush);
        m_draw->drawRect(rect(x, y, side, side));
        if (!letter.isEmpty()) {
            m_draw->setFont(sheetFont(qMin(14.0, side * 2), true));
            m_draw->drawText(rect(x, y, side, side), Qt::AlignCenter, letter);
        }
    }

private:
    // The same option is used to measure and to draw, so heights from textHeight match what text()
    // paints.
    static QTextOption wrapping()
    {
        QTextOption option(Qt::AlignLeft | Qt::AlignTop);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return option;
    }

    QPagedPaintDevice &m_device;
    const Worksheets &m_sheets;
    SheetPages m_range;
    QPainter m_painter;
    QImage m_scratch;
    QPainter m_scratchPainter;
    // Set by each startPage to the device painter or the scratch painter, depending on whether the
    // page is in range.
    QPainter *m_draw = &m_painter;
    double m_perMm = 1;
    int m_pages = 0;
    int m_drawn = 0;
};

// Singular for exactly one word, plural with the number otherwise, as the score line needs.
QString wordCount(qsizetype n)
{
    return n == 1 ? QStringLiteral("1 λέξη") : QStringLiteral("%1 λέξεις").arg(n);
}

// The board number is added only when there is more than one board, e.g. "… · πίνακας 2 από 3" for
// the second of three.
QString boardLabel(const QString &what, int board, int boards)
{
    return boards > 1 ? QStringLiteral("%1 · πίνακας %2 από %3").arg(what).arg(board).arg(boards)
                      : what;
}

// Paints a board at top: on answer pages, a highlight band for each placed word first, then the
// grid and the letters, so letters always sit on top of the bands.
void paintBoard(SheetPainter &sp, const WordSearchBoard &board, double top, bool answers)
{
    QPainter &p = sp.painter();
    const double side = CellMm * WordGame::Side;
    if (answers) {
        // Each word's cells on a light band of its own, outlined.
        p.setPen(Qt::NoPen);
        for (qsizetype w = 0; w < board.placing.size(); ++w) {
            const QList<int> &cells = board.placing[w];
            // Cells are numbered row × 10 + column, as decoded here. A word spans its first and
            // last cell: for cells 23 to 26 the band starts at row 2, column 3 (37.5 mm across)
            // and is 4 cells (50 mm) wide and 1 cell high, inset by 1 mm on each side.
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
    // Only the inner lines, 1 to Side − 1; the thicker frame drawn next covers the outer edges.
    for (int k = 1; k < WordGame::Side; ++k) {
        p.drawLine(QPointF(sp.mm(k * CellMm), sp.mm(top)),
                   QPointF(sp.mm(k * CellMm), sp.mm(top + side)));
        p.drawLine(QPointF(0, sp.mm(top + k * CellMm)),
                   QPointF(sp.mm(side), sp.mm(top + k * CellMm)));
    }
    p.setPen(QPen(Ink, sp.mm(0.7)));
    p.drawRect(sp.rect(0, top, side, side));
    p.setFont(sheetFont(20, true));
    // One letter per cell, taken from the row's text; a row shorter than the board leaves its
    // remaining cells blank, because mid returns an empty string there.
    for (int row = 0; row < WordGame::Side; ++row)
        for (int column = 0; column < WordGame::Side; ++column)
            p.drawText(sp.rect(column * CellMm, top + row * CellMm, CellMm, CellMm),
                       Qt::AlignCenter, board.rows[row].mid(column, 1));
}

QString instructionOf(const Worksheets &sheets)
{
    return sheets.instruction.isEmpty() ? defaultInstruction(sheets.kind) : sheets.instruction;
}

// Pass 0 paints the children's pages and pass 1 the answer pages, each pass over every board: with
// two boards and both kinds of page, the order is sheet 1, sheet 2, answers 1, answers 2.
void paintWordSearch(SheetPainter &sp, const Worksheets &sheets, const SheetPages &pages)
{
    const int boards = int(sheets.boards.size());
    const double listX = CellMm * WordGame::Side + 8;
    const double listWidth = PageWidthMm - listX;
    for (int pass = pages.children ? 0 : 1; pass < (pages.answers ? 2 : 1); ++pass) {
        const bool solved = pass == 1;
        for (int b = 0; b < boards; ++b) {
            const WordSearchBoard &board = sheets.boards[b];
            const double top =
                solved
                    ? sp.startPage(boardLabel(QStringLiteral("Λύσεις"), b + 1, boards), {}, false)
                    : sp.startPage(boardLabel(QStringLiteral("Φύλλο εργασίας"), b + 1, boards),
                                   instructionOf(sheets), true);
            paintBoard(sp, board, top, solved);
            double y = top;
            y += sp.text(listX, y, listWidth,
                         solved ? QStringLiteral("Οι λέξεις:") : QStringLiteral("Βρες:"),
                         sheetFont(12, true), Teal) +
                 3;
            for (const QString &word : board.words) {
                // Only the children's sheet has a tick box before each word; each word's row is at
                // least 9 mm, so boxes of neighbouring short words do not touch.
                if (!solved)
                    sp.box(listX, y + 0.5, 4.5);
                y += qMax(9.0,
                          sp.text(listX + 7, y, listWidth - 7, word, sheetFont(13, solved)) + 2.5);
            }
            // The score line is placed 8 mm under the board, whatever the length of the word list.
            if (!solved)
                sp.text(0, top + CellMm * WordGame::Side + 8, PageWidthMm,
                        QStringLiteral("Βρήκα ____ από %1.").arg(wordCount(board.words.size())),
                        sheetFont(12));
        }
    }
}

// Blocks of a sheet one under the other, a new page when the next does not fit. block(y)
// paints at y and returns its height; measure() gives it beforehand.
struct Block
{
    // Must return the same height that paint returns for the same block, or flow breaks pages in
    // the wrong place.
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

// Measures and paints a block the same way.
Block block(const std::function<double(double, bool)> &paint)
{
    // One function serves both roles: measuring calls it at y = 0 with draw false, so the height
    // always comes from the same code that paints.
    return {[paint] { return paint(0, false); }, [paint](double y) { return paint(y, true); }};
}

void paintQuestionVersion(SheetPainter &sp, const Worksheets &sheets,
                          const QList<QuizQuestion> &version, const QString &name, bool children)
{
    // Answer text starts at 23 mm, after the 5 mm box at 9 mm and the 7 mm column for the letter
    // at 16 mm.
    constexpr double Indent = IndentMm, AnswerX = 23;
    const QString label = name.isEmpty() ? QString() : QStringLiteral(" · ") + name;
    if (children) {
        QList<Block> questions;
        for (qsizetype i = 0; i < version.size(); ++i) {
            const QuizQuestion &q = version[i];
            const QString title = QStringLiteral("%1. %2").arg(i + 1).arg(q.Question);
            const QString options[] = {q.Answer1, q.Answer2, q.Answer3};
            // The lambda keeps sp by reference; the blocks are used only by the flow call below,
            // while sp still lives.
            questions.append(block([&sp, title, options](double y, bool draw) {
                sp.painter().setFont(sheetFont(12, true));
                double height = sp.textHeight(title, PageWidthMm);
                if (draw)
                    sp.text(0, y, PageWidthMm, title, sheetFont(12, true));
                height += 2.5;
                for (int k = 0; k < QuizGame::AnswerRows; ++k) {
                    sp.painter().setFont(sheetFont(12));
                    // Each answer row is at least 6 mm, so the 5 mm boxes of one-line answers
                    // never overlap.
                    const double row = qMax(6.0, sp.textHeight(options[k], PageWidthMm - AnswerX));
                    if (draw) {
                        sp.box(Indent, y + height + 0.3, 5);
                        sp.text(Indent + 7, y + height, 7, RowLetters[k] + QLatin1Char(')'),
                                sheetFont(12, true), Teal);
                        sp.text(AnswerX, y + height, PageWidthMm - AnswerX, options[k],
                                sheetFont(12));
                    }
                    height += row + 1.5;
                }
                return height;
            }));
        }
        // The score is its own block, so it moves to a new page with the space it needs instead of
        // being squeezed under the last question.
        const QString score = QStringLiteral("Σωστές απαντήσεις: ____ από %1").arg(version.size());
        questions.append(block([&sp, score](double y, bool draw) {
            if (draw)
                sp.text(0, y + 2, PageWidthMm, score, sheetFont(12, true));
            sp.painter().setFont(sheetFont(12, true));
            return 2 + sp.textHeight(score, PageWidthMm);
        }));
        flow(sp, QStringLiteral("Φύλλο εργασίας") + label, instructionOf(sheets), true, questions,
             6);
        return;
    }
    QList<Block> key;
    for (qsizetype i = 0; i < version.size(); ++i) {
        const QuizQuestion &q = version[i];
        const QString options[] = {q.Answer1, q.Answer2, q.Answer3};
        const QString question = QStringLiteral("%1. %2").arg(i + 1).arg(q.Question);
        // CorrectAnswer counts from 1, so the letter and the answer text are looked up at
        // CorrectAnswer − 1.
        const QString answer =
            QStringLiteral("Σωστή απάντηση: %1) %2")
                .arg(RowLetters[q.CorrectAnswer - 1], options[q.CorrectAnswer - 1]);
        key.append(block([&sp, question, answer](double y, bool draw) {
            sp.painter().setFont(sheetFont(10));
            double height = sp.textHeight(question, PageWidthMm);
            if (draw)
                sp.text(0, y, PageWidthMm, question, sheetFont(10), Grey);
            sp.painter().setFont(sheetFont(12, true));
            if (draw)
                sp.text(Indent, y + height + 1, PageWidthMm - Indent, answer, sheetFont(12, true));
            return height + 1 + sp.textHeight(answer, PageWidthMm - Indent);
        }));
    }
    flow(sp, QStringLiteral("Λύσεις") + label, {}, false, key, 5);
}

void paintQuestions(SheetPainter &sp, const Worksheets &sheets, const SheetPages &pages)
{
    // One unnamed version, or groups A and B when a second order exists. The loop below paints the
    // children's pages of every version first, then every answer key.
    QList<std::pair<QList<QuizQuestion>, QString>> versions{{sheets.questions, QString()}};
    if (!sheets.versionB.isEmpty())
        versions = {{sheets.questions, QStringLiteral("Ομάδα Α")},
                    {sheets.versionB, QStringLiteral("Ομάδα Β")}};
    for (bool children : {true, false})
        if (children ? pages.children : pages.answers)
            for (const auto &[version, name] : versions)
                paintQuestionVersion(sp, sheets, version, name, children);
}

void paintWordsWithHints(SheetPainter &sp, const Worksheets &sheets, const SheetPages &pages)
{
    if (pages.children) {
        QList<Block> entries;
        for (qsizetype i = 0; i < sheets.entries.size(); ++i) {
            const QString hint = QStringLiteral("%1. %2").arg(i + 1).arg(sheets.entries[i].help);
            const QString word = sheets.entries[i].word;
            // A hint block: the numbered hint, then a row of letter boxes 2 mm under it, with only
            // the first letter filled in.
            entries.append(block([&sp, hint, word](double y, bool draw) {
                sp.painter().setFont(sheetFont(12));
                const double height = sp.textHeight(hint, PageWidthMm);
                // A box per letter under the hint; a long word's boxes smaller to fit across.
                const double side =
                    qMin(BoxMm, (PageWidthMm - IndentMm) / double(qMax<qsizetype>(1, word.size())));
                if (draw) {
                    sp.text(0, y, PageWidthMm, hint, sheetFont(12));
                    for (qsizetype k = 0; k < word.size(); ++k)
                        sp.box(IndentMm + k * side, y + height + 2, side,
                               k == 0 ? word.left(1) : QString());
                }
                return height + 2 + side;
            }));
        }
        flow(sp, QStringLiteral("Φύλλο εργασίας"), instructionOf(sheets), true, entries, 6);
    }
    if (!pages.answers)
        return;
    QList<Block> key;
    for (qsizetype i = 0; i < sheets.entries.size(); ++i) {
        const QString line = QStringLiteral("%1. %2").arg(i + 1).arg(sheets.entries[i].word);
        const QString hint = sheets.entries[i].help;
        key.append(block([&sp, line, hint](double y, bool draw) {
            // The word, then its hint beside it; a word too long for its column has a line of
            // its own with the hint under it.
            constexpr double WordWidth = 62;
            sp.painter().setFont(sheetFont(12, true));
            // The advance in device units divided by one mm in device units gives millimetres; the
            // scratch image has the device's dpi, so both painters give the same width.
            const double wordWidth = sp.painter().fontMetrics().horizontalAdvance(line) / sp.mm(1);
            // A word less than 60 mm wide sits beside its hint in a 62 mm column and adds no
            // height of its own; the row is then as tall as the hint, at least 5 mm. A wider word
            // takes a full line, and the hint goes under it, indented.
            const bool beside = wordWidth < WordWidth - 2;
            const double wordHeight = beside ? 0 : sp.textHeight(line, PageWidthMm);
            const double hintX = beside ? WordWidth : IndentMm;
            sp.painter().setFont(sheetFont(10));
            const double hintHeight = qMax(5.0, sp.textHeight(hint, PageWidthMm - hintX));
            if (draw) {
                sp.text(0, y, beside ? WordWidth : PageWidthMm, line, sheetFont(12, true));
                sp.text(hintX, y + 0.5 + wordHeight, PageWidthMm - hintX, hint, sheetFont(10),
                        Grey);
            }
            return wordHeight + hintHeight;
        }));
    }
    flow(sp, QStringLiteral("Λύσεις"), {}, false, key, 2.5);
}

// A board with no word left off if the game finds one in a few tries, otherwise the one that
// left off the fewest.
WordSearchBoard buildBoard(WordGame &game, const QStringList &words)
{
    // Up to 20 boards, keeping the first and then any that leaves strictly fewer words off; it
    // stops at the first board that places every word. Each try relies on BuildBoard giving a new
    // layout.
    constexpr int Tries = 20;
    WordSearchBoard best;
    for (int t = 0; t < Tries; ++t) {
        game.BuildBoard(words);
        if (t == 0 || game.unplaced().size() < best.unplaced.size())
            best = {game.rows(), game.Words(), game.placements(), game.unplaced()};
        if (best.unplaced.isEmpty())
            break;
    }
    return best;
}

// The entries' fields of lines as the game reads each line, with its line number (from 1),
// every line of the file looked at: a sheet may print what the game's limit of lines leaves out.
QList<std::pair<int, QStringList>> allEntries(const CatalogueRow &game, const QStringList &lines)
{
    // Line numbers count from 1, as the tab's selected lines do, and only lines the game reads as
    // entries are kept, with their fields moved out of the parsed line.
    QList<std::pair<int, QStringList>> entries;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        CatalogueLine read = game.readLine(lines[i]);
        if (read.kind == CatalogueLine::Kind::Entry)
            entries.append({int(i + 1), std::move(read.fields)});
    }
    return entries;
}

// An entry of each kind of sheet from its fields, as the kind reads them.
QString wordOf(const QStringList &fields)
{
    // value() gives an empty string for a missing field, so a short line yields empty text, and
    // for a question an answer number of 0.
    return fields.value(0);
}
QuizQuestion questionOf(const QStringList &fields)
{
    return {fields.value(0), fields.value(1), fields.value(2), fields.value(3),
            fields.value(4).toInt()};
}
HangmanEntry hintedWordOf(const QStringList &fields)
{
    return {fields.value(0), fields.value(1)};
}
template <class Entry>
QList<Entry> entriesOf(const QList<QStringList> &fields, Entry (*entry)(const QStringList &))
{
    QList<Entry> entries;
    entries.reserve(fields.size());
    for (const QStringList &one : fields)
        entries.append(entry(one));
    return entries;
}

// A heading is a line starting with '#' that the game does not read as an entry.
bool isHeading(const QString &line, bool entry)
{
    return !entry && line.startsWith(QLatin1Char('#'));
}

// The entries the teacher chose, in file order; all is what the sheet holds when she chose
// every entry.
QList<QStringList> chosen(const QList<std::pair<int, QStringList>> &entries,
                          const QList<QStringList> &all, const QStringList &lines,
                          const SheetChoice &choice, RandomSource &random)
{
    // Lines and Random choose from every entry line; All returns the list passed in, which can
    // hold fewer entries.
    QList<QStringList> picked;
    switch (choice.entries) {
    case SheetChoice::Entries::All:
        return all;
    case SheetChoice::Entries::Lines:
        // Kept in file order whatever the order of choice.lines; a selected line that is not an
        // entry is skipped.
        for (const auto &[line, entry] : entries)
            if (choice.lines.contains(line))
                picked.append(entry);
        return picked;
    case SheetChoice::Entries::Heading: {
        // From the heading's line to the next comment line.
        const qsizetype start = lines.indexOf(choice.heading);
        if (start < 0)
            return picked;
        qsizetype k = 0;
        while (k < entries.size() && entries[k].first <= start + 1)
            ++k;
        for (qsizetype i = start + 1; i < lines.size(); ++i) {
            const bool entry = k < entries.size() && entries[k].first == i + 1;
            if (isHeading(lines[i], entry))
                break;
            if (entry)
                picked.append(entries[k++].second);
        }
        return picked;
    }
    case SheetChoice::Entries::Random: {
        // A partial Fisher–Yates draw over entry indexes: count is clamped to 0..size, and qMin
        // keeps the index in range when next() times the remaining size rounds up to it. With 10
        // entries and a count of 3, three positions are swapped with random later ones, then
        // sorted back into file order.
        QList<qsizetype> order(entries.size());
        std::iota(order.begin(), order.end(), 0);
        const qsizetype count = qBound(qsizetype(0), qsizetype(choice.count), order.size());
        for (qsizetype i = 0; i < count; ++i)
            std::swap(order[i],
                      order[qMin(order.size() - 1,
                                 i + qsizetype(random.next() * float(order.size() - i)))]);
        order.resize(count);
        std::sort(order.begin(), order.end());
        for (qsizetype i : order)
            picked.append(entries[i].second);
        return picked;
    }
    }
    return picked;
}

template <class T> void shuffle(QList<T> &list, RandomSource &random)
{
    // Fisher–Yates from the end; qMin keeps the drawn index at most i, should the product reach i
    // + 1.
    for (qsizetype i = list.size() - 1; i > 0; --i)
        std::swap(list[i], list[qMin(i, qsizetype(random.next() * float(i + 1)))]);
}

// The questions in an order of their own, each with its answers in an order of its own.
QList<QuizQuestion> shuffledVersion(QList<QuizQuestion> questions, RandomSource &random)
{
    shuffle(questions, random);
    for (QuizQuestion &q : questions) {
        // Each answer carries whether it is correct, so the correct number follows it wherever the
        // shuffle puts it.
        QList<std::pair<QString, bool>> answers{{q.Answer1, q.CorrectAnswer == 1},
                                                {q.Answer2, q.CorrectAnswer == 2},
                                                {q.Answer3, q.CorrectAnswer == 3}};
        shuffle(answers, random);
        q.Answer1 = answers[0].first;
        q.Answer2 = answers[1].first;
        q.Answer3 = answers[2].first;
        for (int k = 0; k < 3; ++k)
            if (answers[k].second)
                q.CorrectAnswer = k + 1;
    }
    return questions;
}

// The row of the game whose key is game, when it prints; null otherwise.
const CatalogueRow *printedGame(const QString &game)
{
    // Null both for an unknown key and for a game whose worksheet kind is None.
    const CatalogueRow *row = catalogueGame(game);
    return row && row->worksheet != SheetKind::None ? row : nullptr;
}

} // namespace

bool hasWorksheet(const QString &game)
{
    return printedGame(game) != nullptr;
}

// No text for None, so a sheet of that kind has no instruction line.
QString defaultInstruction(SheetKind kind)
{
    switch (kind) {
    case SheetKind::WordSearch:
        return QStringLiteral("Βρες τις λέξεις στον πίνακα. Κάθε λέξη γράφεται οριζόντια, από "
                              "αριστερά προς τα δεξιά, ή κάθετα, από πάνω προς τα κάτω.");
    case SheetKind::Questions:
        return QStringLiteral(
            "Διάβασε κάθε ερώτηση και σημείωσε ✓ στο κουτί της σωστής απάντησης.");
    case SheetKind::WordsWithHints:
        return QStringLiteral("Διάβασε τη βοήθεια και γράψε τη λέξη, ένα γράμμα σε κάθε κουτί. "
                              "Το πρώτο γράμμα σού δίνεται.");
    case SheetKind::None:
        break;
    }
    return {};
}

// Each heading text once, in file order, and only when at least one entry follows it before the
// next heading; entries before the first heading belong to none.
QStringList worksheetHeadings(const QString &game, const QStringList &lines)
{
    const CatalogueRow *row = printedGame(game);
    if (!row)
        return {};
    QStringList headings;
    QString heading;
    for (const QString &line : lines) {
        const bool entry = row->readLine(line).kind == CatalogueLine::Kind::Entry;
        if (isHeading(line, entry))
            heading = line;
        else if (entry && !heading.isEmpty() && !headings.contains(heading))
            headings.append(heading);
    }
    return headings;
}

void setBoardCount(Worksheets &sheets, int copies, RandomSource &random)
{
    // Existing boards are kept: asking for more builds only the extra ones, and asking for fewer
    // drops the last, so boards already shown stay the same. Sheets of another kind, or with a
    // problem, are left as they are.
    copies = qBound(1, copies, MaxCopies);
    if (sheets.kind != SheetKind::WordSearch || !sheets.ok())
        return;
    WordGame game(random);
    while (sheets.boards.size() < copies)
        sheets.boards.append(buildBoard(game, sheets.words));
    sheets.boards.resize(copies);
}

Worksheets prepareWorksheets(const QString &game, const QStringList &lines, int copies,
                             RandomSource &random)
{
    return prepareWorksheets(game, lines, copies, SheetChoice{}, random);
}

Worksheets prepareWorksheets(const QString &game, const QStringList &lines, int copies,
                             const SheetChoice &choice, RandomSource &random)
{
    Worksheets sheets;
    sheets.game = game;
    const CatalogueRow *row = printedGame(game);
    if (!row) {
        sheets.problem =
            DataProblem{game, 0, QStringLiteral("το παιχνίδι δεν τυπώνεται σε φύλλο.")};
        return sheets;
    }
    sheets.kind = row->worksheet;
    // A blank or all-space title falls back to the catalogue's title; the instruction is kept
    // trimmed and may be empty, in which case painting uses defaultInstruction.
    sheets.title = choice.title.trimmed().isEmpty() ? row->title : choice.title.trimmed();
    sheets.instruction = choice.instruction.trimmed();
    // What the game plays, and whether it plays at all, as the game reads the file.
    const Records<QStringList> played = row->readLines(lines);
    // A problem the game finds in its own file stops the sheet here, before any entry is chosen.
    sheets.problem = played.problem;
    if (!sheets.ok())
        return sheets;
    const auto entries = allEntries(*row, lines);
    bool none = false;
    switch (sheets.kind) {
    case SheetKind::WordSearch: {
        // The board holds as many words as the game's.
        const QStringList words =
            entriesOf(chosen(entries, played.entries, lines, choice, random), wordOf);
        // Words past WordGame::MaxWords are not put on the board; they are kept in beyondBoard.
        sheets.words = words.mid(0, WordGame::MaxWords);
        sheets.beyondBoard = words.mid(WordGame::MaxWords);
        none = sheets.words.isEmpty();
        if (!none)
            setBoardCount(sheets, copies, random);
        break;
    }
    case SheetKind::Questions: {
        // On paper every question of the file, not only those the game reads.
        QList<QStringList> all;
        for (const auto &entry : entries)
            all.append(entry.second);
        sheets.questions = entriesOf(chosen(entries, all, lines, choice, random), questionOf);
        none = sheets.questions.isEmpty();
        // Both groups are shuffled from the same chosen list, so group A is not in file order
        // either.
        if (!none && choice.versions) {
            const QList<QuizQuestion> questions = sheets.questions;
            sheets.questions = shuffledVersion(questions, random);
            sheets.versionB = shuffledVersion(questions, random);
        }
        break;
    }
    case SheetKind::WordsWithHints:
        sheets.entries =
            entriesOf(chosen(entries, played.entries, lines, choice, random), hintedWordOf);
        none = sheets.entries.isEmpty();
        break;
    case SheetKind::None:
        break;
    }
    if (none)
        sheets.problem = DataProblem{
            row->file, 0,
            choice.entries == SheetChoice::Entries::Lines
                ? QStringLiteral("καμία από τις επιλεγμένες γραμμές δεν παίζεται· επιλέξτε "
                                 "γραμμές με ✔ στον πίνακα.")
                : QStringLiteral("η επιλογή δεν έχει καμία λέξη ή ερώτηση που παίζεται.")};
    return sheets;
}

TextLines readWorksheetLines(const QString &game, const QString &kitFolder)
{
    const CatalogueRow *row = printedGame(game);
    if (!row)
        return {};
    // A game that does not print gives an empty TextLines; otherwise the file is read from the
    // kit's folder.
    return readTextLines(Kit(kitFolder), row->file);
}

Worksheets readWorksheets(const QString &game, const QString &kitFolder, int copies,
                          RandomSource &random)
{
    const CatalogueRow *row = printedGame(game);
    // With no lines, prepareWorksheets reports that the game does not print.
    if (!row)
        return prepareWorksheets(game, {}, copies, random);
    const TextLines text = readWorksheetLines(game, kitFolder);
    if (!text.ok()) {
        // A read failure still carries the kind and the title, so the dialog can name the game
        // when it shows the problem.
        Worksheets sheets;
        sheets.game = game;
        sheets.kind = row->worksheet;
        sheets.title = row->title;
        sheets.problem = text.problem;
        return sheets;
    }
    return prepareWorksheets(game, text.lines, copies, random);
}

namespace {

// The pages of the sheets' kind, drawn by sp.
void paintSheets(SheetPainter &sp, const Worksheets &sheets, const SheetPages &pages)
{
    switch (sheets.kind) {
    case SheetKind::WordSearch:
        paintWordSearch(sp, sheets, pages);
        break;
    case SheetKind::Questions:
        paintQuestions(sp, sheets, pages);
        break;
    case SheetKind::WordsWithHints:
        paintWordsWithHints(sp, sheets, pages);
        break;
    case SheetKind::None:
        break;
    }
}

} // namespace

int paintWorksheets(QPagedPaintDevice &device, const Worksheets &sheets, const SheetPages &pages)
{
    // Returns the number of pages drawn on the device, or −1 when the sheets have a problem, have
    // no kind, or the painter cannot start or finish.
    if (!sheets.ok() || sheets.kind == SheetKind::None)
        return -1;
    SheetPainter sp(device, sheets, pages);
    if (!sp.begin())
        return -1;
    paintSheets(sp, sheets, pages);
    return sp.end() ? sp.pagesDrawn() : -1;
}

bool paintWorksheets(QPagedPaintDevice &device, const Worksheets &sheets, bool answers)
{
    // Children's pages always, answer pages on request, and an open page range in both directions.
    return paintWorksheets(device, sheets, SheetPages{true, answers, 0, 0}) >= 0;
}

int countWorksheetPages(const Worksheets &sheets, const SheetPages &pages)
{
    // Laid out on a PDF that is never written, every page left undrawn past the first.
    QByteArray nowhere;
    QBuffer buffer(&nowhere);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    // from is set to the largest int, so startPage never draws on the PDF and every page goes to
    // the scratch image; the requested range is ignored, and every page of the chosen kinds is
    // counted.
    SheetPainter sp(pdf, sheets,
                    SheetPages{pages.children, pages.answers, std::numeric_limits<int>::max(), 0});
    // 0 when the sheets have a problem or painting cannot start.
    if (!sheets.ok() || !sp.begin())
        return 0;
    paintSheets(sp, sheets, pages);
    sp.end();
    return sp.pages();
}

std::optional<QString> writeWorksheetPdf(const QString &path, const Worksheets &sheets,
                                         bool answers)
{
    return writeWorksheetPdf(path, sheets, SheetPages{true, answers, 0, 0});
}

std::optional<QString> writeWorksheetPdf(const QString &path, const Worksheets &sheets,
                                         const SheetPages &pages)
{
    if (!sheets.ok())
        return sheets.problem->message();
    // Made whole in memory, then written beside the file and put in its place only when every
    // byte is on the disk: a sheet that fails half way leaves the teacher's earlier file as it
    // was.
    QBuffer pdfBytes;
    // The writer lives only inside the block below, so it is finished with the buffer before the
    // bytes are read for writing.
    pdfBytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&pdfBytes);
        pdf.setTitle(QStringLiteral("%1 — Φύλλο εργασίας").arg(sheets.title));
        pdf.setCreator(applicationTitle());
        if (paintWorksheets(pdf, sheets, pages) < 0)
            return QStringLiteral("Το φύλλο εργασίας δεν μπόρεσε να σχεδιαστεί.");
    }
    const SafeWrite written = writeFileSafely(path, pdfBytes.data());
    // The message names the path and gives the reason reported by the write.
    if (!written.ok())
        return QStringLiteral("Το αρχείο «%1» δεν μπορεί να γραφτεί: %2").arg(path, written.why);
    return std::nullopt;
}
