/*
 * Backs two screens opened for one item: the invoices that hold it, and its stock movements.
 * Setting the item, or a change in the controller's catalogue, emits itemChanged. The invoice
 * screen answers by scanning the controller's invoices again, while the stock screen only has its
 * card properties read anew and fetches movements when load() is called. Invoice entries are row
 * numbers into the controller's list, so they must be rebuilt whenever that list changes. The
 * stock list owns its rows, and a generation counter decides which of several overlapping loads
 * may write them.
 */
#include "item_history_screens.h"

#include "controllers/billing_controller.h"
#include "l10n/app_translations.h"
#include "utils/currency_format.h"
#include "utils/error_text.h"
#include "utils/number_text.h"
#include "utils/registry.h"

#include <QLocale>

#include <cmath>

using T = AppTranslations;

namespace {

QString rupees(double value) { return QStringLiteral("₹") + NumberText::fixed(value, 2); }

// The C locale keeps month names and AM/PM in English whatever language the system uses.
QString date(const QDateTime &when, const char *pattern) { return QLocale::c().toString(when, QString::fromLatin1(pattern)); }

using ItemTexts::row;

} // namespace

namespace ItemTexts {

QString quantity(double value)
{
    // The trimming below relies on the three decimals being present: 100 arrives as "100.000", so
    // the loop stops at the point and leaves the zeros of the whole part alone.
    QString text = NumberText::fixed(value, 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // The sign comes off so that only digits are grouped: -1234567.5 is split into "1234567" and
    // ".5", then joined again as "-12,34,567.5".
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    const int point = text.indexOf(QLatin1Char('.'));
    const QString digits = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point);
    return (negative ? QStringLiteral("-") : QString()) +
           CurrencyFormat::groupDigits(digits, CurrencyFormat::Grouping::Indian) + fraction;
}

QString stock(double value)
{
    // Infinity equals its own floor, so without the isfinite test it would pass for a whole
    // number. NaN already fails the comparison.
    return value == std::floor(value) && std::isfinite(value) ? NumberText::fixed(value, 0) : NumberText::fixed(value, 2);
}

QString rate(double value) { return stock(value) + QLatin1Char('%'); }

QVariantMap row(const QString &label, const QString &value, bool bold)
{
    // The divider key is set even when false, so one key tells a caption row from the map
    // dividerRow() returns.
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("bold"), bold},
            {QStringLiteral("divider"), false}};
}

QVariantMap dividerRow() { return {{QStringLiteral("divider"), true}}; }

} // namespace ItemTexts

// ---- One item ----

ItemScreenBase::ItemScreenBase(QObject *parent) : QObject(parent), _billing(Registry::find<BillingController>())
{
    // Signal to signal: a catalogue change makes every property that notifies through itemChanged
    // be read again by way of current().
    if (_billing)
        connect(_billing, &BillingController::itemsChanged, this, &ItemScreenBase::itemChanged);
}

void ItemScreenBase::setItem(const QVariant &item)
{
    _opened = item.value<Item>();
    emit itemChanged();
}

Item ItemScreenBase::entryOf(const BillingController *billing, const Item &opened)
{
    // A record without an id skips the search, since two empty ids would compare equal and pick an
    // unrelated entry. The result is a copy, so it stays usable after the catalogue changes.
    if (billing && opened.id) {
        for (const Item &item : billing->items()) {
            if (item.id == opened.id)
                return item;
        }
    }
    return opened;
}

// ---- Invoice history ----

