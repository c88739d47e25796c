/*
 * Builds invoices from line items, and converts them to and from database rows. fromItems is the
 * one place here that computes totals; the row decoder, copyWith and toMap carry the amounts as
 * they stand. Map and statement rows go through the same decoder, and statement reads need the
 * indexes from resolveColumns first. Customer and company are held through shared pointers to
 * const objects, so copies of an invoice share them, and equality compares their contents. Lines,
 * customer and company are not part of the invoice row and have to be attached by other means.
 */
#include "invoice.h"

#include "utils/currency_format.h"
#include "utils/iso_date.h"

#include <cmath>
#include <stdexcept>

using namespace RecordIo;

namespace {
// Positions here are the indexes used by decode and resolveIndexes, and the names match the keys
// that toMap writes. The company id, supply type and place of supply have no column, so an invoice
// read back from its row has defaults there. A new column needs an entry here, a larger array
// size, and a line in both decode and toMap.
constexpr std::array<std::string_view, 34> kColumns = {
    "id",
    "invoice_number",
    "customer_id",
    "invoice_date",
    "due_date",
    "document_type",
    "converted_from_id",
    "credit_note_reason",
    "original_invoice_id",
    "total_taxable_value",
    "total_cgst",
    "total_sgst",
    "total_igst",
    "total_cess",
    "grand_total",
    "round_off",
    "paid_amount",
    "irn_number",
    "qr_code_url",
    "e_invoice_ack_number",
    "e_invoice_ack_date",
    "e_invoice_status",
    "eway_bill_number",
    "vehicle_number",
    "transport_mode",
    "transporter_name",
    "transporter_gstin",
    "transport_distance",
    "dispatch_from",
    "ship_to",
    "supply_reason",
    "is_reverse_charge",
    "registration_type",
    "status",
};
// Resolved at compile time, so no names are searched while rows are read.
consteval int col(std::string_view name) { return columnIndex(kColumns, name); }

// Strictness differs by column. The customer, number, invoice date, round-off, grand total and the
// taxable, CGST, SGST and IGST totals are read as required; cess and the paid amount fall back to
// 0. Most other columns may be none.
Invoice decode(const RowSource &src)
{
    const RowReader r(src);
    Invoice inv;
    inv.id = r.optionalInt(col("id"));
    inv.customerId = r.requiredInt(col("customer_id"));
    inv.invoiceNumber = r.requiredText(col("invoice_number"));
    inv.invoiceDate = r.requiredDate(col("invoice_date"));
    inv.dueDate = r.lenientDate(col("due_date"));
    // A text that does not parse as a document type gives INVOICE, so the row still loads.
    inv.documentType = RecordEnums::parseOr(r.enumText(col("document_type")), DocumentType::INVOICE);
    inv.convertedFromId = r.optionalInt(col("converted_from_id"));
    inv.creditNoteReason = r.optionalText(col("credit_note_reason"));
    inv.originalInvoiceId = r.optionalInt(col("original_invoice_id"));
    inv.totalTaxableValue = r.requiredReal(col("total_taxable_value"));
    inv.totalCgst = r.requiredReal(col("total_cgst"));
    inv.totalSgst = r.requiredReal(col("total_sgst"));
    inv.totalIgst = r.requiredReal(col("total_igst"));
    inv.totalCess = r.realOr(col("total_cess"), 0);
    inv.roundOff = r.requiredReal(col("round_off"));
    inv.grandTotal = r.requiredReal(col("grand_total"));
    inv.irnNumber = r.optionalText(col("irn_number"));
    inv.qrCodeUrl = r.optionalText(col("qr_code_url"));
    inv.eInvoiceAckNumber = r.optionalText(col("e_invoice_ack_number"));
    inv.eInvoiceAckDate = r.lenientDate(col("e_invoice_ack_date"));
    inv.eInvoiceStatus = r.optionalText(col("e_invoice_status"));
    inv.ewayBillNumber = r.optionalText(col("eway_bill_number"));
    inv.vehicleNumber = r.optionalText(col("vehicle_number"));
    inv.transportMode = r.optionalText(col("transport_mode"));
    inv.transporterName = r.optionalText(col("transporter_name"));
    inv.transporterGstin = r.optionalText(col("transporter_gstin"));
    inv.transportDistance = r.optionalReal(col("transport_distance"));
    inv.dispatchFrom = r.optionalText(col("dispatch_from"));
    inv.shipTo = r.optionalText(col("ship_to"));
    inv.supplyReason = r.optionalText(col("supply_reason"));
    inv.isReverseCharge = r.isOne(col("is_reverse_charge"));
    inv.registrationType =
        RecordEnums::parseOr(r.enumText(col("registration_type")), RegistrationType::REGULAR);
    // The fallback is ISSUED, unlike the DRAFT that fromItems gives a new invoice: a stored row
    // with an unreadable status does not turn into a draft.
    inv.status = RecordEnums::parseOr(r.enumText(col("status")), InvoiceStatus::ISSUED);
    inv.paidAmount = r.realOr(col("paid_amount"), 0);
    return inv;
}

// Optional counterpart of the invoice_date conversion in toMap: a set date goes through the same
// IsoDate::dateText, and none becomes a null QVariant.
QVariant dayText(const std::optional<QDateTime> &d) { return d ? QVariant(IsoDate::dateText(*d)) : QVariant(); }

// Compares by content, so two separately loaded copies of the same customer count as equal.
template <typename T>
bool samePointee(const std::shared_ptr<const T> &a, const std::shared_ptr<const T> &b)
{
    // Also covers two null pointers, and skips the field comparison when both invoices share one
    // object.
    if (a == b)
        return true;
    // Reached with different pointers, so at most one is null; that case gives false before either
    // is dereferenced.
    return a && b && *a == *b;
}
} // namespace

