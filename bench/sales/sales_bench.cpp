// The sales screens' hot paths over the billing benchmark's generated file (documents over ten years,
// 5,000 customers):
//   sales_bench [--documents N] [--runs R] [--cache DIR]
// prints medians of R runs: a keystroke's refilter of the invoices list, beside a plain loop over the
// same kept keys and the sqlite3 CLI's LIKE query; a status chip; a date range; one document's change
// reaching an open list (and whether the list was reset); the ledger's rows and totals; the customers
// list's filter and sort; opening a credit-note form that offers every invoice; filterInvoices of all
// documents; and the memory the kept lower-cased search keys take.
#include "../billing/billing_data.h"
#include "../bench_shop.h"

#include "controllers/billing_controller.h"
#include "services/database_service.h"
#include "services/excel_export_service.h"
#include "utils/process_time_zone.h"
#include "views/sales/customer_directory_model.h"
#include "views/sales/document_filter_model.h"
#include "views/sales/document_form_controller.h"
#include "views/sales/ledger_model.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>
#include <functional>
#include <unordered_set>
#include <vector>

namespace {

using Bench::median;
using Bench::run;

double timeMs(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

// The heap a text keeps: its characters once per distinct buffer (shared copies count once).
std::size_t textBytes(const QString &text, std::unordered_set<const void *> &seen)
{
    if (text.isEmpty() || !seen.insert(text.constData()).second)
        return 0;
    return std::size_t(text.capacity()) * sizeof(QChar) + 16;
}

} // namespace

int main(int argc, char **argv)
{
    pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    Bench::Options args;
    args.withDocuments().withRuns(7).withCache().parse(app);
    BillingData::Size size;
    size.documents = args.documents();
    const int runs = args.runs();

    const QString cached = BillingData::ensureDatabase(size, args.cache());
    // A copy: the document change below writes.
    Bench::Shop shop(cached, "sales_bench");
    const QString &path = shop.path();
    const QDateTime now = Bench::Shop::now();
    BillingController *billing = shop.billing();
    const QList<Invoice> &all = billing->invoices();
    std::printf("loaded %lld documents, %lld customers\n", qlonglong(all.size()), qlonglong(billing->customers().size()));

    // ---- The invoices list ----
    DocumentFilterModel list;
    list.setSource(billing->invoiceModel());
    const QStringList typed{QStringLiteral("a"), QStringLiteral("as"), QStringLiteral("ash"), QStringLiteral("inv/20"),
                            QStringLiteral("inv/2019/00")};
    std::vector<double> keystroke, plain, chip, range, change, ledgerMs, customersMs, sortMs, creditForm, filterMs, cli;
    int resets = 0, changedRows = 0;
    QObject::connect(&list, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&list, &QAbstractItemModel::dataChanged, [&] { ++changedRows; });
    const DocumentIndex::Keys &keys = billing->documentIndex().keys();
    for (int i = 0; i < runs; ++i) {
        for (const QString &q : typed) {
            list.setQuery(QString());
            keystroke.push_back(timeMs([&] { list.setQuery(q); }));
            const QString needle = q.toLower();
            plain.push_back(timeMs([&] {
                std::vector<int> hits;
                hits.reserve(keys.size());
                for (std::size_t k = 0; k < keys.size(); ++k)
                    if (DocumentFilterModel::matches(keys[k], std::nullopt, std::nullopt, needle))
                        hits.push_back(int(k));
            }));
        }
        list.setQuery(QString());
        chip.push_back(timeMs([&] { list.setStatusFilter(QStringLiteral("DUE")); }));
        list.setStatusFilter(QStringLiteral("ALL"));
        range.push_back(timeMs([&] { list.setRange(QDate(2024, 4, 1).startOfDay(), QDate(2025, 3, 31).startOfDay()); }));
        list.clearRange();
    }
    // The sqlite3 CLI's answer to one keystroke ("as"), as a user without this program would ask it.
    const QString likeSql = QStringLiteral(
        "SELECT i.id FROM invoices i LEFT JOIN customers c ON c.id = i.customer_id WHERE lower(i.invoice_number) "
        "LIKE '%as%' OR lower(c.name) LIKE '%as%' ORDER BY i.invoice_date DESC, i.id DESC;");
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        QElapsedTimer t;
        t.start();
        p.start(QStringLiteral("sqlite3"), {path, likeSql});
        p.waitForFinished(60000);
        if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            cli.push_back(double(t.nsecsElapsed()) / 1e6);
    }