class ItemInvoiceHistoryScreen::Model : public QAbstractListModel {
public:
    enum Role { NumberRole = Qt::UserRole + 1, CustomerRole, DateRole, QuantityRole, UnitPriceRole, TotalRole, StatusRole, ColorRole };
    // The model keeps no rows itself. It reads the screen's _entries, which is why those may
    // change only inside reset().
    explicit Model(ItemInvoiceHistoryScreen *owner) : QAbstractListModel(owner), _owner(owner) {}
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(_owner->_entries.size()); }
    QHash<int, QByteArray> roleNames() const override
    {
        return {{NumberRole, "invoiceNumber"}, {CustomerRole, "customer"}, {DateRole, "dateText"},
                {QuantityRole, "quantityText"}, {UnitPriceRole, "unitPriceText"}, {TotalRole, "totalText"},
                {StatusRole, "statusText"},     {ColorRole, "statusColor"}};
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(_owner->_entries.size()))
            return {};
        const Entry &e = _owner->_entries.at(index.row());
        // Only the item's own figures are stored in the entry; number, customer, date and status
        // are looked up in the invoice at each read.
        const Invoice &invoice = _owner->invoiceOf(e);
        switch (role) {
        case NumberRole:
            return invoice.invoiceNumber;
        case CustomerRole:
            return invoice.customer ? invoice.customer->name : QString(); // the screen words the fallback
        case DateRole:
            return date(invoice.invoiceDate, "dd MMM yyyy");
        case QuantityRole:
            return ItemTexts::quantity(e.quantity);
        case UnitPriceRole:
            return CurrencyFormat::screen(e.unitPrice);
        case TotalRole:
            return CurrencyFormat::screen(e.lineTotal);
        case StatusRole:
            return statusLabel(statusOf(invoice));
        case ColorRole:
            return statusColor(statusOf(invoice));
        default:
            return {};
        }
    }
    // Runs the change between the begin and end calls, so attached views drop their old rows
    // before the row count moves. Changing _entries outside would leave views holding rows that
    // are gone.
    void reset(const std::function<void()> &change)
    {
        beginResetModel();
        change();
        endResetModel();
    }

private:
    ItemInvoiceHistoryScreen *_owner;
};

ItemInvoiceHistoryScreen::ItemInvoiceHistoryScreen(QObject *parent) : ItemScreenBase(parent), _model(new Model(this))
{
    // itemChanged also fires on catalogue changes, so the invoices are rescanned then too. The
    // invoicesChanged connection below keeps the stored row numbers in step with the list they
    // index.
    connect(this, &ItemScreenBase::itemChanged, this, &ItemInvoiceHistoryScreen::rebuild);
    if (_billing)
        connect(_billing, &BillingController::invoicesChanged, this, &ItemInvoiceHistoryScreen::rebuild);
}

QAbstractItemModel *ItemInvoiceHistoryScreen::entries() { return _model; }

// Gives one entry per invoice however many lines hold the item. Lines of 2 at 50 (total 100) and 3
// at 40 (total 120) become quantity 5, unit price 50 and line total 220.
QList<ItemInvoiceHistoryScreen::Entry> ItemInvoiceHistoryScreen::entriesOf(const QList<Invoice> &documents, qint64 itemId)
{
    // Rows, not copies: a history of a fifth of 100,000 documents would copy 20,000 of them.
    QList<Entry> out;
    for (int row = 0; row < int(documents.size()); ++row) {
        const Invoice &invoice = documents.at(row);
        if (invoice.documentType != DocumentType::INVOICE)
            continue;
        Entry e{.row = row};
        bool first = true;
        for (const InvoiceItem &line : invoice.items) {
            if (line.itemId != itemId)
                continue;
            if (first)
                e.unitPrice = line.rate;
            first = false;
            e.quantity += line.quantity;
            e.lineTotal += line.total;
        }
        // The flag, not the quantity, tells whether a line matched, so an invoice whose lines add
        // up to zero is still listed.
        if (!first)
            out.append(e);
    }
    return out;
}

// Needs a live controller and an entry built from its present list: the row is used as it is, with
// no check against an invoice id. Don't keep the reference past a change of that list.
const Invoice &ItemInvoiceHistoryScreen::invoiceOf(const Entry &e) const { return _billing->invoices().at(e.row); }

void ItemInvoiceHistoryScreen::rebuild()
{
    const Item item = current();
    _model->reset([&] {
        // Without an id or a controller the list becomes empty, which also clears the entries of
        // the item shown before.
        _entries = item.id && _billing ? entriesOf(_billing->invoices(), *item.id) : QList<Entry>();
    });
    // The sums start over on every rebuild. Cancelled invoices count towards them, because
    // entriesOf() filters by document type and not by status.
    _quantity = 0;
    _value = 0;
    for (const Entry &e : _entries) {
        _quantity += e.quantity;
        _value += e.lineTotal;
    }
    emit summaryChanged();
}

