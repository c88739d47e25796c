/*
 * Checks how a tree of print blocks becomes pages: where text wraps, what a page end may cut, what
 * moves whole, and where rules and frames are drawn. Tests build blocks and pass them with a page
 * format and the shared theme to layOut(), which reports what it draws to a RecordingCanvas, with
 * page and position in points. The checks read that record. Where the finished file matters,
 * renderPdf() makes the bytes and PdfProbe reads fonts, page size, text or QR codes back from
 * them. initTestCase() has to load the theme first, since layout measures text with its fonts.
 */
#include "services/pdf/pdf_document.h"
#include "services/pdf/pdf_error.h"

#include "pdf_test_util.h"
#include "support/test_env.h"

#include <QImage>
#include <QtTest>

using namespace pdf;

namespace {

// A path starting with ":/" is a Qt resource, so the fonts have to be built into the test program.
const QString kFonts = QStringLiteral(":/assets/fonts");

// A table of `lines` body rows under one header row, each cell padded as the item tables are.
BlockPtr itemTable(int lines, bool repeatHeader)
{
    TableSpec spec;
    // The padding adds 10 points to the height of each row, which helps to decide how many rows
    // fit a page.
    auto cell = [](const QString &t, const TextStyle &s) { return padded(text(t, s), QMarginsF(5, 5, 5, 5)); };
    spec.rows.push_back({{cell(QStringLiteral("Sl"), bold(9)), cell(QStringLiteral("Description"), bold(9))},
                         QColor(Qt::darkGray)});
    // Counting starts at 1, so the number in the first cell and the one in "Row n" agree. The
    // split test relies on this when it reads a bare number from page 2.
    for (int i = 1; i <= lines; ++i)
        spec.rows.push_back({{cell(QString::number(i), regular(8)), cell(QStringLiteral("Row %1").arg(i), regular(8))}});
    // Header rows are counted from the front of spec.rows, so the header has to be pushed before
    // the body rows.
    spec.headerRows = 1;
    spec.repeatHeader = repeatHeader;
    spec.lines = TableLines::Grid;
    return table(std::move(spec));
}

// A4 with 32 points of margin on each side leaves about 531 points of width and 777 of height. The
// gaps and expected positions in the tests below are worked out from these figures.
const PageFormat kFlowA4{kA4, 32, PageKind::Flowing};

} // namespace

class PdfEngineTest : public QObject {
    Q_OBJECT

private:
    // Loaded once and shared by the tests; const keeps one test from changing the fonts or metrics
    // another one measures with.
    std::shared_ptr<const Theme> _theme;

private slots:
    void initTestCase()
    {
        initTestProcess();
        _theme = Theme::load(kFonts);
    }

    void tableSplitsBetweenRows_data()
    {
        QTest::addColumn<bool>("repeatHeader");
        QTest::newRow("header printed once") << false;
        QTest::newRow("header repeated") << true;
    }
    void tableSplitsBetweenRows()
    {
        QFETCH(bool, repeatHeader);
        RecordingCanvas canvas;
        // Sixty rows are too many for one page and few enough for two, so there is exactly one
        // page end to look at.
        layOut(kFlowA4, {itemTable(60, repeatHeader)}, *_theme, canvas);
        QCOMPARE(canvas.pages().size(), std::size_t(2));
        const QStringList first = canvas.texts(0);
        const QStringList second = canvas.texts(1);
        QCOMPARE(first.mid(0, 2), QStringList({QStringLiteral("Sl"), QStringLiteral("Description")}));
        // "Description" occurs only in the header, so finding it on page 2 means that the header
        // was printed again.
        QCOMPARE(second.contains(QStringLiteral("Description")), repeatHeader);
        // Every row exactly once, in order, none cut between the pages.
        QStringList rows;
        // Joining the texts of both pages in order shows lost, doubled and swapped rows at once.
        // The "Row " prefix leaves out the header and the cells with bare numbers.
        for (const QString &t : first + second)
            if (t.startsWith(QStringLiteral("Row ")))
                rows << t;
        QCOMPARE(rows.size(), 60);
        QCOMPARE(rows.first(), QStringLiteral("Row 1"));
        QCOMPARE(rows.last(), QStringLiteral("Row 60"));
        const int onFirst = int(std::count_if(first.begin(), first.end(), [](const QString &t) {
            return t.startsWith(QStringLiteral("Row "));
        }));
        // Page 2 must go on with the next number. With a repeated header its two cells come first
        // and the number is text 2; otherwise it is text 0. If page 1 ended with row 30, this
        // would be "31".
        QCOMPARE(second.at(repeatHeader ? 2 : 0), QString::number(onFirst + 1));
        // Nothing is drawn below the bottom margin.
        for (const auto &op : canvas.ops())
            QVERIFY2(op.rect.top() <= kA4.height() - 32 + 0.01, qPrintable(op.text));
    }

