/*
 * Picks the invoices dated within a range and writes each one as a PDF into a new folder under the
 * user's documents. Selection works on row indexes checked against parallel keys and gives them
 * back oldest first. Generation does no filtering or sorting of its own: it takes the list as
 * handed over, and the place in that list becomes the number in the file name. Files are made one
 * after another on a worker, and the first failure ends the run with an error, leaving the earlier
 * files in place.
 */
#include "bulk_invoice_pdf_service.h"

#include "l10n/app_translations.h"
#include "services/pdf/pdf_service.h"
#include "services/url_launcher.h"

#include <QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Counted in UTF-8 bytes, not characters, so fileName measures every part in its encoded form.
constexpr int kMaxNameBytes = 255;
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// A folder needs the execute bit as well, or its owner could not reach the files inside.
constexpr QFileDevice::Permissions kOwnerFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The text travels as UTF-8, which is how generateInvoicePdfs decodes it again from what().
[[noreturn]] void fail(const QString &why) { throw std::runtime_error(why.toStdString()); }

} // namespace

// `keys` must run parallel to `invoices`; differing sizes or an invalid date give an empty result.
// Rows are scanned from `from` up to but not including `to`, where a negative `to` means the end
// of the list.
std::vector<qsizetype> BulkInvoicePdfService::select(const QList<Invoice> &invoices, const DocumentIndex::Keys &keys,
                                                     QDate start, QDate end, qsizetype from, qsizetype to)
{
    std::vector<qsizetype> out;
    if (!start.isValid() || !end.isValid() || keys.size() != std::size_t(invoices.size()))
        return out;
    // Both days are inclusive. The row bounds only shorten the scan; the day test below still
    // decides each row.
    const qint64 first = start.toJulianDay(), last = end.toJulianDay();
    const std::size_t stop = to < 0 ? keys.size() : std::min(keys.size(), std::size_t(to));
    for (std::size_t i = std::size_t(std::max<qsizetype>(0, from)); i < stop; ++i) {
        const DocumentKey &k = keys[i];
        if (k.type != DocumentType::INVOICE || k.julianDay < first || k.julianDay > last)
            continue;
        // A cancelled invoice is no sale: it is neither listed, counted, summed nor written.
        if (invoices[qsizetype(i)].status == InvoiceStatus::CANCELLED)
            continue;
        out.push_back(qsizetype(i));
    }
    // Equal times fall back to the invoice number, compared as text: "INV-10" comes before
    // "INV-9".
    std::sort(out.begin(), out.end(), [&](qsizetype a, qsizetype b) {
        const qint64 da = keys[std::size_t(a)].dateMs, db = keys[std::size_t(b)].dateMs;
        if (da != db)
            return da < db;
        return invoices[a].invoiceNumber < invoices[b].invoiceNumber;
    });
    return out;
}

std::vector<qsizetype> BulkInvoicePdfService::select(const QList<Invoice> &invoices, const DocumentIndex &index,
                                                     QDate start, QDate end)
{
    if (!start.isValid() || !end.isValid())
        return {};
    // Later dates first: the range's rows lie between the first dated before the day after the end and
    // the first dated before the start.
    const qsizetype from = index.rowsDatedFrom(end.addDays(1).startOfDay().toMSecsSinceEpoch());
    // For 1 to 31 March, `from` is looked up at midnight starting 1 April and `to` at midnight
    // starting 1 March, so the whole of the 31st is scanned.
    const qsizetype to = index.rowsDatedFrom(start.startOfDay().toMSecsSinceEpoch());
    return select(invoices, index.keys(), start, end, from, to);
}

// Builds the keys on the spot, in list order, so that they line up with the rows as select
// requires.
QList<Invoice> BulkInvoicePdfService::filterInvoicesByDateRange(const QList<Invoice> &invoices, QDate start, QDate end)
{
    DocumentIndex::Keys keys;
    for (const Invoice &doc : invoices)
        keys.push_back(DocumentKey::of(doc));
    QList<Invoice> out;
    for (const qsizetype i : select(invoices, keys, start, end))
        out << invoices[i];
    return out;
}

