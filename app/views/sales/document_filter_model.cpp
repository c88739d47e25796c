/*
 * Narrows the store's documents to those one list screen shows and writes the texts of their rows.
 * Each setter turns its input into a criterion, returns early when nothing changed, and otherwise
 * stores it, emits filterChanged and calls rebuild(). rowsOf() tests a document's key against the
 * criteria without touching the full record. data() goes the other way: it maps a row back to the
 * source's record and formats the text from it on request, keeping no copy.
 */
#include "document_filter_model.h"

#include "sales_texts.h"

#include "controllers/billing_list_models.h"
#include "l10n/app_translations.h"
#include "l10n/language_service.h"
#include "utils/currency_format.h"

DocumentFilterModel::DocumentFilterModel(QObject *parent) : DocumentRowsModel(parent)
{
    // The rows write translated texts: read them again in the new language.
    LanguageService::onLanguageChanged(this, [this] {
        // An empty list has no last row: index(-1) would be invalid. The signal names no roles, so
        // views read all of them again.
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1));
    });
}

void DocumentFilterModel::setDocumentType(int type)
{
    // Numbers outside INVOICE to DEBIT_NOTE, -1 among them, become "no type", which matches every
    // document. This relies on those two being the ends of the enum.
    const std::optional<DocumentType> wanted =
        type >= int(DocumentType::INVOICE) && type <= int(DocumentType::DEBIT_NOTE) ? std::optional(DocumentType(type))
                                                                                    : std::nullopt;
    if (wanted == _type)
        return;
    _type = wanted;
    emit filterChanged();
    rebuild();
}

void DocumentFilterModel::setStatusFilter(const QString &status)
{
    // The text is normalised before it is compared: going from "ALL" to an unknown word, or to
    // "paid" in lower case, is no change and rebuilds nothing.
    std::optional<PaymentStatus> wanted;
    QString text = QStringLiteral("ALL");
    if (status == QLatin1String("DUE") || status == QLatin1String("PARTIAL") || status == QLatin1String("PAID")) {
        wanted = RecordEnums::parse<PaymentStatus>(status);
        text = status;
    }
    if (text == _statusText)
        return;
    _statusText = text;
    _status = wanted;
    emit filterChanged();
    rebuild();
}

void DocumentFilterModel::setQuery(const QString &query)
{
    if (query == _query)
        return;
    _query = query;
    // Lower-cased once here rather than for each document; _query keeps the typed form for the
    // property.
    _needle = query.toLower();
    emit filterChanged();
    rebuild();
}

// All three tests must pass, and an unset one passes by itself. The substring search comes last,
// after the cheaper comparisons. The needle must already be lower case: "inv-1" finds the key
// "inv-10", "INV-1" does not.
bool DocumentFilterModel::matches(const DocumentKey &key, std::optional<DocumentType> type,
                                  std::optional<PaymentStatus> status, const QString &needle)
{
    if (type && key.type != *type)
        return false;
    if (status && key.paymentStatus() != *status)
        return false;
    return needle.isEmpty() || key.numberKey.contains(needle) ||
           (!key.customerKey.isEmpty() && key.customerKey.contains(needle));
}

int DocumentFilterModel::rowsOf(const DocumentKey &key, Row *out) const
{
    // A document gives one row or none; out is written only when 1 is returned.
    if (!inRange(key) || !matches(key, _type, _status, _needle))
        return 0;
    out[0].kind = 0;
    out[0].paise = 0;
    return 1;
}

const Invoice *DocumentFilterModel::documentAt(int row) const
{
    const int s = sourceRow(row);
    if (s < 0 || !source() || s >= source()->size())
        return nullptr;
    // Points into the source's own list, so use it at once and do not keep it across a change of
    // the source.
    return &source()->at(s);
}

QVariant DocumentFilterModel::invoiceAt(int row) const
{
    const Invoice *doc = documentAt(row);
    return doc ? QVariant::fromValue(*doc) : QVariant();
}

