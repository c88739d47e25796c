/*
 * Presents the messaging wallet to QML: balance, top-ups, ledger and message history. The wallet
 * status stays in MessagingService, which is looked up afresh on each use and may be absent; the
 * controller itself keeps the two lists, the pending order and the polling state. A top-up goes
 * from continueTopup to startTopup, which creates an order, opens its payment page and starts a
 * timer. _pollTick then compares fresh balances with the one noted before the order, until the
 * money shows up or the polls run out. Coroutines check a QPointer after waiting before they touch
 * members again.
 */
#include "wallet_controller.h"

#include "l10n/app_translations.h"
#include "services/cloud/cloud_errors.h"
#include "services/messaging/messaging_service.h"
#include "utils/app_toast.h"
#include "utils/currency_format.h"
#include "utils/registry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>

#include <limits>

namespace {

// A non-object, a missing key, a null and a value without a text form all give an empty string, so
// the row builders need no checks of their own.
QString textOf(const OrderedJson &object, const char *key)
{
    if (!object.is_object())
        return {};
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return {};
    return JsonBody::textForm(object, key).value_or(QString());
}

// Returns a reference into the given object, which must outlive it. The fallback is static, so
// that reference stays valid as well.
const OrderedJson &memberOrNull(const OrderedJson &object, const char *key)
{
    static const OrderedJson none;
    if (!object.is_object())
        return none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

} // namespace

WalletController::WalletController(QObject *parent) : WalletController(Options{}, parent) {}

WalletController::WalletController(Options options, QObject *parent) : QObject(parent), _options(options)
{
    _poll.setSingleShot(false);
    // The timer doesn't wait for a tick to finish, so several ticks can be waiting for their
    // refresh at the same time.
    connect(&_poll, &QTimer::timeout, this, [this] {
        auto ticking = _pollTick();
        Q_UNUSED(ticking)
    });
    _attachMessaging();
}

WalletController::~WalletController() = default;

MessagingService *WalletController::messaging() { return Registry::find<MessagingService>(); }

void WalletController::_attachMessaging()
{
    // Signals are connected once, at construction, so the service has to be registered before this
    // controller is built.
    if (MessagingService *m = messaging()) {
        // Top-up limits and the frozen state come from the status too, so both groups of
        // properties are announced.
        connect(m, &MessagingService::statusChanged, this, [this] {
            emit walletChanged();
            emit topupChanged();
        });
        // refreshEnabled() reads the service's refreshing flag, so a change there counts as a
        // loading change here.
        connect(m, &MessagingService::refreshingChanged, this, &WalletController::loadingChanged);
    }
}

void WalletController::onInit()
{
    auto refreshing = refreshAll();
    Q_UNUSED(refreshing)
}

void WalletController::onClose() { _stopPoll(); }

// ---- Loading ----

QCoro::Task<> WalletController::refreshAll()
{
    QPointer<WalletController> self(this);
    // The status is refreshed before the lists are requested. Without a service this step is
    // skipped, and _loadList returns at once as well.
    if (MessagingService *m = messaging()) {
        auto refreshing = m->refreshStatus();
        co_await std::move(refreshing);
    }
    if (!self)
        co_return;
    // Both loads are started before either is awaited, so they run side by side and the total wait
    // is that of the slower one.
    auto ledger = loadLedger();
    auto history = loadHistory();
    co_await std::move(ledger);
    co_await std::move(history);
}

QCoro::Task<> WalletController::loadLedger() { return _loadList(false); }

QCoro::Task<> WalletController::loadHistory() { return _loadList(true); }

// Shared by both lists, with history choosing the request, flag, storage and signal. Without a
// service it returns before any flag is set, so no loading state is left behind.
QCoro::Task<> WalletController::_loadList(bool history)
{
    MessagingService *m = messaging();
    if (!m)
        co_return;
    QPointer<WalletController> self(this);
    (history ? _loadingHistory : _loadingLedger) = true;
    emit loadingChanged();
    // Separates a failed load from an empty list: no value keeps the old rows, an empty list
    // clears them.
    std::optional<QList<OrderedJson>> entries;
    try {
        auto fetching = history ? m->fetchMessageHistory() : m->fetchLedger();
        entries = co_await std::move(fetching);
    } catch (...) {
        // A failed load leaves the list as it was, without a word.
    }
    if (!self)
        co_return;
    if (entries) {
        // The display rows are built in full before the members change, so the raw entries and
        // their rows are replaced together, before the signal goes out.
        QVariantList rows;
        for (const OrderedJson &e : *entries)
            rows.append(history ? historyRow(e) : ledgerRow(e));
        (history ? _history : _ledger) = *entries;
        (history ? _historyRows : _ledgerRows) = rows;
        if (history)
            emit historyChanged();
        else
            emit ledgerChanged();
    }
    (history ? _loadingHistory : _loadingLedger) = false;
    // Sent after the rows were replaced, so a listener that sees loading end already finds the new
    // list.
    emit loadingChanged();
}

void WalletController::refresh()
{
    if (!refreshEnabled())
        return;
    auto refreshing = refreshAll();
    Q_UNUSED(refreshing)
}

// ---- Top-ups ----

void WalletController::_setTopup(bool creating, bool awaiting)
{
    if (creating == _creatingOrder && awaiting == _awaitingPayment)
        return;
    _creatingOrder = creating;
    _awaitingPayment = awaiting;
    emit topupChanged();
}

void WalletController::_stopPoll()
{
    _poll.stop();
    ++_pollRun; // a tick still waiting for its refresh ends without a word
}

qint64 WalletController::minTopupPaise() const
{
    MessagingService *m = messaging();
    // Until a status has arrived the built-in default applies, so the amount field can be checked
    // straight away.
    return m && m->status() ? m->status()->minTopupPaise : kDefaultMinTopupPaise;
}

qint64 WalletController::maxTopupPaise() const
{
    MessagingService *m = messaging();
    return m && m->status() ? m->status()->maxTopupPaise : kDefaultMaxTopupPaise;
}

// Reads whole rupees and returns paise: "250" gives 25000. A sign, a decimal point or a comma
// gives nullopt, so "12.50" is refused and not rounded. Empty text gives 0, which is left to the
// minimum check.
std::optional<qint64> WalletController::rupeesToPaise(const QString &text)
{
    const QString t = text.trimmed();
    // The largest rupee count that can still be multiplied by 100 without overflowing.
    constexpr qint64 kLimit = std::numeric_limits<qint64>::max() / 100;
    qint64 rupees = 0;
    for (QChar c : t) {
        // Compares with ASCII digits because the subtraction below holds for those alone; digits
        // of other scripts are refused.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const int digit = c.unicode() - '0';
        // Tested before multiplying, so the product cannot overflow. With a limit of 125, 12
        // followed by 5 passes, since (125 - 5) / 10 is 12, while 12 followed by 6 stops, since
        // 119 / 10 is 11. The result is then the largest qint64, so that topupPreview reports an
        // amount that is too high and not an unreadable one.
        if (rupees > (kLimit - digit) / 10)
            return std::numeric_limits<qint64>::max();
        rupees = rupees * 10 + digit;
    }
    return rupees * 100;
}

QVariantMap WalletController::topupPreview(const QString &rupees) const
{
    const qint64 min = minTopupPaise();
    const qint64 max = maxTopupPaise();
    const std::optional<qint64> amount = rupeesToPaise(rupees);
    // Unreadable text counts as 0 here, but valid also requires amount to hold a value, so it
    // fails even if the minimum were 0.
    const qint64 a = amount.value_or(0);
    const bool valid = amount && a >= min && a <= max;
    QVariantMap out;
    out[QStringLiteral("valid")] = valid;
    out[QStringLiteral("amountPaise")] = valid ? a : 0;
    // Only a readable amount above the maximum gets the maximum message; too little, empty and
    // unreadable text share the minimum one.
    if (!valid)
        out[QStringLiteral("error")] =
            amount && a > max
                ? AppTranslations::tr("Maximum per top-up is @formatPaise.", {{QStringLiteral("formatPaise"), CurrencyFormat::paise(max)}})
                : AppTranslations::tr("Enter at least @formatPaise.", {{QStringLiteral("formatPaise"), CurrencyFormat::paise(min)}});
    MessagingService *m = messaging();
    // The fee comes from the status, so an amount can be valid under the default limits and still
    // have no breakdown.
    const bool breakdown = valid && m && m->status();
    out[QStringLiteral("showBreakdown")] = breakdown;
    if (breakdown) {
        // The fee is taken out of the payment, not put on top: paying 50000 paise with a fee of
        // 1000 adds 49000.
        const qint64 fee = m->status()->topupFee(a);
        out[QStringLiteral("youPay")] = CurrencyFormat::paise(a);
        out[QStringLiteral("fee")] = QStringLiteral("- ") + CurrencyFormat::paise(fee);
        out[QStringLiteral("added")] = CurrencyFormat::paise(a - fee);
    }
    return out;
}

// Parses the text again and doesn't rely on a preview the screen fetched earlier. True means the
// top-up was started; its outcome arrives later through topupChanged and toasts.
bool WalletController::continueTopup(const QString &rupees)
{
    const QVariantMap preview = topupPreview(rupees);
    if (!preview.value(QStringLiteral("valid")).toBool() || !canAddMoney())
        return false;
    auto starting = startTopup(preview.value(QStringLiteral("amountPaise")).toLongLong());
    Q_UNUSED(starting)
    return true;
}

QCoro::Task<> WalletController::startTopup(qint64 amountPaise)
{
    MessagingService *m = messaging();
    // Blocks a second order while one is being created. A top-up that is merely waiting for
    // payment doesn't block; the new one takes over its polling.
    if (_creatingOrder || !m)
        co_return;
    // Checked here as well because startTopup can be called without continueTopup, and the limits
    // or the frozen state may have changed in between.
    if (amountPaise < minTopupPaise() || amountPaise > maxTopupPaise() || frozen()) {
        AppToast::showSnackbar(QStringLiteral("Could not start the top-up"),
                               AppTranslations::tr("Enter at least @formatPaise.",
                                                   {{QStringLiteral("formatPaise"), CurrencyFormat::paise(minTopupPaise())}}));
        co_return;
    }
    QPointer<WalletController> self(this);
    // Has to come before the new baseline is stored: a tick of the earlier top-up would otherwise
    // compare its balance with the wrong starting value.
    _stopPoll();
    _setTopup(true, false);
    // The baseline for _pollTick: with 20000 paise before and 69000 later, 49000 is reported as
    // added.
    _balanceBeforeTopup = m->status() ? m->status()->balancePaise : 0;

    std::optional<QPair<QString, QString>> problem;
    try {
        auto creating = m->createTopupOrder(amountPaise);
        const TopupOrder order = co_await std::move(creating);
        if (!self)
            co_return;
        // Stored before the page is opened, so the link can be copied even if the browser doesn't
        // start.
        _pendingOrder = order;
        emit topupChanged();
        auto opening = m->openTopupPage(order);
        const bool opened = co_await std::move(opening);
        if (!self)
            co_return;
        // Not treated as a failure: polling starts all the same, because the user can still pay
        // through the copied link.
        if (!opened)
            AppToast::showSnackbar(QStringLiteral("Could not open your browser"),
                                   AppTranslations::tr("Use \"Copy payment link\" on the Wallet screen and open it in any browser."));
    } catch (const CloudAccountException &e) {
        problem = qMakePair(QStringLiteral("Google account needed"), e.message);
    } catch (const CloudApiException &e) {
        problem = qMakePair(QStringLiteral("Could not start the top-up"), e.message);
    } catch (...) {
        // The two cloud exceptions bring their own message; any other error gets this general one
        // about the connection.
        problem = qMakePair(QStringLiteral("Could not start the top-up"),
                            AppTranslations::tr("Could not reach the wallet service. Check your internet connection and try again."));
    }
    if (!self)
        co_return;
    if (problem) {
        AppToast::showSnackbar(problem->first, problem->second);
        // Polling doesn't start. If the order was created and opening its page then threw,
        // _pendingOrder stays and can still be reopened or copied.
        _setTopup(false, false);
        co_return;
    }
    // Every top-up gets the full number of polls. The first tick comes one interval after the
    // start.
    _pollCount = 0;
    _setTopup(false, true);
    _poll.start(_options.pollInterval);
}

QCoro::Task<> WalletController::_pollTick()
{
    MessagingService *m = messaging();
    if (!m)
        co_return;
    // A tick while the last poll is still on its way: that poll decides.
    if (_pollCount >= kMaxPolls)
        co_return;
    QPointer<WalletController> self(this);
    // Remembers which polling run this tick belongs to. If _stopPoll raises the number from 3 to 4
    // during the wait, a tick of run 3 drops its result and neither shows a toast nor changes the
    // state.
    const quint64 run = _pollRun;
    // Counted before the wait, so ticks that overlap are counted too and a slow connection cannot
    // start more than kMaxPolls refreshes.
    ++_pollCount;
    auto refreshing = m->refreshStatus();
    const std::optional<WalletStatus> status = co_await std::move(refreshing);
    if (!self || run != _pollRun)
        co_return;
    // A refresh that brings no status counts as no payment yet, and polling goes on.
    if (status && status->balancePaise > _balanceBeforeTopup) {
        // Also ends the run for other ticks still waiting, so the same payment isn't announced
        // twice.
        _stopPoll();
        _pendingOrder.reset();
        _setTopup(_creatingOrder, false);
        // _setTopup compares just the two flags, so the cleared order is announced separately.
        emit topupChanged();
        AppToast::showSnackbar(QStringLiteral("Money Added"),
                               AppTranslations::tr("Rs. @value was added to your wallet.",
                                                   {{QStringLiteral("value"), CurrencyFormat::plainPaise(status->balancePaise - _balanceBeforeTopup)}}));
        // The new credit is an entry in the ledger, so that list is loaded again; the message
        // history is left alone.
        auto loading = loadLedger();
        co_await std::move(loading);
        co_return;
    }
    if (_pollCount >= kMaxPolls) {
        // Given up without a word; the order stays, to reopen its page or copy its link.
        _stopPoll();
        _setTopup(_creatingOrder, false);
    }
}

// Opens the page of the existing order again. It creates no new order and leaves the polling as it
// is.
QCoro::Task<> WalletController::reopenTopupPage()
{
    MessagingService *m = messaging();
    if (!_pendingOrder || !m)
        co_return;
    QPointer<WalletController> self(this);
    // Stays false when openTopupPage throws, so an exception and a refusal lead to the same toast.
    bool opened = false;
    try {
        auto opening = m->openTopupPage(*_pendingOrder);
        opened = co_await std::move(opening);
    } catch (...) {
    }
    if (!opened)
        AppToast::showSnackbar(QStringLiteral("Could not open your browser"),
                               AppTranslations::tr("Use \"Copy payment link\" and open it in any browser."));
}

void WalletController::reopenPage()
{
    auto opening = reopenTopupPage();
    Q_UNUSED(opening)
}

void WalletController::copyPaymentLink()
{
    if (!_pendingOrder)
        return;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(_pendingOrder->checkoutUrl);
    AppToast::showSnackbar(QStringLiteral("Payment link copied"),
                           AppTranslations::tr("Paste it into any browser to pay @formatPaise.",
                                               {{QStringLiteral("formatPaise"), CurrencyFormat::paise(_pendingOrder->amountPaise)}}));
}

// ---- What the screen shows ----

bool WalletController::hasStatus() const
{
    MessagingService *m = messaging();
    return m && m->status();
}

QString WalletController::balanceText() const
{
    MessagingService *m = messaging();
    // Shows zero while no status is known; hasStatus() tells that apart from a wallet that is
    // really empty.
    return CurrencyFormat::paise(m && m->status() ? m->status()->balancePaise : 0);
}

bool WalletController::frozen() const
{
    MessagingService *m = messaging();
    // An unknown status counts as not frozen.
    return m && m->status() && m->status()->isFrozen();
}

bool WalletController::whatsappEnabled() const
{
    MessagingService *m = messaging();
    return m && m->status() && m->status()->serviceEnabled(MessageChannel::whatsapp);
}

QString WalletController::priceText() const
{
    MessagingService *m = messaging();
    if (!m || !m->status())
        return {};
    return AppTranslations::tr("@price / message",
                               {{QStringLiteral("price"), CurrencyFormat::paise(m->status()->priceFor(MessageChannel::whatsapp))}});
}

bool WalletController::refreshEnabled() const
{
    MessagingService *m = messaging();
    // Without a service this gives true unless the ledger is loading; refresh() uses the same test
    // as its guard.
    return !(m && m->isRefreshing()) && !_loadingLedger;
}

QString WalletController::topupProgressText() const
{
    // Creating the order is tested first, as it comes before the wait for payment.
    if (_creatingOrder)
        return AppTranslations::tr("Preparing payment...");
    if (_awaitingPayment)
        return AppTranslations::tr("Waiting for payment in your browser...");
    return {};
}

QString WalletController::topupMinimumHint() const
{
    return AppTranslations::tr("Minimum @formatPaise", {{QStringLiteral("formatPaise"), CurrencyFormat::paise(minTopupPaise())}});
}

// Whole rupees without symbol or separators, the form rupeesToPaise accepts: a minimum of 10000
// paise gives "100".
QString WalletController::topupInitialText() const { return QString::number(minTopupPaise() / 100); }

// Turns epoch milliseconds into local time, and gives an empty string for a missing, unreadable or
// out-of-range value. The fixed English locale keeps month names and AM/PM independent of the
// system language: 0 in a UTC zone gives "01 Jan 1970, 12:00 AM".
QString WalletController::formatMs(const OrderedJson &value)
{
    const std::optional<qint64> ms = WireNumber::of(value);
    if (!ms)
        return {};
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(*ms).toLocalTime();
    if (!when.isValid())
        return {};
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(when, QStringLiteral("dd MMM yyyy, hh:mm AP"));
}

QVariantMap WalletController::ledgerRow(const OrderedJson &entry)
{
    const QString type = textOf(entry, "type");
    const OrderedJson &ref = memberOrNull(entry, "ref");
    // An adjustment can go either way, so its direction is read from ref. An adjustment without
    // that detail and any unknown type are shown as outgoing.
    const bool incoming = type == QLatin1String("credit") || type == QLatin1String("refund") ||
                          (type == QLatin1String("adjustment") && ref.is_object() &&
                           textOf(ref, "direction") == QLatin1String("credit"));
    QString title;
    if (type == QLatin1String("credit"))
        title = AppTranslations::tr("Money added (Razorpay)");
    else if (type == QLatin1String("debit"))
        title = AppTranslations::tr("Message sent@value",
                                    {{QStringLiteral("value"), ref.is_object() && ref.contains("channel")
                                                                   ? QStringLiteral(" — ") + textOf(ref, "channel")
                                                                   : QString()}});
    else if (type == QLatin1String("refund"))
        title = AppTranslations::tr("Refund — message failed");
    else if (type == QLatin1String("adjustment"))
        title = AppTranslations::tr("Adjusted by support");
    else
        title = type;
    // A missing amount or balance is shown as zero, so the row still appears.
    const qint64 amount = WireNumber::member(entry, "amountPaise").value_or(0);
    const qint64 after = WireNumber::member(entry, "balanceAfterPaise").value_or(0);
    QVariantMap row;
    row[QStringLiteral("incoming")] = incoming;
    row[QStringLiteral("title")] = title;
    row[QStringLiteral("time")] = formatMs(memberOrNull(entry, "createdAtMs"));
    // The sign comes from incoming and not from the number, so amountPaise is expected without a
    // sign.
    row[QStringLiteral("amount")] = (incoming ? QStringLiteral("+ ") : QStringLiteral("- ")) + CurrencyFormat::paise(amount);
    row[QStringLiteral("balance")] =
        AppTranslations::tr("Balance @formatPaise", {{QStringLiteral("formatPaise"), CurrencyFormat::paise(after)}});
    return row;
}

QVariantMap WalletController::historyRow(const OrderedJson &entry)
{
    QString shown = textOf(entry, "status");
    const QString delivery = textOf(entry, "deliveryStatus");
    // The delivery status refines "sent" alone: "sent" with "read" is shown as "read", while
    // "refunded" stays "refunded" whatever the delivery says.
    if (shown == QLatin1String("sent") && !delivery.isEmpty())
        shown = delivery;
    QString problem;
    if (shown == QLatin1String("failed") || shown == QLatin1String("refunded")) {
        // The delivery error takes precedence when present, otherwise the provider's error is
        // used. The test is for null, so an empty delivery error still wins.
        const bool hasDeliveryError = !memberOrNull(entry, "deliveryError").is_null();
        problem = MessagingService::friendlyProviderError(textOf(entry, hasDeliveryError ? "deliveryError" : "providerError"));
    }
    const QString channel = textOf(entry, "channel");
    const QString icon = channel == QLatin1String("whatsapp") ? QStringLiteral("chat")
                         : channel == QLatin1String("sms")    ? QStringLiteral("sms")
                         : channel == QLatin1String("email")  ? QStringLiteral("mail")
                                                              : QStringLiteral("send");
    const OrderedJson &invoice = memberOrNull(entry, "invoice");
    // Any kind other than a due reminder counts as an invoice. Number and customer are added when
    // known, for example "Due alert A-17 — Corner Shop".
    QString title = textOf(entry, "kind") == QLatin1String("due_reminder") ? QStringLiteral("Due alert") : QStringLiteral("Invoice");
    if (const QString number = textOf(invoice, "number"); !number.isEmpty())
        title += QLatin1Char(' ') + number;
    if (const QString customer = textOf(invoice, "customerName"); !customer.isEmpty())
        title += QStringLiteral(" — ") + customer;
    const OrderedJson &recipient = memberOrNull(entry, "recipient");
    // The phone number is preferred; the email address stands in when there is none.
    QString to = textOf(recipient, "phone");
    if (to.isEmpty())
        to = textOf(recipient, "email");
    QString subtitle = to + QStringLiteral(" · ") + formatMs(memberOrNull(entry, "createdAtMs"));
    // Judged by the refined status, so a message that was sent but whose delivery failed is "bad".
    // A status not listed here is "neutral".
    const QString tone = shown == QLatin1String("sent") || shown == QLatin1String("delivered") || shown == QLatin1String("read")
                             ? QStringLiteral("good")
                         : shown == QLatin1String("failed") || shown == QLatin1String("refunded") ? QStringLiteral("bad")
                                                                                                  : QStringLiteral("neutral");
    QVariantMap row;
    row[QStringLiteral("icon")] = icon;
    row[QStringLiteral("title")] = title;
    row[QStringLiteral("subtitle")] = subtitle;
    row[QStringLiteral("problem")] = problem;
    row[QStringLiteral("pill")] = shown.toUpper();
    row[QStringLiteral("tone")] = tone;
    return row;
}
