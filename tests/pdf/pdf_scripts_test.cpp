// Invoices in every Indian script: each string prints in the Noto face of its script, reads back from
// the PDF exactly (poppler), is shaped glyph for glyph as HarfBuzz's own hb-shape shapes it, stays
// inside its cell and is never cut inside a cluster when it wraps.
#include "services/pdf/pdf_document.h"
#include "services/pdf/pdf_service.h"

#include "pdf_samples.h"
#include "pdf_test_util.h"
#include "support/test_env.h"

#include <QPainterPath>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QtTest>

using namespace pdf;
using namespace pdf_samples;

namespace {

const QString kFonts = QStringLiteral(":/assets/fonts");
const PageFormat kFlowA4{kA4, 32, PageKind::Flowing};

// A shop name of exactly 300 characters, of Devanagari words.
QString longName()
{
    const QStringList words = QStringLiteral("महालक्ष्मी किराना एवं जनरल स्टोर्स प्रोप्राइटर श्रीमती सुशीला देवी अग्रवाल "
                                             "पुत्री स्वर्गीय रामप्रसाद जी, मुख्य बाज़ार रोड, निकट पुराना बस स्टैंड")
                                  .split(QLatin1Char(' '));
    QString name;
    for (int i = 0; name.size() < 300; ++i)
        name += (name.isEmpty() ? QString() : QStringLiteral(" ")) + words[i % words.size()];
    return name.left(300);
}

// The invoice with the text as customer name (bold), customer address and the first line's item name.
Invoice invoiceWith(const QString &text)
{
    Invoice inv = sampleInvoice();
    auto customer = std::make_shared<Customer>(*inv.customer);
    customer->name = text;
    customer->address = text;
    inv.customer = customer;
    inv.items[0].itemName = text;
    return inv;
}

// The code points of a text as hb-shape takes them: U+0915,U+094D…
QString unicodes(QStringView text)
{
    QStringList out;
    for (const char32_t ch : text.toUcs4())
        out << QStringLiteral("U+%1").arg(uint(ch), 4, 16, QLatin1Char('0'));
    return out.join(QLatin1Char(','));
}

struct GlyphBox {
    QRectF ink; // page coordinates, y down
    QString text;
};

} // namespace