    // One document's payment reaching the open list: a re-read of one invoice.
    const qint64 changedId = *all.at(all.size() / 2).id;
    resets = 0;
    for (int i = 0; i < runs; ++i) {
        run(DatabaseService::instance().rawQuery(
            QStringLiteral("UPDATE invoices SET paid_amount = paid_amount + 1 WHERE id = %1").arg(changedId)));
        changedRows = 0;
        QElapsedTimer t;
        t.start();
        auto reloading = billing->_reloadInvoice(changedId);
        run(std::move(reloading));
        change.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const int changeResets = resets;

    // ---- The ledger, every customer ----
    for (int i = 0; i < runs; ++i) {
        ledgerMs.push_back(timeMs([&] {
            LedgerModel ledger;
            ledger.setSource(billing->invoiceModel());
            (void)ledger.totalInvoicedText();
            (void)ledger.outstandingText();
        }));
    }

    // ---- The customers list ----
    CustomerDirectoryModel customers(billing);
    for (int i = 0; i < runs; ++i) {
        customers.setQuery(QString());
        customersMs.push_back(timeMs([&] { customers.setQuery(QStringLiteral("ra")); }));
        customers.setQuery(QString());
        sortMs.push_back(timeMs([&] {
            customers.setSortField(i % 2 ? CustomerDirectoryModel::ByName : CustomerDirectoryModel::BySales);
        }));
    }

    // ---- A credit-note form, offering every invoice as the original ----
    for (int i = 0; i < runs; ++i) {
        creditForm.push_back(timeMs([&] {
            DocumentFormController form(billing);
            form.setDocumentType(int(DocumentType::CREDIT_NOTE));
            (void)form.originalInvoices()->rowCount();
        }));
    }

    // ---- The workbook's choice of documents ----
    // The call alone: the caller hands the list on to the workbook's writer, which lets it go later.
    for (int i = 0; i < runs; ++i) {
        QList<Invoice> chosen;
        filterMs.push_back(timeMs([&] {
            chosen = ExcelExportService::filterInvoices(all, InvoiceExportPreset::all, std::nullopt, std::nullopt, now.date());
        }));
    }

    // ---- The kept search keys ----
    std::unordered_set<const void *> seen;
    std::size_t keyBytes = 0;
    for (const DocumentKey &k : keys)
        keyBytes += textBytes(k.numberKey, seen) + textBytes(k.customerKey, seen);

    std::printf("invoices list (%d documents):\n", int(keys.size()));
    std::printf("  keystroke refilter:        %7.2f ms  (plain loop over the kept keys %.2f ms; sqlite3 CLI LIKE %.2f ms)\n",
                median(keystroke), median(plain), cli.empty() ? 0.0 : median(cli));
    std::printf("  status chip (DUE):         %7.2f ms\n", median(chip));
    std::printf("  date range (a year):       %7.2f ms\n", median(range));
    std::printf("  one document's change:     %7.2f ms  (resets of the open list: %d, rows told: %d)\n", median(change),
                changeResets, changedRows);
    std::printf("  search keys kept:          %7.2f MB\n", double(keyBytes) / (1024.0 * 1024.0));
    std::printf("payment ledger rows+totals:  %7.2f ms\n", median(ledgerMs));
    std::printf("customers list filter:       %7.2f ms, sort %.2f ms\n", median(customersMs), median(sortMs));
    std::printf("credit-note form open:       %7.2f ms\n", median(creditForm));
    std::printf("filterInvoices (all):        %7.2f ms\n", median(filterMs));

    return 0;
}
