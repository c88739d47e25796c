// Invoice PDF rendering: time per invoice by line count with the fonts cached, the first call (which
// loads the fonts) apart, and a run of 1,000 ten-line invoices with the process's peak memory.
// Run from a Release build: build-release/bench/pdf/pdf_bench
#include "services/pdf/pdf_service.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>

namespace {

Invoice makeInvoice(int lines)
{
    auto profile = std::make_shared<CompanyProfile>();
    profile->companyName = QStringLiteral("Shree Ganesh Traders");
    profile->gstin = QStringLiteral("27AABCS1234F1Z5");
    profile->address = QStringLiteral("Shop 4, Laxmi Road, Pune 411030");
    profile->phone = QStringLiteral("9822012345");
    profile->bankName = QStringLiteral("HDFC Bank");
    profile->accountNo = QStringLiteral("50100234567890");
    profile->ifscCode = QStringLiteral("HDFC0000123");
    profile->branchName = QStringLiteral("Laxmi Road");
    profile->upiId = QStringLiteral("shreeganesh@hdfcbank");
    auto customer = std::make_shared<Customer>();
    customer->name = QStringLiteral("Mehta Hardware Stores");
    customer->address = QStringLiteral("22 Station Road, Nashik");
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
        it.itemName = QStringLiteral("Stainless steel hinge %1 mm, pack of %2").arg(50 + i % 50).arg(1 + i % 12);
        it.hsnCode = QStringLiteral("8302");
        it.quantity = 1 + i % 7;
        it.rate = 35.5 + (i % 40) * 12.25;
        it.taxRate = 18;
        it.taxableValue = it.quantity * it.rate;
        it.cgst = it.sgst = it.taxableValue * 0.09;
        it.total = it.taxableValue + it.cgst + it.sgst;
        inv.totalTaxableValue += it.taxableValue;
        inv.totalCgst += it.cgst;
        inv.totalSgst += it.sgst;
        sum += it.total;
        inv.items << it;
    }
    inv.grandTotal = std::round(sum);
    inv.roundOff = inv.grandTotal - sum;
    return inv;
}

long peakRssKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void BM_FirstCallWithFontLoading(benchmark::State &state)
{
    const Invoice inv = makeInvoice(10);
    for (auto _ : state) {
        PdfService::setFontFolder(QStringLiteral(":/assets/fonts")); // forget the theme: fonts load again
        benchmark::DoNotOptimize(PdfService::renderNow(inv));
    }
    state.SetLabel("10 lines, fonts loaded in the call");
}
BENCHMARK(BM_FirstCallWithFontLoading)->Iterations(1)->Unit(benchmark::kMillisecond);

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
    state.counters["lines_per_s"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_InvoiceFontsCached)
    ->Arg(10)
    ->Arg(60)
    ->Arg(500)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_ThousandTenLineInvoices(benchmark::State &state)
{
    const Invoice inv = makeInvoice(10);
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the font database needs it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