// The order of the tests matters: a cancelled invoice stays Cancelled even when it was paid. With
// a total of 1000, a payment of 400 is PARTIAL, 1000 or more is PAID and 0 is DUE.
ItemInvoiceHistoryScreen::Status ItemInvoiceHistoryScreen::statusOf(const Invoice &invoice)
{
    if (invoice.status == InvoiceStatus::CANCELLED)
        return Status::CANCELLED;
    // Payment is tested against zero first, so an invoice with a zero total and nothing paid is
    // DUE, not PAID.
    if (invoice.paidAmount > 0)
        return invoice.paidAmount >= invoice.grandTotal ? Status::PAID : Status::PARTIAL;
    return Status::DUE;
}

QString ItemInvoiceHistoryScreen::statusLabel(Status status)
{
    switch (status) {
    case Status::PAID:
        return QStringLiteral("Paid");
    case Status::PARTIAL:
        return QStringLiteral("Partial");
    case Status::CANCELLED:
        return QStringLiteral("Cancelled");
    case Status::DUE:
        break;
    }
    return QStringLiteral("Due");
}

QColor ItemInvoiceHistoryScreen::statusColor(Status status)
{
    switch (status) {
    case Status::PAID:
        return QColor(0x16, 0xA3, 0x4A);
    case Status::PARTIAL:
        return QColor(0xF0, 0x6A, 0x32);
    case Status::CANCELLED:
        return QColor(0xDC, 0x26, 0x26);
    case Status::DUE:
        break;
    }
    return QColor(0xEB, 0x5C, 0x10);
}

QString ItemInvoiceHistoryScreen::quantityText() const { return ItemTexts::quantity(_quantity) + QLatin1Char(' ') + unit(); }
QString ItemInvoiceHistoryScreen::valueText() const { return CurrencyFormat::screen(_value); }
QString ItemInvoiceHistoryScreen::emptyText() const
{
    return T::tr("No invoices for @itemName yet", {{QStringLiteral("itemName"), itemName()}});
}

QVariant ItemInvoiceHistoryScreen::invoiceAt(int row) const
{
    // The variant holds a copy of the invoice, so it outlives a rebuild. A row outside the list
    // gives an invalid variant.
    return row >= 0 && row < int(_entries.size()) ? QVariant::fromValue(invoiceOf(_entries.at(row))) : QVariant();
}

// ---- Stock history ----

class InventoryLogScreen::Model : public QAbstractListModel {
public:
    enum Role { InRole = Qt::UserRole + 1, TitleRole, SubtitleRole, TaxableRole, GstRole };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(logs.size()); }
    QHash<int, QByteArray> roleNames() const override
    {
        return {{InRole, "isIn"}, {TitleRole, "title"}, {SubtitleRole, "subtitle"}, {TaxableRole, "taxableText"}, {GstRole, "gstText"}};
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(logs.size()))
            return {};
        const InventoryLog &log = logs.at(index.row());
        // Anything but exactly "IN" is shown as outgoing, under the sold title.
        const bool in = log.transactionType == QLatin1String("IN");
        switch (role) {
        case InRole:
            return in;
        case TitleRole:
            return (in ? T::tr("Stock Added") : T::tr("Invoice Sold")) + QStringLiteral(" (") + NumberText::shortest(log.quantity) +
                   QLatin1Char(')');
        case SubtitleRole: {
            // With AP in the pattern, hh counts on a twelve-hour clock: 14:05 reads "02:05 PM".
            QString text = date(log.transactionDate, "MMM dd, yyyy - hh:mm AP");
            if (log.referenceId)
                text += T::tr("\nRef: @referenceId", {{QStringLiteral("referenceId"), *log.referenceId}});
            return text;
        }
        case TaxableRole:
            return T::tr("Taxable: ₹@taxableAmount", {{QStringLiteral("taxableAmount"), NumberText::fixed(log.taxableAmount, 2)}});
        case GstRole:
            return T::tr("GST: ₹@gstAmount", {{QStringLiteral("gstAmount"), NumberText::fixed(log.gstAmount, 2)}});
        default:
            return {};
        }
    }
    void replace(QList<InventoryLog> rows)
    {
        beginResetModel();
        logs = std::move(rows);
        endResetModel();
    }

    QList<InventoryLog> logs;
};

// Nothing is connected to itemChanged here: the movements change only when a load finishes.
InventoryLogScreen::InventoryLogScreen(QObject *parent) : ItemScreenBase(parent), _model(new Model(this)) {}

