/*
 * Builds a workbook from a list of invoices, uploads it to Google Drive for one email address and
 * keeps the texts a dialog shows about it. send() checks the address and starts sendNow(), a
 * coroutine that builds the bytes on a worker thread, passes them to driveUpload() and then stores
 * the address, link and success text. cancel() and sendNow() share a run counter, which tells a
 * resumed coroutine whether its outcome is still wanted, and a consent owner, whose deletion ends
 * a waiting consent. The Drive options and the clock come from process-wide hooks, read during the
 * send.
 */
#include "send_to_ca_controller.h"

#include "l10n/app_translations.h"
#include "services/cloud/google_consent.h"
#include "utils/preferences.h"

#include <QClipboard>
#include <QCoroFuture>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace {

using T = AppTranslations;

// A function-local static, so the hook exists from its first use and is shared by the controllers
// of the process.
std::function<GoogleDriveService::Options()> &optionsHook()
{
    static std::function<GoogleDriveService::Options()> hook;
    return hook;
}

std::function<QDateTime()> &clockHook()
{
    static std::function<QDateTime()> hook;
    return hook;
}

// A new Drive service for each send, over the shared stored credentials; it lives as long as the send.
QCoro::Task<CaDriveShareResult> driveUpload(QByteArray workbook, QString email, QString message, QString fileName,
                                            QObject *consentOwner)
{
    // The first pair of parentheses fetches the hook, the second calls it. The consent owner is
    // set afterwards, so a hook cannot replace the object that cancel() deletes.
    GoogleDriveService::Options options = optionsHook() ? optionsHook()() : GoogleDriveService::Options{};
    options.abandonConsentWith = consentOwner;
    GoogleDriveService drive(options);
    auto uploading = drive.uploadCaShareFile(std::move(workbook), std::move(email), std::move(message), std::move(fileName));
    co_return co_await std::move(uploading);
}

} // namespace

// _summary reads the size of _documents, not of the moved-from parameter. This relies on
// _documents being declared before _summary, as members are initialised in declaration order.
SendToCaController::SendToCaController(QList<Invoice> documents, std::optional<InvoiceExportDateRange> range,
                                       QString label, QObject *parent)
    : QObject(parent), _documents(std::move(documents)), _label(std::move(label)),
      _summary(summaryLineFor(int(_documents.size()), range))
{
}

void SendToCaController::setDriveOptions(std::function<GoogleDriveService::Options()> make)
{
    optionsHook() = std::move(make);
}

void SendToCaController::setClock(std::function<QDateTime()> clock) { clockHook() = std::move(clock); }

bool SendToCaController::isValidEmail(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}$"));
    return pattern.match(text).hasMatch();
}

// Lower case comes first because the pattern keeps only a-z and digits: "This Week" becomes "this
// week", then "this_week". A label with no such character shrinks to "_", loses that at the ends
// step and falls back to "invoices".
QString SendToCaController::fileNameFor(const QString &label, const QDateTime &localNow)
{
    static const QRegularExpression others(QStringLiteral("[^a-z0-9]+"));
    static const QRegularExpression ends(QStringLiteral("^_+|_+$"));
    QString slug = label.toLower();
    slug.replace(others, QStringLiteral("_"));
    slug.remove(ends);
    if (slug.isEmpty())
        slug = QStringLiteral("invoices");
    return QStringLiteral("invoice_update_%1_%2.xlsx").arg(slug, localNow.toString(QStringLiteral("yyyyMMdd_HHmmss")));
}

QString SendToCaController::summaryLineFor(int count, const std::optional<InvoiceExportDateRange> &range)
{
    const QString n = QString::number(count);
    if (!range)
        return T::tr("@count invoice(s) · all available invoices", {{QStringLiteral("count"), n}});
    // A fixed English locale keeps the month names the same whatever language the sentence around
    // them is translated to.
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    // The longer name first: @displayDateFormat is a prefix of @displayDateFormat2.
    return T::tr("@count invoice(s) · @displayDateFormat – @displayDateFormat2",
                 {{QStringLiteral("displayDateFormat2"), english.toString(range->last, QStringLiteral("dd MMM yyyy"))},
                  {QStringLiteral("displayDateFormat"), english.toString(range->first, QStringLiteral("dd MMM yyyy"))},
                  {QStringLiteral("count"), n}});
}

// A missing or blank company name drops the " from " part, so the text then starts "Invoice
// update: ".
QString SendToCaController::messageFor(const std::optional<QString> &company, const QString &summary)
{
    QString message = QStringLiteral("Invoice update");
    if (company && !company->trimmed().isEmpty())
        message += QStringLiteral(" from ") + *company;
    return message + QStringLiteral(": ") + summary + QStringLiteral(".");
}

// Keeps the text as typed; trimming waits until the send. The early return spares bindings a
// signal for an unchanged value.
void SendToCaController::setEmail(const QString &email)
{
    if (email == _email)
        return;
    _email = email;
    emit emailChanged();
}

