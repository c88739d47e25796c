#include "services/pdf/pdf_document.h"
#include "services/pdf/pdf_error.h"

#include "pdf_test_util.h"
#include "support/test_env.h"

#include <QtTest>

using namespace pdf;

namespace {

const QString kFonts = QStringLiteral(":/assets/fonts");

// A table of `lines` body rows under one header row, each cell padded as the item tables are.
BlockPtr itemTable(int lines, bool repeatHeader)
{
    TableSpec spec;
    auto cell = [](const QString &t, const TextStyle &s) { return padded(text(t, s), QMarginsF(5, 5, 5, 5)); };
    spec.rows.push_back({{cell(QStringLiteral("Sl"), bold(9)), cell(QStringLiteral("Description"), bold(9))},
                         QColor(Qt::darkGray)});
    for (int i = 1; i <= lines; ++i)
        spec.rows.push_back({{cell(QString::number(i), regular(8)), cell(QStringLiteral("Row %1").arg(i), regular(8))}});
    spec.headerRows = 1;
    spec.repeatHeader = repeatHeader;
    spec.lines = TableLines::Grid;
    return table(std::move(spec));
}

const PageFormat kFlowA4{kA4, 32, PageKind::Flowing};

} // namespace

class PdfEngineTest : public QObject {
    Q_OBJECT

private:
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
        layOut(kFlowA4, {itemTable(60, repeatHeader)}, *_theme, canvas);
        QCOMPARE(canvas.pages().size(), std::size_t(2));
        const QStringList first = canvas.texts(0);
        const QStringList second = canvas.texts(1);
        QCOMPARE(first.mid(0, 2), QStringList({QStringLiteral("Sl"), QStringLiteral("Description")}));
        QCOMPARE(second.contains(QStringLiteral("Description")), repeatHeader);
        // Every row exactly once, in order, none cut between the pages.
        QStringList rows;
        for (const QString &t : first + second)
            if (t.startsWith(QStringLiteral("Row ")))
                rows << t;
        QCOMPARE(rows.size(), 60);
        QCOMPARE(rows.first(), QStringLiteral("Row 1"));
        QCOMPARE(rows.last(), QStringLiteral("Row 60"));
        const int onFirst = int(std::count_if(first.begin(), first.end(), [](const QString &t) {
            return t.startsWith(QStringLiteral("Row "));
        }));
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
        const qreal line = _theme->metrics(regular(12)).height();
        // Room on page 1 for the first child and a half.
        const qreal room = kA4.height() - 64;
        Blocks flow{gap(room - 1.5 * line), keepWhole ? keepTogether(children) : column(children)};
        RecordingCanvas canvas;
        layOut(kFlowA4, flow, *_theme, canvas);
        QCOMPARE(canvas.pages().size(), std::size_t(2));
        if (keepWhole) {
            QCOMPARE(canvas.texts(0), QStringList());
            QCOMPARE(canvas.texts(1), QStringList({"Taxable:", "Tax:", "Total:"}));
        } else {
            QCOMPARE(canvas.texts(0), QStringList({"Taxable:"}));
            QCOMPARE(canvas.texts(1), QStringList({"Tax:", "Total:"}));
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
        Blocks flow{text(QStringLiteral("Before")), row({spacer(10, 900), text(QStringLiteral("tall"))})};
        RecordingCanvas canvas;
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
        const PageFormat roll{QSizeF(kRollWidth, 0), 10, PageKind::Roll};
        RecordingCanvas canvas;
        layOut(roll, flow, *_theme, canvas);
        QCOMPARE(canvas.pages().size(), std::size_t(1));
        const qreal line = _theme->metrics(regular(12)).height();
        QCOMPARE(canvas.pages().front().width(), 226.77);
        QVERIFY(qAbs(canvas.pages().front().height() - (blocks * line + 20)) < 0.01);
        // Stretched to the full roll: the amounts end at the right margin.
        const auto *amount = canvas.findText(QStringLiteral("Rs. 10.00"));
        QVERIFY(qAbs(amount->rect.left() + amount->rect.width() - (226.77 - 10)) < 0.01);

        PdfProbe probe(renderPdf(roll, flow, *_theme));
        QCOMPARE(probe.pages(), 1);
        const QSizeF size = probe.pageSize();
        QVERIFY2(qAbs(size.width() - 226.77) <= 0.5, qPrintable(QString::number(size.width())));
        QVERIFY2(qAbs(size.height() - (blocks * line + 20)) <= 1, qPrintable(QString::number(size.height())));
        QVERIFY(probe.text().contains(QStringLiteral("Item %1").arg(blocks - 1)));
    }

    void textWrapsInsideItsWidth_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<qreal>("width");
        QTest::newRow("words") << QStringLiteral("Stainless steel water bottle with insulated lid ").repeated(4) << 120.0;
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
        QCOMPARE(lines.join(QString()).remove(QLatin1Char(' ')), QString(content).remove(QLatin1Char(' ')));
        qreal lastBaseline = -1;
        for (const auto &op : canvas.ops()) {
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
        QCOMPARE(ops.size(), std::size_t(2));
        QCOMPARE(ops[0].style.face, FontFace::Bold);
        QCOMPARE(ops[1].style.face, FontFace::Regular);
        QCOMPARE(ops[0].rect.top(), ops[1].rect.top());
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
        QVERIFY(qAbs(op.rect.width() - (plain + 2 * 7)) < 0.01);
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
        QVERIFY(qAbs(right->rect.right() - (kA4.width() - 32)) < 0.01);
        QVERIFY(qAbs(end->rect.right() - (kA4.width() - 32)) < 0.01);
    }

    void embedsExactlyTheThreeFacesAndDecodableQr()
    {
        const QString payload = QStringLiteral("upi://pay?pa=shop@upi&pn=A%20%26%20B&am=1180.00&cu=INR");
        Blocks flow{text(QStringLiteral("Regular")), text(QStringLiteral("Bold"), bold(12)),
                    text(QStringLiteral("Italic"), italic(12)), gap(10), qrCode(payload, 60),
                    rule(1, Qt::black, 160, true)};
        RecordingCanvas canvas;
        layOut(kFlowA4, flow, *_theme, canvas);
        QCOMPARE(canvas.qrPayloads(), QStringList{payload});

        PdfProbe probe(renderPdf(kFlowA4, flow, *_theme));
        QStringList fonts = probe.fonts();
        fonts.sort();
        QCOMPARE(fonts, QStringList({"Roboto-Bold", "Roboto-Italic", "Roboto-Regular"}));
        const QSizeF size = probe.pageSize();
        QVERIFY(qAbs(size.width() - 595.28) <= 0.5 && qAbs(size.height() - 841.89) <= 0.5);
        QCOMPARE(probe.qrCodes(), QStringList{payload});
    }

    void missingFontFails()
    {
        QTemporaryDir empty;
        QVERIFY_THROWS_EXCEPTION(PdfError, Theme::load(empty.path()));
        QFile junk(empty.filePath(QStringLiteral("Roboto-Regular.ttf")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a font");
        junk.close();
        QVERIFY_THROWS_EXCEPTION(PdfError, Theme::load(empty.path()));
    }
};

QTEST_MAIN(PdfEngineTest)
#include "pdf_engine_test.moc"
