// The PDF faces: reading font files (damaged ones refused without reading past them), kerning, the
// subsets embedded in documents, and that what the layout measured is where the reader places the text.
// Other scripts than Latin: pdf_scripts_test.cpp.
#include "services/pdf/pdf_document.h"
#include "services/pdf/pdf_error.h"
#include "services/pdf/truetype_face.h"

#include "pdf_test_util.h"
#include "support/test_env.h"

#include <QPainterPath>
#include <QRawFont>
#include <QtTest>

using namespace pdf;

namespace {

const QString kFonts = QStringLiteral(":/assets/fonts");
const PageFormat kFlowA4{kA4, 32, PageKind::Flowing};

QByteArray fontBytes(const QString &face)
{
    QFile f(kFonts + QStringLiteral("/Roboto-%1.ttf").arg(face));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The table record of `tag` in a font's directory, or -1.
qsizetype tableRecord(const QByteArray &font, const char *tag)
{
    const int tables = (uchar(font[4]) << 8) | uchar(font[5]);
    for (int i = 0; i < tables; ++i)
        if (font.mid(12 + 16 * i, 4) == QByteArray(tag))
            return 12 + 16 * i;
    return -1;
}

void setU32(QByteArray &b, qsizetype off, quint32 v)
{
    for (int k = 0; k < 4; ++k)
        b[off + k] = char((v >> (24 - 8 * k)) & 0xFF);
}

// Words as pdftotext -bbox places them: text -> (xMin, xMax).
QMultiHash<QString, QPair<double, double>> wordBoxes(const PdfProbe &probe)
{
    const QString html = PdfProbe::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), probe.file(),
                                                                      QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    QMultiHash<QString, QPair<double, double>> out;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.insert(m.captured(3), {m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return out;
}

} // namespace

class PdfFontsTest : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<const Theme> _theme;

private slots:
    void initTestCase()
    {
        initTestProcess();
        _theme = Theme::load(kFonts);
    }

    void damagedFontsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray roboto = fontBytes(QStringLiteral("Regular"));
        QVERIFY(roboto.size() > 100000);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a font") << QByteArray("not a font at all, just some text");
        QTest::newRow("PostScript outlines") << QByteArray("OTTO").append(roboto.mid(4));
        QTest::newRow("cut short") << roboto.left(4000);
        QByteArray beyond = roboto;
        setU32(beyond, tableRecord(beyond, "glyf") + 12, 0x7FFFFFF0); // glyf longer than the file
        QTest::newRow("table beyond the end") << beyond;
        QByteArray metrics = roboto;
        setU32(metrics, tableRecord(metrics, "hmtx") + 12, 8); // two glyphs' worth of advances
        QTest::newRow("metrics too short") << metrics;
    }
    void damagedFontsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        try {
            TrueTypeFace::parse(bytes, QStringLiteral("Roboto-Regular.ttf"));
            QFAIL("a damaged font was accepted");
        } catch (const PdfError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("Roboto-Regular.ttf")), qPrintable(e.message()));
        }
    }

    void kerningTightensPairs_data()
    {
        QTest::addColumn<QString>("pair");
        QTest::newRow("AV") << QStringLiteral("AV");
        QTest::newRow("To") << QStringLiteral("To");
        QTest::newRow("Wa") << QStringLiteral("Wa");
    }
    void kerningTightensPairs()
    {
        QFETCH(QString, pair);
        for (FontFace f : {FontFace::Regular, FontFace::Bold, FontFace::Italic}) {
            const TextStyle s{12, f, Qt::black, 0};
            const qreal apart = _theme->advance(s, pair.left(1)) + _theme->advance(s, pair.mid(1));
            QVERIFY2(_theme->advance(s, pair) < apart - 0.1, qPrintable(pair));
        }
        // Digits are not kerned: amounts line up in their columns.
        const TextStyle s = regular(12);
        QCOMPARE(_theme->advance(s, QStringLiteral("11")), 2 * _theme->advance(s, QStringLiteral("1")));
    }

    // What the layout measured (kerning included) is what a reader works out from the embedded widths:
    // a right-aligned line ends on the margin, and words after kerned pairs start where measured.
    void textLandsWhereItWasMeasured()
    {
        const QString line = QStringLiteral("AVATAR Toyota Wavy Café");
        const TextStyle s = bold(14);
        PdfProbe probe(renderPdf(kFlowA4, {aligned(text(line, s), Align::End), text(line, s)}, *_theme));
        const auto words = wordBoxes(probe);
        auto near = [](const QList<QPair<double, double>> &boxes, double x, bool start) {
            return std::any_of(boxes.begin(), boxes.end(),
                               [&](const auto &b) { return qAbs((start ? b.first : b.second) - x) < 0.3; });
        };
        const auto cafe = words.values(QStringLiteral("Café"));
        QVERIFY2(cafe.size() == 2, qPrintable(QStringList(words.keys()).join(' ')));
        QVERIFY2(near(cafe, kA4.width() - 32, false), qPrintable(QString::number(cafe.first().second)));
        // The left-aligned copy: "Wavy" starts after the measured "AVATAR Toyota ".
        QVERIFY(near(words.values(QStringLiteral("Wavy")), 32 + _theme->advance(s, QStringLiteral("AVATAR Toyota ")),
                     true));
    }

    // The embedded subset draws every glyph as the full font does, composite glyphs (accented letters
    // built from parts) included, and is far smaller than the face.
    void subsetKeepsOutlines()
    {
        const QByteArray full = fontBytes(QStringLiteral("Regular"));
        const auto face = TrueTypeFace::parse(full, QStringLiteral("Roboto-Regular.ttf"));
        const QString chars = QStringLiteral("AaéÑüÅçŷ₹1&");
        std::vector<std::uint16_t> glyphs{0};
        for (const QChar c : chars)
            glyphs.push_back(face->glyphFor(c.unicode()));
        const std::size_t drawn = glyphs.size();
        const QByteArray sub = face->subset(glyphs);
        QVERIFY2(glyphs.size() > drawn, "no composite parts were added"); // é, Ñ… are built from parts
        QVERIFY(sub.size() < full.size() / 10);

        const auto again = TrueTypeFace::parse(sub, QStringLiteral("subset"));
        QCOMPARE(again->glyphCount(), int(glyphs.size()));
        const QRawFont original(full, 200), subset(sub, 200);
        QVERIFY(original.isValid() && subset.isValid());
        for (std::size_t i = 1; i < drawn; ++i) {
            const QRectF want = original.pathForGlyph(glyphs[i]).boundingRect();
            const QRectF got = subset.pathForGlyph(quint32(i)).boundingRect();
            QVERIFY2(!want.isEmpty(), qPrintable(chars.at(qsizetype(i - 1))));
            QVERIFY2(qAbs(want.left() - got.left()) < 0.01 && qAbs(want.top() - got.top()) < 0.01 &&
                         qAbs(want.width() - got.width()) < 0.01 && qAbs(want.height() - got.height()) < 0.01,
                     qPrintable(chars.at(qsizetype(i - 1))));
            QCOMPARE(again->advanceOf(std::uint16_t(i)), face->advanceOf(glyphs[i]));
        }
    }

    void textReadsBack_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("accents and symbols") << QStringLiteral("Café Ñandú Ünïcødé ₹ 12½ “quoted” – €")
                                             << QStringLiteral("Café Ñandú Ünïcødé ₹ 12½ “quoted” – €");
        // Scripts Roboto lacks print in their own faces and read back whole.
        QTest::newRow("Devanagari name") << QStringLiteral("Ravi राम Kumar") << QStringLiteral("Ravi राम Kumar");
        QTest::newRow("outside the BMP") << QStringLiteral("Emoji 😀 end") << QStringLiteral("Emoji 😀 end");
    }
    void textReadsBack()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        const QByteArray pdf = renderPdf(kFlowA4, {text(line, regular(12)), text(line, italic(12))}, *_theme);
        PdfProbe probe(pdf);
        QVERIFY2(probe.flatText().contains(expected), qPrintable(probe.flatText()));
        QCOMPARE(probe.pages(), 1);
    }

    void invisibleCharactersTakeNoRoom_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("same");
        QTest::newRow("carriage return") << QStringLiteral("Ravi Kumar\r") << QStringLiteral("Ravi Kumar");
        QTest::newRow("byte-order mark") << QStringLiteral("\uFEFFRavi") << QStringLiteral("Ravi");
        QTest::newRow("zero-width space") << QStringLiteral("Ra\u200Bvi") << QStringLiteral("Ravi");
        QTest::newRow("tab") << QStringLiteral("Ravi\tKumar") << QStringLiteral("Ravi Kumar");
    }
    void invisibleCharactersTakeNoRoom()
    {
        QFETCH(QString, text);
        QFETCH(QString, same);
        QCOMPARE(_theme->advance(regular(10), text), _theme->advance(regular(10), same));
        // Nothing is drawn for them either: no missing-glyph box in the embedded font.
        const ShapedText shaped = _theme->shape(regular(10), text);
        QVERIFY(std::none_of(shaped.glyphs.begin(), shaped.glyphs.end(), [](const auto &g) { return g.id == 0; }));
    }

    void sameDocumentSameBytes()
    {
        const Blocks flow{text(QStringLiteral("Invoice INV/2025/0001"), bold(16)),
                          text(QStringLiteral("शर्मा ट्रेडर्स, சேலம்"), regular(10)),
                          box(text(QStringLiteral("Rs. 1,180.00")), BoxStyle{.fill = QColor(235, 92, 16, 128),
                                                                            .radius = 4})};
        const QByteArray a = renderPdf(kFlowA4, flow, *_theme);
        QCOMPARE(renderPdf(kFlowA4, flow, *_theme), a);
        // A see-through fill is drawn through a transparency state, not as a solid colour.
        QVERIFY(a.contains("/ExtGState"));
        QVERIFY(PdfProbe(a).flatText().contains(QStringLiteral("Rs. 1,180.00")));
    }
};

QTEST_MAIN(PdfFontsTest)
#include "pdf_fonts_test.moc"