// Writes both fields before the single signal, so a handler sees a matching pair. An empty error
// clears the one shown.
void SendToCaController::setState(bool sending, const QString &error)
{
    if (sending == _sending && error == _error)
        return;
    _sending = sending;
    _error = error;
    emit stateChanged();
}

void SendToCaController::prefill()
{
    const QString saved = Preferences::open()->value(QString::fromLatin1(kEmailPreference)).toString();
    if (!saved.isEmpty() && _email.isEmpty())
        setEmail(saved);
}

// Returns once the send is under way, not when it ends. sendNow() repeats both checks without a
// message, so the error text for a bad address has to be set here.
bool SendToCaController::send()
{
    if (_sending)
        return false;
    if (!isValidEmail(_email.trimmed())) {
        setState(false, T::tr("Enter your CA's email address."));
        return false;
    }
    // The coroutine runs at once up to its first wait, so _sending is already true when this
    // returns and a second press is refused. Dropping the task object does not stop it.
    auto sending = sendNow();
    Q_UNUSED(sending)
    return true;
}

void SendToCaController::cancel()
{
    // Outdates the run before the owner goes: should the deletion wake the coroutine, it already
    // finds itself cancelled. With run 1 under way the counter moves to 2, and the next send takes
    // 3.
    ++_run;
    delete _consentOwner.data(); // a consent waiting for the browser stops listening now
    setState(false, QString());
}

QCoro::Task<bool> SendToCaController::sendNow()
{
    // A copy for the whole run: editing the field during the send changes neither the recipient
    // nor the address remembered afterwards.
    const QString address = _email.trimmed();
    if (_sending || !isValidEmail(address))
        co_return false;
    QPointer<SendToCaController> self(this);
    const quint64 run = ++_run;
    setState(true, QString());
    auto *owner = new QObject(this);
    _consentOwner = owner;
    // Tests self first, because reading _run needs a living controller. It must be asked after a
    // wait and before members are touched.
    auto current = [&] { return self && run == _run; };

    std::optional<CaDriveShareResult> result;
    QString failure;
    try {
        // The worker gets its own list by value, so it does not depend on the controller outliving
        // the build.
        const QList<Invoice> docs = _documents;
        auto building = QtConcurrent::run([docs] { return ExcelExportService::buildInvoicesWorkbookBytes(docs); });
        std::optional<QByteArray> workbook;
        // A separate try, so a failed build leaves workbook empty and gets its own message instead
        // of the upload one below.
        try {
            workbook = co_await building;
        } catch (...) {
        }
        if (!current())
            co_return false;
        if (!workbook || workbook->isEmpty()) {
            setState(false, T::tr("Could not build the invoice file."));
            delete owner;
            co_return false;
        }
        // The message names one company, taken from the first document.
        const auto &first = _documents.first();
        const std::optional<QString> company =
            first.companyDetails ? std::optional(first.companyDetails->companyName) : std::nullopt;
        const QDateTime now = clockHook() ? clockHook()() : QDateTime::currentDateTime();
        auto uploading = driveUpload(std::move(*workbook), address, messageFor(company, _summary), fileNameFor(_label, now), owner);
        result = co_await std::move(uploading);
    } catch (const GoogleDriveAuthRequiredException &) {
        // Only noted here; it is shown after the check below, since the dialog may have been
        // cancelled or destroyed during the upload.
        failure = T::tr("Google Drive sign-in is required. A browser window should have opened — finish signing in and try again.");
    } catch (...) {
        failure = T::tr("Could not upload to Google Drive. Check your internet connection and try again.");
    }
    if (!current())
        co_return false; // cancelled meanwhile: the outcome is no one's
    // Reached only by the current run, so cancel() has not deleted the owner yet. On the cancelled
    // path it is gone already, and a second delete would be an error.
    delete owner;
    if (!result) {
        setState(false, failure);
        co_return false;
    }
    // Drive has mailed the accountant: from here on it is a success, whatever the local steps do.
    try {
        auto prefs = Preferences::open();
        prefs->setValue(QString::fromLatin1(kEmailPreference), address);
        prefs->sync();
    } catch (...) {
        qWarning("The accountant's address was not remembered.");
    }
    // Link and text are stored before succeeded() is emitted, because the properties are read
    // again on that signal. Without a link the string is empty and copyLink() does nothing.
    _link = result->webViewLink.value_or(QString());
    _successText = T::tr("@invoiceCount invoice(s) were exported to \"@fileName\" in your Google Drive and shared with "
                         "@caEmail. They have been emailed the link.",
                         {{QStringLiteral("invoiceCount"), QString::number(_documents.size())},
                          {QStringLiteral("fileName"), result->fileName},
                          {QStringLiteral("caEmail"), address}});
    setState(false, QString());
    emit succeeded();
    co_return true;
}

void SendToCaController::copyLink() const
{
    if (_link.isEmpty())
        return;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(_link);
}