QHash<int, QByteArray> DocumentFilterModel::roleNames() const
{
    QHash<int, QByteArray> names = source() ? source()->roleNames() : QHash<int, QByteArray>();
    names.insert({{CustomerLabelRole, "customerLabel"},
                  {GstinLabelRole, "gstinLabel"},
                  {DateTextRole, "dateText"},
                  {CardDateTextRole, "cardDateText"},
                  {ToLineRole, "toLine"},
                  {HasBalanceRole, "hasBalance"},
                  {BalanceLineRole, "balanceLine"},
                  {StatusCodeRole, "statusCode"},
                  {StatusLabelRole, "statusLabel"},
                  {ItemCountRole, "itemCount"},
                  {TaxableCompactRole, "taxableCompact"},
                  {TaxCompactRole, "taxCompact"},
                  {PaidCompactRole, "paidCompact"},
                  {ConvertibleRole, "convertible"},
                  {CancelledRole, "cancelled"},
                  {TotalLineRole, "totalLine"},
                  {CustomerDateLineRole, "customerDateLine"},
                  {OptionLabelRole, "optionLabel"}});
    return names;
}

QVariant DocumentFilterModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Invoice *doc = documentAt(index.row());
    if (!doc)
        return {};
    // Roles below this model's first one belong to the source, asked at the source's row rather
    // than this list's. The source's own roles must therefore stay under Qt::UserRole + 100.
    if (role < CustomerLabelRole)
        return source()->data(source()->index(sourceRow(index.row())), role);
    // Grand total 1180 with 500 paid leaves 680, so hasBalance is true; a fully paid or overpaid
    // document gives false.
    const double balance = doc->grandTotal - doc->paidAmount;
    switch (Role(role)) {
    case CustomerLabelRole:
        return SalesTexts::customerLabel(*doc);
    case GstinLabelRole:
        return SalesTexts::gstinLabel(doc->customer.get());
    case DateTextRole:
        return SalesTexts::dayText(doc->invoiceDate.date());
    case CardDateTextRole:
        return SalesTexts::shortDayText(doc->invoiceDate.date());
    case ToLineRole:
        return AppTranslations::tr("To: @value • @formattedTotal",
                                   {{QStringLiteral("value"), SalesTexts::customerLabel(*doc)},
                                    {QStringLiteral("formattedTotal"), doc->formattedTotal()}});
    case HasBalanceRole:
        return balance > 0;
    case BalanceLineRole:
        return AppTranslations::tr("Balance Due: @formattedDue", {{QStringLiteral("formattedDue"), doc->formattedDue()}});
    case StatusCodeRole:
        return SalesTexts::statusCode(doc->paymentStatus());
    case StatusLabelRole:
        // The status code itself is the key of its translation.
        return AppTranslations::translate(SalesTexts::statusCode(doc->paymentStatus()));
    case ItemCountRole:
        return int(doc->items.size());
    case TaxableCompactRole:
        return CurrencyFormat::compact(doc->totalTaxableValue);
    case TaxCompactRole:
        return CurrencyFormat::compact(doc->totalCgst + doc->totalSgst + doc->totalIgst + doc->totalCess);
    case PaidCompactRole:
        return CurrencyFormat::compact(doc->paidAmount);
    case ConvertibleRole:
        return SalesTexts::isConvertible(*doc);
    case CancelledRole:
        return doc->status == InvoiceStatus::CANCELLED;
    case TotalLineRole:
        return AppTranslations::tr("Total: @formattedTotal", {{QStringLiteral("formattedTotal"), doc->formattedTotal()}});
    case CustomerDateLineRole:
        return SalesTexts::customerLabel(*doc) + QStringLiteral(" • ") + SalesTexts::dayText(doc->invoiceDate.date());
    case OptionLabelRole:
        return doc->invoiceNumber + QStringLiteral(" - ") + doc->formattedTotal();
    }
    return {};
}
