/*
 * Moves customers, items and suppliers between .xlsx workbooks and the database, and reports the
 * results to the screens. An import decodes the first sheet, runs MasterDataImport inside one
 * transaction, reloads the changed list and then warns about skipped rows. Templates and exports
 * build rows of cells and share one path that writes the workbook and opens it. The static
 * coroutines do the work and can be awaited directly; the start methods run them detached and turn
 * their results into signals. The run count and last error are kept by the start methods alone, so
 * an awaited importFile does not set busy.
 */
#include "import_service.h"

#include "database_service.h"
#include "url_launcher.h"
#include "xlsx/workbook_file.h"
#include "xlsx/xlsx_writer.h"

#include "controllers/billing_controller.h"
#include "l10n/app_translations.h"
#include "utils/app_toast.h"
#include "utils/registry.h"

#include <QDateTime>
#include <QQmlEngine>

namespace {

using T = AppTranslations;

// The callback sits in a function-local static, built on the first call, so the setter works
// however early it runs. The returned reference lets the setter assign in place.
ImportService::Reload &suppliersReload()
{
    static ImportService::Reload reload;
    return reload;
}

QString sheetName(MasterEntity entity)
{
    switch (entity) {
    case MasterEntity::customers: return QStringLiteral("Customers");
    case MasterEntity::items: return QStringLiteral("Items");
    case MasterEntity::suppliers: return QStringLiteral("Suppliers");
    }
    // Reached only for a value outside the enumerators. The switch has no default, so a compiler
    // can warn when an enumerator is added and left out here.
    return {};
}

QString templateFileName(MasterEntity entity)
{
    switch (entity) {
    case MasterEntity::customers: return QStringLiteral("Customer_Import_Template.xlsx");
    case MasterEntity::items: return QStringLiteral("Item_Import_Template.xlsx");
    case MasterEntity::suppliers: return QStringLiteral("Supplier_Import_Template.xlsx");
    }
    return {};
}

// One sheet of typed cells; a value that cannot go into a cell names its row and column.
QByteArray oneSheetWorkbook(const QString &name, const QList<QList<XlsxValue>> &rows)
{
    XlsxWriter w;
    lxw_worksheet *sheet = w.addSheet(name);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c) {
            const XlsxValue &v = rows.at(r).at(c);
            // Each value is checked before it is written, while its position is still known.
            // Indexes count from 0 and the message from 1: r = 2, c = 1 in a customer export
            // reports row 3, column "Phone". The column name comes from the first row, so callers
            // must put the headers there; value(c) instead of at(c) tolerates a row longer than
            // the header.
            if (const auto problem = xlsxValueProblem(v))
                throw XlsxWriteError(T::tr("Row @row, column \"@column\": @problem",
                                           {{QStringLiteral("row"), QString::number(r + 1)},
                                            {QStringLiteral("column"), rows.first().value(c).toString()},
                                            {QStringLiteral("problem"),
                                             *problem == XlsxValueProblem::TextTooLong
                                                 ? T::tr("the text is longer than 32,767 characters")
                                                 : T::tr("the amount is not a finite number")}}));
            w.write(sheet, r, c, v);
        }
    }
    return w.finish();
}

// Wraps the strings without parsing them, so digits such as a phone number or the state code "27"
// are handed over as text and not as numbers.
QList<XlsxValue> textRow(const QStringList &texts)
{
    QList<XlsxValue> row;
    row.reserve(texts.size());
    for (const QString &t : texts)
        row << XlsxValue(t);
    return row;
}

QString text(const std::optional<QString> &v) { return v.value_or(QString()); }