QAbstractItemModel *InventoryLogScreen::logs() { return _model; }

QString InventoryLogScreen::title() const
{
    return T::tr("@itemName - Inventory", {{QStringLiteral("itemName"), itemName()}});
}

QVariantList InventoryLogScreen::chips() const
{
    // Taken once per call, because current() searches the catalogue and copies the entry each
    // time.
    const Item item = current();
    QVariantList out;
    if (!item.hsnSacCode.isEmpty())
        out.append(QStringLiteral("HSN/SAC: ") + item.hsnSacCode);
    out.append(item.unitOfMeasure);
    out.append(QStringLiteral("GOODS"));
    return out;
}

QString InventoryLogScreen::stockPill() const
{
    const Item item = current();
    return NumberText::fixed(item.currentStock, 2) + QLatin1Char(' ') + item.unitOfMeasure;
}

bool InventoryLogScreen::low() const
{
    const Item item = current();
    // Stock exactly at the reorder level already counts as low: 10 in stock with a level of 10
    // gives true.
    return item.currentStock <= item.reorderLevel;
}

QVariantList InventoryLogScreen::prices() const
{
    const Item item = current();
    // Both rates are percentages of the price before tax and are added, not compounded: GST 18 and
    // cess 2 give 1.20, so a price of 100.00 becomes 120.00.
    const double m = 1 + (item.gstRate + item.cessRate) / 100;
    return {row(T::tr("Purchase (Excl.)"), rupees(item.basePrice)), row(T::tr("Purchase (Incl.)"), rupees(item.basePrice * m)),
            row(T::tr("Selling (Excl.)"), rupees(item.sellingPrice)), row(T::tr("Selling (Incl.)"), rupees(item.sellingPrice * m))};
}

QVariantList InventoryLogScreen::badges() const
{
    const Item item = current();
    QVariantList out{row(QStringLiteral("GST"), ItemTexts::rate(item.gstRate))};
    // The total is listed only with a cess; without one it would repeat the GST rate.
    if (item.cessRate > 0) {
        out.append(row(QStringLiteral("CESS"), ItemTexts::rate(item.cessRate)));
        out.append(row(T::tr("Total Tax"), ItemTexts::rate(item.gstRate + item.cessRate)));
    }
    const QString unit = QLatin1Char(' ') + item.unitOfMeasure;
    out.append(row(T::tr("Current Stock"), NumberText::fixed(item.currentStock, 2) + unit, true));
    out.append(row(T::tr("Reorder Level"), NumberText::fixed(item.reorderLevel, 2) + unit, true));
    return out;
}

void InventoryLogScreen::setState(const QString &state, const QString &error)
{
    // Both values are set before the signal because state and errorText share it. Callers that
    // pass no error clear the previous one.
    _state = state;
    _error = error;
    emit stateChanged();
}

void InventoryLogScreen::load()
{
    // Without a controller or an id nothing starts, and the state stays as it was.
    if (!_billing || !_opened.id)
        return;
    setState(QStringLiteral("loading"));
    // Raising the counter retires any load still running: if load 1 answers after load 2 has
    // started, its number no longer matches and its rows are dropped.
    runLoad(this, *_opened.id, ++_generation);
}

// Static, with a guarded pointer, because the screen can be destroyed while the read is suspended.
// After the co_await, self must be tested before each use.
QCoro::Task<> InventoryLogScreen::runLoad(QPointer<InventoryLogScreen> self, qint64 itemId, int generation)
{
    QPointer<BillingController> billing = self->_billing;
    try {
        auto read = billing->getInventoryLogs(itemId);
        QList<InventoryLog> rows = co_await std::move(read);
        // A later load has replaced this one: its rows are the ones to show.
        if (!self || self->_generation != generation)
            co_return;
        self->_model->replace(std::move(rows));
        self->setState(QStringLiteral("ready"));
    } catch (...) {
        // A failure passes the same test, so a late error cannot cover a newer load. The leading
        // :: is needed, as the class has its own errorText() that would hide the function. Rows
        // from an earlier load stay in the model.
        if (self && self->_generation == generation)
            self->setState(QStringLiteral("error"), T::tr("Error: @error", {{QStringLiteral("error"), ::errorText(std::current_exception())}}));
    }
}