class PdfScriptsTest : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<const Theme> _theme;
    QTemporaryDir _fontFiles; // hb-shape and QRawFont read the compiled-in faces from here
    QHash<int, QByteArray> _fontBytes;

    QString fontFile(int font)
    {
        const QString name = Theme::fontFile(font);
        const QString path = _fontFiles.filePath(name);
        if (!QFile::exists(path))
            QFile::copy(kFonts + QLatin1Char('/') + name, path);
        return path;
    }

    const QByteArray &fontBytes(int font)
    {
        if (!_fontBytes.contains(font)) {
            QFile f(fontFile(font));
            f.open(QIODevice::ReadOnly);
            _fontBytes.insert(font, f.readAll());
        }
        return _fontBytes[font];
    }

    // hb-shape's glyph numbers for text[from, to) of the line, the rest of the line as its context.
    QList<int> hbShape(int font, const QString &line, qsizetype from, qsizetype to)
    {
        QStringList args{QStringLiteral("--no-glyph-names"), QStringLiteral("--no-positions"),
                         QStringLiteral("--no-clusters"), QStringLiteral("--remove-default-ignorables"),
                         QStringLiteral("--direction=ltr"), QStringLiteral("--language=und"),
                         QStringLiteral("--unicodes=") + unicodes(QStringView(line).mid(from, to - from))};
        if (from > 0)
            args << QStringLiteral("--unicodes-before=") + unicodes(QStringView(line).left(from));
        if (to < line.size())
            args << QStringLiteral("--unicodes-after=") + unicodes(QStringView(line).mid(to));
        args << fontFile(font);
        const QString out = PdfProbe::run(QStringLiteral("hb-shape"), args).trimmed();
        QList<int> ids;
        for (const QString &id : out.mid(1, out.size() - 2).split(QLatin1Char('|'), Qt::SkipEmptyParts))
            ids << id.toInt();
        return ids;
    }

    // Every run of a drawn text that holds a letter of a script is the glyphs hb-shape gives for it.
    void compareWithHarfBuzz(const RecordingCanvas::Op &op)
    {
        const ShapedText &s = op.shaped;
        for (std::size_t c = 0; c < s.clusters.size();) {
            std::size_t e = c;
            while (e < s.clusters.size() && s.clusters[e].font == s.clusters[c].font)
                ++e;
            const qsizetype from = s.clusters[c].textStart, to = s.clusters[e - 1].textEnd;
            const QStringView run = QStringView(s.text).mid(from, to - from);
            const bool letters = std::any_of(run.begin(), run.end(), [](QChar ch) { return ch.isLetter(); });
            if (letters) {
                QList<int> ours;
                for (std::uint32_t g = s.clusters[c].glyphStart; g < s.clusters[e - 1].glyphEnd; ++g)
                    ours << s.glyphs[g].id;
                QCOMPARE(ours, hbShape(s.clusters[c].font, s.text, from, to));
            }
            c = e;
        }
    }

    // Where each glyph of the drawn texts puts ink, from the face's outlines as Qt reads them.
    QList<GlyphBox> inkOf(const RecordingCanvas &canvas, int page)
    {
        QList<GlyphBox> boxes;
        for (const auto &op : canvas.ops()) {
            if (op.kind != RecordingCanvas::Kind::Text || op.page != page)
                continue;
            const ShapedText &s = op.shaped;
            for (const ShapedText::Cluster &c : s.clusters) {
                const QRawFont raw(fontBytes(c.font), s.size);
                for (std::uint32_t g = c.glyphStart; g < c.glyphEnd; ++g) {
                    const QRectF ink = raw.pathForGlyph(s.glyphs[g].id).boundingRect();
                    if (ink.isEmpty())
                        continue;
                    boxes << GlyphBox{ink.translated(op.rect.left() + s.glyphs[g].x, op.rect.top() - s.glyphs[g].y),
                                      s.clusterText(c).toString()};
                }
            }
        }
        return boxes;
    }