// Computes a new draft invoice from its lines. The steps depend on each other: GST is stripped
// first if the company has no GSTIN, then the lines are summed, then the sum is rounded, so the
// stored lines and totals describe the same amounts. supplyType is taken as given and is not
// checked against the states or the lines' taxes. Throws std::invalid_argument on a null company
// or customer, before doing any work.
Invoice Invoice::fromItems(std::shared_ptr<const CompanyProfile> company, std::shared_ptr<const Customer> customer,
                           const QDateTime &date, const QString &number, const QList<InvoiceItem> &lines,
                           SupplyType supplyType, const InvoiceBuildOptions &options)
{
    if (!company)
        throw std::invalid_argument("Invoice::fromItems needs the company profile");
    if (!customer)
        throw std::invalid_argument("Invoice::fromItems needs the customer");

    // Decides two things below: whether the lines keep their GST, and the registration type.
    const bool chargesGst = company->hasGstin();
    QList<InvoiceItem> finalLines;
    if (chargesGst) {
        // Cheap, since QList shares its data until one of the copies is modified.
        finalLines = lines;
    } else {
        // Each line is replaced by its GST-free form, and the caller's list stays as it was.
        finalLines.reserve(lines.size());
        for (const InvoiceItem &line : lines)
            finalLines.append(line.withoutGst());
    }

    double sumTotal = 0, sumCess = 0, sumIgst = 0, sumSgst = 0, sumCgst = 0, sumTaxable = 0;
    // as_const keeps the loop from detaching finalLines, which may still share its data with the
    // caller's list; a plain loop over the non-const list would copy every line.
    for (const InvoiceItem &line : std::as_const(finalLines)) {
        sumTotal += line.total;
        sumCess += line.cess;
        sumIgst += line.igst;
        sumSgst += line.sgst;
        sumCgst += line.cgst;
        sumTaxable += line.taxableValue;
    }
    // std::round takes halves away from zero: 100.5 -> 101, -100.5 -> -101.
    const double grand = std::round(sumTotal);

    Invoice inv;
    inv.id = std::nullopt;
    // A company or customer that has not been saved has no id and is recorded as 0 here, so save
    // both first if the invoice is to refer to them.
    inv.companyId = company->id.value_or(0);
    inv.customerId = customer->id.value_or(0);
    inv.invoiceNumber = number;
    inv.invoiceDate = date;
    inv.dueDate = options.dueDate;
    inv.documentType = options.documentType;
    inv.convertedFromId = options.convertedFromId;
    inv.creditNoteReason = options.creditNoteReason;
    inv.originalInvoiceId = options.originalInvoiceId;
    inv.supplyType = supplyType;
    // Taken from the customer as it is now; later edits to the customer record do not change it.
    inv.placeOfSupply = customer->stateCode;
    inv.totalTaxableValue = sumTaxable;
    inv.totalCgst = sumCgst;
    inv.totalSgst = sumSgst;
    inv.totalIgst = sumIgst;
    inv.totalCess = sumCess;
    inv.grandTotal = grand;
    // Signed so that the exact sum plus the round-off gives the grand total: 1180.40 becomes 1180
    // with -0.40, and 99.50 becomes 100 with +0.50.
    inv.roundOff = grand - sumTotal;
    inv.isReverseCharge = false;
    // EXEMPT_UNREGISTERED also changes the printed title: documentTypeLabel then says "Bill of
    // Supply" instead of "Tax Invoice".
    inv.registrationType = chargesGst ? RegistrationType::REGULAR : RegistrationType::EXEMPT_UNREGISTERED;
    inv.status = InvoiceStatus::DRAFT;
    inv.paidAmount = 0;
    // Moving is fine at this point because the sums are already taken; a move before the loop
    // would leave nothing to add up.
    inv.items = std::move(finalLines);
    // The two pointers are moved last. Their ids and the state code are read above, and a
    // moved-from shared_ptr is null, so moving these lines up would dereference null.
    inv.customer = std::move(customer);
    inv.companyDetails = std::move(company);
    return inv;
}