// Rethrows the stored exception to sort it by type. The specific handlers must stay above
// std::exception, which would otherwise take any of them that derives from it. The pointer must
// hold an exception, so this is called from inside a catch block.
QString errorText(const std::exception_ptr &e)
{
    try {
        std::rethrow_exception(e);
    } catch (const XlsxError &x) {
        return x.message();
    } catch (const XlsxWriteError &x) {
        return x.message();
    } catch (const DatabaseException &x) {
        return x.message();
    } catch (const std::exception &x) {
        return QString::fromUtf8(x.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// A set path means the file was written; the error is filled only when the path is missing.
struct Written {
    std::optional<QString> path;
    QString error;
};

// Writes a one-sheet workbook into the documents folder under a new name and opens it.
QCoro::Task<Written> writeAndOpen(QString fileName, QString sheet, QList<QList<XlsxValue>> rows)
{
    Written out;
    try {
        // The path is assigned only once the save has returned, so a throw while building or
        // saving leaves it empty, and that is how callers recognise a failure.
        out.path = WorkbookFile::saveNew(fileName, oneSheetWorkbook(sheet, rows));
    } catch (...) {
        out.error = errorText(std::current_exception());
        co_return out;
    }
    // The file exists by now. What the opening yields is not looked at; the path of the written
    // file is the result either way.
    auto opening = UrlLauncher::openFile(*out.path);
    co_await std::move(opening);
    co_return out;
}

} // namespace

// Created on first use and without a parent, so no other QObject deletes it as its child.
ImportService *ImportService::instance()
{
    static ImportService *service = new ImportService();
    return service;
}

ImportService *ImportService::create(QQmlEngine *, QJSEngine *)
{
    // The QML engine would otherwise delete the singleton with itself, while C++ callers still
    // hold the same object through instance().
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void ImportService::setSuppliersReload(Reload reload) { suppliersReload() = std::move(reload); }

// These names travel in the importFinished and importFailed signals, so they are fixed and not
// translated; handlers can compare them.
QString ImportService::entityName(MasterEntity entity)
{
    switch (entity) {
    case MasterEntity::customers: return QStringLiteral("customers");
    case MasterEntity::items: return QStringLiteral("items");
    case MasterEntity::suppliers: return QStringLiteral("suppliers");
    }
    return {};
}

QString ImportService::skippedRowsMessage(const ImportReport &report)
{
    QStringList rows;
    for (int r : report.invalidRows)
        rows << QString::number(r);
    QString rowText = rows.join(QStringLiteral(", "));
    // The report keeps only the first few invalid row numbers but counts every one. With invalid =
    // 7 and rows 3, 4, 6, 8, 9 the text becomes "3, 4, 6, 8, 9, …".
    if (report.invalid > report.invalidRows.size())
        rowText += QStringLiteral(", …");
    const TrParams params{{QStringLiteral("count"), QString::number(report.skipped())},
                          {QStringLiteral("invalid"), QString::number(report.invalid)},
                          {QStringLiteral("rows"), rowText},
                          {QStringLiteral("present"), QString::number(report.present)}};
    // A report with nothing skipped would also land here and read as invalid rows, so callers test
    // skipped() first, as importFile does.
    if (report.present == 0)
        return T::tr("@count row(s) skipped: @invalid invalid (rows @rows)", params);
    if (report.invalid == 0)
        return T::tr("@count row(s) skipped: @present already present", params);
    return T::tr("@count row(s) skipped: @invalid invalid (rows @rows), @present already present", params);
}

QCoro::Task<std::optional<ImportReport>> ImportService::importFile(MasterEntity entity, QString path)
{
    if (path.isEmpty())
        co_return std::nullopt;
    // The controller may not be registered; every use below checks for null, and the import itself
    // runs without it.
    BillingController *billing = Registry::find<BillingController>();
    QString defaultState;
    // Stands in for a blank state code in a customer row. Without a controller or profile it stays
    // empty, and customer rows with no state of their own are then counted invalid.
    if (entity == MasterEntity::customers && billing && billing->companyProfile())
        defaultState = billing->companyProfile()->stateCode;

    // Decoded whole, off the user-interface thread, before anything is written.
    auto reading = XlsxReader::readFirstSheetAsync(path);
    // std::function needs a copyable callable, and the shared pointer lets every copy of the
    // lambda below refer to the one decoded sheet and keep it alive until the transaction has run.
    auto sheet = std::make_shared<const XlsxSheet>(co_await std::move(reading));

    auto writing = DatabaseService::instance().transaction<ImportReport>(std::function<ImportReport(DbExecutor &)>(
        [sheet, entity, defaultState](DbExecutor &ex) {
            return MasterDataImport::run(ex, entity, ImportSheet::fromSheet(sheet), defaultState);
        }));
    // A throw here leaves the function before the reload and the toast, so neither runs for an
    // import that failed.
    const ImportReport report = co_await std::move(writing);

    // Only the changed list is read again: a full refresh would reload every document too.
    if (report.inserted > 0) {
        // This has its own try block because an exception leaving it would make startImport report
        // a failure although the rows are already stored.
        try {
            if (entity == MasterEntity::suppliers) {
                // An empty function means nobody has connected a reload, and calling it would
                // throw std::bad_function_call.
                if (const Reload &reload = suppliersReload()) {
                    auto reloading = reload();
                    co_await std::move(reloading);
                }
            } else if (billing) {
                auto reloading = entity == MasterEntity::customers ? billing->reloadCustomers() : billing->reloadItems();
                co_await std::move(reloading);
            }
        } catch (...) {
            // The rows are committed; the list catches up at the next load.
            qWarning("Reload after import: %s", qPrintable(errorText(std::current_exception())));
        }
    }
    if (report.skipped() > 0)
        AppToast::showSnackbar(QStringLiteral("Import Warning"), skippedRowsMessage(report));
    co_return report;
}

// The first row is also the header row of the exports, so its order must match the cells built in
// exportCustomers and exportItems. Each header, trimmed and lowercased, must be one of the names
// MasterDataImport looks up: "Customer Name*" is found as "customer name*". Renaming one here
// without adding it there makes that column go unread.
QList<QStringList> ImportService::templateRows(MasterEntity entity)
{
    switch (entity) {
    case MasterEntity::customers:
        return {
            {QStringLiteral("Customer Name*"), QStringLiteral("Phone"), QStringLiteral("Email"), QStringLiteral("GSTIN"),
             QStringLiteral("Billing Address"), QStringLiteral("City"), QStringLiteral("Pincode"),
             QStringLiteral("State Code")},
            {QStringLiteral("Acme Corp"), QStringLiteral("9876543210"), QStringLiteral("accounts@example.com"),
             QStringLiteral("27AAAAA0000A1Z2"), QStringLiteral("123 Main Street"), QStringLiteral("Mumbai"),
             QStringLiteral("400001"), QStringLiteral("27")},
        };
    case MasterEntity::items:
        return {
            {QStringLiteral("Name*"), QStringLiteral("HSN/SAC Code"), QStringLiteral("Unit"),
             QStringLiteral("Purchase Price"), QStringLiteral("Selling Price"), QStringLiteral("GST%"),
             QStringLiteral("CESS%"), QStringLiteral("Stock"), QStringLiteral("Reorder Level")},
            {QStringLiteral("Sample Product"), QStringLiteral("998361"), QStringLiteral("NOS"), QStringLiteral("100"),
             QStringLiteral("150"), QStringLiteral("18"), QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("10")},
        };
    // Phone comes after GSTIN here but before Email and GSTIN for customers. An import does not
    // mind, since it finds columns by header and not by position.
    case MasterEntity::suppliers:
        return {
            {QStringLiteral("Name*"), QStringLiteral("GSTIN"), QStringLiteral("Phone"), QStringLiteral("Email"),
             QStringLiteral("Address"), QStringLiteral("City"), QStringLiteral("Pincode"), QStringLiteral("State Code"),
             QStringLiteral("Bank Name"), QStringLiteral("Account Number"), QStringLiteral("IFSC Code"),
             QStringLiteral("Branch Name"), QStringLiteral("UPI ID")},
            {QStringLiteral("XYZ Suppliers"), QStringLiteral("27BBBBB0000B1ZT"), QStringLiteral("9123456780"),
             QStringLiteral("sales@example.com"), QStringLiteral("456 Industrial Area"), QStringLiteral("Pune"),
             QStringLiteral("411001"), QStringLiteral("27"), QStringLiteral("State Bank of India"),
             QStringLiteral("123456789012"), QStringLiteral("SBIN0001234"), QStringLiteral("Pune Main Branch"),
             QStringLiteral("xyzsuppliers@okaxis")},
        };
    }
    return {};
}

QString ImportService::datedFileName(const QString &prefix, const QDateTime &now)
{
    // Digits and "_" only, with no colon that some file systems refuse, and names with one prefix
    // sort by time. Two exports within one second get the same name here; saveNew then has to find
    // a free one.
    return prefix + QLatin1Char('_') + now.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".xlsx");
}

QCoro::Task<std::optional<QString>> ImportService::writeTemplate(MasterEntity entity)
{
    QList<QList<XlsxValue>> rows;
    // The header and sample rows go through textRow alike, so the sample's prices and rates are
    // text as well.
    for (const QStringList &r : templateRows(entity))
        rows << textRow(r);
    // Never over a template the user filled in and saved under its name: that gets " (2)".
    const Written w = co_await writeAndOpen(templateFileName(entity), sheetName(entity), rows);
    if (!w.path)
        AppToast::showSnackbar(QStringLiteral("Error"),
                               T::tr("Failed to generate template: @e", {{QStringLiteral("e"), w.error}}));
    co_return w.path;
}

QCoro::Task<std::optional<QString>> ImportService::exportCustomers(QList<Customer> customers)
{
    // Stops before any file is made, so an empty list does not leave a workbook with only headers.
    if (customers.isEmpty()) {
        AppToast::showSnackbar(QStringLiteral("No Data"), T::tr("No customers available to export"));
        co_return std::nullopt;
    }
    QList<QList<XlsxValue>> rows{textRow(templateRows(MasterEntity::customers).first())};
    rows.reserve(customers.size() + 1);
    // The cells follow the header order of templateRows, which lets an exported file be imported
    // again. Missing optional fields become empty text.
    for (const Customer &c : customers)
        rows << textRow({c.name, text(c.phone), text(c.email), text(c.gstin), text(c.address), text(c.city),
                         text(c.pincode), c.stateCode});
    const QString fileName = datedFileName(QStringLiteral("Customers_Export"), QDateTime::currentDateTime());
    const Written w = co_await writeAndOpen(fileName, sheetName(MasterEntity::customers), rows);
    if (!w.path)
        AppToast::showSnackbar(QStringLiteral("Export Failed"), w.error);
    else
        AppToast::showSnackbar(QStringLiteral("Export Successful"),
                               T::tr("@count customer(s) exported",
                                     {{QStringLiteral("count"), QString::number(customers.size())}}));
    co_return w.path;
}

QCoro::Task<std::optional<QString>> ImportService::exportItems(QList<Item> items)
{
    if (items.isEmpty()) {
        AppToast::showSnackbar(QStringLiteral("No Data"), T::tr("No products/items available to export"));
        co_return std::nullopt;
    }
    QList<QList<XlsxValue>> rows{textRow(templateRows(MasterEntity::items).first())};
    rows.reserve(items.size() + 1);
    // These values skip textRow and keep the types of the model's fields, so prices, rates and
    // stock are not turned into text first. Their order follows the item headers.
    for (const Item &i : items)
        rows << QList<XlsxValue>{i.itemName, i.hsnSacCode, i.unitOfMeasure, i.basePrice,   i.sellingPrice,
                                 i.gstRate,  i.cessRate,   i.currentStock,  i.reorderLevel};
    const QString fileName = datedFileName(QStringLiteral("Items_Export"), QDateTime::currentDateTime());
    const Written w = co_await writeAndOpen(fileName, sheetName(MasterEntity::items), rows);
    if (!w.path)
        AppToast::showSnackbar(QStringLiteral("Export Failed"), w.error);
    else
        AppToast::showSnackbar(QStringLiteral("Export Successful"),
                               T::tr("@count product/item(s) exported",
                                     {{QStringLiteral("count"), QString::number(items.size())}}));
    co_return w.path;
}

// ---- The screens' side ----

void ImportService::begin()
{
    // Only the step from 0 to 1 changes what busy() returns, so only that step is announced.
    if (_runs++ == 0)
        emit busyChanged();
}

void ImportService::end(const QString &error)
{
    // Both values are updated before the signal, because busy and lastError share busyChanged and
    // a handler may read either. The signal goes out on every call, as the error text can change
    // too.
    _lastError = error;
    --_runs;
    emit busyChanged();
}

void ImportService::startImport(MasterEntity entity, const QUrl &file)
{
    const QString name = entityName(entity);
    // A file URL becomes a local path and text without a scheme is taken as a path already. Any
    // other scheme, such as https, gives an empty path and is turned away below.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.scheme().isEmpty() ? file.path() : QString();
    if (path.isEmpty()) {
        const QString why = T::tr("No file chosen");
        _lastError = why;
        emit importFailed(name, why);
        return;
    }
    // A second import is refused, not queued, and the state of the running one is left alone.
    if (busy()) {
        emit importFailed(name, T::tr("Another import is still running"));
        return;
    }
    // Called before the coroutine starts, because a QCoro task runs at once up to its first
    // suspension and could otherwise reach end() first.
    begin();
    // The lambda captures nothing. Its closure is gone at the end of this statement, while
    // parameters are copied into the coroutine frame and last across suspensions. The discarded
    // task keeps running to its end.
    [](ImportService *self, MasterEntity entity, QString name, QString path) -> QCoro::Task<> {
        std::optional<ImportReport> report;
        QString failure;
        try {
            auto importing = importFile(entity, path);
            report = co_await std::move(importing);
        } catch (...) {
            failure = errorText(std::current_exception());
        }
        // Ends the run before the result signals, so a handler that starts the next import at once
        // finds the service free.
        self->end(failure);
        if (!failure.isEmpty()) {
            AppToast::showSnackbar(QStringLiteral("Error"),
                                   T::tr("Import failed: @e", {{QStringLiteral("e"), failure}}));
            emit self->importFailed(name, failure);
        } else {
            // The report is missing only for an empty path, which was turned away earlier; 0 keeps
            // the expression valid in that case.
            emit self->importFinished(name, report ? report->inserted : 0);
        }
    }(this, entity, name, path);
}

// Templates and exports are quick and report in their own toasts; only an import makes the service busy.
void ImportService::startFile(QCoro::Task<std::optional<QString>> writing)
{
    // The task and the service are passed as parameters for the same reason as in startImport:
    // captures would not outlive the first suspension.
    [](ImportService *self, QCoro::Task<std::optional<QString>> writing) -> QCoro::Task<> {
        const std::optional<QString> path = co_await std::move(writing);
        // No path means the awaited coroutine has already shown a toast with the reason, so
        // nothing more is sent.
        if (path)
            emit self->fileWritten(*path);
    }(this, std::move(writing));
}

void ImportService::startTemplate(MasterEntity entity) { startFile(writeTemplate(entity)); }

void ImportService::exportCustomersToExcel(const QVariantList &customers)
{
    QList<Customer> list;
    list.reserve(customers.size());
    // An entry holding exactly a Customer is taken as it is; anything else is read as a row map,
    // and a value that is no map gives an empty one.
    for (const QVariant &v : customers)
        list << (v.metaType() == QMetaType::fromType<Customer>() ? v.value<Customer>() : Customer::fromMap(v.toMap()));
    startFile(exportCustomers(std::move(list)));
}

void ImportService::exportItemsToExcel(const QVariantList &items)
{
    QList<Item> list;
    list.reserve(items.size());
    // Item values and row maps may be mixed in one list, since the type is tested for each entry.
    for (const QVariant &v : items)
        list << (v.metaType() == QMetaType::fromType<Item>() ? v.value<Item>() : Item::fromMap(v.toMap()));
    startFile(exportItems(std::move(list)));
}
