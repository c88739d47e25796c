/*
 * Sends invoice messages through the cloud account and keeps the wallet status that the screens
 * show. A send passes local checks on the invoice and phone number, takes an in-flight key, then
 * posts one body under one message id until it gets an answer or runs out of attempts. Replies and
 * errors become a SendMessageResult, and a balance they report corrects the held status. Status
 * replies replace both the held status and the preference cache, from which init fills the status
 * before the first refresh.
 */
#include "messaging_service.h"

#include "controllers/billing_controller.h"
#include "controllers/invoice_message_actions.h"
#include "device_identity_service.h"
#include "l10n/app_translations.h"
#include "services/auth_service.h"
#include "services/sales_seams.h"
#include "services/cloud/cloud_account_service.h"
#include "services/cloud/cloud_errors.h"
#include "services/cloud/http_client.h"
#include "services/url_launcher.h"
#include "utils/currency_format.h"
#include "utils/preferences.h"

#include <QCoroTimer>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <limits>

namespace {

// The sample GSTIN of the placeholder company profile: never a real business's.
const char *const kSampleGstin = "07AAAAA0000A1Z5";

// For outcomes decided on this side, without a server reply: price, balance and flags stay as
// SendMessageResult sets them.
SendMessageResult localResult(const char *status, std::optional<QString> errorCode, QString message)
{
    SendMessageResult r;
    r.status = QString::fromLatin1(status);
    r.errorCode = std::move(errorCode);
    r.userMessage = std::move(message);
    return r;
}

// A missing key and a JSON null both count as none, so the caller's value_or supplies the fallback
// for either.
std::optional<QString> presentText(const OrderedJson &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    return JsonBody::textForm(object, key);
}

// Only a JSON boolean counts; the text "true" or the number 1 gives false, and testing the type
// first keeps get from throwing on them.
bool isTrue(const OrderedJson &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

// Invoice, channel and kind together name one send in progress, so the same invoice may still go
// out on another channel or as another kind meanwhile.
QString sendKey(qint64 invoiceId, MessageChannel channel, MessageKind kind)
{
    return QStringLiteral("%1|%2|%3").arg(invoiceId).arg(MessageChannels::wireCode(channel), MessageKinds::wireCode(kind));
}

// The audit write of a send goes on without the send waiting, and its failure is nobody's concern.
QCoro::Task<> auditQuietly(AuthService *auth, QString action, qint64 entityId, QString values)
{
    try {
        auto writing = auth->logAudit(std::move(action), entityId, std::move(values));
        co_await std::move(writing);
    } catch (...) {
        qWarning("Message audit row not written.");
    }
}

// A computer without a readable machine id can still send: the failure becomes none, and the
// request then carries a null deviceId.
QCoro::Task<std::optional<QString>> machineIdOrNone()
{
    try {
        auto reading = DeviceIdentityService::getMachineId();
        const QString id = co_await std::move(reading);
        co_return std::optional<QString>(id);
    } catch (...) {
        co_return std::nullopt;
    }
}

// The sales screens' send seam, answered by this service with the rules and feedback of every other
// send button: the list's and the review's WhatsApp entries work as soon as the service is registered.
class SalesSender : public InvoiceMessageSender {
public:
    explicit SalesSender(MessagingService *service) : _service(service)
    {
        // The label takes its price from the status, so a new status has to reach the sales
        // screens as well; both signals are passed on as the seam's stateChanged.
        connect(service, &MessagingService::statusChanged, this, &InvoiceMessageSender::stateChanged);
        connect(service, &MessagingService::sendsChanged, this, &InvoiceMessageSender::stateChanged);
    }
    std::optional<QString> whatsappDisabledReason(const Invoice &invoice) const override
    {
        return InvoiceMessageActions::menuReason(invoice, MessageChannel::whatsapp, MessageKind::invoice);
    }
    QString whatsappLabel() const override
    {
        QString label = MessageChannels::label(MessageChannel::whatsapp);
        if (_service && _service->status())
            label += QStringLiteral(" — ") + CurrencyFormat::paise(_service->status()->priceFor(MessageChannel::whatsapp));
        return label;
    }
    QCoro::Task<> sendWhatsapp(Invoice invoice) override
    {
        auto sending = InvoiceMessageActions::sendInvoiceMessageWithUi(MessageChannel::whatsapp, std::move(invoice),
                                                                       MessageKind::invoice, QStringLiteral("manual"));
        co_await std::move(sending);
    }

private:
    // Reads null once the service is destroyed; the label then falls back to the bare channel
    // name.
    QPointer<MessagingService> _service;
};

} // namespace

// The new SalesSender connects to the service's signals in its constructor, so the service must
// already exist when this is called.
void MessagingService::registerHooks(MessagingService *service) { Registry::put<InvoiceMessageSender>(new SalesSender(service)); }

MessagingService::MessagingService(QObject *parent) : MessagingService(Options{}, parent) {}

// Each function left empty gets its working default here, so the methods below call them without a
// check. A caller may replace just one, such as the clock, and keep the rest.
MessagingService::MessagingService(Options options, QObject *parent) : QObject(parent), _options(std::move(options))
{
    if (!_options.deviceId)
        _options.deviceId = &machineIdOrNone;
    if (!_options.sleep)
        _options.sleep = [](std::chrono::milliseconds wait) { return QCoro::sleepFor(wait); };
    if (!_options.openBrowser)
        _options.openBrowser = [](QUrl url) { return UrlLauncher::launch(std::move(url)); };
    if (!_options.clock)
        _options.clock = [] { return QDateTime::currentDateTime(); };
}

// Looked up on each use rather than kept, so an account service registered later is found; callers
// must expect null.
CloudAccountService *MessagingService::_cloud() { return Registry::find<CloudAccountService>(); }

// Asked before the keyring is: an unlinked program says so, not that the keyring or the network failed.
CloudAccountService *MessagingService::_linkedCloud()
{
    CloudAccountService *cloud = _cloud();
    if (!cloud || !cloud->isLinked())
        throw CloudAccountException(AppTranslations::tr("Sign in with Google first."));
    return cloud;
}

// ---- Status ----

QCoro::Task<MessagingService *> MessagingService::init()
{
    // The cached status is set first, so there is something to show before the server answers. A
    // failure to read it is only logged and does not stop the start.
    try {
        const QString cached = Preferences::open()->value(QString::fromLatin1(kStatusCachePreference)).toString();
        if (!cached.isEmpty()) {
            const QByteArray bytes = cached.toUtf8();
            // The last argument turns parse exceptions off: broken text comes back as a discarded
            // value, which the next test drops along with anything that is not an object.
            const OrderedJson parsed = OrderedJson::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
            if (!parsed.is_discarded() && parsed.is_object())
                _setStatus(WalletStatus::fromJson(parsed, _options.clock()));
        }
    } catch (...) {
        qWarning("The cached wallet status was not read.");
    }
    // The refresh is started but not awaited, so init finishes without waiting for the network;
    // the coroutine goes on although its task is dropped.
    _followAccount();
    auto refreshing = refreshStatus();
    Q_UNUSED(refreshing)
    co_return this;
}

void MessagingService::_followAccount()
{
    CloudAccountService *cloud = _cloud();
    // The flag keeps a second call from connecting twice, which would double the refreshes.
    // Without a registered account service it stays clear, so a later call can still connect.
    if (!cloud || _followsAccount)
        return;
    _followsAccount = true;
    // Taken before connecting, so an account that is already linked does not count as newly linked
    // at its first change.
    _wasLinked = cloud->isLinked();
    connect(cloud, &CloudAccountService::accountChanged, this, [this, cloud] {
        const bool linked = cloud->isLinked();
        // Only the step from unlinked to linked starts a refresh. Other account changes, unlinking
        // included, leave the held status as it is.
        const bool newlyLinked = linked && !_wasLinked;
        _wasLinked = linked;
        if (newlyLinked) {
            auto refreshing = refreshStatus();
            Q_UNUSED(refreshing)
        }
    });
}

void MessagingService::_setStatus(std::optional<WalletStatus> status)
{
    if (status == _status)
        return;
    // Stored before the signal goes out, so a slot that reads the status sees the new one; the two
    // setters below keep the same order.
    _status = std::move(status);
    emit statusChanged();
}

void MessagingService::_setRefreshing(bool refreshing)
{
    if (refreshing == _isRefreshing)
        return;
    _isRefreshing = refreshing;
    emit refreshingChanged();
}

void MessagingService::_setLastError(std::optional<QString> error)
{
    if (error == _lastError)
        return;
    _lastError = std::move(error);
    emit lastErrorChanged();
}

// Forgets the held status only. The cached preference stays, so a later init can bring it back.
void MessagingService::clearStatus() { _setStatus(std::nullopt); }

void MessagingService::_takeReportedBalance(std::optional<qint64> balance)
{
    // Only the held status is corrected; the cache keeps what the last status reply said.
    if (balance && _status)
        _setStatus(_status->withBalance(*balance));
}

// Takes over a status reply from either a refresh or a settings change: parse, hold and announce,
// then cache. A reply that is not an object is treated as an empty one.
WalletStatus MessagingService::_applyStatusReply(const OrderedJson &reply)
{
    const QDateTime now = _options.clock();
    OrderedJson copy = reply.is_object() ? reply : OrderedJson::object();
    const auto state = copy.find("status");
    // The right side of an assignment is evaluated first, so the iterator is read before
    // operator[] adds the key. Adding a key to an ordered object can move its entries and leave
    // the iterator invalid. A reply without a status gets null here.
    copy["walletState"] = state == copy.end() ? OrderedJson() : OrderedJson(*state);
    copy["fetchedAt"] = JsonBody::str(now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
    WalletStatus status = WalletStatus::fromJson(copy, now);
    _setStatus(status);
    // By now the status is held and announced, so a failed write costs only the cached copy for
    // the next start.
    try {
        auto prefs = Preferences::open();
        prefs->setValue(QString::fromLatin1(kStatusCachePreference), QString::fromUtf8(JsonBody::encode(status.toJson())));
        prefs->sync();
    } catch (...) {
        qWarning("The wallet status was not cached.");
    }
    return status;
}

// Gives the held status without a request when no account is linked or a refresh is already
// running, none when the request fails, and the new status otherwise. A failure leaves the held
// status in place and is described by the last error.
QCoro::Task<std::optional<WalletStatus>> MessagingService::refreshStatus()
{
    CloudAccountService *cloud = _cloud();
    if (!cloud || !cloud->isLinked()) {
        _setLastError(AppTranslations::tr("Link a Google account in Settings first."));
        co_return std::optional<WalletStatus>(_status);
    }
    // The await below returns to the event loop, so a second call can arrive while the first is
    // waiting; the flag keeps it from posting again.
    if (_isRefreshing)
        co_return std::optional<WalletStatus>(_status);
    _setRefreshing(true);
    std::optional<OrderedJson> reply;
    std::exception_ptr failure;
    try {
        auto posting = cloud->authorizedPost(QStringLiteral("/walletStatus"), OrderedJson::object());
        reply = co_await std::move(posting);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Cloud errors bring their own text; any other exception is reported as a connection
        // problem.
        _setLastError(CloudErrors::isCloudError(failure)
                          ? CloudErrors::textOf(failure)
                          : AppTranslations::tr("Could not reach the wallet service. Check your internet connection and try again."));
        _setRefreshing(false);
        co_return std::nullopt;
    }
    const WalletStatus status = _applyStatusReply(*reply);
    _setLastError(std::nullopt);
    // Lowered last, so a listener to refreshingChanged already finds the final status and error.
    _setRefreshing(false);
    co_return std::optional<WalletStatus>(status);
}

// Sends just the switches it is given and takes the reply as the new wallet status. Unlike
// refreshStatus it lets errors through to the caller, and the last error is not touched.
QCoro::Task<WalletStatus> MessagingService::updateSettings(WalletStatus::Switches services)
{
    CloudAccountService *cloud = _linkedCloud();
    OrderedJson switches = OrderedJson::object();
    for (const auto &[key, on] : services)
        switches[JsonBody::str(key)] = on;
    OrderedJson body = OrderedJson::object();
    body["services"] = switches;
    auto posting = cloud->authorizedPost(QStringLiteral("/updateMessagingSettings"), body);
    const OrderedJson reply = co_await std::move(posting);
    co_return _applyStatusReply(reply);
}

// The ledger and the message history differ only in their path. Elements that are not objects are
// left out and a reply without an entries array gives an empty list, while a missing link or a
// failed post throws.
QCoro::Task<QList<OrderedJson>> MessagingService::_fetchEntries(QString path)
{
    CloudAccountService *cloud = _linkedCloud();
    OrderedJson body = OrderedJson::object();
    body["limit"] = kListLimit;
    auto posting = cloud->authorizedPost(std::move(path), body);
    const OrderedJson reply = co_await std::move(posting);
    QList<OrderedJson> entries;
    const auto it = reply.find("entries");
    if (it != reply.end() && it->is_array())
        for (const OrderedJson &entry : *it)
            if (entry.is_object())
                entries.append(entry);
    co_return entries;
}

QCoro::Task<QList<OrderedJson>> MessagingService::fetchLedger() { return _fetchEntries(QStringLiteral("/walletLedger")); }

QCoro::Task<QList<OrderedJson>> MessagingService::fetchMessageHistory()
{
    return _fetchEntries(QStringLiteral("/messageHistory"));
}

QCoro::Task<TopupOrder> MessagingService::createTopupOrder(qint64 amountPaise)
{
    // Checked before the account, so zero or a negative amount is refused without any request.
    if (amountPaise <= 0)
        throw std::invalid_argument("A top-up is a positive number of paise.");
    CloudAccountService *cloud = _linkedCloud();
    OrderedJson body = OrderedJson::object();
    body["amountPaise"] = amountPaise;
    auto posting = cloud->authorizedPost(QStringLiteral("/createWalletTopupOrder"), body);
    const OrderedJson reply = co_await std::move(posting);
    TopupOrder order = TopupOrder::fromJson(reply);
    // An order without an id is treated as a bad reply and does not reach the caller.
    if (order.orderId.isEmpty())
        throw CloudApiException(QStringLiteral("bad_response"),
                                AppTranslations::tr("The wallet service returned an invalid order. Try again."));
    co_return order;
}

QCoro::Task<bool> MessagingService::openTopupPage(TopupOrder order)
{
    // The address goes to the browser, so it must parse strictly and use https. A plain http or
    // file address throws before anything is opened.
    const QUrl url(order.checkoutUrl, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        throw std::invalid_argument("The payment page address is not a secure web address.");
    auto opening = _options.openBrowser(url);
    co_return co_await std::move(opening);
}

// ---- Sending ----

bool MessagingService::isSending(qint64 invoiceId, MessageChannel channel, MessageKind kind) const
{
    // True from the insert in sendInvoiceMessage until the removal there, waits between attempts
    // included.
    return _inFlight.contains(sendKey(invoiceId, channel, kind));
}

QCoro::Task<SendMessageResult> MessagingService::sendInvoiceMessage(MessageChannel channel, Invoice invoice,
                                                                    MessageKind kind, QString origin)
{
    // Only reminders are refused for a cancelled invoice; the other checks apply to each kind. All
    // refusals come back as results, before any signal or request.
    if (kind == MessageKind::dueReminder && invoice.status == InvoiceStatus::CANCELLED)
        co_return localResult("error", std::nullopt, AppTranslations::tr("This invoice is cancelled."));
    const QString phone = invoice.customer ? invoice.customer->phone.value_or(QString()).trimmed() : QString();
    if (phone.isEmpty())
        co_return localResult("missing_recipient", std::nullopt, AppTranslations::tr("Customer has no phone number"));
    const std::optional<QString> normalized = normalizeWhatsAppPhone(phone);
    if (!normalized)
        co_return localResult("invalid_recipient", std::nullopt, AppTranslations::tr("Customer phone number is not valid"));
    // The id is part of the in-flight key and goes to the server as localId, so an unsaved invoice
    // stops here.
    if (!invoice.id)
        co_return localResult("error", std::nullopt, AppTranslations::tr("Save the invoice before sending it."));

    // A second tap must not send (and charge) the same message twice under a fresh message id.
    const QString key = sendKey(*invoice.id, channel, kind);
    if (_inFlight.contains(key))
        co_return localResult("pending", std::nullopt,
                              AppTranslations::tr("This message is still being processed. Check Wallet & Messages in a "
                                                  "minute before sending it again."));
    // No await lies between the test above and this insert, so a second call on the same thread
    // cannot slip in between them.
    _inFlight.insert(key);
    emit sendsChanged();
    SendMessageResult result;
    try {
        // The invoice is moved away here, which is why the key was built beforehand.
        auto sending = _send(channel, std::move(invoice), kind, std::move(origin), *normalized);
        result = co_await std::move(sending);
    } catch (...) {
        // Turning an exception into a result lets the lines below run. A key left in the set would
        // make this message look in progress for as long as the service lives.
        result = SendMessageResult::offline();
    }
    _inFlight.remove(key);
    emit sendsChanged();
    co_return result;
}

QCoro::Task<SendMessageResult> MessagingService::_send(MessageChannel channel, Invoice invoice, MessageKind kind,
                                                       QString origin, QString phone)
{
    // The reminders of the scheduler and the lists carry no company profile: the one in use names the sender.
    if (!invoice.companyDetails)
        if (auto *billing = Registry::find<BillingController>())
            invoice.companyDetails = billing->companyProfile();
    // Made once, outside the loop, so each attempt carries the same id and body. If a reply was
    // lost, the repeat can be recognised as the same message; a fresh id would make it look like a
    // new one.
    const QString messageId = generateMessageId();
    auto reading = _options.deviceId();
    const std::optional<QString> deviceId = co_await std::move(reading);
    const OrderedJson body = sendBody(messageId, channel, kind, origin, phone, invoice, deviceId);

    for (int attempt = 1; attempt <= kSendAttempts; ++attempt) {
        if (attempt > 1) {
            // The first attempt goes out at once; the second waits retryDelay(1), which is 1.5
            // seconds.
            auto waiting = _options.sleep(retryDelay(attempt - 1));
            co_await std::move(waiting);
        }
        // Looked up again in each round, because the registration may have changed during the
        // wait.
        CloudAccountService *cloud = _cloud();
        if (!cloud)
            co_return localResult("error", QStringLiteral("unauthenticated"), AppTranslations::tr("Sign in with Google first."));
        // The handlers only note what happened. Whether to try again or return is decided after
        // them, in one place for all kinds of failure.
        std::optional<OrderedJson> reply;
        std::optional<CloudApiException> apiError;
        std::optional<QString> accountError;
        bool transport = false;
        bool other = false;
        try {
            auto posting = cloud->authorizedPost(QStringLiteral("/sendInvoiceMessage"), body);
            reply = co_await std::move(posting);
        } catch (const CloudApiException &e) {
            apiError = e;
        } catch (const CloudAccountException &e) {
            accountError = e.message;
        } catch (const HttpTimeoutError &) {
            transport = true;
        } catch (const HttpTransportError &) {
            transport = true;
        } catch (...) {
            other = true;
        }
        const bool last = attempt == kSendAttempts;
        if (reply)
            co_return _readSendReply(*reply, channel, invoice, kind, origin);
        if (apiError) {
            // A server-side failure may pass, so 503 is retried, while a 402 is returned at once.
            // An error without a status code counts as 0 and is retried only if its code is
            // internal. On the last attempt even a retryable error becomes the result.
            const bool retryable = apiError->statusCode.value_or(0) >= 500 || apiError->code == QLatin1String("internal");
            if (retryable && !last)
                continue;
            co_return _apiErrorResult(*apiError);
        }
        // Account errors are not retried; the exception's own text goes to the user.
        if (accountError)
            co_return localResult("error", QStringLiteral("unauthenticated"), *accountError);
        // Timeouts and transport failures use up the remaining attempts. Any other exception, or a
        // transport failure on the last attempt, falls through to the offline result.
        if (transport && !last)
            continue;
        Q_UNUSED(other)
        co_return SendMessageResult::offline();
    }
    // Reached only if kSendAttempts is below 1, since the last round of the loop returns on each
    // path.
    co_return SendMessageResult::offline();
}

// Translates the server's status words into those used here: refunded becomes failed, queued
// becomes pending, a missing status counts as failed, and other words pass unchanged. It also
// corrects the held balance and starts the audit row.
SendMessageResult MessagingService::_readSendReply(const OrderedJson &reply, MessageChannel channel,
                                                   const Invoice &invoice, MessageKind kind, const QString &origin)
{
    SendMessageResult r;
    r.status = presentText(reply, "status").value_or(QStringLiteral("failed"));
    r.replayed = isTrue(reply, "replayed");
    // Read before the status is rewritten below; afterwards the word refunded would be gone and
    // the result would look like a plain failure.
    r.refunded = isTrue(reply, "refunded") || r.status == QLatin1String("refunded");
    if (r.status == QLatin1String("refunded"))
        r.status = QStringLiteral("failed");
    else if (r.status == QLatin1String("queued"))
        r.status = QStringLiteral("pending");
    r.balancePaise = WireNumber::member(reply, "balancePaise");
    _takeReportedBalance(r.balancePaise);

    if (auto *auth = Registry::find<AuthService>()) {
        OrderedJson values = OrderedJson::object();
        values["kind"] = JsonBody::str(MessageKinds::wireCode(kind));
        values["origin"] = JsonBody::str(origin);
        // The action ends in the translated status, so a refunded message is logged as failed. The
        // task is not awaited, so the result does not wait for the database.
        auto writing = auditQuietly(auth, QStringLiteral("message.") + MessageChannels::wireCode(channel) + QLatin1Char('.') + r.status,
                                    invoice.id.value_or(0), QString::fromUtf8(JsonBody::encode(values)));
        Q_UNUSED(writing)
    }

    r.error = presentText(reply, "error");
    r.pricePaise = WireNumber::member(reply, "pricePaise").value_or(0);
    // The raw provider text stays in error; the user gets the friendly form, and only for a
    // failure.
    if (r.status == QLatin1String("failed"))
        r.userMessage = friendlyProviderError(r.error);
    return r;
}

// Sorts a server refusal into insufficient, inactive or error, keeping the server's code and
// message in each case.
SendMessageResult MessagingService::_apiErrorResult(const CloudApiException &error)
{
    SendMessageResult r;
    r.errorCode = error.code;
    r.userMessage = error.message;
    if (error.code == QLatin1String("insufficient_balance")) {
        r.status = QStringLiteral("insufficient");
        // Missing details count as an empty object, which gives a price of 0 and no balance.
        const OrderedJson details = error.details.value_or(OrderedJson::object());
        r.pricePaise = WireNumber::member(details, "pricePaise").value_or(0);
        r.balancePaise = WireNumber::member(details, "balancePaise");
        // The refusal itself reports the balance, so the held status is corrected although nothing
        // was sent.
        _takeReportedBalance(r.balancePaise);
    } else if (error.code == QLatin1String("service_inactive") || error.code == QLatin1String("service_disabled") ||
               error.code == QLatin1String("service_unconfigured")) {
        r.status = QStringLiteral("inactive");
    } else {
        r.status = QStringLiteral("error");
    }
    return r;
}

// Builds the request from its arguments alone. An absent due date or device id is sent as null, an
// absent invoice id as an empty text, so the keys are present in each request.
OrderedJson MessagingService::sendBody(const QString &messageId, MessageChannel channel, MessageKind kind,
                                       const QString &origin, const QString &phone, const Invoice &invoice,
                                       const std::optional<QString> &deviceId)
{
    OrderedJson recipient = OrderedJson::object();
    recipient["phone"] = JsonBody::str(phone);
    const QString customerName = invoice.customer ? invoice.customer->name : QString();
    const auto &company = invoice.companyDetails;
    OrderedJson doc = OrderedJson::object();
    doc["number"] = JsonBody::str(invoice.invoiceNumber);
    doc["localId"] = JsonBody::str(invoice.id ? QString::number(*invoice.id) : QString());
    // Converted to UTC to match the Z at the end: midnight on 1 May at +05:30 is sent as 30 April,
    // 18:30.
    doc["dueDateIso"] = invoice.dueDate ? OrderedJson(JsonBody::str(invoice.dueDate->toUTC().toString(
                                              QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"))))
                                        : OrderedJson();
    // An overpaid invoice gives 0, not a negative amount: 100 less 120 is -20, which toPaise turns
    // into 0.
    doc["balanceDuePaise"] = toPaise(invoice.grandTotal - invoice.paidAmount);
    doc["totalPaise"] = toPaise(invoice.grandTotal);
    doc["customerName"] = JsonBody::str(customerName.isEmpty() ? QStringLiteral("Customer") : customerName);
    doc["businessName"] = JsonBody::str(company ? businessLabel(company->companyName, company->gstin)
                                                : businessLabel(std::nullopt, std::nullopt));
    OrderedJson body = OrderedJson::object();
    body["messageId"] = JsonBody::str(messageId);
    body["channel"] = JsonBody::str(MessageChannels::wireCode(channel));
    body["kind"] = JsonBody::str(MessageKinds::wireCode(kind));
    body["origin"] = JsonBody::str(origin);
    body["recipient"] = recipient;
    body["invoice"] = doc;
    body["deviceId"] = deviceId ? OrderedJson(JsonBody::str(*deviceId)) : OrderedJson();
    return body;
}

// ---- Helpers ----

std::optional<QString> MessagingService::normalizeWhatsAppPhone(const QString &text)
{
    // Only the digits 0 to 9 are kept, so a plus sign, spaces, dashes and digits of other scripts
    // fall away before the length is judged.
    QString digits;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    // Eleven digits starting with 0 are a domestic number with its trunk prefix. Without the zero
    // ten remain, and the next step puts India's country code 91 in front.
    if (digits.size() == 11 && digits.front() == QLatin1Char('0'))
        digits.remove(0, 1);
    if (digits.size() == 10)
        return QStringLiteral("91") + digits;
    // Numbers of 11 to 15 digits are taken to carry their country code already; 15 is the longest
    // an international number may be. Nine or sixteen digits give none.
    if (digits.size() < 11 || digits.size() > 15)
        return std::nullopt;
    return digits;
}

qint64 MessagingService::toPaise(double rupees)
{
    // NaN and infinity have no integer value, and converting them would be undefined, so they
    // count as 0.
    if (!std::isfinite(rupees))
        return 0;
    // Rounding matters because 19.99 * 100 is slightly below 1999 in a double; plain truncation
    // would give 1998.
    const double paise = std::round(rupees * 100); // halves away from zero
    if (!(paise > 0))
        return 0;
    // The largest qint64 is about 9.22e18. The limit sits just below it, so the conversion that
    // follows stays in range.
    if (paise >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    return qint64(paise);
}

// A blank or missing name becomes "My Business", and the GSTIN is added only if there is one and
// it is not the sample.
QString MessagingService::businessLabel(const std::optional<QString> &name, const std::optional<QString> &gstin)
{
    QString label = name.value_or(QString()).trimmed();
    if (label.isEmpty())
        label = QStringLiteral("My Business");
    const QString g = gstin.value_or(QString()).trimmed().toUpper();
    // Compared after trimming and upper-casing, so the sample is recognised in small letters too.
    if (!g.isEmpty() && g != QLatin1String(kSampleGstin))
        return label + QStringLiteral(" · GSTIN ") + g;
    return label;
}

QString MessagingService::generateMessageId()
{
    // Four 32-bit words fill the 16 bytes of a UUID; the system generator supplies them, so ids do
    // not depend on a seed.
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    QByteArray bytes(reinterpret_cast<const char *>(words.data()), 16);
    // Sets the version and variant bits and leaves the other 122 random: 0xC7 becomes 0x47 in byte
    // 6 and 0x87 in byte 8.
    bytes[6] = char((quint8(bytes[6]) & 0x0F) | 0x40);
    bytes[8] = char((quint8(bytes[8]) & 0x3F) | 0x80);
    const QByteArray h = bytes.toHex();
    return QString::fromLatin1(h.mid(0, 8) + '-' + h.mid(8, 4) + '-' + h.mid(12, 4) + '-' + h.mid(16, 4) + '-' +
                               h.mid(20, 12));
}

QString MessagingService::friendlyProviderError(const std::optional<QString> &text)
{
    // With this form the number after the colon counts, not the one in the prefix: "meta_http_400:
    // 131026" yields 131026. The second form has a single number, so "meta_status_131049" yields
    // 131049.
    static const QRegularExpression httpForm(QStringLiteral("^meta_http_\\d+:\\s*(\\d+)"));
    static const QRegularExpression statusForm(QStringLiteral("^meta_status_(\\d+)"));
    static const QSet<qint64> notOnWhatsApp{131026, 131021};
    static const QSet<qint64> tooMany{4, 80007, 130429, 131048, 131049, 131056};
    static const QSet<qint64> unavailable{0,      3,      10,     100,    190,    200,    368,    131000, 131005,
                                          131008, 131009, 131016, 131031, 131042, 131045, 131047, 131057, 132000,
                                          132001, 132005, 132007, 132012, 132015, 132016, 132068, 132069, 133000,
                                          133004, 133005, 133006, 133008, 133009, 133010, 133015, 133016};
    // Lower-cased first, because the prefixes and both patterns are written in small letters.
    const QString t = text.value_or(QString()).trimmed().toLower();
    if (t.isEmpty())
        return AppTranslations::tr("The message could not be sent.");
    if (t.startsWith(QLatin1String("invalid_phone")))
        return AppTranslations::tr("Customer phone number is not valid");
    QRegularExpressionMatch m = httpForm.match(t);
    if (!m.hasMatch())
        m = statusForm.match(t);
    bool ok = false;
    // Without a match, or with a number too large for qint64, ok stays false. The tests below need
    // it, since 0 is itself a listed code and would otherwise match.
    const qint64 code = m.hasMatch() ? m.captured(1).toLongLong(&ok) : 0;
    // The three sets share no code, so the order of these tests does not matter; a code added to
    // two of them would get the first text. Unlisted codes end at the general message.
    if (ok && notOnWhatsApp.contains(code))
        return AppTranslations::tr("This phone number is not on WhatsApp.");
    if (ok && tooMany.contains(code))
        return AppTranslations::tr("Too many messages right now. Try again in a minute.");
    if (ok && unavailable.contains(code))
        return AppTranslations::tr("WhatsApp sending is not available right now. Try again later or contact support.");
    return AppTranslations::tr("The message could not be sent.");
}

// Grows evenly with the number of failed attempts: 1 gives 1500 ms, 2 gives 3000 ms. The count
// starts at 1, as 0 would mean no wait.
std::chrono::milliseconds MessagingService::retryDelay(int failedAttempt)
{
    return std::chrono::milliseconds(1500) * failedAttempt;
}