QString BulkInvoicePdfService::cleanNumber(const QString &number)
{
    // The control ranges leave out tab and the line breaks (9 to 13), so those reach the
    // whitespace pattern and become a space. A run gives a single underscore: "INV//12" becomes
    // "INV_12".
    static const QRegularExpression forbidden(QStringLiteral("[<>:\"/\\\\|?*\\x{0}-\\x{8}\\x{e}-\\x{1f}\\x{7f}-\\x{9f}]+"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QString t = number.trimmed();
    t.replace(forbidden, QStringLiteral("_"));
    t.replace(spaces, QStringLiteral(" "));
    return t.isEmpty() ? QStringLiteral("invoice") : t;
}

// Position 7 with "INV/12" gives "007_INV_12.pdf". The position keeps two invoices with the same
// number apart, and its zeros make name order match list order up to 999.
QString BulkInvoicePdfService::fileName(int position, const QString &number)
{
    const QString prefix = QStringLiteral("%1_").arg(position, 3, 10, QLatin1Char('0'));
    const QString suffix = QStringLiteral(".pdf");
    QString middle = cleanNumber(number);
    // Normally 255 - 4 - 4 = 247 bytes; from position 1000 the prefix grows and leaves 246.
    const qsizetype room = kMaxNameBytes - prefix.toUtf8().size() - suffix.toUtf8().size();
    if (middle.toUtf8().size() > room) {
        // Cut between characters: never inside a surrogate pair.
        qsizetype bytes = 0, keep = 0;
        while (keep < middle.size()) {
            // A surrogate pair moves as one step of two units. With 247 bytes of room and
            // three-byte characters, 82 are kept (246 bytes), as the next would reach 249.
            const qsizetype step = middle.at(keep).isHighSurrogate() && keep + 1 < middle.size() ? 2 : 1;
            const qsizetype size = middle.mid(keep, step).toUtf8().size();
            if (bytes + size > room)
                break;
            bytes += size;
            keep += step;
        }
        middle.truncate(keep);
    }
    return prefix + middle + suffix;
}

QString BulkInvoicePdfService::_createOutputDirectory(QDate start, QDate end, const QDateTime &now)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Never a folder relative to wherever the program happens to run.
    if (documents.isEmpty() || QDir::isRelativePath(documents))
        fail(AppTranslations::tr("The documents folder is not known"));
    const QDir home(documents);
    const QString parent = home.filePath(QStringLiteral("Invoice_PDFs"));
    if (!QFileInfo(parent).isDir()) {
        home.mkpath(QStringLiteral("."));
        // A failed mkdir is accepted if the folder is there by now, as when another run created it
        // after the check above.
        if (!home.mkdir(QStringLiteral("Invoice_PDFs"), kOwnerFolder) && !QFileInfo(parent).isDir())
            fail(AppTranslations::tr("Cannot create the folder @path", {{QStringLiteral("path"), parent}}));
    }
    // The C locale keeps the stamp in plain digits whatever the user's language.
    const QString base = QStringLiteral("Invoices_%1_to_%2_%3")
                             .arg(start.toString(QStringLiteral("yyyyMMdd")), end.toString(QStringLiteral("yyyyMMdd")),
                                  QLocale::c().toString(now, QStringLiteral("yyyyMMdd_HHmmss")));
    const QDir runs(parent);
    // Each run its own folder: a second run in the same second gets "_2", never the first one's files.
    for (int n = 1; n <= 1000; ++n) {
        const QString name = n == 1 ? base : base + QStringLiteral("_%1").arg(n);
        if (runs.exists(name))
            continue;
        if (runs.mkdir(name, kOwnerFolder))
            return runs.filePath(name);
        // If the name exists now, someone else took it between the check and mkdir, so the next
        // suffix is tried. Otherwise creation itself failed, and further names would not help.
        if (!runs.exists(name))
            fail(AppTranslations::tr("Cannot create the folder @path", {{QStringLiteral("path"), runs.filePath(name)}}));
    }
    fail(AppTranslations::tr("Cannot create the folder @path", {{QStringLiteral("path"), runs.filePath(base)}}));
}

// QSaveFile writes to a temporary file and renames it on commit, so a failure before that leaves
// no half-written PDF under the final name.
void BulkInvoicePdfService::writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        fail(out.errorString());
    out.setPermissions(kOwnerOnly);
    if (out.write(bytes) != bytes.size() || !out.flush())
        fail(out.errorString());
#ifdef Q_OS_UNIX
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content. The flush above comes first because fdatasync sees only what has left
    // Qt's buffer.
    if (::fdatasync(out.handle()) != 0)
        fail(QString::fromLocal8Bit(std::strerror(errno)));
#endif
    if (!out.commit())
        fail(out.errorString());
}

// Parameters are taken by value because the coroutine outlives the call that started it. An empty
// list still creates the folder and returns no files.
QCoro::Task<BulkInvoicePdfResult> BulkInvoicePdfService::generateInvoicePdfs(QList<Invoice> invoices,
                                                                            std::shared_ptr<const CompanyProfile> profile,
                                                                            QDate start, QDate end, Progress onProgress,
                                                                            QDateTime now)
{
    BulkInvoicePdfResult result;
    const int total = int(invoices.size());
    // The fonts are read here, on the caller's thread, before any worker renders with them.
    PdfService::preloadTheme();
    result.directory = _createOutputDirectory(start, end, now.isValid() ? now : QDateTime::currentDateTime());
    const QDir folder(result.directory);
    for (int i = 0; i < total; ++i) {
        Invoice inv = invoices[i];
        // Without a profile, each invoice keeps the company details it came with.
        if (profile)
            inv.companyDetails = profile;
        const QString path = folder.filePath(fileName(i + 1, inv.invoiceNumber));
        // Rendering and writing on a worker; only its outcome comes back here.
        QFuture<QString> step = QtConcurrent::run([inv, path]() -> QString {
            try {
                writeFile(path, PdfService::renderNow(inv));
            } catch (const std::exception &e) {
                const QString why = QString::fromUtf8(e.what());
                // An empty string means success to the awaiting side, so an exception without text
                // must still return something.
                return why.isEmpty() ? QStringLiteral("?") : why;
            }
            return {};
        });
        // Awaiting each step before starting the next means `i` is exactly the number of files
        // already written: if the third of 10 fails, the error reports 2 of 10.
        const QString failure = co_await std::move(step);
        if (!failure.isEmpty()) {
            const QString message = AppTranslations::tr("@number: @reason. @written of @total files in @folder",
                                                        {{QStringLiteral("number"), inv.invoiceNumber},
                                                         {QStringLiteral("reason"), failure},
                                                         {QStringLiteral("written"), QString::number(i)},
                                                         {QStringLiteral("total"), QString::number(total)},
                                                         {QStringLiteral("folder"), result.directory}});
            throw BulkInvoicePdfError(message, i);
        }
        result.files << path;
        if (onProgress)
            onProgress(i + 1, total);
    }
    co_return result;
}

QCoro::Task<bool> BulkInvoicePdfService::openOutputDirectory(QString directory)
{
    // The folder may have been removed since the run, in which case nothing is launched.
    if (!QFileInfo(directory).isDir())
        co_return false;
    auto launching = UrlLauncher::launch(QUrl::fromLocalFile(directory));
    co_return co_await std::move(launching);
}
