// Invoices in every Indian script: each string prints in the Noto face of its script, reads back from
// the PDF exactly (poppler), is shaped glyph for glyph as HarfBuzz's own hb-shape shapes it, stays
// inside its cell and is never cut inside a cluster when it wraps.
#include "services/pdf/pdf_service.h"

#include "pdf_samples.h"
#include "pdf_test_util.h"
#include "support/test_env.h"

#include <QPainterPath>
#include <QRawFont>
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
};

QTEST_MAIN(PdfScriptsTest)
#include "pdf_scripts_test.moc"