    void blocksMoveByTheirKind_data()
    {
        QTest::addColumn<bool>("keepWhole");
        QTest::newRow("column splits between children") << false;
        QTest::newRow("kept group moves whole") << true;
    }
    void blocksMoveByTheirKind()
    {
        QFETCH(bool, keepWhole);
        Blocks children{text(QStringLiteral("Taxable:")), text(QStringLiteral("Tax:")), text(QStringLiteral("Total:"))};
        // The children are given no style, so this height fits only as long as text() falls back
        // to regular(12).
        const qreal line = _theme->metrics(regular(12)).height();
        // Room on page 1 for the first child and a half.
        const qreal room = kA4.height() - 64;
        // The gap leaves one and a half lines on page 1. "Taxable:" needs one and fits, while
        // "Tax:" would need a second one.
        Blocks flow{gap(room - 1.5 * line), keepWhole ? keepTogether(children) : column(children)};
        RecordingCanvas canvas;
        layOut(kFlowA4, flow, *_theme, canvas);
        QCOMPARE(canvas.pages().size(), std::size_t(2));
        if (keepWhole) {
            // Page 1 still exists but holds only the gap, since none of the group may stay behind.
            QCOMPARE(canvas.texts(0), QStringList());
            QCOMPARE(canvas.texts(1), QStringList({"Taxable:", "Tax:", "Total:"}));
        } else {
            QCOMPARE(canvas.texts(0), QStringList({"Taxable:"}));
            QCOMPARE(canvas.texts(1), QStringList({"Tax:", "Total:"}));
            // For a text the canvas records the baseline as the top of its rectangle. The first
            // line of a page is therefore at the margin plus the ascent, not at 32.
            QCOMPARE(canvas.findText(QStringLiteral("Tax:"))->rect.top(), 32 + _theme->metrics(regular(12)).ascent());
        }
    }