// For callers holding plain objects. Both are copied into shared ownership, so the invoice does
// not depend on the lifetime of the arguments or see later changes to them. With shared pointers
// at hand, the other overload avoids these copies.
Invoice Invoice::fromItems(const CompanyProfile &company, const Customer &customer, const QDateTime &date,
                           const QString &number, const QList<InvoiceItem> &lines, SupplyType supplyType,
                           const InvoiceBuildOptions &options)
{
    return fromItems(std::make_shared<const CompanyProfile>(company), std::make_shared<const Customer>(customer), date,
                     number, lines, supplyType, options);
}

// Values left out keep the current ones, so a copy can replace an optional field but cannot clear
// it. Nothing is recalculated: the amounts and lines carry over as they are, even when the
// document or registration type changes.
Invoice Invoice::copyWith(const Changes &c) const
{
    Invoice out = *this;
    // For optional fields the whole optional is assigned, and the test ensures it holds a value.
    // Fields that are not optional, such as invoiceNumber, take the dereferenced value.
    if (c.id)
        out.id = c.id;
    if (c.invoiceNumber)
        out.invoiceNumber = *c.invoiceNumber;
    if (c.dueDate)
        out.dueDate = c.dueDate;
    if (c.documentType)
        out.documentType = *c.documentType;
    if (c.creditNoteReason)
        out.creditNoteReason = c.creditNoteReason;
    if (c.originalInvoiceId)
        out.originalInvoiceId = c.originalInvoiceId;
    if (c.irnNumber)
        out.irnNumber = c.irnNumber;
    if (c.qrCodeUrl)
        out.qrCodeUrl = c.qrCodeUrl;
    if (c.eInvoiceAckNumber)
        out.eInvoiceAckNumber = c.eInvoiceAckNumber;
    if (c.eInvoiceAckDate)
        out.eInvoiceAckDate = c.eInvoiceAckDate;
    if (c.eInvoiceStatus)
        out.eInvoiceStatus = c.eInvoiceStatus;
    if (c.ewayBillNumber)
        out.ewayBillNumber = c.ewayBillNumber;
    if (c.vehicleNumber)
        out.vehicleNumber = c.vehicleNumber;
    if (c.transportMode)
        out.transportMode = c.transportMode;
    if (c.transporterName)
        out.transporterName = c.transporterName;
    if (c.transporterGstin)
        out.transporterGstin = c.transporterGstin;
    if (c.transportDistance)
        out.transportDistance = c.transportDistance;
    if (c.dispatchFrom)
        out.dispatchFrom = c.dispatchFrom;
    if (c.shipTo)
        out.shipTo = c.shipTo;
    if (c.supplyReason)
        out.supplyReason = c.supplyReason;
    if (c.isReverseCharge)
        out.isReverseCharge = *c.isReverseCharge;
    if (c.registrationType)
        out.registrationType = *c.registrationType;
    if (c.status)
        out.status = *c.status;
    // The profile is shared, not copied; a null pointer keeps the current one.
    if (c.companyDetails)
        out.companyDetails = c.companyDetails;
    return out;
}

