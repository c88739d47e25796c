// The salary slip: what it prints (read back with poppler), its faces, its accent, its pages and its
// file name.
#include "pdf_test_util.h"

#include "services/pdf/pdf_canvas.h"
#include "services/pdf/pdf_service.h"
#include "services/pdf/salary_pdf_service.h"
#include "support/test_env.h"

#include <QImage>

using namespace pdf;

namespace {

// Baseline profile that tests copy and then change in one field. Its name, address, phone and
// e-mail are matched literally by printsEveryText, so a change here has to be made there too.
CompanyProfile shop()
{
    CompanyProfile p;
    p.companyName = QStringLiteral("Acme Traders");
    p.address = QStringLiteral("12 MG Road, Pune");
    p.phone = QStringLiteral("9876543210");
    p.email = QStringLiteral("accounts@acme.in");
    p.primaryColor = QStringLiteral("0xFFEB5C10");
    return p;
}

// Baseline employee. The department is deliberately left unset, which is what the expected
// "Department -" relies on, and id 3 is the number that an unsaved slip falls back to
// (PAY-202404-0003).
Employee ramesh()
{
    Employee e;
    e.id = 3;
    e.employeeCode = QStringLiteral("EMP/2024/0001");
    e.name = QStringLiteral("Ramesh Kumar");
    e.designation = QStringLiteral("Cashier");
    e.joiningDate = QDateTime(QDate(2023, 6, 1), QTime(0, 0));
    e.bankName = QStringLiteral("State Bank of India");
    e.accountNumber = QStringLiteral("00112233445");
    e.ifscCode = QStringLiteral("SBIN0001234");
    e.monthlySalary = 123456.5;
    return e;
}

// A record whose amounts agree with each other: 123456.5 + 1500 = 124956.5 total earnings, less
// 2000 gives the net 122956.5. The total is not stored, so the slip has to work it out. Notes stay
// unset, so no "Notes:" line is expected by default.
SalaryRecord april(const Employee &e)
{
    SalaryRecord r;
    r.id = 12;
    // Dereferences the optional id, so the employee passed in must have one; ramesh() sets it.
    r.employeeId = *e.id;
    r.salaryMonth = QStringLiteral("2024-04");
    r.payDate = QDateTime(QDate(2024, 4, 5), QTime(0, 0));
    r.basicSalary = 123456.5;
    r.allowances = 1500;
    r.deductions = 2000;
    r.netSalary = 122956.5;
    r.paymentMode = QStringLiteral("UPI");
    r.paymentReference = QStringLiteral("UTR998877");
    return r;
}

// With TARVELLON_SCREENSHOT_DIR set, keeps the PDF there to look at.
void keep(const QByteArray &pdf, const QString &name)
{
    const QString dir = qEnvironmentVariable("TARVELLON_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // A copy that cannot be opened for writing is skipped silently, since keeping it is a
    // convenience and must not decide a test. The folder is not created here.
    QFile f(dir + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    if (f.open(QIODevice::WriteOnly))
        f.write(pdf);
}

// Runs the slip's layout against a recording canvas instead of a PDF, which lets tests ask for the
// order, colour, face and page of what was drawn. Extracted text alone would not show these.
RecordingCanvas recorded(const std::optional<CompanyProfile> &profile, const Employee &e, const SalaryRecord &r)
{
    RecordingCanvas canvas;
    SalaryPdfService::render(profile, e, r, canvas);
    return canvas;
}

// How many pixels of the page, drawn by poppler at 50 dpi, are within a small distance of the colour.
int pixelsOf(const PdfProbe &probe, const QColor &color)
{
    // The folder goes away on return, which is fine because the image has been read into memory by
    // then.
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // With -singlefile and no page range only the first page is drawn. An A4 page at 50 dpi is
    // about 413 by 585 pixels.
    PdfProbe::run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                               QStringLiteral("-singlefile"), probe.file(), prefix});
    // If the rendering failed the image is null with zero width and height, so the loops do
    // nothing and the count is 0, which fails a caller that expects a minimum.
    const QImage page(prefix + QStringLiteral(".png"));
    int n = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // Adds 1 when the three channel differences sum to less than 12. For #EB5C10 a pixel
            // of #EE5E12 counts, as 3 + 2 + 2 = 7, while glyph edges blended well into the white
            // paper do not.
            n += qAbs(c.red() - color.red()) + qAbs(c.green() - color.green()) + qAbs(c.blue() - color.blue()) < 12;
        }
    return n;
}

} // namespace