    void blockTallerThanPageFails_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("flowing, one row taller than a page") << int(PageKind::Flowing);
        QTest::newRow("single page, content taller than the page") << int(PageKind::Single);
    }
    void blockTallerThanPageFails()
    {
        QFETCH(int, kind);
        const PageFormat f{kA4, 32, PageKind(kind)};
        // The spacer is 900 points high against about 777 on the page, and unlike a column of
        // texts it has no place where it could be cut.
        Blocks flow{text(QStringLiteral("Before")), row({spacer(10, 900), text(QStringLiteral("tall"))})};
        RecordingCanvas canvas;
        // Both ways in must fail: laying out on a canvas and writing the PDF. The short text
        // before the row makes sure that content which fits does not hide the error.
        QVERIFY_THROWS_EXCEPTION(PdfError, layOut(f, flow, *_theme, canvas));
        QVERIFY_THROWS_EXCEPTION(PdfError, renderPdf(f, flow, *_theme));
    }

    void rollIsOnePageFollowingItsContent_data()
    {
        QTest::addColumn<int>("blocks");
        QTest::newRow("3 blocks") << 3;
        QTest::newRow("200 blocks") << 200;
    }
    void rollIsOnePageFollowingItsContent()
    {
        QFETCH(int, blocks);
        Blocks flow;
        for (int i = 0; i < blocks; ++i)
            flow.push_back(row({text(QStringLiteral("Item %1").arg(i)), text(QStringLiteral("Rs. 10.00"))},
                               MainAlign::SpaceBetween));
        // The height is given as 0 because a roll takes it from its content; only the width and
        // the margin of 10 are set.
        const PageFormat roll{QSizeF(kRollWidth, 0), 10, PageKind::Roll};
        RecordingCanvas canvas;
        layOut(roll, flow, *_theme, canvas);
        QCOMPARE(canvas.pages().size(), std::size_t(1));
        const qreal line = _theme->metrics(regular(12)).height();
        QCOMPARE(canvas.pages().front().width(), 226.77);
        // One line for each block plus the margins above and below: three blocks give 3 * line +
        // 20.
        QVERIFY(qAbs(canvas.pages().front().height() - (blocks * line + 20)) < 0.01);
        // Stretched to the full roll: the amounts end at the right margin.
        const auto *amount = canvas.findText(QStringLiteral("Rs. 10.00"));
        // The roll is 226.77 wide, so the right edge of the amount has to be at 216.77.
        QVERIFY(qAbs(amount->rect.left() + amount->rect.width() - (226.77 - 10)) < 0.01);

        PdfProbe probe(renderPdf(roll, flow, *_theme));
        QCOMPARE(probe.pages(), 1);
        const QSizeF size = probe.pageSize();
        // The size read back from the file may be rounded, so it is compared less strictly than
        // the layout above.
        QVERIFY2(qAbs(size.width() - 226.77) <= 0.5, qPrintable(QString::number(size.width())));
        QVERIFY2(qAbs(size.height() - (blocks * line + 20)) <= 1, qPrintable(QString::number(size.height())));
        // The last item shows that the content reaches the end of the page in the file too: with
        // 200 blocks it is "Item 199".
        QVERIFY(probe.text().contains(QStringLiteral("Item %1").arg(blocks - 1)));
    }

    void textWrapsInsideItsWidth_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<qreal>("width");
        QTest::newRow("words") << QStringLiteral("Stainless steel water bottle with insulated lid ").repeated(4) << 120.0;
        // Without a blank to break at, the word itself has to be cut.
        QTest::newRow("one long word") << QStringLiteral("X").repeated(200) << 80.0;
    }
    void textWrapsInsideItsWidth()
    {
        QFETCH(QString, content);
        QFETCH(qreal, width);
        RecordingCanvas canvas;
        const Blocks flow{box(text(content, regular(8)), BoxStyle{.width = width})};
        layOut(kFlowA4, flow, *_theme, canvas);
        const QStringList lines = canvas.texts();
        QVERIFY(lines.size() > 2);
        // Blanks are taken out on both sides, because a line break may drop the blank it falls on.
        // What is left must match letter for letter, so nothing is lost or printed twice.
        QCOMPARE(lines.join(QString()).remove(QLatin1Char(' ')), QString(content).remove(QLatin1Char(' ')));
        // Starts below any real position so that the first line passes; from then on each line has
        // to lie lower than the one before.
        qreal lastBaseline = -1;
        for (const auto &op : canvas.ops()) {
            // With a width of 120 the lines have to stay between 32 and 152, far inside the page's
            // own right margin.
            QVERIFY2(op.rect.left() >= 32 && op.rect.left() + op.rect.width() <= 32 + width + 0.01, qPrintable(op.text));
            QVERIFY(op.rect.top() > lastBaseline);
            lastBaseline = op.rect.top();
        }
    }

    void richLineMixesFaces()
    {
        RecordingCanvas canvas;
        layOut(kFlowA4, {rich({{QStringLiteral("Total: "), bold(10)}, {QStringLiteral("Rs. 5.00"), regular(10)}})},
               *_theme, canvas);
        const auto &ops = canvas.ops();
        // Each span is drawn on its own, since the two use different faces.
        QCOMPARE(ops.size(), std::size_t(2));
        QCOMPARE(ops[0].style.face, FontFace::Bold);
        QCOMPARE(ops[1].style.face, FontFace::Regular);
        // Both spans have to sit on one baseline, although their faces could differ in height.
        QCOMPARE(ops[0].rect.top(), ops[1].rect.top());
        // The second span starts after the full advance of the first, including the blank at the
        // end of "Total: ".
        QCOMPARE(ops[1].rect.left(), 32 + _theme->advance(bold(10), QStringLiteral("Total: ")));
    }

    void letterSpacingWidens()
    {
        const QString word = QStringLiteral("INVOICE");
        const qreal plain = _theme->advance(regular(12), word);
        RecordingCanvas canvas;
        layOut(kFlowA4, {text(word, regular(12).withLetterSpacing(2))}, *_theme, canvas);
        // Drawn as one text, each letter 2 pt after the previous one's advance.
        QCOMPARE(canvas.texts(), QStringList{word});
        const auto &op = canvas.ops().front();
        // The spacing is added after each of the 7 letters, the last one included, so the word
        // grows by 14 points.
        QVERIFY(qAbs(op.rect.width() - (plain + 2 * 7)) < 0.01);
        // The second glyph starts at the advance of "I" plus 2, which shows that the spacing is in
        // the glyph positions and not just in the total width.
        QVERIFY(qAbs(op.shaped.glyphs[1].x - (_theme->advance(regular(12), QStringLiteral("I")) + 2)) < 0.01);
    }

    void rowsAlignTheirParts()
    {
        RecordingCanvas canvas;
        layOut(kFlowA4,
               {row({text(QStringLiteral("Left")), text(QStringLiteral("Right"))}, MainAlign::SpaceBetween),
                aligned(text(QStringLiteral("End")), Align::End)},
               *_theme, canvas);
        const auto *left = canvas.findText(QStringLiteral("Left"));
        const auto *right = canvas.findText(QStringLiteral("Right"));
        const auto *end = canvas.findText(QStringLiteral("End"));
        QCOMPARE(left->rect.left(), 32.0);
        // The right edge of the content is at 595.28 - 32 = 563.28. The row has to take the full
        // width for its second text to end there.
        QVERIFY(qAbs(right->rect.right() - (kA4.width() - 32)) < 0.01);
        QVERIFY(qAbs(end->rect.right() - (kA4.width() - 32)) < 0.01);
    }

    // ---- Wrapped fields and the space that pins what follows to the page foot ----

    void wrapStartsRunsWhereFieldsNoLongerFit_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QList<QPointF>>("corners");
        // Five fields of 150 x 20, 24 apart, lines 8 apart: 498 points hold three, 495 only two.
        QTest::newRow("three fit") << 498.0 << QList<QPointF>{{0, 0}, {174, 0}, {348, 0}, {0, 28}, {174, 28}};
        // Three fields need 3 * 150 + 2 * 24 = 498 points, so 495 is just too narrow and the third
        // one starts a new line. Lines are 20 + 8 = 28 apart.
        QTest::newRow("two fit") << 495.0 << QList<QPointF>{{0, 0}, {174, 0}, {0, 28}, {174, 28}, {0, 56}};
        QTest::newRow("one per line") << 160.0 << QList<QPointF>{{0, 0}, {0, 28}, {0, 56}, {0, 84}, {0, 112}};
    }
    void wrapStartsRunsWhereFieldsNoLongerFit()
    {
        QFETCH(qreal, width);
        QFETCH(QList<QPointF>, corners);
        Blocks fields;
        for (int i = 0; i < 5; ++i)
            fields.push_back(box(nullptr, {.fill = Qt::gray, .width = 150, .height = 20}));
        RecordingCanvas canvas;
        // The margin is chosen so that the space between the margins is exactly the tested width:
        // for 498 it is (595.28 - 498) / 2 = 48.64.
        const qreal margin = (kA4.width() - width) / 2;
        layOut({kA4, margin, PageKind::Flowing}, {wrap(fields, 24, 8), box(nullptr, {.fill = Qt::red, .width = 5, .height = 5})},
               *_theme, canvas);
        QList<QPointF> drawn;
        qreal below = 0;
        // The fields are told from the block below them by their fill. Taking the margin off gives
        // positions that do not depend on the tested width.
        for (const auto &op : canvas.ops()) {
            if (op.fill == QColor(Qt::gray))
                drawn << op.rect.topLeft() - QPointF(margin, margin);
            else
                below = op.rect.top() - margin;
        }
        QCOMPARE(drawn, corners);
        // The block after the wrap starts right under its last line.
        QCOMPARE(below, corners.last().y() + 20);
    }

    void wrapSplitsBetweenLines()
    {
        // Two fields of 300 with a space of 24 would need 624 points, more than the page offers,
        // so each field has a line to itself.
        Blocks fields;
        for (int i = 0; i < 4; ++i)
            fields.push_back(box(nullptr, {.fill = Qt::gray, .width = 300, .height = 20}));
        RecordingCanvas canvas;
        // 30 points are left under the gap: one line of fields fits, the other three go over.
        const qreal room = kA4.height() - 64;
        layOut(kFlowA4, {gap(room - 30), wrap(fields, 24, 8)}, *_theme, canvas);
        QCOMPARE(canvas.pages().size(), std::size_t(2));
        QList<QPair<int, qreal>> placed;
        for (const auto &op : canvas.ops())
            placed << qMakePair(op.page, op.rect.top());
        // A second line on page 1 would need 20 + 8 + 20 = 48 of the 30 points left. On page 2 the
        // first line starts right at the margin, without the space of 8 that would stand between
        // lines, and the others follow 28 apart.
        QCOMPARE(placed, (QList<QPair<int, qreal>>{{0, 32 + room - 30}, {1, 32}, {1, 60}, {1, 88}}));
    }

    void fillRestPinsTheFollowingBlocks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qreal>("above");
        QTest::addColumn<int>("footerPage");
        QTest::addColumn<qreal>("footerTop");
        // The footer is a box of 30 with a gap of 20, so it is 50 high and starts 50 above the
        // bottom margin, at about 759.89.
        const qreal foot = kA4.height() - 32 - 50;
        QTest::newRow("room left: at the foot of the page") << int(PageKind::Flowing) << 100.0 << 0 << foot;
        // 750 + 50 is more than the 777 points of the page. The footer moves on, and it is pinned
        // to the foot of page 2 rather than put at its top.
        QTest::newRow("no room left: at the foot of the next page") << int(PageKind::Flowing) << 750.0 << 1 << foot;
        // Here nothing is left to fill, yet the footer still fits exactly, so no page may be
        // added.
        QTest::newRow("exactly filled: stays") << int(PageKind::Flowing) << kA4.height() - 64 - 50 << 0 << foot;
        QTest::newRow("single page: at its foot") << int(PageKind::Single) << 100.0 << 0 << foot;
        // A roll grows with its content and has no rest to fill: the footer comes at 32 + 100 =
        // 132.
        QTest::newRow("roll: right under") << int(PageKind::Roll) << 100.0 << 0 << 132.0;
    }
    void fillRestPinsTheFollowingBlocks()
    {
        QFETCH(int, kind);
        QFETCH(qreal, above);
        QFETCH(int, footerPage);
        QFETCH(qreal, footerTop);
        RecordingCanvas canvas;
        // Kept together, the box and the gap under it cannot be parted by a page end. The box has
        // no width of its own and gets one from being stretched.
        const BlockPtr footer = keepTogether({box(nullptr, {.fill = Qt::red, .height = 30}), gap(20)}, CrossAlign::Stretch);
        layOut({kA4, 32, PageKind(kind)}, {box(nullptr, {.fill = Qt::gray, .height = above}), fillRest(), footer},
               *_theme, canvas);
        const auto red = std::find_if(canvas.ops().begin(), canvas.ops().end(),
                                      [](const auto &op) { return op.fill == QColor(Qt::red); });
        // The search may find nothing, so this has to be checked before red is dereferenced.
        QVERIFY(red != canvas.ops().end());
        QCOMPARE(red->page, footerPage);
        QVERIFY2(qAbs(red->rect.top() - footerTop) < 0.01, qPrintable(QString::number(red->rect.top())));
        QCOMPARE(int(canvas.pages().size()), footerPage + 1);
    }

    // ---- Flowing blocks: cut between lines, children and items where a page ends ----

    void flowingBlocksGoOnOverPages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("pages");
        // 150 numbered lines of 12 pt text; a page of A4 with 32 pt margins holds 777 points.
        QTest::newRow("flowing text alone") << "text" << 3;
        // The gap of 700 leaves only some 77 points on page 1, so the same 150 lines need one page
        // more than without it.
        QTest::newRow("column: the text starts under the gap") << "column" << 4;
        QTest::newRow("flowing row: the side item stays on the first page") << "row" << 3;
    }
    void flowingBlocksGoOnOverPages()
    {
        QFETCH(QString, kind);
        QFETCH(int, pages);
        QStringList lines;
        for (int i = 1; i <= 150; ++i)
            lines << QStringLiteral("Line %1").arg(i);
        // The lines are one block joined by line breaks, so a page end has to cut inside a single
        // text and not between blocks.
        const BlockPtr flowing = flowText(lines.join(QLatin1Char('\n')));
        Blocks flow;
        if (kind == QLatin1String("text"))
            flow = {flowing};
        else if (kind == QLatin1String("column"))
            flow = {column({gap(700), flowing})};
        else
            flow = {flowRow({RowItem(flowing, 1), RowItem(text(QStringLiteral("Side")))})};
        RecordingCanvas canvas;
        layOut(kFlowA4, flow, *_theme, canvas);
        QCOMPARE(int(canvas.pages().size()), pages);
        // Every line exactly once, in order, none below the bottom margin.
        QStringList drawn;
        int first = 0;
        for (const auto &op : canvas.ops()) {
            if (!op.text.startsWith(QStringLiteral("Line ")))
                continue;
            drawn << op.text;
            // Counts the lines on page 1 by adding the comparison as 0 or 1.
            first += op.page == 0;
            QVERIFY2(op.rect.top() <= kA4.height() - 32 + 0.01, qPrintable(op.text));
        }
        // Comparing the whole list catches a line lost, doubled or out of order at a page end.
        QCOMPARE(drawn, lines);
        QVERIFY(first > 0);
        if (kind == QLatin1String("column"))
            QVERIFY(first < 8); // only the room under the gap
        if (kind == QLatin1String("row")) {
            // The side item must not be printed again on the pages where the text goes on.
            QCOMPARE(canvas.texts().count(QStringLiteral("Side")), 1);
            QCOMPARE(canvas.findText(QStringLiteral("Side"))->page, 0);
        }
    }

    void plainTextStillMovesWhole()
    {
        // A text that is not flowing keeps to one page: after a gap it moves whole to the next.
        RecordingCanvas canvas;
        // The six lines would need more than the 77 points left under the gap. The same content as
        // flowText() could have started on page 1.
        layOut(kFlowA4, {gap(700), text(QStringLiteral("One\nTwo\nThree\nFour\nFive\nSix"))}, *_theme, canvas);
        QCOMPARE(canvas.pages().size(), std::size_t(2));
        QCOMPARE(canvas.findText(QStringLiteral("One"))->page, 1);
    }

    // A flowing row that fits a page is cut only where every item that meets the page end can be cut;
    // a kept part beside the text moves the whole row to the next page.
    void flowingRowBesideAKeptPart_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("firstLinePage");
        QTest::newRow("beside plain text: cut under the gap") << false << 0;
        QTest::newRow("beside a kept part: moves whole") << true << 1;
    }
    void flowingRowBesideAKeptPart()
    {
        QFETCH(bool, kept);
        QFETCH(int, firstLinePage);
        QStringList lines;
        for (int i = 1; i <= 20; ++i)
            lines << QStringLiteral("Line %1").arg(i);
        // Ten parts kept together: could be cut between them, but must not be.
        Blocks side;
        for (int i = 1; i <= 10; ++i)
            side.push_back(text(QStringLiteral("Side %1").arg(i)));
        // A side of one line ends above the page end and is not in the way of a cut. Ten kept
        // lines reach past it, and since they may not be cut, neither may the row.
        const BlockPtr beside = kept ? keepTogether(std::move(side)) : text(QStringLiteral("Side"));
        RecordingCanvas canvas;
        layOut(kFlowA4, {gap(700), flowRow({RowItem(flowText(lines.join(QLatin1Char('\n'))), 1), RowItem(beside)})},
               *_theme, canvas);
        // Gives -1 for a text that was not drawn, so a missing one shows up as a wrong page
        // instead of a null pointer being read.
        const auto pageOf = [&canvas](const QString &t) {
            const auto *op = canvas.findText(t);
            return op ? op->page : -1;
        };
        QCOMPARE(int(canvas.pages().size()), 2);
        QCOMPARE(pageOf(QStringLiteral("Line 1")), firstLinePage);
        // The text ends on page 2 in both cases; what differs is whether it starts on page 1.
        QCOMPARE(pageOf(QStringLiteral("Line 20")), 1);
        if (kept) {
            QCOMPARE(pageOf(QStringLiteral("Side 1")), 1);
            QCOMPARE(pageOf(QStringLiteral("Side 10")), 1);
        }
    }

    void embedsExactlyTheThreeFacesAndDecodableQr()
    {
        // The payload holds percent escapes, which have to come through unchanged: a decoded "%26"
        // would turn into "&" and split the name in two.
        const QString payload = QStringLiteral("upi://pay?pa=shop@upi&pn=A%20%26%20B&am=1180.00&cu=INR");
        // One text in each face, so that all three have to be embedded in the file.
        Blocks flow{text(QStringLiteral("Regular")), text(QStringLiteral("Bold"), bold(12)),
                    text(QStringLiteral("Italic"), italic(12)), gap(10), qrCode(payload, 60),
                    rule(1, Qt::black, 160, true)};
        RecordingCanvas canvas;
        layOut(kFlowA4, flow, *_theme, canvas);
        QCOMPARE(canvas.qrPayloads(), QStringList{payload});

        PdfProbe probe(renderPdf(kFlowA4, flow, *_theme));
        QStringList fonts = probe.fonts();
        // Sorted because the order of the fonts in the file does not matter here. The exact list
        // also shows that no other font crept in.
        fonts.sort();
        QCOMPARE(fonts, QStringList({"Roboto-Bold", "Roboto-Italic", "Roboto-Regular"}));
        const QSizeF size = probe.pageSize();
        QVERIFY(qAbs(size.width() - 595.28) <= 0.5 && qAbs(size.height() - 841.89) <= 0.5);
        // Read back from the finished PDF, so this covers the drawn code, whereas the canvas check
        // above covers only the text passed on for it.
        QCOMPARE(probe.qrCodes(), QStringList{payload});
    }

    // Shares are kept as given: 1.2 : 1.5 : 1 : 1 : 1.2 and 2.4 : 1 are not rounded to whole numbers.
    void fractionalFlexShares_data()
    {
        QTest::addColumn<QList<qreal>>("shares");
        QTest::newRow("class table 1.2 : 1.5 : 1 : 1 : 1.2") << QList<qreal>{1.2, 1.5, 1, 1, 1.2};
        QTest::newRow("receiving block 2.4 : 1") << QList<qreal>{2.4, 1};
        // A column with share 0 counts as 1, so the two get a quarter and three quarters of the
        // width.
        QTest::newRow("no share counts as 1") << QList<qreal>{0, 3};
    }
    void fractionalFlexShares()
    {
        QFETCH(QList<qreal>, shares);
        TableSpec spec;
        TableRow r;
        std::vector<RowItem> items;
        qreal sum = 0;
        for (const qreal share : shares) {
            // The table is given the share as it stands, 0 included, because its own default is
            // under test. The row items below get 1 in that case, so both are expected to divide
            // the width alike.
            spec.columns.push_back({TableColumn::Flex, share});
            r.cells.push_back(text(QStringLiteral("x"), regular(8)));
            items.emplace_back(text(QStringLiteral("y"), regular(8)), share > 0 ? share : 1);
            sum += share > 0 ? share : 1;
        }
        spec.rows.push_back(r);
        spec.lines = TableLines::Grid;
        RecordingCanvas canvas;
        layOut(kFlowA4, {table(spec), row(items)}, *_theme, canvas);
        const qreal width = kA4.width() - 64;
        // In a grid the upright lines mark the column edges. A line is upright when its left and
        // right are equal.
        QList<qreal> rules;
        for (const auto &op : canvas.ops())
            if (op.kind == RecordingCanvas::Kind::Line && op.rect.left() == op.rect.right())
                rules << op.rect.left();
        // Each column has a rule on its left, and one more closes the frame on the right.
        QCOMPARE(rules.size(), shares.size() + 1);
        qreal x = 32, xs = 32;
        QList<qreal> rowStarts;
        for (const auto &op : canvas.ops())
            if (op.kind == RecordingCanvas::Kind::Text && op.text == QStringLiteral("y"))
                rowStarts << op.rect.left();
        // For 2.4 : 1 the sum is 3.4, so the first column is 531.28 * 2.4 / 3.4 = 375.02 wide and
        // the second rule is at 407.02. Whole-number shares of 2 : 1 would put it at about 386.
        for (qsizetype i = 0; i < shares.size(); ++i) {
            const qreal share = shares[i] > 0 ? shares[i] : 1;
            QVERIFY2(qAbs(rules[i] - x) < 0.01, qPrintable(QStringLiteral("rule %1 at %2, not %3").arg(i).arg(rules[i]).arg(x)));
            QVERIFY(qAbs(rowStarts[i] - xs) < 0.01);
            x += width * share / sum;
            xs += width * share / sum;
        }
    }

    // Each corner its own radius: the sidebar's right corners stay square. Checked on the rendered page.
    void cornersOfTheirOwn()
    {
        BoxStyle s;
        s.width = 200;
        s.height = 200;
        s.fill = Qt::black;
        // The first and fourth radius belong to the two left corners, the middle two to the right
        // ones, as the pixel checks below show.
        s.corners = Radii{40, 0, 0, 40};
        const Blocks flow{box(nullptr, s)};
        RecordingCanvas canvas;
        layOut(kFlowA4, flow, *_theme, canvas);
        QCOMPARE(canvas.ops().front().radii, (Radii{40, 0, 0, 40}));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("box.pdf"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(renderPdf(kFlowA4, flow, *_theme));
        // Closed before the converter runs, since another process reads the file and would miss
        // bytes still held in the buffer.
        f.close();
        // 72 dpi: one pixel a point. The box spans 32..232 on both axes.
        PdfProbe::run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                                   QStringLiteral("-singlefile"), file, dir.filePath(QStringLiteral("box"))});
        // The converter adds ".png" to the name it is given, which is why that name has no ending.
        // If it wrote nothing, the image is null and the next check stops the test before pixels
        // are read.
        const QImage page(dir.filePath(QStringLiteral("box.png")));
        QVERIFY(!page.isNull());
        auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
        // The arc of this corner has its centre at 72, 72 and a radius of 40. The pixel is about
        // 54 points from the centre, so it lies outside the fill; with a square corner it would be
        // black.
        QVERIFY(!dark(34, 34));   // top left: rounded away
        QVERIFY(!dark(34, 229));  // bottom left: rounded away
        QVERIFY(dark(229, 34));   // top right: square
        QVERIFY(dark(229, 229));  // bottom right: square
        // The middle of the box has to be black; otherwise an empty page would pass the two checks
        // on the rounded corners.
        QVERIFY(dark(132, 132));
    }

    // The distributor's item grid: frame, rules between columns and one under the header, none between
    // body rows; a continuation closes its own frame and has no header rule.
    void columnRulesWithHeaderRule()
    {
        TableSpec spec;
        // The fixed columns take 100 points and the middle one gets the other 431.28.
        spec.columns = {{TableColumn::Fixed, 40}, {TableColumn::Flex, 1}, {TableColumn::Fixed, 60}};
        auto cell = [](const QString &t) { return padded(text(t, regular(8)), QMarginsF(3, 2, 3, 2)); };
        spec.rows.push_back({{cell(QStringLiteral("SN")), cell(QStringLiteral("PRODUCT")), cell(QStringLiteral("AMOUNT"))}});
        // Eighty rows do not fit on one page, so the table has a continuation to check.
        for (int i = 1; i <= 80; ++i)
            spec.rows.push_back({{cell(QString::number(i)), cell(QStringLiteral("Line %1").arg(i)), cell(QStringLiteral("1.0"))}});
        spec.headerRows = 1;
        spec.lines = TableLines::Columns;
        spec.lineColor = Qt::black;
        RecordingCanvas canvas;
        layOut(kFlowA4, {table(spec)}, *_theme, canvas);
        QCOMPARE(canvas.pages().size(), std::size_t(2));
        for (int page = 0; page < 2; ++page) {
            // Lines are counted by direction for each page: one whose top and bottom are equal is
            // horizontal.
            int horizontal = 0, vertical = 0;
            for (const auto &op : canvas.ops()) {
                if (op.kind != RecordingCanvas::Kind::Line || op.page != page)
                    continue;
                (op.rect.top() == op.rect.bottom() ? horizontal : vertical) += 1;
            }
            // Page 1: top, under the header, bottom. Page 2: top and bottom. Four vertical rules each.
            QCOMPARE(horizontal, page == 0 ? 3 : 2);
            // Three columns have two rules between them and two at the sides of the frame.
            QCOMPARE(vertical, 4);
        }
    }

    // A kept part that fits a page moves whole; one taller than a page splits instead of failing.
    void keptPartTallerThanAPageSplits()
    {
        // Eighty lines of 12 pt text are more than the 777 points of a page, so moving the group
        // to the next page could not make it fit.
        Blocks lines;
        for (int i = 1; i <= 80; ++i)
            lines.push_back(text(QStringLiteral("Line %1").arg(i)));
        BoxStyle framed;
        framed.frame = Qt::black;
        framed.frameWidth = 1;
        framed.padding = QMarginsF(5, 5, 5, 5);
        RecordingCanvas canvas;
        layOut(kFlowA4, {text(QStringLiteral("Before")), box(keepTogether(lines), framed)}, *_theme, canvas);
        QCOMPARE(canvas.pages().size(), std::size_t(2));
        // The 80 lines and "Before": splitting the group neither loses a line nor prints one
        // twice.
        QCOMPARE(canvas.texts().size(), 81);
        // It starts under "Before" on page 1 and the frame goes on around the rest on page 2.
        QCOMPARE(canvas.findText(QStringLiteral("Line 1"))->page, 0);
        QCOMPARE(canvas.findText(QStringLiteral("Line 80"))->page, 1);
        int frames = 0;
        for (const auto &op : canvas.ops())
            frames += op.kind == RecordingCanvas::Kind::Box ? 1 : 0;
        // The flow has a single framed box, so two recorded boxes mean one frame for each page it
        // covers.
        QCOMPARE(frames, 2);
    }

    // A row taller than a page: what fits stays on page 1 (a side panel), the rest goes on in its place.
    void rowTallerThanAPageKeepsItsSidePanel()
    {
        Blocks body;
        for (int i = 1; i <= 80; ++i)
            body.push_back(text(QStringLiteral("Line %1").arg(i)));
        BoxStyle panel;
        // The panel of 100 and the space of 20 after it put the text column at 32 + 120 = 152.
        panel.width = 100;
        panel.fill = Qt::blue;
        RecordingCanvas canvas;
        layOut(kFlowA4, {row({RowItem(box(text(QStringLiteral("Side")), panel)), RowItem(hspace(20)),
                              RowItem(column(body), 1)})},
               *_theme, canvas);
        QCOMPARE(canvas.pages().size(), std::size_t(2));
        QCOMPARE(canvas.findText(QStringLiteral("Side"))->page, 0);
        QCOMPARE(canvas.texts(1).contains(QStringLiteral("Side")), false);
        // On page 2 the panel is not printed again but its width is still held free; otherwise the
        // text would jump to the left margin at 32.
        QCOMPARE(canvas.findText(QStringLiteral("Line 80"))->rect.left(), 32.0 + 120);
        QCOMPARE(canvas.findText(QStringLiteral("Line 1"))->rect.left(), 32.0 + 120);
    }

    // A one-row grid taller than a page splits its cells; the grid goes on around both parts.
    void tableRowTallerThanAPageSplitsItsCells()
    {
        Blocks body;
        for (int i = 1; i <= 80; ++i)
            body.push_back(text(QStringLiteral("Line %1").arg(i)));
        TableSpec spec;
        spec.columns = {{TableColumn::Flex, 2.4}, {TableColumn::Flex, 1}};
        // The only row holds all 80 lines in one cell, so there is no place between rows to split
        // at and the cell itself has to be cut.
        spec.rows.push_back({{padded(column(body), QMarginsF(5, 5, 5, 5)), padded(text(QStringLiteral("Amount")), QMarginsF(5, 5, 5, 5))}});
        spec.lines = TableLines::Grid;
        RecordingCanvas canvas;
        layOut(kFlowA4, {text(QStringLiteral("Before")), table(spec)}, *_theme, canvas);
        QCOMPARE(canvas.pages().size(), std::size_t(2));
        // The short cell is used up on page 1; only the long one goes on.
        QCOMPARE(canvas.findText(QStringLiteral("Amount"))->page, 0);
        QCOMPARE(canvas.findText(QStringLiteral("Line 80"))->page, 1);
        for (int page = 0; page < 2; ++page) {
            int vertical = 0;
            for (const auto &op : canvas.ops())
                vertical += op.kind == RecordingCanvas::Kind::Line && op.page == page && op.rect.left() == op.rect.right();
            // Two columns have three upright rules, and the continuation has to draw them again,
            // even beside the cell that is now empty.
            QCOMPARE(vertical, 3);
        }
    }

    // A number wider than its cell prints smaller on one line; one that fits keeps its size.
    void fitTextShrinksRatherThanBreaks_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("24 pt cell") << 24.0 << true;
        QTest::newRow("40 pt cell") << 40.0 << false;
    }
    void fitTextShrinksRatherThanBreaks()
    {
        QFETCH(qreal, width);
        QFETCH(bool, smaller);
        const qreal natural = _theme->advance(regular(8), QStringLiteral("9999.9"));
        // Makes sure the two widths still test what they should: 24 has to be too narrow for the
        // number and 40 wide enough. A change of font that broke this would show here first.
        QVERIFY(natural > 24 && natural < 26);
        RecordingCanvas canvas;
        BoxStyle cell;
        cell.width = width;
        cell.align = Align::End;
        layOut(kFlowA4, {box(fitText(QStringLiteral("9999.9"), regular(8), Align::End), cell)}, *_theme, canvas);
        QCOMPARE(canvas.texts(), QStringList{"9999.9"});
        const auto &op = canvas.ops().front();
        if (smaller) {
            // The size shrinks in proportion to the width: if the number were 25 points wide, a
            // cell of 24 would give 8 * 24 / 25 = 7.68.
            QVERIFY(qAbs(op.style.size - 8 * width / natural) < 0.01);
            QVERIFY(op.rect.width() <= width + 0.01);
        } else {
            // Room to spare must not enlarge the text; it stays at 8 and ends at 32 + 40 = 72.
            QCOMPARE(op.style.size, 8.0);
            QVERIFY(qAbs(op.rect.right() - (32 + width)) < 0.01); // right-aligned in its cell
        }
    }

    void missingFontFails()
    {
        QTemporaryDir empty;
        // An empty folder has to raise an error rather than give a theme without fonts, which
        // would only be noticed later when text is measured.
        QVERIFY_THROWS_EXCEPTION(PdfError, Theme::load(empty.path()));
        // The file has the name of a face, but its content is no font. It is closed before loading
        // so that the bytes are on disk.
        QFile junk(empty.filePath(QStringLiteral("Roboto-Regular.ttf")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a font");
        junk.close();
        QVERIFY_THROWS_EXCEPTION(PdfError, Theme::load(empty.path()));
    }
};

QTEST_MAIN(PdfEngineTest)
#include "pdf_engine_test.moc"