// Covers the invoice's own row, with one key for each name in kColumns. Lines, customer and
// company details are left out. An unsaved invoice has a null id, and optional fields without a
// value are present as null instead of missing, so writing the map can also clear a stored value.
QVariantMap Invoice::toMap() const
{
    return {
        {QStringLiteral("id"), nullable(id)},
        {QStringLiteral("invoice_number"), invoiceNumber},
        {QStringLiteral("customer_id"), integer(customerId)},
        {QStringLiteral("invoice_date"), IsoDate::dateText(invoiceDate)},
        {QStringLiteral("due_date"), dayText(dueDate)},
        {QStringLiteral("document_type"), RecordEnums::name(documentType)},
        {QStringLiteral("converted_from_id"), nullable(convertedFromId)},
        {QStringLiteral("credit_note_reason"), nullable(creditNoteReason)},
        {QStringLiteral("original_invoice_id"), nullable(originalInvoiceId)},
        {QStringLiteral("total_taxable_value"), totalTaxableValue},
        {QStringLiteral("total_cgst"), totalCgst},
        {QStringLiteral("total_sgst"), totalSgst},
        {QStringLiteral("total_igst"), totalIgst},
        {QStringLiteral("total_cess"), totalCess},
        {QStringLiteral("grand_total"), grandTotal},
        {QStringLiteral("round_off"), roundOff},
        {QStringLiteral("paid_amount"), paidAmount},
        {QStringLiteral("irn_number"), nullable(irnNumber)},
        {QStringLiteral("qr_code_url"), nullable(qrCodeUrl)},
        {QStringLiteral("e_invoice_ack_number"), nullable(eInvoiceAckNumber)},
        {QStringLiteral("e_invoice_ack_date"), dayText(eInvoiceAckDate)},
        {QStringLiteral("e_invoice_status"), nullable(eInvoiceStatus)},
        {QStringLiteral("eway_bill_number"), nullable(ewayBillNumber)},
        {QStringLiteral("vehicle_number"), nullable(vehicleNumber)},
        {QStringLiteral("transport_mode"), nullable(transportMode)},
        {QStringLiteral("transporter_name"), nullable(transporterName)},
        {QStringLiteral("transporter_gstin"), nullable(transporterGstin)},
        {QStringLiteral("transport_distance"), nullable(transportDistance)},
        {QStringLiteral("dispatch_from"), nullable(dispatchFrom)},
        {QStringLiteral("ship_to"), nullable(shipTo)},
        {QStringLiteral("supply_reason"), nullable(supplyReason)},
        {QStringLiteral("is_reverse_charge"), integer(isReverseCharge ? 1 : 0)},
        {QStringLiteral("registration_type"), RecordEnums::name(registrationType)},
        {QStringLiteral("status"), RecordEnums::name(status)},
    };
}

// Attaches the customer and lines to the decoded row without checking that they belong to it, so
// the caller must pass the matching ones. companyDetails is not set here; copyWith can add it.
Invoice Invoice::fromMap(const QVariantMap &row, std::shared_ptr<const Customer> customer,
                         const QList<InvoiceItem> &items)
{
    Invoice inv = decode(MapSource(row, "Invoice", kColumns));
    inv.customer = std::move(customer);
    inv.items = items;
    return inv;
}

// Needed once per statement, before its rows are read with fromStatement.
InvoiceColumns Invoice::resolveColumns(const DbStatement &stmt) { return {resolveIndexes(stmt, kColumns)}; }