// The tests check the slip by two routes: renderNow() gives real PDF bytes that PdfProbe reads
// back, and recorded() gives the list of drawing operations. Qt Test runs each slot ending in
// _data first and then calls the slot of the same name once per row, so column names and types
// must match between the two.
class SalaryPdfTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }

    void printsEveryText()
    {
        const Employee e = ramesh();
        const QByteArray pdf = SalaryPdfService::renderNow(shop(), e, april(e));
        keep(pdf, QStringLiteral("salary_slip"));
        PdfProbe probe(pdf);
        QCOMPARE(probe.pages(), 1);
        // A4 in points: 210 mm / 25.4 * 72 = 595.28 and 297 mm / 25.4 * 72 = 841.89.
        QCOMPARE(probe.pageSize(), QSizeF(595.28, 841.89));
        // Flattening puts a label and its value next to each other however wide the gap between
        // their columns is, so one phrase checks both the texts and their pairing on a row.
        const QString t = probe.flatText();
        // Amounts use Indian grouping, the last three digits and then pairs, so 123456.5 prints as
        // 1,23,456.50. The slip number joins the month without its dash and the record id padded
        // to four digits, so 2024-04 and 12 give PAY-202404-0012.
        for (const char *phrase :
             {"Acme Traders", "12 MG Road, Pune", "9876543210 | accounts@acme.in", "SALARY SLIP", "April 2024",
              "Slip No: PAY-202404-0012", "Employee Ramesh Kumar Employee Code EMP/2024/0001",
              "Designation Cashier Department -", "Joining Date 01 Jun 2023 Pay Date 05 Apr 2024",
              "Earnings Amount", "Deductions Amount", "Basic Salary Rs. 1,23,456.50", "Allowances Rs. 1,500.00",
              "Deductions Rs. 2,000.00", "Total Earnings Rs. 1,24,956.50", "Net Salary Rs. 1,22,956.50",
              "Payment Details", "Mode: UPI", "Reference: UTR998877", "Bank: State Bank of India",
              "Account: 00112233445", "IFSC: SBIN0001234", "This is a computer generated salary slip.",
              "Authorized Signatory"})
            QVERIFY2(t.contains(QString::fromUtf8(phrase)), phrase);
        QVERIFY(!t.contains(QStringLiteral("Notes:")));
        // The footer's company line: the name a second time.
        QCOMPARE(t.count(QStringLiteral("Acme Traders")), 2);
    }

    // Shaping can reorder and join glyphs, so a slip that looks right may still copy out as wrong
    // characters. Finding the original strings in the extracted text shows that the glyphs map
    // back to them.
    void indianScriptsPrintAndCopyBack()
    {
        Employee e = ramesh();
        e.name = QStringLiteral("रमेश कुमार");
        e.designation = QStringLiteral("காசாளர்");
        CompanyProfile p = shop();
        p.companyName = QStringLiteral("ஆனந்த் ஸ்டோர்ஸ்");
        p.address = QStringLiteral("12 அண்ணா சாலை, சென்னை");
        SalaryRecord r = april(e);
        r.notes = QStringLiteral("दिवाली बोनस शामिल");
        const QByteArray pdf = SalaryPdfService::renderNow(p, e, r);
        keep(pdf, QStringLiteral("salary_slip_scripts"));
        PdfProbe probe(pdf);
        const QString t = probe.flatText();
        for (const QString &phrase : {e.name, *e.designation, p.companyName, *p.address,
                                      QStringLiteral("Notes: दिवाली बोनस शामिल")})
            QVERIFY2(t.contains(phrase), qPrintable(phrase));
        const QStringList fonts = probe.fonts();
        // Tamil is expected in both weights, Devanagari in the regular one. An exact name match
        // also demands embedding here, because fonts() adds a suffix to the name of a face that is
        // not embedded.
        for (const char *face : {"LiberationSans", "LiberationSans-Bold", "NotoSansDevanagari-Regular", "NotoSansTamil-Regular",
                                 "NotoSansTamil-Bold"})
            QVERIFY2(fonts.contains(QString::fromLatin1(face)), qPrintable(fonts.join(QLatin1Char(','))));
        // Covers faces outside the list above as well, so a fallback font that the reader's
        // machine would have to supply is caught.
        for (const QString &f : fonts)
            QVERIFY2(!f.endsWith(QLatin1String("(not embedded)")), qPrintable(f));
    }

    // Liberation Sans stands in for Helvetica: the same advance, in thousandths of an em, for the
    // printable ASCII characters (the widths of the standard fonts' metric files).
    void liberationSansHasHelveticaWidths_data()
    {
        QTest::addColumn<bool>("boldFace");
        QTest::addColumn<QString>("chars");
        QTest::addColumn<QList<int>>("widths");
        // The n-th width belongs to the n-th character, so both lists must keep the same length
        // and order. All digits share the width 556, which keeps figures aligned in columns.
        QTest::newRow("regular digits and signs")
            << false << "0123456789 .,-:/()+%" << QList<int>{556, 556, 556, 556, 556, 556, 556, 556, 556, 556,
                                                              278, 278, 278, 333, 278, 278, 333, 333, 584, 889};
        QTest::newRow("regular letters") << false << "AMWIimlwRs" << QList<int>{667, 833, 944, 278, 222, 833, 222, 722, 722, 500};
        QTest::newRow("bold digits and signs") << true << "0123456789 .,-:/" << QList<int>{556, 556, 556, 556, 556, 556, 556, 556,
                                                                                      556, 556, 278, 278, 278, 333, 333, 278};
        QTest::newRow("bold letters") << true << "AMWIimlwRs" << QList<int>{722, 833, 944, 278, 278, 889, 278, 778, 722, 556};
    }
    void liberationSansHasHelveticaWidths()
    {
        QFETCH(bool, boldFace);
        QFETCH(QString, chars);
        QFETCH(QList<int>, widths);
        const auto theme = Theme::load(PdfService::fontFolder(), kLiberationSansFaces);
        const TrueTypeFace &face = theme->face(boldFace ? FontFace::Bold : FontFace::Regular);
        QList<int> got;
        // Scales font units to thousandths of an em and rounds, since the two grids do not divide
        // evenly: an advance of 1139 at 2048 units per em is 556.15 and becomes 556. Taking one
        // QChar at a time is enough because the rows hold only ASCII.
        for (const QChar c : chars)
            got << int(std::lround(face.advanceOf(face.glyphFor(c.unicode())) * 1000.0 / face.unitsPerEm()));
        QCOMPARE(got, widths);
    }

    void parseColor_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QColor>("accent");
        const QColor blue = QColor::fromRgb(0x19, 0x76, 0xD2);
        const QColor orange = QColor::fromRgb(0xEB, 0x5C, 0x10);
        // An invalid QVariant stands for no stored colour at all, while the next row holds a valid
        // but empty string. Both must give the default blue.
        QTest::newRow("no profile") << QVariant() << blue;
        QTest::newRow("empty") << QVariant(QString()) << blue;
        QTest::newRow("table default") << QVariant("0xFFEB5C10") << orange;
        // Six digits leave the top byte zero, which read literally would be a fully transparent
        // colour. It is expected to count as opaque, whereas the explicit 0x80 further down is
        // kept.
        QTest::newRow("without alpha byte counts as opaque") << QVariant("0xEB5C10") << orange;
        QTest::newRow("blanks and lower case") << QVariant("  0xff1976d2 ") << blue;
        // The same value as 0xFFEB5C10, written in base ten.
        QTest::newRow("decimal") << QVariant("4293614608") << orange;
        QTest::newRow("half transparent") << QVariant("0x80EB5C10") << QColor::fromRgb(0xEB, 0x5C, 0x10, 0x80);
        // Only the low 32 bits count: 0x1FFEB5C10 reduces to 0xFFEB5C10.
        QTest::newRow("bits above 32 ignored") << QVariant("0x1FFEB5C10") << orange;
        QTest::newRow("not a number") << QVariant("orange") << blue;
        QTest::newRow("hash notation") << QVariant("#EB5C10") << blue;
        QTest::newRow("too large for 64 bits") << QVariant("0x1FFFFFFFFFFFFFFFFF") << blue;
    }
    void parseColor()
    {
        QFETCH(QVariant, stored);
        QFETCH(QColor, accent);
        // Turns the invalid variant back into an absent optional, so that "absent" and "empty"
        // reach the parser as different inputs.
        const std::optional<QString> text = stored.isValid() ? std::optional<QString>(stored.toString()) : std::nullopt;
        QCOMPARE(SalaryPdfService::_parseColor(text), accent);
    }

    // The accent as drawn: the header frame, the company name, "SALARY SLIP" and the earnings header.
    void accentOnThePage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QColor>("seen");
        QTest::newRow("stored colour") << "0xFFEB5C10" << QColor(0xEB, 0x5C, 0x10);
        // Guards the drawing as well as the parser: with an alpha of zero the header and title
        // would be on the page but not visible.
        QTest::newRow("six digits are not invisible") << "0xEB5C10" << QColor(0xEB, 0x5C, 0x10);
        QTest::newRow("unreadable gives blue") << "0xZZ" << QColor(0x19, 0x76, 0xD2);
    }
    void accentOnThePage()
    {
        QFETCH(QString, stored);
        QFETCH(QColor, seen);
        CompanyProfile p = shop();
        p.primaryColor = stored;
        const Employee e = ramesh();
        const RecordingCanvas canvas = recorded(p, e, april(e));
        for (const char *t : {"Acme Traders", "SALARY SLIP"}) {
            const auto *op = canvas.findText(QString::fromLatin1(t));
            // Ends the row with a failure when the text was not drawn, before the pointer is
            // dereferenced on the next line.
            QVERIFY(op);
            QCOMPARE(op->style.color, seen);
        }
        // The earnings header is a filled row; the deductions header keeps its red.
        QStringList fills;
        // A box without a fill has an invalid colour and is left out. The names include alpha, so
        // a translucent accent would read differently from the expected "#ffeb5c10" and not match.
        for (const auto &op : canvas.ops())
            if (op.kind == RecordingCanvas::Kind::Box && op.fill.isValid())
                fills << op.fill.name(QColor::HexArgb);
        QVERIFY2(fills.contains(seen.name(QColor::HexArgb)), qPrintable(fills.join(',')));
        QVERIFY(fills.contains(QStringLiteral("#ffd32f2f")));
        // And in the PDF as poppler draws it: a good deal of the page is in the accent.
        QVERIFY(pixelsOf(PdfProbe(SalaryPdfService::renderNow(p, e, april(e))), seen) > 300);
    }

    void withoutProfile()
    {
        const Employee e = ramesh();
        const RecordingCanvas canvas = recorded(std::nullopt, e, april(e));
        const QStringList texts = canvas.texts();
        QCOMPARE(texts.mid(0, 5), QStringList({"My Business", "SALARY SLIP", "April 2024", "Slip No: PAY-202404-0012",
                                               "Employee"}));
        QCOMPARE(texts.last(), QStringLiteral("Authorized Signatory"));
        QCOMPARE(canvas.findText(QStringLiteral("My Business"))->style.color, QColor(0x19, 0x76, 0xD2));
    }

    void contactLine_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("line");
        QTest::newRow("both") << "98765" << "a@b.in" << "98765 | a@b.in";
        QTest::newRow("e-mail alone") << "" << "a@b.in" << "a@b.in";
        QTest::newRow("phone alone") << "98765" << "" << "98765";
        QTest::newRow("neither") << "" << "" << "";
    }
    void contactLine()
    {
        QFETCH(QString, phone);
        QFETCH(QString, email);
        QFETCH(QString, line);
        CompanyProfile p = shop();
        p.phone = phone;
        p.email = email;
        // Without an address the contact line comes directly after the company name, which puts it
        // at index 1 where the check looks.
        p.address = QString();
        const Employee e = ramesh();
        const QStringList texts = recorded(p, e, april(e)).texts();
        // The company name, then the contact line when there is one; no address line for an empty one.
        QCOMPARE(texts.at(1), line.isEmpty() ? QStringLiteral("SALARY SLIP") : line);
    }

    void absentValuesPrintDashes()
    {
        Employee e = ramesh();
        e.designation.reset();
        e.department = QString(); // empty, not absent: an empty cell
        e.bankName.reset();
        e.accountNumber.reset();
        e.ifscCode.reset();
        SalaryRecord r = april(e);
        r.paymentReference.reset();
        // An empty note, unlike the unset one in april(), must also suppress the "Notes:" label.
        r.notes = QString();
        const QString t = PdfProbe(SalaryPdfService::renderNow(shop(), e, r)).flatText();
        // The empty department shows as nothing at all between its label and "Joining Date", the
        // first label of the next row, while the absent designation shows a dash.
        for (const char *phrase : {"Designation - Department Joining Date", "Reference: -", "Bank: -", "Account: -", "IFSC: -"})
            QVERIFY2(t.contains(QString::fromLatin1(phrase)), phrase);
        QVERIFY(!t.contains(QStringLiteral("Notes:")));
    }

    void totalsAreBoldAndShaded()
    {
        const Employee e = ramesh();
        SalaryRecord r = april(e);
        // The net salary as stored, even where it is not basic + allowances - deductions.
        r.netSalary = 99;
        const RecordingCanvas canvas = recorded(shop(), e, r);
        const auto faceOf = [&](const QString &t) { return canvas.findText(t)->style.face; };
        // Total earnings are still computed, 123456.5 + 1500 = 124956.5, while the net is the
        // stored 99. Had the slip recomputed the net, "Rs. 99.00" would not be there to find.
        for (const char *label : {"Total Earnings", "Net Salary", "Rs. 1,24,956.50", "Rs. 99.00"})
            QCOMPARE(faceOf(QString::fromLatin1(label)), FontFace::Bold);
        for (const char *label : {"Basic Salary", "Allowances", "Rs. 1,23,456.50"})
            QCOMPARE(faceOf(QString::fromLatin1(label)), FontFace::Regular);
        // Two shaded rows and the payment panel.
        int shaded = 0;
        for (const auto &op : canvas.ops())
            shaded += op.kind == RecordingCanvas::Kind::Box && op.fill == QColor(0xF5, 0xF5, 0xF5);
        QCOMPARE(shaded, 3);
    }

    void slipNumberAndMonthTitle_data()
    {
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("number");
        QTest::newRow("saved") << QVariant(12) << "2024-04" << "April 2024" << "Slip No: PAY-202404-0012";
        // With no record id the employee's id 3 fills the number, padded to 0003.
        QTest::newRow("unsaved takes the employee id") << QVariant() << "2024-04" << "April 2024" << "Slip No: PAY-202404-0003";
        // Four digits is a minimum width, so 12345 is not shortened.
        QTest::newRow("five digits in full") << QVariant(12345) << "2024-12" << "December 2024" << "Slip No: PAY-202412-12345";
        // Month 13 does not exist, so the title shows the stored text unchanged, while the number
        // still just drops the dash and gives 202413.
        QTest::newRow("a month that does not parse") << QVariant(7) << "2024-13" << "2024-13" << "Slip No: PAY-202413-0007";
    }
    void slipNumberAndMonthTitle()
    {
        QFETCH(QVariant, id);
        QFETCH(QString, month);
        QFETCH(QString, title);
        QFETCH(QString, number);
        const Employee e = ramesh();
        SalaryRecord r = april(e);
        r.id = id.isValid() ? std::optional<qint64>(id.toLongLong()) : std::nullopt;
        r.salaryMonth = month;
        const QStringList texts = recorded(shop(), e, r).texts();
        // Looks from the title onwards, so the check does not depend on how many company lines
        // come before it.
        const qsizetype at = texts.indexOf(QStringLiteral("SALARY SLIP"));
        QCOMPARE(texts.mid(at + 1, 2), QStringList({title, number}));
    }

    void longNoteFlowsWithTheFooterLast()
    {
        Employee e = ramesh();
        SalaryRecord r = april(e);
        QString note;
        for (int i = 0; note.size() < 5000; ++i)
            note += QStringLiteral("Advance of March adjusted %1. ").arg(i);
        // The loop stops at the first length of 5000 or more; cutting to exactly 5000 may leave
        // the last sentence incomplete. That is why the later count is compared with the note
        // itself and not with the number of loop turns.
        note.truncate(5000);
        r.notes = note;
        const QByteArray pdf = SalaryPdfService::renderNow(shop(), e, r);
        keep(pdf, QStringLiteral("salary_slip_long_note"));
        PdfProbe probe(pdf);
        QCOMPARE(probe.pages(), 2);
        QVERIFY(probe.flatText(1).contains(QStringLiteral("Payment Details")));
        // The signature has to move to the second page as a whole; a copy left on page one would
        // mean the footer was drawn before the note had ended.
        QVERIFY(!probe.flatText(1).contains(QStringLiteral("Authorized Signatory")));
        QVERIFY(probe.flatText(2).contains(QStringLiteral("Authorized Signatory")));
        // Every word of the note is there, once.
        const QString all = probe.flatText();
        QVERIFY(all.contains(QStringLiteral("adjusted 0.")));
        QCOMPARE(all.count(QStringLiteral("Advance of March adjusted")), note.count(QStringLiteral("Advance of March adjusted")));
        // The footer at the foot of the last page, the company line on the bottom margin.
        const RecordingCanvas canvas = recorded(shop(), e, r);
        const auto *sign = canvas.findText(QStringLiteral("Authorized Signatory"));
        // Pages on the recording canvas count from 0, those of the probe from 1, so this is the
        // second page.
        QCOMPARE(sign->page, 1);
        const auto &last = canvas.ops().back();
        QCOMPARE(last.text, QStringLiteral("Acme Traders"));
        // Adding only the descent treats the top of the rectangle as the baseline. The result must
        // lie within half a point of 841.89 - 36 = 805.89, the page height less the bottom margin.
        const qreal bottom = last.rect.top() + last.shaped.descent;
        QVERIFY2(qAbs(bottom - (841.89 - 36)) < 0.5, qPrintable(QString::number(bottom)));
    }

    // However long what was typed, the slip prints: notes and the address go on over further pages,
    // fields that cannot be cut print their beginning.
    void neverFailsForTextLength_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("notes of 60,000 characters") << "notes";
        QTest::newRow("an address of 30,000 characters") << "address";
        QTest::newRow("a company name of 10,000 characters") << "company";
        QTest::newRow("a name of 20,000 characters") << "name";
        QTest::newRow("a reference of 20,000 characters") << "reference";
    }
    void neverFailsForTextLength()
    {
        QFETCH(QString, field);
        Employee e = ramesh();
        CompanyProfile p = shop();
        SalaryRecord r = april(e);
        QString longText;
        const int size = field == QLatin1String("notes") ? 60000 : field == QLatin1String("address") ? 30000
                       : field == QLatin1String("company") ? 10000 : 20000;
        // Numbered words make each one identifiable, so a lost ending shows up by its number. The
        // text may run past the wanted size by part of a word.
        for (int i = 0; longText.size() < size; ++i)
            longText += QStringLiteral("word%1 ").arg(i);
        if (field == QLatin1String("notes"))
            r.notes = longText;
        else if (field == QLatin1String("address"))
            p.address = longText;
        else if (field == QLatin1String("company"))
            p.companyName = longText;
        else if (field == QLatin1String("name"))
            e.name = longText;
        else
            r.paymentReference = longText;
        QByteArray pdf;
        // Turns an exception into a failure that carries its message and names the row, instead of
        // letting it escape from the test slot.
        try {
            pdf = SalaryPdfService::renderNow(p, e, r);
        } catch (const std::exception &ex) {
            QFAIL(ex.what());
        }
        keep(pdf, QStringLiteral("salary_slip_long_") + field);
        PdfProbe probe(pdf);
        const QString all = probe.flatText();
        QVERIFY(all.contains(QStringLiteral("Net Salary Rs. 1,22,956.50")));
        // One signature in all, and on the last page, shows that the footer is neither repeated on
        // each page nor left behind by text that goes on.
        QCOMPARE(all.count(QStringLiteral("Authorized Signatory")), 1);
        QVERIFY(probe.flatText(probe.pages()).contains(QStringLiteral("Authorized Signatory")));
        if (field == QLatin1String("notes") || field == QLatin1String("address") || field == QLatin1String("company")) {
            // Flowing texts print whole, every word once.
            QVERIFY(probe.pages() > 2);
            // The generated text ends in a blank, so it is trimmed first; otherwise the last
            // section would be empty and match anything.
            const QString last = longText.trimmed().section(QLatin1Char(' '), -1);
            QVERIFY2(all.contains(QStringLiteral(" ") + last + QStringLiteral(" ")) || all.contains(last), qPrintable(last));
            QVERIFY(all.contains(QStringLiteral("word0 word1 word2")));
        } else {
            // Fields that are cut show an ellipsis, so the reader can tell that something is left
            // out.
            QVERIFY(all.contains(QStringLiteral("…")));
        }
    }

    void fileName_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        // Letters, digits, dots, dashes and underscores of ASCII stay, and other characters become
        // underscores, so the result is a single file name with no folder part.
        QTest::newRow("slashes") << "2024-04" << "EMP/2024/0001" << "salary_slip_2024-04_EMP_2024_0001.pdf";
        QTest::newRow("no slash") << "2024-04" << "E-17.b" << "salary_slip_2024-04_E-17.b.pdf";
        // Each replaced character gets its own underscore, with no merging of runs: the colon and
        // the asterisk give two. The leading dots stay but are harmless inside the name, as the
        // separator before them is gone.
        QTest::newRow("a path and reserved characters") << "2024-04" << "..\\x:*" << "salary_slip_2024-04_.._x__.pdf";
        QTest::newRow("blanks and a path in the month") << "../24 4" << "A/B" << "salary_slip_.._24_4_A_B.pdf";
        QTest::newRow("Indian script and emoji") << "2024-04" << "राम😀" << "salary_slip_2024-04_____.pdf";
        QTest::newRow("empty code") << "2024-04" << "" << "salary_slip_2024-04_.pdf";
    }
    void fileName()
    {
        QFETCH(QString, month);
        QFETCH(QString, code);
        QFETCH(QString, name);
        Employee e = ramesh();
        e.employeeCode = code;
        SalaryRecord r = april(e);
        r.salaryMonth = month;
        QCOMPARE(SalaryPdfService::fileName(e, r), name);
    }
};

// Starts a core application without a window system, so the test needs no display; QImage and
// QColor work without one.
QTEST_GUILESS_MAIN(SalaryPdfTest)
#include "salary_pdf_test.moc"