private slots:
    void initTestCase()
    {
        initTestProcess();
        QVERIFY(_fontFiles.isValid());
        _theme = Theme::load(kFonts);
    }

    void scriptsPrintAndReadBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("faces"); // besides Roboto's, regular for the address and item, bold for the name
        const QStringList deva{"NotoSansDevanagari-Bold", "NotoSansDevanagari-Regular"};
        QTest::newRow("Hindi") << QStringLiteral("शर्मा ट्रेडर्स, चाय पत्ती कि क्षत्रिय") << deva;
        QTest::newRow("Marathi") << QStringLiteral("श्रीकृष्ण किराणा स्टोअर्स, कोल्हापूर मिसळ") << deva;
        QTest::newRow("Bengali") << QStringLiteral("কলকাতা ৭০০০০১, শ্রী দুর্গা বস্ত্রালয়")
                                 << QStringList{"NotoSansBengali-Bold", "NotoSansBengali-Regular"};
        QTest::newRow("Gujarati") << QStringLiteral("અમદાવાદ ક્ષેત્ર, શ્રી કૃષ્ણ ટ્રેડર્સ")
                                  << QStringList{"NotoSansGujarati-Bold", "NotoSansGujarati-Regular"};
        QTest::newRow("Punjabi") << QStringLiteral("ਅੰਮ੍ਰਿਤਸਰ ਦੀ ਸ੍ਰੀ ਗੁਰੂ ਕਿਰਪਾ ਹੱਟੀ")
                                 << QStringList{"NotoSansGurmukhi-Bold", "NotoSansGurmukhi-Regular"};
        QTest::newRow("Odia") << QStringLiteral("ଭୁବନେଶ୍ୱର ଶ୍ରୀ ଜଗନ୍ନାଥ ଷ୍ଟୋର୍ସ")
                              << QStringList{"NotoSansOriya-Bold", "NotoSansOriya-Regular"};
        QTest::newRow("Tamil") << QStringLiteral("ரவி குமார் டீ ஸ்டோர்ஸ், சேலம்")
                               << QStringList{"NotoSansTamil-Bold", "NotoSansTamil-Regular"};
        QTest::newRow("Telugu") << QStringLiteral("శ్రీ వెంకటేశ్వర కిరాణా, విజయవాడ")
                                << QStringList{"NotoSansTelugu-Bold", "NotoSansTelugu-Regular"};
        QTest::newRow("Kannada") << QStringLiteral("ಬೆಂಗಳೂರು ಶ್ರೀ ಮಂಜುನಾಥ ಸ್ಟೋರ್ಸ್")
                                 << QStringList{"NotoSansKannada-Bold", "NotoSansKannada-Regular"};
        QTest::newRow("Malayalam") << QStringLiteral("കൊച്ചി ശ്രീ കൃഷ്ണ സ്റ്റോഴ്സ്")
                                   << QStringList{"NotoSansMalayalam-Bold", "NotoSansMalayalam-Regular"};
        QTest::newRow("Latin and Devanagari") << QStringLiteral("Tata चाय Premium 250g पैक") << deva;
        QTest::newRow("rupee amount") << QStringLiteral("₹ 12,34,567.50 नकद") << deva;
        QTest::newRow("emoji") << QStringLiteral("Tea ☕ and 😀 smile")
                               << QStringList{"DejaVuSans", "DejaVuSans-Bold"};
        QTest::newRow("name of 300 characters") << longName() << deva;
    }
    void scriptsPrintAndReadBack()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, faces);
        const Invoice inv = invoiceWith(text);
        const QByteArray pdf = PdfService::renderNow(inv);
        // To look at the pages by eye: TARVELLON_PDF_SAMPLES=/some/folder.
        if (const QString samples = qEnvironmentVariable("TARVELLON_PDF_SAMPLES"); !samples.isEmpty()) {
            QFile f(samples + QStringLiteral("/scripts-%1.pdf").arg(QString::fromLatin1(QTest::currentDataTag())));
            if (f.open(QIODevice::WriteOnly))
                f.write(pdf);
        }
        PdfProbe probe(pdf);
        QCOMPARE(probe.pages(), 1);
        // The text layer gives the string back whole: on one line where it fits, wrapped only at spaces.
        const QString raw = PdfProbe::run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), probe.file(),
                                                                        QStringLiteral("-")});
        QVERIFY2(raw.simplified().count(text) == 3, qPrintable(raw));
        if (text.size() < 40)
            QVERIFY2(raw.split(QLatin1Char('\n')).contains(text), qPrintable(raw));

        // Each face embedded as a subset, with its map back to the characters.
        const QString listing = PdfProbe::run(QStringLiteral("pdffonts"), {probe.file()});
        for (const QString &face : faces + QStringList{"Roboto-Regular", "Roboto-Bold"}) {
            const QRegularExpression row(QStringLiteral("^[A-Z]{6}\\+%1 +CID TrueType +Identity-H +yes yes yes ")
                                             .arg(QRegularExpression::escape(face)),
                                         QRegularExpression::MultilineOption);
            QVERIFY2(row.match(listing).hasMatch(), qPrintable(face + QStringLiteral(" not in\n") + listing));
        }

        RecordingCanvas canvas;
        PdfService::render(inv, canvas);
        int drawn = 0;
        for (const auto &op : canvas.ops())
            if (op.kind == RecordingCanvas::Kind::Text && text.contains(op.text) && op.text.size() > 3) {
                ++drawn;
                compareWithHarfBuzz(op);
            }
        QVERIFY(drawn >= 3);

        // No ink outside the page's margins, and none of the item table's over its grid lines.
        QList<qreal> columns, rows;
        for (const auto &op : canvas.ops())
            if (op.kind == RecordingCanvas::Kind::Line && op.stroke == QColor(0xBD, 0xBD, 0xBD))
                (op.rect.left() == op.rect.right() ? columns : rows) << (op.rect.left() == op.rect.right() ? op.rect.left() : op.rect.top());
        std::sort(columns.begin(), columns.end());
        std::sort(rows.begin(), rows.end());
        QVERIFY(columns.size() == 9 && rows.size() == 4);
        // Side bearings may reach a fraction of a point past the margin, as in any typesetting.
        const QRectF page(31, 31, kA4.width() - 62, kA4.height() - 62);
        for (const GlyphBox &g : inkOf(canvas, 0)) {
            QVERIFY2(page.contains(g.ink), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(g.text).arg(g.ink.left()).arg(g.ink.top()).arg(g.ink.width()).arg(g.ink.height())));
            const QPointF c = g.ink.center();
            if (!QRectF(QPointF(columns.first(), rows.first()), QPointF(columns.last(), rows.last())).contains(c))
                continue;
            const auto right = std::upper_bound(columns.begin(), columns.end(), c.x());
            const auto below = std::upper_bound(rows.begin(), rows.end(), c.y());
            const QRectF cell(QPointF(*(right - 1), *(below - 1)), QPointF(*right, *below));
            QVERIFY2(cell.contains(g.ink), qPrintable(g.text));
        }
    }

    // Spaces, digits and punctuation stay in the face of the text around them; a character no face has
    // prints the layout face's missing-glyph box.
    void facesByCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("face");
        QTest::addColumn<QStringList>("runs"); // "text|font file" in order
        QTest::newRow("Devanagari with digits and punctuation")
            << QStringLiteral("(राम) 25, श्याम।") << int(FontFace::Regular)
            << QStringList{"(राम) 25, श्याम।|NotoSansDevanagari-Regular.ttf"};
        QTest::newRow("bold") << QStringLiteral("राम ट्रेडर्स") << int(FontFace::Bold)
                              << QStringList{"राम ट्रेडर्स|NotoSansDevanagari-Bold.ttf"};
        QTest::newRow("italic takes the regular Noto face")
            << QStringLiteral("Ravi राम") << int(FontFace::Italic)
            << QStringList{"Ravi |Roboto-Italic.ttf", "राम|NotoSansDevanagari-Regular.ttf"};
        QTest::newRow("Bengali danda") << QStringLiteral("কলকাতা।") << int(FontFace::Regular)
                                       << QStringList{"কলকাতা।|NotoSansBengali-Regular.ttf"};
        QTest::newRow("Latin then Tamil") << QStringLiteral("Ravi ரவி 12") << int(FontFace::Regular)
                                          << QStringList{"Ravi |Roboto-Regular.ttf", "ரவி 12|NotoSansTamil-Regular.ttf"};
        QTest::newRow("symbol and emoji") << QStringLiteral("Tea ☕ 😀") << int(FontFace::Regular)
                                          << QStringList{"Tea |Roboto-Regular.ttf", "☕ 😀|DejaVuSans.ttf"};
        QTest::newRow("thumbs up only in Noto Sans Symbols 2")
            << QStringLiteral("OK 👍") << int(FontFace::Regular)
            << QStringList{"OK |Roboto-Regular.ttf", "👍|NotoSansSymbols2-Regular.ttf"};
        QTest::newRow("no face has it") << QStringLiteral("Ravi 中 Kumar") << int(FontFace::Regular)
                                        << QStringList{"Ravi 中 Kumar|Roboto-Regular.ttf"};
    }
    void facesByCharacter()
    {
        QFETCH(QString, text);
        QFETCH(int, face);
        QFETCH(QStringList, runs);
        const ShapedText s = _theme->shape(TextStyle{10, FontFace(face), Qt::black, 0}, text);
        QStringList got;
        for (const ShapedText::Cluster &c : s.clusters) {
            const QString file = Theme::fontFile(c.font);
            if (!got.isEmpty() && got.last().endsWith(QLatin1Char('|') + file))
                got.last().insert(got.last().indexOf(QLatin1Char('|')), s.clusterText(c));
            else
                got << s.clusterText(c).toString() + QLatin1Char('|') + file;
        }
        QCOMPARE(got, runs);
        const bool missing = text.contains(QStringLiteral("中"));
        QCOMPARE(std::any_of(s.glyphs.begin(), s.glyphs.end(), [](const auto &g) { return g.id == 0; }), missing);

        // Whatever face it came from, every character reads back from the PDF.
        PdfProbe probe(renderPdf(kFlowA4, {pdf::text(text, TextStyle{10, FontFace(face), Qt::black, 0})}, *_theme));
        QCOMPARE(probe.text().trimmed(), text);
    }

    // A line is as tall as its tallest face (from the faces' own ascender and descender, read with
    // Python's struct from the files): Devanagari's and Kannada's marks below the line get their room.
    void lineIsAsTallAsItsTallestFace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("ascent");
        QTest::addColumn<double>("descent");
        // Roboto 1900 / -500 of 2048; Noto Sans Devanagari 896 / -408 of 1000; Kannada 809 / -540.
        QTest::newRow("Latin") << QStringLiteral("Ravi Kumar") << 1900 / 2048.0 * 10 << 500 / 2048.0 * 10;
        QTest::newRow("Devanagari") << QStringLiteral("रवि कुमार") << 1900 / 2048.0 * 10 << 4.08;
        QTest::newRow("Latin and Kannada") << QStringLiteral("Ravi ರವಿ") << 1900 / 2048.0 * 10 << 5.40;
    }
    void lineIsAsTallAsItsTallestFace()
    {
        QFETCH(QString, text);
        QFETCH(double, ascent);
        QFETCH(double, descent);
        const BlockPtr block = pdf::text(text, regular(10));
        QVERIFY(qAbs(block->height(*_theme, 500) - (ascent + descent)) < 0.001);
        RecordingCanvas canvas;
        layOut(kFlowA4, {block}, *_theme, canvas);
        QVERIFY(qAbs(canvas.ops().front().rect.top() - (32 + ascent)) < 0.001);
    }

    // Wrapping breaks between words, and inside a word only between clusters: a conjunct, a vowel sign
    // with its consonant, a surrogate pair stay on one line, and every line is HarfBuzz's own shaping.
    void wrapsOnlyBetweenClusters_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<double>("width");
        QTest::newRow("Devanagari words") << longName() << 120.0;
        QTest::newRow("Devanagari without spaces") << QStringLiteral("क्षत्रियश्रीकृष्णप्रसादकिराना").repeated(4) << 50.0;
        QTest::newRow("Tamil without spaces") << QStringLiteral("ஸ்டோர்ஸ்கொண்டுசேலம்").repeated(4) << 40.0;
        QTest::newRow("Malayalam without spaces") << QStringLiteral("സ്റ്റോഴ്സ്കൊച്ചി").repeated(4) << 40.0;
        QTest::newRow("emoji") << QStringLiteral("😀☕😀").repeated(12) << 30.0;
    }
    void wrapsOnlyBetweenClusters()
    {
        QFETCH(QString, content);
        QFETCH(double, width);
        RecordingCanvas canvas;
        layOut(kFlowA4, {box(pdf::text(content, regular(8)), BoxStyle{.width = width})}, *_theme, canvas);
        QStringList lines = canvas.texts();
        QVERIFY(lines.size() > 2);
        const bool words = content.contains(QLatin1Char(' '));
        QCOMPARE(lines.join(words ? QStringLiteral(" ") : QString()), content);
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, content);
        qsizetype at = 0;
        for (const auto &op : canvas.ops()) {
            compareWithHarfBuzz(op);
            QVERIFY2(op.rect.left() >= 32 && op.rect.left() + op.rect.width() <= 32 + width + 0.01, qPrintable(op.text));
            at += op.text.size();
            if (at >= content.size())
                break;
            graphemes.setPosition(at);
            QVERIFY2(graphemes.isAtBoundary(), qPrintable(op.text));
            QVERIFY2(content[at - 1] != QChar(0x094D) && content[at - 1] != QChar(0x0BCD) &&
                         content[at - 1] != QChar(0x0D4D) && !content[at].isMark(),
                     qPrintable(op.text)); // no virama left hanging, no vowel sign or mark starting a line
            at += words ? 1 : 0;
        }
    }

    // Letter spacing goes after every cluster, never inside one, and spaced letters are not ligated.
    void letterSpacingSpacesClusters_data()
    {
        QTest::addColumn<QString>("content");
        QTest::newRow("Latin") << QStringLiteral("INVOICE");
        QTest::newRow("ligature") << QStringLiteral("office");
        QTest::newRow("Devanagari") << QStringLiteral("किताब क्षेत्र");
        QTest::newRow("Tamil") << QStringLiteral("சேலம் கடை");
    }
    void letterSpacingSpacesClusters()
    {
        QFETCH(QString, content);
        const ShapedText plain = _theme->shape(regular(12).withLetterSpacing(0.001), content);
        const ShapedText spaced = _theme->shape(regular(12).withLetterSpacing(2), content);
        QCOMPARE(spaced.clusters.size(), plain.clusters.size());
        for (std::size_t k = 0; k < spaced.clusters.size(); ++k) {
            const auto &a = plain.clusters[k], &b = spaced.clusters[k];
            QCOMPARE(b.textStart, a.textStart);
            QVERIFY(qAbs(b.x - (a.x + 1.999 * k)) < 1e-6);
            for (std::uint32_t g = b.glyphStart; g < b.glyphEnd; ++g)
                QVERIFY(qAbs((spaced.glyphs[g].x - b.x) - (plain.glyphs[g].x - a.x)) < 1e-6);
        }
        QVERIFY(qAbs(spaced.width - (plain.width + 1.999 * spaced.clusters.size())) < 1e-6);
        if (content == QLatin1String("office"))
            QCOMPARE(spaced.glyphs.size(), std::size_t(6)); // f, f, i drawn apart, not as the ffi ligature
        // Drawn as one text, from the positions above.
        RecordingCanvas canvas;
        layOut(kFlowA4, {pdf::text(content, regular(12).withLetterSpacing(2))}, *_theme, canvas);
        QCOMPARE(canvas.texts(), QStringList{content});
    }

    // ZWJ and ZWNJ choose between a conjunct, a half form and a visible virama, as HarfBuzz shapes them,
    // take no room themselves and copy back with the text.
    void joinersReachTheShaper()
    {
        const QStringList forms{QStringLiteral("क्ष"), QStringLiteral("क्\u200Dष"), QStringLiteral("क्\u200Cष")};
        QList<QList<int>> glyphs;
        for (const QString &form : forms) {
            RecordingCanvas canvas;
            layOut(kFlowA4, {pdf::text(form, regular(12))}, *_theme, canvas);
            const RecordingCanvas::Op &op = canvas.ops().front();
            compareWithHarfBuzz(op);
            QList<int> ids;
            for (const auto &g : op.shaped.glyphs)
                ids << g.id;
            glyphs << ids;
            PdfProbe probe(renderPdf(kFlowA4, {pdf::text(form, regular(12))}, *_theme));
            QCOMPARE(probe.text().trimmed(), form);
        }
        QCOMPARE(glyphs[0].size(), 1); // the conjunct
        QCOMPARE(glyphs[1].size(), 2); // half form and ष
        QCOMPARE(glyphs[2].size(), 3); // क, virama, ष
        QVERIFY(glyphs[1] != glyphs[2]);
    }

    // A fallback face that is not there leaves its characters as missing-glyph boxes; the invoice still
    // renders and its text still copies back whole.
    void missingFallbackFaceKeepsTheText()
    {
        QTemporaryDir robotoOnly;
        for (const char *face : {"Regular", "Bold", "Italic"})
            QVERIFY(QFile::copy(kFonts + QStringLiteral("/Roboto-%1.ttf").arg(QLatin1String(face)),
                                robotoOnly.filePath(QStringLiteral("Roboto-%1.ttf").arg(QLatin1String(face)))));
        PdfService::setFontFolder(robotoOnly.path());
        auto restore = qScopeGuard([] { PdfService::setFontFolder(kFonts); });
        const QString name = QStringLiteral("शर्मा ट्रेडर्स");
        PdfProbe probe(PdfService::renderNow(invoiceWith(name)));
        QVERIFY2(probe.flatText().contains(name), qPrintable(probe.flatText()));
        QVERIFY(!probe.fonts().join(QLatin1Char(' ')).contains(QLatin1String("Noto")));
    }
};

QTEST_MAIN(PdfScriptsTest)
#include "pdf_scripts_test.moc"
