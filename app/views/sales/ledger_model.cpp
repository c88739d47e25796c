/*
 * Derives debit and credit rows from documents and writes them out for the ledger table. rowsOf
 * decides which rows a document gives under the chosen customer and date range, and data later
 * reaches the document behind a row through its source position. Amounts stay whole paise and
 * become rupees only when written as text. The customer drop-down works by position, which
 * customerIndex and chooseCustomer translate from and to the customer id the filter uses.
 */
#include "ledger_model.h"

#include "sales_texts.h"

#include "controllers/billing_controller.h"
#include "controllers/billing_list_models.h"
#include "l10n/app_translations.h"
#include "l10n/language_service.h"
#include "utils/currency_format.h"
#include "utils/number_text.h"
#include "utils/registry.h"

LedgerModel::LedgerModel(QObject *parent) : DocumentRowsModel(parent)
{
    if (auto *billing = Registry::find<BillingController>())
        connect(billing, &BillingController::customersChanged, this, &LedgerModel::customerOptionsChanged);
    // customerIndex is announced through customerOptionsChanged, so a new id must raise that
    // signal too, or the drop-down would keep its old selection.
    connect(this, &LedgerModel::customerIdChanged, this, &LedgerModel::customerOptionsChanged);
    // data translates its texts when asked, so after a language change the rows only need to be
    // read again. An empty model is skipped because it has no last row to name.
    LanguageService::onLanguageChanged(this, [this] {
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1));
    });
}

void LedgerModel::setCustomerId(qint64 id)
{
    if (id == _customerId)
        return;
    // rowsOf filters by this field, so it is set before the rows are rebuilt.
    _customerId = id;
    emit customerIdChanged();
    rebuild();
}

QStringList LedgerModel::customerOptions() const
{
    // The entries must keep the store's order after the first one, since the other two drop-down
    // methods count on position alone.
    QStringList out{AppTranslations::tr("All Customers")};
    if (auto *billing = Registry::find<BillingController>()) {
        out.reserve(billing->customers().size() + 1);
        for (const Customer &c : billing->customers())
            out << c.name;
    }
    return out;
}

// The result is the store position plus one: the customer at position 2 gives 3. Zero covers both
// no filter and an id the store does not hold; customers without an id are passed over.
int LedgerModel::customerIndex() const
{
    if (_customerId == 0)
        return 0;
    if (auto *billing = Registry::find<BillingController>()) {
        const auto &all = billing->customers();
        for (int i = 0; i < all.size(); ++i)
            if (all.at(i).id && *all.at(i).id == _customerId)
                return i + 1;
    }
    return 0;
}

void LedgerModel::chooseCustomer(int index)
{
    auto *billing = Registry::find<BillingController>();
    // The upper bound is inclusive because of the shift by one. With three customers, 1 to 3 pick
    // one, while 0, 4 or a negative index means everyone.
    if (index <= 0 || !billing || index > billing->customers().size()) {
        setCustomerId(0);
        return;
    }
    const Customer &c = billing->customers().at(index - 1);
    setCustomerId(c.id ? *c.id : 0);
}

// Writes the document's rows to out and returns their number, at most two, so the caller must
// provide room for two. An invoice of 1000.00 with 400.00 paid gives a debit of 100000 paise, then
// a credit of 40000; once cancelled it gives only the credit. Types other than invoice and credit
// note give none.
int LedgerModel::rowsOf(const DocumentKey &key, Row *out) const
{
    if ((_customerId != 0 && key.customerId != _customerId) || !inRange(key))
        return 0;
    int n = 0;
    if (key.type == DocumentType::INVOICE) {
        if (!key.cancelled)
            out[n++] = {0, InvoiceRow, DocumentIndex::paise(key.grandTotal)};
        if (key.paidAmount > 0)
            out[n++] = {0, PaymentRow, DocumentIndex::paise(key.paidAmount)};
    } else if (key.type == DocumentType::CREDIT_NOTE && !key.cancelled) {
        out[n++] = {0, CreditNoteRow, DocumentIndex::paise(key.grandTotal)};
    }
    return n;
}

QString LedgerModel::amountText(qint64 paise) { return CurrencyFormat::plain(double(paise) / 100); }

QString LedgerModel::totalInvoicedText() const { return amountText(invoicedPaise()); }
QString LedgerModel::totalReceivedText() const { return amountText(receivedPaise()); }
QString LedgerModel::outstandingText() const { return amountText(outstandingPaise()); }

QHash<int, QByteArray> LedgerModel::roleNames() const
{
    return {{DateTextRole, "dateText"}, {TypeTextRole, "typeText"},   {IsPaymentRole, "isPayment"},
            {NumberRole, "number"},     {CustomerRole, "customer"},   {DebitTextRole, "debitText"},
            {CreditTextRole, "creditText"}, {DebitLineRole, "debitLine"}, {CreditLineRole, "creditLine"},
            {KindRole, "kind"}};
}

QVariant LedgerModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row *row = rowAt(index.row());
    // A row holds only a position in the source list, so that position is checked against the
    // list's present size before use.
    if (!row || !source() || row->source >= source()->size())
        return {};
    const Invoice &doc = source()->at(row->source);
    // Whatever is not an invoice row counts as a credit, so a row never fills both columns. An
    // amount of zero leaves both blank.
    const bool debit = row->kind == InvoiceRow;
    const QString amount = row->paise > 0 ? amountText(row->paise) : QString();
    switch (role) {
    case DateTextRole:
        return SalesTexts::twoDigitYearText(doc.invoiceDate.date());
    case TypeTextRole:
        return row->kind == InvoiceRow   ? QStringLiteral("INVOICE")
               : row->kind == PaymentRow ? QStringLiteral("PAYMENT")
                                         : AppTranslations::tr("CREDIT NOTE");
    case IsPaymentRole:
        return row->kind == PaymentRow;
    case NumberRole:
        return doc.invoiceNumber;
    case CustomerRole:
        return SalesTexts::customerLabel(doc);
    case DebitTextRole:
        return debit ? amount : QString();
    case CreditTextRole:
        return debit ? QString() : amount;
    case DebitLineRole:
        // The template carries the ₹ sign itself, so the bare number goes in rather than
        // amountText, which adds its own.
        return debit && row->paise > 0
                   ? AppTranslations::tr("Debit: ₹@debit", {{QStringLiteral("debit"), NumberText::fixed(double(row->paise) / 100, 2)}})
                   : QString();
    case CreditLineRole:
        return !debit && row->paise > 0
                   ? AppTranslations::tr("Credit: ₹@credit", {{QStringLiteral("credit"), NumberText::fixed(double(row->paise) / 100, 2)}})
                   : QString();
    case KindRole:
        return row->kind;
    }
    return {};
}
