// Invoice PDF rendering: time per invoice by line count with the fonts cached, the first call (which
// loads the fonts) apart, and a run of 1,000 ten-line invoices with the process's peak memory. Ten-line
// invoices whose names, addresses and items are all Devanagari or all Tamil show what shaping and font
// fallback cost; BM_Subset* compares our subsetter with HarfBuzz's hb-subset on the Devanagari glyphs.
//
// Beside ours, BM_ChromiumPrint/N prints the same invoice as HTML with one warm headless Chromium, as
// browser-based billing programs make their PDFs (page.setContent, then page.pdf through
// playwright-core), and compares the medians per invoice. It needs, each as a flag or an environment
// variable:
//   --chromium=PATH       TARVELLON_BENCH_CHROMIUM      the browser (/usr/bin/chromium)
//   --node=PATH           TARVELLON_BENCH_NODE          Node.js (node on PATH)
//   --node-modules=DIR    TARVELLON_BENCH_NODE_MODULES  folder holding node_modules/playwright-core
//                                                       (<build>/bench-node)
//   --chromium-keep=DIR   TARVELLON_BENCH_CHROMIUM_KEEP keep the HTML, fonts and both PDFs there
// Without one of them that part is skipped with a message on stderr and the rest runs as before.
// Run from a Release build: scripts/bench-pdf.sh (installs and builds what it needs), or
// build-release/bench/pdf/pdf_bench
#include "../bench_support.h"

#include "services/pdf/pdf_service.h"
#include "services/pdf/qr_matrix.h"
#include "utils/currency_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <hb-subset.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The names an invoice is written in: the shop's, the customer's, both addresses and every item.
enum class Names { Latin, Devanagari, Tamil };

// One language's texts. The label also goes into benchmark labels and into the names of the HTML
// and PDF files, so it has to be unique and fit for a file name.
struct NameSet {
    const char *label;
    QString company, companyAddress, customer, customerAddress, item; // item: %1 size, %2 pack
};

// The table is built on the first call and lives to the end of the program, so callers may keep
// the reference.
const NameSet &namesOf(Names n)
{
    static const NameSet sets[] = {
        {"Latin", QStringLiteral("Shree Ganesh Traders"), QStringLiteral("Shop 4, Laxmi Road, Pune 411030"),
         QStringLiteral("Mehta Hardware Stores"), QStringLiteral("22 Station Road, Nashik"),
         QStringLiteral("Stainless steel hinge %1 mm, pack of %2")},
        {"Devanagari", QStringLiteral("श्री गणेश ट्रेडर्स"), QStringLiteral("दुकान ४, लक्ष्मी रोड, पुणे ४११०३०"),
         QStringLiteral("मेहता हार्डवेयर स्टोर्स"), QStringLiteral("२२ स्टेशन रोड, नाशिक"),
         QStringLiteral("स्टेनलेस स्टील कब्ज़ा %1 मिमी, %2 का पैक")},
        {"Tamil", QStringLiteral("ஸ்ரீ கணேஷ் டிரேடர்ஸ்"), QStringLiteral("கடை 4, லக்ஷ்மி சாலை, சென்னை 600001"),
         QStringLiteral("மேத்தா ஹார்ட்வேர் ஸ்டோர்ஸ்"), QStringLiteral("22 ஸ்டேஷன் சாலை, மதுரை"),
         QStringLiteral("எஃகு கீல் %1 மிமீ, %2 எண்ணிக்கை பேக்")},
    };
    // The enum value is the index: the rows above must stand in the order of Names, and a new
    // language needs both an enumerator and a row.
    return sets[int(n)];
}

// Builds the same invoice for the same arguments, with no random numbers, so our renderer, the
// layouts and Chromium are all measured on equal content. The tax is 18 percent, half CGST and
// half SGST, for a sale within one state.
Invoice makeInvoice(int lines, Names language = Names::Latin)
{
    const NameSet &names = namesOf(language);
    auto profile = std::make_shared<CompanyProfile>();
    profile->companyName = names.company;
    profile->gstin = QStringLiteral("27AABCS1234F1Z5");
    profile->address = names.companyAddress;
    profile->phone = QStringLiteral("9822012345");
    profile->bankName = QStringLiteral("HDFC Bank");
    profile->accountNo = QStringLiteral("50100234567890");
    profile->ifscCode = QStringLiteral("HDFC0000123");
    profile->branchName = QStringLiteral("Laxmi Road");
    profile->upiId = QStringLiteral("shreeganesh@hdfcbank");
    auto customer = std::make_shared<Customer>();
    customer->name = names.customer;
    customer->address = names.customerAddress;
    customer->gstin = QStringLiteral("27AAFCM5678K1Z2");

    Invoice inv;
    inv.invoiceNumber = QStringLiteral("INV/2025/0042");
    inv.invoiceDate = QDateTime(QDate(2025, 3, 14), QTime(0, 0));
    inv.placeOfSupply = QStringLiteral("27");
    inv.companyDetails = profile;
    inv.customer = customer;
    double sum = 0;
    for (int i = 0; i < lines; ++i) {
        InvoiceItem it;
        // The first arg fills %1 with a size from 50 to 99, the second %2 with a pack from 1 to
        // 12. The cycles differ in length, so a name comes back only after 300 lines.
        it.itemName = names.item.arg(50 + i % 50).arg(1 + i % 12);
        it.hsnCode = QStringLiteral("8302");
        it.quantity = 1 + i % 7;
        // The rate runs from 35.50 to 513.25 and starts again after 40 lines.
        it.rate = 35.5 + (i % 40) * 12.25;
        it.taxRate = 18;
        it.taxableValue = it.quantity * it.rate;
        // The first line is 1 x 35.50, so 3.195 of each tax and 41.89 in total; the second is 2 x
        // 47.75 = 95.50, with 8.595 of each tax and 112.69 in total.
        it.cgst = it.sgst = it.taxableValue * 0.09;
        it.total = it.taxableValue + it.cgst + it.sgst;
        inv.totalTaxableValue += it.taxableValue;
        inv.totalCgst += it.cgst;
        inv.totalSgst += it.sgst;
        sum += it.total;
        inv.items << it;
    }
    // The grand total is the whole rupee nearest to the sum, and the round-off is what was added
    // to get there. Two lines sum to 154.58, giving 155 and a round-off of 0.42; a sum rounded
    // down gives a negative round-off.
    inv.grandTotal = std::round(sum);
    inv.roundOff = inv.grandTotal - sum;
    return inv;
}