// Leaves the customer null and the lines empty, since both come from other tables; check the
// customer pointer before using it.
Invoice Invoice::fromStatement(const DbStatement &stmt, const InvoiceColumns &columns)
{
    return decode(StatementSource(stmt, columns.index, "Invoice", kColumns));
}

QString Invoice::documentTypeLabel() const
{
    // English, as PDFs print it; screens look the label up, so each is also marked as a table key.
    switch (documentType) {
    case DocumentType::INVOICE:
        // INVOICE is the one type whose title depends on the registration type.
        return registrationType == RegistrationType::EXEMPT_UNREGISTERED
                   ? QStringLiteral(QT_TRANSLATE_NOOP("AppTranslations", "Bill of Supply"))
                   : QStringLiteral(QT_TRANSLATE_NOOP("AppTranslations", "Tax Invoice"));
    case DocumentType::ESTIMATE:
        return QStringLiteral(QT_TRANSLATE_NOOP("AppTranslations", "Estimate"));
    case DocumentType::PROFORMA:
        return QStringLiteral(QT_TRANSLATE_NOOP("AppTranslations", "Proforma Invoice"));
    case DocumentType::DELIVERY_CHALLAN:
        return QStringLiteral(QT_TRANSLATE_NOOP("AppTranslations", "Delivery Challan"));
    case DocumentType::CREDIT_NOTE:
        return QStringLiteral(QT_TRANSLATE_NOOP("AppTranslations", "Credit Note"));
    case DocumentType::DEBIT_NOTE:
        return QStringLiteral(QT_TRANSLATE_NOOP("AppTranslations", "Debit Note"));
    }
    // Reached just when the value matches no enumerator, for example after a cast from an integer.
    // Keeping it outside the switch, with no default label, lets the compiler warn about a
    // document type without a title.
    return QStringLiteral("Tax Invoice");
}

QString Invoice::formattedTotal() const { return CurrencyFormat::screen(grandTotal); }

// Not clamped: 1180 with 1000 paid shows 180, and an overpaid invoice gives a negative amount.
QString Invoice::formattedDue() const { return CurrencyFormat::screen(grandTotal - paidAmount); }

// Written by hand because a defaulted comparison would compare the two shared pointers by address.
// A new field must therefore be added here too, or invoices differing in it would count as equal.
// Amounts are compared exactly, without a tolerance. The lines and the pointed-to objects come
// last, so the costlier comparisons are skipped once a simple field differs.
bool Invoice::operator==(const Invoice &o) const
{
    return id == o.id && companyId == o.companyId && customerId == o.customerId && invoiceNumber == o.invoiceNumber
        && invoiceDate == o.invoiceDate && dueDate == o.dueDate && documentType == o.documentType
        && convertedFromId == o.convertedFromId && creditNoteReason == o.creditNoteReason
        && originalInvoiceId == o.originalInvoiceId && supplyType == o.supplyType && placeOfSupply == o.placeOfSupply
        && totalTaxableValue == o.totalTaxableValue && totalCgst == o.totalCgst && totalSgst == o.totalSgst
        && totalIgst == o.totalIgst && totalCess == o.totalCess && roundOff == o.roundOff
        && grandTotal == o.grandTotal && irnNumber == o.irnNumber && qrCodeUrl == o.qrCodeUrl
        && eInvoiceAckNumber == o.eInvoiceAckNumber && eInvoiceAckDate == o.eInvoiceAckDate
        && eInvoiceStatus == o.eInvoiceStatus && ewayBillNumber == o.ewayBillNumber
        && vehicleNumber == o.vehicleNumber && transportMode == o.transportMode
        && transporterName == o.transporterName && transporterGstin == o.transporterGstin
        && transportDistance == o.transportDistance && dispatchFrom == o.dispatchFrom && shipTo == o.shipTo
        && supplyReason == o.supplyReason && isReverseCharge == o.isReverseCharge
        && registrationType == o.registrationType && status == o.status && paidAmount == o.paidAmount
        && items == o.items && samePointee(customer, o.customer) && samePointee(companyDetails, o.companyDetails);
}