// The highest resident size the process has ever had, which Linux counts in kilobytes. It never
// falls, even when memory is given back.
long peakRssKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Resetting the font folder happens inside the timed loop on purpose, since loading the fonts is
// what is measured. The benchmark's argument is a Names value passed as a number.
void BM_FirstCallWithFontLoading(benchmark::State &state)
{
    const Names names = Names(state.range(0));
    const Invoice inv = makeInvoice(10, names);
    for (auto _ : state) {
        PdfService::setFontFolder(QStringLiteral(":/assets/fonts")); // forget the theme: fonts load again
        benchmark::DoNotOptimize(PdfService::renderNow(inv));
    }
    state.SetLabel(std::string("10 lines, ") + namesOf(names).label + ", fonts loaded in the call");
}
// A single iteration, so no average hides the first call. Benchmarks run in the order they are
// registered, so in an unfiltered run the Latin entry also pays for whatever the process sets up
// once.
BENCHMARK(BM_FirstCallWithFontLoading)
    ->Arg(int(Names::Latin))
    ->Arg(int(Names::Devanagari))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The render before the loop loads the fonts, so the timed ones differ from it just in finding
// them cached. The invoice is built outside the loop too and does not count.
void BM_InvoiceFontsCached(benchmark::State &state)
{
    const Invoice inv = makeInvoice(int(state.range(0)));
    benchmark::DoNotOptimize(PdfService::renderNow(inv)); // warm: theme cached
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = PdfService::renderNow(inv);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["lines"] = double(state.range(0));
    state.counters["pdf_kb"] = double(bytes) / 1024;
    // This flag multiplies the value by the iterations and divides by the time: 60 lines in 3 ms
    // show as 20,000 lines per second.
    state.counters["lines_per_s"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
// Seven repetitions, of which just the aggregates such as mean, median and deviation are printed,
// so one disturbed repetition can be told from a real change.
BENCHMARK(BM_InvoiceFontsCached)
    ->Arg(10)
    ->Arg(60)
    ->Arg(500)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Every layout number at 10, 60 and 500 lines, fonts cached: each should stay within twice the classic
// layout's time and grow with the lines alone.
void BM_Layout(benchmark::State &state)
{
    Invoice inv = makeInvoice(int(state.range(1)));
    // The layout number belongs to the profile, which the invoice holds through a shared pointer.
    // A changed copy is put in its place instead of editing the shared object.
    auto profile = std::make_shared<CompanyProfile>(*inv.companyDetails);
    profile->templateId = int(state.range(0));
    inv.companyDetails = profile;
    benchmark::DoNotOptimize(PdfService::renderNow(inv));
    for (auto _ : state) {
        const QByteArray pdf = PdfService::renderNow(inv);
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["layout"] = double(state.range(0));
    state.counters["lines"] = double(state.range(1));
    // The rate of lines x 1e-6 per second, turned upside down, is microseconds per line: 60 lines
    // in 3 ms give 0.00006 / 0.003 = 0.02, inverted 50. A layout whose cost grows with the lines
    // alone shows about the same figure at 60 and 500.
    state.counters["us_per_line"] =
        benchmark::Counter(double(state.range(1)) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Each of 17 layouts with each of 3 line counts makes 51 entries; three repetitions keep the whole
// set bearable.
BENCHMARK(BM_Layout)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 17, 1), {10, 60, 500}})
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Ten lines whose every name is Devanagari (1) or Tamil (2): shaped by HarfBuzz, in Noto faces.
void BM_ScriptInvoice(benchmark::State &state)
{
    // The arguments are the line count first and the Names value second, in the order of the Args
    // calls below.
    const Names names = Names(state.range(1));
    const Invoice inv = makeInvoice(int(state.range(0)), names);
    benchmark::DoNotOptimize(PdfService::renderNow(inv)); // warm: fallback faces loaded
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = PdfService::renderNow(inv);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.SetLabel(namesOf(names).label);
    state.counters["lines"] = double(state.range(0));
    state.counters["pdf_kb"] = double(bytes) / 1024;
}
BENCHMARK(BM_ScriptInvoice)
    ->Args({10, int(Names::Devanagari)})
    ->Args({10, int(Names::Tamil)})
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The glyphs of the Devanagari invoice in its regular Noto face, subset by our writer's code and by
// hb-subset (layout tables dropped, as a PDF needs none), to choose between them.
struct SubsetCase {
    // Held beside the plain face pointer taken from it, so the face lives as long as this case
    // does.
    std::shared_ptr<const pdf::Theme> theme;
    const pdf::TrueTypeFace *face = nullptr;
    // Starts with glyph 0, the .notdef glyph that a TrueType font has to keep in first place.
    std::vector<std::uint16_t> glyphs{0};
};

const SubsetCase &subsetCase()
{
    // Made on the first call and shared by both subset benchmarks, which therefore get the same
    // glyphs in the same order. Both call it before their loops, so the rendering in here is not
    // timed.
    static const SubsetCase c = [] {
        SubsetCase s;
        s.theme = pdf::Theme::load(QStringLiteral(":/assets/fonts"));
        int number = 0;
        // Clusters name their font by number, so the number is looked up by file name. The search
        // ends when the name is found, which makes it a condition that the theme lists this file;
        // a renamed font has to be renamed here too.
        while (pdf::Theme::fontFile(number) != QLatin1String("NotoSansDevanagari-Regular.ttf"))
            ++number;
        s.face = s.theme->font(number);
        // Rendering into a recording canvas keeps the shaped text of each drawing step, from which
        // the glyphs really used can be read. Going by characters would miss the conjuncts and
        // other forms that shaping puts in their place.
        pdf::RecordingCanvas canvas;
        PdfService::render(makeInvoice(10, Names::Devanagari), canvas);
        std::set<std::uint16_t> seen;
        // A glyph number has meaning just within its own font, so clusters set in another face,
        // such as those of Latin text, are passed over. The set lets each glyph into the list
        // once, in the order it first appears.
        for (const auto &op : canvas.ops())
            for (const auto &cluster : op.shaped.clusters)
                if (cluster.font == number)
                    for (std::uint32_t g = cluster.glyphStart; g < cluster.glyphEnd; ++g)
                        if (seen.insert(op.shaped.glyphs[g].id).second)
                            s.glyphs.push_back(op.shaped.glyphs[g].id);
        return s;
    }();
    return c;
}

void BM_SubsetOurs(benchmark::State &state)
{
    const SubsetCase &c = subsetCase();
    qint64 bytes = 0;
    for (auto _ : state) {
        // A fresh copy for every round keeps the shared list as it was for the other rounds and
        // for the HarfBuzz benchmark. The copying is a small part of the time.
        std::vector<std::uint16_t> glyphs = c.glyphs;
        bytes = c.face->subset(glyphs).size();
    }
    state.counters["glyphs"] = double(c.glyphs.size());
    state.counters["subset_kb"] = double(bytes) / 1024;
}
BENCHMARK(BM_SubsetOurs)->Unit(benchmark::kMicrosecond);

void BM_SubsetHarfBuzz(benchmark::State &state)
{
    const SubsetCase &c = subsetCase();
    const QByteArray &data = c.face->data();
    // The blob reads the face's bytes in place, without a copy or a destroy callback. They must
    // outlive it, which they do because the case is static.
    hb_blob_t *blob = hb_blob_create(data.constData(), unsigned(data.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t *face = hb_face_create(blob, 0);
    qint64 bytes = 0;
    // The source face is opened once outside the loop, while the request, the subsetting and the
    // fetching of the result are repeated and timed, as each embedded font would need them.
    for (auto _ : state) {
        hb_subset_input_t *input = hb_subset_input_create_or_fail();
        // Asks by glyph and not by character, because shaped forms such as conjuncts often have no
        // character of their own.
        for (std::uint16_t g : c.glyphs)
            hb_set_add(hb_subset_input_glyph_set(input), g);
        // The tables named here are left out of the result. GSUB, GPOS and GDEF serve shaping,
        // which is already done when glyphs are written into a PDF; keeping them would make the
        // size comparison unequal.
        hb_set_t *drop = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
        for (hb_tag_t t : {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'), HB_TAG('G', 'D', 'E', 'F'),
                           HB_TAG('n', 'a', 'm', 'e'), HB_TAG('p', 'o', 's', 't'), HB_TAG('O', 'S', '/', '2'),
                           HB_TAG('D', 'S', 'I', 'G'), HB_TAG('g', 'a', 's', 'p')})
            hb_set_add(drop, t);
        hb_face_t *sub = hb_subset_or_fail(face, input);
        // hb_subset_or_fail returns null when it fails. The empty blob then makes bytes 0, so a
        // failure shows as subset_kb 0, and the destroy calls below accept null.
        hb_blob_t *out = sub ? hb_face_reference_blob(sub) : hb_blob_get_empty();
        bytes = hb_blob_get_length(out);
        hb_blob_destroy(out);
        hb_face_destroy(sub);
        hb_subset_input_destroy(input);
    }
    // The face holds its own reference to the blob, so each of the two create calls needs its own
    // destroy.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    state.counters["glyphs"] = double(c.glyphs.size());
    state.counters["subset_kb"] = double(bytes) / 1024;
}
BENCHMARK(BM_SubsetHarfBuzz)->Unit(benchmark::kMicrosecond);

// The whole batch is one iteration, so the time shown is for 1,000 invoices: 900 ms means 0.9 ms
// each.
void BM_ThousandTenLineInvoices(benchmark::State &state)
{
    const Invoice inv = makeInvoice(10);
    // Read after the invoice is built and before the first render. As the peak never falls, growth
    // shows just what goes beyond the highest point of earlier benchmarks; run this one alone with
    // a filter to see its own.
    const long before = peakRssKb();
    for (auto _ : state) {
        qint64 total = 0;
        for (int i = 0; i < 1000; ++i)
            total += PdfService::renderNow(inv).size();
        benchmark::DoNotOptimize(total);
    }
    state.counters["invoices"] = 1000;
    state.counters["peak_rss_mb"] = double(peakRssKb()) / 1024;
    state.counters["peak_rss_growth_mb"] = double(peakRssKb() - before) / 1024;
}
BENCHMARK(BM_ThousandTenLineInvoices)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- the same invoice printed by Chromium ----------------------------------------------------------

struct ChromiumSettings {
    QString chromium;
    QString node;
    QString modules;
    QString keep;
    // The path of the script is compiled in by the build and has no flag, unlike the four settings
    // above.
    QString script = QStringLiteral(TARVELLON_CHROMIUM_SCRIPT);
};
// Global because a benchmark function receives nothing but its state. main fills it before
// anything is registered or run, and it is read-only from then on.
ChromiumSettings g_chromium;

// Passed to the script as --warmup. The times it returns must not include these prints, because
// BM_ChromiumPrint takes exactly printsFor(lines) of them.
constexpr int kWarmupPrints = 3;
// The invoices printed both ways: by line count, and ten lines in each Indian script measured.
struct PrintCase {
    int lines;
    Names names;
};
// The position in this array is the key everywhere: the benchmark's argument, the entry in
// ChromiumRun::sizes, the order of files given to the script and of the results it returns, and
// the line in g_comparisons.
constexpr PrintCase kPrintCases[] = {{10, Names::Latin}, {60, Names::Latin}, {500, Names::Latin},
                                     {10, Names::Devanagari}, {10, Names::Tamil}};
// Fewer prints for longer invoices: 40 for 10 lines, 30 for 60 and 15 for 500. The script and the
// registered iteration count both take the number from here and have to agree.
int printsFor(int lines) { return lines >= 500 ? 15 : lines >= 60 ? 30 : 40; }
QString caseName(const PrintCase &c)
{
    // Latin is left unnamed, giving "500 lines" but "10 lines, Tamil". The text ends up in the
    // benchmark's name and in the closing summary.
    return QStringLiteral("%1 lines%2").arg(c.lines).arg(c.names == Names::Latin ? QString()
                                                         : QStringLiteral(", ") + QLatin1String(namesOf(c.names).label));
}

// Copied beside the HTML: the browser sets the same faces as our PDF does.
const char *const kFontFiles[] = {"Roboto-Regular.ttf",           "Roboto-Bold.ttf",
                                  "Roboto-Italic.ttf",            "NotoSansDevanagari-Regular.ttf",
                                  "NotoSansDevanagari-Bold.ttf",  "NotoSansTamil-Regular.ttf",
                                  "NotoSansTamil-Bold.ttf"};

// The classic layout's look: brand colour (its default orange), zebra rows, grey grid, 32 pt margins.
const char kInvoiceCss[] = R"css(
@font-face{font-family:InvoiceRoboto;font-style:normal;font-weight:400;src:url(fonts/Roboto-Regular.ttf)}
@font-face{font-family:InvoiceRoboto;font-style:normal;font-weight:700;src:url(fonts/Roboto-Bold.ttf)}
@font-face{font-family:InvoiceRoboto;font-style:italic;font-weight:400;src:url(fonts/Roboto-Italic.ttf)}
@font-face{font-family:InvoiceDeva;font-weight:400;src:url(fonts/NotoSansDevanagari-Regular.ttf)}
@font-face{font-family:InvoiceDeva;font-weight:700;src:url(fonts/NotoSansDevanagari-Bold.ttf)}
@font-face{font-family:InvoiceTamil;font-weight:400;src:url(fonts/NotoSansTamil-Regular.ttf)}
@font-face{font-family:InvoiceTamil;font-weight:700;src:url(fonts/NotoSansTamil-Bold.ttf)}
@page{size:A4;margin:32pt}
*{box-sizing:border-box;margin:0;padding:0}
html{-webkit-print-color-adjust:exact;print-color-adjust:exact}
body{font-family:InvoiceRoboto,InvoiceDeva,InvoiceTamil,sans-serif;font-size:9pt;line-height:1.2;color:#000}
.head{display:flex;justify-content:space-between;align-items:center}
.head{padding-bottom:2.83pt;border-bottom:1pt solid #000;margin-bottom:14.17pt}
.title{font-weight:700;font-size:24pt;color:#eb5c10}
.copy{font-style:italic;font-size:10pt}
.company{text-align:right}
.company .name{font-weight:700;font-size:14pt}
.brand-rule{margin:20pt 0 10pt;border-top:2pt solid #eb5c10}
.billing{display:flex;justify-content:space-between;align-items:center}
.label{font-weight:700;font-size:10pt}
.customer{font-weight:700;font-size:12pt}
.meta{text-align:right}
.items{width:100%;margin-top:20pt;border-collapse:collapse}
.items thead{display:table-row-group}
.items tr{break-inside:avoid}
.items th,.items td{padding:5pt;border:0.5pt solid #bdbdbd}
.items th{background:#eb5c10;color:#fff;font-weight:700;font-size:9pt;text-align:center}
.items td{font-size:8pt}
.items tbody tr:nth-child(even){background:#f5f5f5}
.summary{width:max-content;margin:20pt 0 0 auto;text-align:right;break-inside:avoid}
.summary .row{display:flex;justify-content:flex-end}
.summary .amount{width:80pt;margin-left:20pt}
.summary .rule{width:160pt;margin-left:auto;border-top:1pt solid #eb5c10}
.grand{font-weight:700;font-size:16pt;color:#eb5c10}
.footer{display:flex;justify-content:space-between;align-items:flex-start;margin-top:60pt;break-inside:avoid}
.terms{flex:1}
.small{font-size:8pt}
.gap15{margin-top:15pt}
.gap8{margin-top:8pt}
.pay{padding:10pt 20pt 0 0;text-align:center;font-size:8pt}
.qr{display:block;margin-bottom:4pt}
.sign{padding-top:40pt;text-align:center}
)css";

// A value of blanks counts as filled here, unlike the GSTIN tests in invoiceHtml, which trim
// first.
bool filled(const std::optional<QString> &v) { return v && !v->isEmpty(); }
QString esc(const QString &text) { return text.toHtmlEscaped(); }
QString money(double amount) { return esc(CurrencyFormat::pdf(amount)); }

// Escapes the text itself, so callers hand over raw text; passing it through esc first would print
// "&amp;" where "&" was meant. The class is inserted as it is and is meant for literals.
QString textDiv(const QString &text, const char *cls = nullptr)
{
    return (cls ? QStringLiteral("<div class=\"%1\">").arg(QLatin1String(cls)) : QStringLiteral("<div>")) + esc(text) +
           QStringLiteral("</div>");
}

// Dark runs along each row as rects, as our PDF draws them.
QString qrSvg(const QString &payload, int sizePt)
{
    // The viewBox is counted in modules, so a run's position and length go into the rect unchanged
    // and the browser does the scaling: a code of 25 modules at 60 pt has modules of 2.4 pt. A run
    // of 7 dark modules is one rect of width 7 instead of seven squares.
    const pdf::QrMatrix m = pdf::encodeQr(payload);
    QString out = QStringLiteral("<svg class=\"qr\" xmlns=\"http://www.w3.org/2000/svg\" width=\"%1pt\" "
                                 "height=\"%1pt\" viewBox=\"0 0 %2 %2\" shape-rendering=\"crispEdges\">")
                      .arg(sizePt)
                      .arg(m.size);
    m.forEachDarkRun([&out](int x, int y, int length) {
        out += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\"/>").arg(x).arg(y).arg(length);
    });
    return out + QStringLiteral("</svg>");
}

// The classic layout's content as one HTML page, the tax split into CGST and SGST as browser invoices
// print it; its fonts are read from fonts/ beside it.
QString invoiceHtml(const Invoice &inv)
{
    // Company and customer are dereferenced without a test, so the invoice must have both, as
    // those of makeInvoice do.
    const CompanyProfile &p = *inv.companyDetails;
    const Customer &c = *inv.customer;
    QString h;
    // Room for the page and about 600 characters per item, 10,096 for ten lines, to save regrowing
    // the string while its building is timed.
    h.reserve(4096 + int(inv.items.size()) * 600);
    h += QStringLiteral("<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>") +
         esc(inv.invoiceNumber) + QStringLiteral("</title><style>") + QLatin1String(kInvoiceCss) +
         QStringLiteral("</style></head><body>");

    h += QStringLiteral("<header class=\"head\"><div>") + textDiv(inv.documentTypeLabel().toUpper(), "title") +
         textDiv(QStringLiteral("Original for Recipient"), "copy") + QStringLiteral("</div><div class=\"company\">") +
         textDiv(p.companyName, "name");
    if (!p.gstin.trimmed().isEmpty())
        h += textDiv(QStringLiteral("GSTIN: ") + p.gstin);
    if (p.address)
        h += textDiv(*p.address);
    if (p.phone)
        h += textDiv(QStringLiteral("Ph: ") + *p.phone);
    h += QStringLiteral("</div></header><div class=\"brand-rule\"></div>");

    // A missing GSTIN and one of blanks are treated alike, and both print as Unregistered.
    const bool customerGstin = c.gstin && !c.gstin->trimmed().isEmpty();
    h += QStringLiteral("<section class=\"billing\"><div>") + textDiv(QStringLiteral("Bill To:"), "label") +
         textDiv(c.name, "customer") + textDiv(c.address.value_or(QString())) +
         textDiv(QStringLiteral("GSTIN: ") + (customerGstin ? *c.gstin : QStringLiteral("Unregistered"))) +
         QStringLiteral("</div><div class=\"meta\">") +
         textDiv(QStringLiteral("Invoice No: ") + inv.invoiceNumber, "label") +
         textDiv(QStringLiteral("Date: ") + inv.invoiceDate.toString(QStringLiteral("dd-MM-yyyy"))) +
         textDiv(QStringLiteral("Place of Supply: ") + inv.placeOfSupply) + QStringLiteral("</div></section>");

    // The stylesheet shows this thead as an ordinary row group, so the header row is printed once
    // and not repeated at the top of each page.
    h += QStringLiteral("<table class=\"items\"><thead><tr><th>#</th><th>Item</th><th>HSN</th><th>Qty</th><th>Rate</th>"
                        "<th>Taxable Value</th><th>CGST</th><th>SGST</th><th>Total</th></tr></thead><tbody>");
    for (qsizetype i = 0; i < inv.items.size(); ++i) {
        const InvoiceItem &it = inv.items[i];
        // The number goes in first, then the eight texts in a single arg call. That call fills all
        // the markers in one pass, so an item name that itself contains "%5" is left alone;
        // chained calls would put a later value into it. The quantity is rounded to a whole
        // number, 2.5 to 3.
        h += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td><td>%7</td>"
                            "<td>%8</td><td>%9</td></tr>")
                 .arg(i + 1)
                 .arg(esc(it.itemName), esc(it.hsnCode), QString::number(qint64(std::round(it.quantity))),
                      money(it.rate), money(it.taxableValue), money(it.cgst), money(it.sgst), money(it.total));
    }
    h += QStringLiteral("</tbody></table>");

    const auto summaryRow = [](const QString &label, double amount) {
        return QStringLiteral("<div class=\"row\"><span>") + esc(label) +
               QStringLiteral("</span><span class=\"amount\">") + money(amount) + QStringLiteral("</span></div>");
    };
    h += QStringLiteral("<section class=\"summary\">") +
         summaryRow(QStringLiteral("Taxable:"), inv.totalTaxableValue) +
         summaryRow(QStringLiteral("CGST:"), inv.totalCgst) + summaryRow(QStringLiteral("SGST:"), inv.totalSgst);
    // The row is left out when the sum was already a whole rupee.
    if (inv.roundOff != 0)
        h += summaryRow(QStringLiteral("Round Off:"), inv.roundOff);
    // Formats the total directly instead of through money(), because textDiv escapes and the text
    // would be escaped twice.
    h += QStringLiteral("<div class=\"rule\"></div>") +
         textDiv(QStringLiteral("Total: ") + CurrencyFormat::pdf(inv.grandTotal), "grand") +
         QStringLiteral("</section>");

    h += QStringLiteral("<footer class=\"footer\"><div class=\"terms\">") +
         textDiv(QStringLiteral("Terms & Conditions:"), "label") +
         textDiv(QStringLiteral("1. Goods once sold will not be taken back."), "small") +
         textDiv(QStringLiteral("2. Subject to local jurisdiction."), "small");
    // The bank name decides over the whole block: without it, account number, IFSC and branch are
    // not printed either.
    if (filled(p.bankName)) {
        h += QStringLiteral("<div class=\"gap15\">") + textDiv(QStringLiteral("Bank Details:"), "label") +
             textDiv(QStringLiteral("Bank Name: ") + *p.bankName);
        if (filled(p.accountNo))
            h += textDiv(QStringLiteral("Account No: ") + *p.accountNo);
        if (filled(p.ifscCode))
            h += textDiv(QStringLiteral("IFSC: ") + *p.ifscCode);
        if (filled(p.branchName))
            h += textDiv(QStringLiteral("Branch: ") + *p.branchName);
        h += QStringLiteral("</div>");
    }
    // One test governs both the UPI line in the terms column and the QR code, so neither appears
    // without the other. The terms div is closed between them, which makes the code a column of
    // its own in the flex footer.
    const bool upi = filled(p.upiId);
    if (upi)
        h += QStringLiteral("<div class=\"gap8 label\">") + esc(QStringLiteral("UPI ID: ") + *p.upiId) +
             QStringLiteral("</div>");
    h += QStringLiteral("</div>");
    if (upi)
        h += QStringLiteral("<div class=\"pay\">") + qrSvg(PdfService::footerUpiUri(inv), 60) + QStringLiteral("Scan to Pay</div>");
    h += QStringLiteral("<div class=\"sign\">") + textDiv(QStringLiteral("Authorized Signatory"), "label") +
         textDiv(p.companyName) + QStringLiteral("</div></footer></body></html>");
    return h;
}

// Takes its own copy because it sorts. An even count averages the two middle values, so 4, 1, 3, 2
// give 2.5, and an empty list gives 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The steady clock never jumps when the system time is set, so a difference cannot come out
// negative.
double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Why the comparison cannot run; empty when it can.
QString chromiumUnavailable()
{
    // The first thing missing is the one reported. An empty node path is tested apart, since it
    // means the search of PATH found nothing and there is no name to put in the message.
    if (!QFileInfo(g_chromium.chromium).isExecutable())
        return g_chromium.chromium + QStringLiteral(" not found");
    if (g_chromium.node.isEmpty())
        return QStringLiteral("node not found on PATH");
    if (!QFileInfo(g_chromium.node).isExecutable())
        return g_chromium.node + QStringLiteral(" not found");
    if (!QFileInfo::exists(g_chromium.modules + QStringLiteral("/node_modules/playwright-core/package.json")))
        return QStringLiteral("playwright-core is not installed in %1 (scripts/bench-pdf.sh installs it)")
            .arg(g_chromium.modules);
    if (!QFileInfo::exists(g_chromium.script))
        return g_chromium.script + QStringLiteral(" not found");
    return {};
}

// What one print case yielded: a time for each measured print as the script reported it, both file
// sizes, and the time to build the HTML, which is kept apart and not added to the print times.
struct ChromiumSize {
    std::vector<double> ms;
    double pdfKb = 0;
    double htmlKb = 0;
    double htmlBuildMs = 0;
};

// When error is not empty the other members are not to be used. The early returns in runChromium
// fill the members in this order, so a new one has to be added there as well.
struct ChromiumRun {
    std::string error;
    std::string label;
    std::map<int, ChromiumSize> sizes;
};

// All sizes in one browser session, printed one after another; run once, on the first entry that asks.
ChromiumRun runChromium()
{
    ChromiumRun run;
    // The temporary folder lasts until this function returns, by when the script has finished with
    // it, and is then deleted. With a folder to keep, none is made.
    std::optional<QTemporaryDir> temp;
    QString work = g_chromium.keep;
    if (work.isEmpty()) {
        temp.emplace();
        if (!temp->isValid())
            return {"cannot create a temporary folder", {}, {}};
        work = temp->path();
    }
    if (!QDir().mkpath(work + QStringLiteral("/fonts")))
        return {("cannot create " + work + "/fonts").toStdString(), {}, {}};
    for (const char *font : kFontFiles) {
        const QString to = work + QStringLiteral("/fonts/") + QLatin1String(font);
        // QFile::copy does not overwrite, so a font left in the kept folder by an earlier run has
        // to go first. The fonts are written out as files because the browser cannot read the
        // program's resources.
        QFile::remove(to);
        if (!QFile::copy(QStringLiteral(":/assets/fonts/") + QLatin1String(font), to))
            return {("cannot write " + to).toStdString(), {}, {}};
    }

    QStringList args{g_chromium.script, QStringLiteral("--chromium"), g_chromium.chromium, QStringLiteral("--modules"),
                     g_chromium.modules, QStringLiteral("--warmup"), QString::number(kWarmupPrints)};
    if (!g_chromium.keep.isEmpty())
        args << QStringLiteral("--keep") << g_chromium.keep;
    for (std::size_t k = 0; k < std::size(kPrintCases); ++k) {
        const int lines = kPrintCases[k].lines;
        const Invoice inv = makeInvoice(lines, kPrintCases[k].names);
        std::vector<double> buildMs;
        QString html;
        // Five builds give a median that a single slow one does not spoil. Each yields the same
        // page, and the last is the one written.
        for (int i = 0; i < 5; ++i) {
            const auto start = std::chrono::steady_clock::now();
            html = invoiceHtml(inv);
            buildMs.push_back(msSince(start));
        }
        const QByteArray bytes = html.toUtf8();
        // The label is part of the name because three of the cases have ten lines and would
        // otherwise overwrite each other.
        const QString file = work + QStringLiteral("/invoice-%1-%2.html").arg(lines).arg(QLatin1String(namesOf(kPrintCases[k].names).label));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
            return {("cannot write " + file).toStdString(), {}, {}};
        // Closed so that everything is on disk under this name before the script opens it.
        out.close();
        ChromiumSize &size = run.sizes[int(k)];
        size.htmlKb = double(bytes.size()) / 1024;
        size.htmlBuildMs = median(buildMs);
        // Each argument is a file and its number of prints, such as invoice-10-Latin.html:40. The
        // results come back by position, so the files must follow in the order of kPrintCases.
        args << file + QLatin1Char(':') + QString::number(printsFor(lines));
    }

    QProcess node;
    // Standard output stays apart, as it has to hold nothing but the JSON parsed below.
    node.setProcessChannelMode(QProcess::ForwardedErrorChannel); // the script's own errors reach our stderr
    node.start(g_chromium.node, args);
    if (!node.waitForStarted())
        return {("cannot start " + g_chromium.node + ": " + node.errorString()).toStdString(), {}, {}};
    // The script gets an end of file at once should it read standard input, instead of waiting for
    // input that never comes.
    node.closeWriteChannel();
    // Half an hour for all five cases together, 165 measured prints and the warm-ups. A timeout, a
    // crash and a non-zero exit code are all taken as failure, before any output is read.
    if (!node.waitForFinished(30 * 60 * 1000) || node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0)
        return {"print_invoices.mjs failed (its message is above)", {}, {}};

    QJsonParseError parseError;
    // Output that does not parse gives an empty object and so no results; the check below turns
    // that into an error, as it does a result missing for any case.
    const QJsonObject result = QJsonDocument::fromJson(node.readAllStandardOutput(), &parseError).object();
    const QJsonArray results = result.value(QStringLiteral("results")).toArray();
    if (parseError.error != QJsonParseError::NoError || results.size() != qsizetype(std::size(kPrintCases)))
        return {"print_invoices.mjs wrote no results", {}, {}};
    for (qsizetype i = 0; i < results.size(); ++i) {
        const QJsonObject r = results[i].toObject();
        ChromiumSize &size = run.sizes[int(i)];
        for (const QJsonValue v : r.value(QStringLiteral("ms")).toArray())
            size.ms.push_back(v.toDouble());
        size.pdfKb = r.value(QStringLiteral("pdfBytes")).toDouble() / 1024;
    }
    run.label = QStringLiteral("Chromium %1, playwright-core %2")
                    .arg(result.value(QStringLiteral("browser")).toString(),
                         result.value(QStringLiteral("playwright")).toString())
                    .toStdString();
    return run;
}

const ChromiumRun &chromiumRun()
{
    // The static runs the browser session once and remembers its outcome. Later entries and
    // repetitions reuse the same times, and after a failure each entry is skipped with the same
    // message without trying again.
    static const ChromiumRun run = runChromium();
    return run;
}

struct Comparison {
    double oursMs;
    double chromiumMs;
};
std::map<int, Comparison> g_comparisons; // by print case: a repeated run replaces its line

// Does not print anything itself: the browser has already done its work, and the loop hands the
// recorded times to the benchmark library. Our own renders are timed by hand afterwards and appear
// as counters, not as the benchmark's time.
void BM_ChromiumPrint(benchmark::State &state)
{
    const int index = int(state.range(0));
    const PrintCase &printCase = kPrintCases[index];
    const int lines = printCase.lines;
    const ChromiumRun &run = chromiumRun();
    if (!run.error.empty()) {
        // A skip has to be followed by a return before the loop; no comparison is stored, so the
        // case is also missing from the closing summary.
        state.SkipWithError(run.error.c_str());
        return;
    }
    const ChromiumSize &size = run.sizes.at(index);
    // The loop takes one recorded time per iteration, so the counts must be equal, 40 for ten
    // lines; with fewer times it would read past the end of the vector.
    if (size.ms.size() != std::size_t(state.max_iterations)) {
        state.SkipWithError("print_invoices.mjs returned another number of prints");
        return;
    }
    std::size_t i = 0;
    // The library expects seconds, so 85 ms is given as 0.085.
    for (auto _ : state)
        state.SetIterationTime(size.ms[i++] / 1000);

    // Ours, the same number of times, now that the browser has gone.
    const Invoice inv = makeInvoice(lines, printCase.names);
    // Warms our side, as the browser had its warm-up prints, so fonts loaded here do not count.
    benchmark::DoNotOptimize(PdfService::renderNow(inv));
    std::vector<double> ours;
    for (std::size_t k = 0; k < size.ms.size(); ++k) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(PdfService::renderNow(inv).size());
        ours.push_back(msSince(start));
    }
    if (!g_chromium.keep.isEmpty()) {
        // Rendered once more after the timing, so that neither writing nor opening the file enters
        // the figures.
        QFile kept(g_chromium.keep + QStringLiteral("/ours-%1-%2.pdf").arg(lines).arg(QLatin1String(namesOf(printCase.names).label)));
        if (kept.open(QIODevice::WriteOnly | QIODevice::Truncate))
            kept.write(PdfService::renderNow(inv));
    }
    const double chromiumMs = median(size.ms);
    const double oursMs = median(ours);
    g_comparisons[index] = {oursMs, chromiumMs};

    state.SetLabel(run.label);
    state.counters["lines"] = lines;
    state.counters["chromium_median_ms"] = chromiumMs;
    state.counters["ours_median_ms"] = oursMs;
    // Above 1 our renderer is the faster one: 80 ms against 2 ms gives 40.
    state.counters["chromium_over_ours"] = chromiumMs / oursMs;
    state.counters["pdf_kb"] = size.pdfKb;
    state.counters["html_kb"] = size.htmlKb;
    state.counters["html_build_ms"] = size.htmlBuildMs;
}

} // namespace

int main(int argc, char **argv)
{
    // A platform already chosen in the environment is respected; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // as in the program, whose renderer runs inside the GUI application

    // Our own settings are taken out of a copy of the arguments before the benchmark library
    // parses the rest, and the count is read after that, since taking a setting can shorten the
    // list.
    std::vector<char *> args(argv, argv + argc);
    g_chromium.chromium = Bench::takeSetting(args, "chromium", "TARVELLON_BENCH_CHROMIUM", QStringLiteral("/usr/bin/chromium"));
    g_chromium.node =
        Bench::takeSetting(args, "node", "TARVELLON_BENCH_NODE", QStandardPaths::findExecutable(QStringLiteral("node")));
    // scripts/bench-pdf.sh installs into <build>/bench-node; this program sits in <build>/bench/pdf.
    const QString besideBuild = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bench-node");
    g_chromium.modules =
        QDir::cleanPath(Bench::takeSetting(args, "node-modules", "TARVELLON_BENCH_NODE_MODULES", besideBuild));
    g_chromium.keep = Bench::takeSetting(args, "chromium-keep", "TARVELLON_BENCH_CHROMIUM_KEEP", {});
    // Counted before the null is added: argv is expected to end in a null pointer that argc does
    // not include.
    int benchArgc = int(args.size());
    args.push_back(nullptr);

    benchmark::Initialize(&benchArgc, args.data());
    if (const QString why = chromiumUnavailable(); why.isEmpty()) {
        // Registered here and not by the macro, because whether these entries exist depends on
        // what is installed. They must be registered before the run starts. The iteration count is
        // fixed, since there are just as many recorded times, and the time is the one set by hand.
        for (std::size_t k = 0; k < std::size(kPrintCases); ++k)
            benchmark::RegisterBenchmark(("BM_ChromiumPrint/" + caseName(kPrintCases[k]).toStdString()).c_str(),
                                         BM_ChromiumPrint)
                ->Arg(int(k))
                ->Iterations(printsFor(kPrintCases[k].lines))
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    } else {
        std::fprintf(stderr, "Chromium comparison skipped: %s\n", qPrintable(why));
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The map is ordered by case, so the lines follow kPrintCases. Nothing is printed when the
    // comparison was skipped or filtered out.
    for (const auto &[index, c] : g_comparisons) {
        // The factor is turned round when ours is slower, so it is never below 1: 2 ms against 80
        // ms prints 40.0 times faster, 80 ms against 40 ms prints 2.0 times slower.
        const double ratio = c.chromiumMs / c.oursMs;
        std::printf("%s: ours %.2f ms, Chromium %.2f ms, %.1f\u00d7 %s\n", qPrintable(caseName(kPrintCases[index])),
                    c.oursMs, c.chromiumMs,
                    ratio >= 1 ? ratio : 1 / ratio, ratio >= 1 ? "faster" : "slower");
    }
    return 0;
}
