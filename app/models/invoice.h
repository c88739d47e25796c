#pragma once

#include "company_profile.h"
#include "customer.h"
#include "invoice_item.h"
#include "record_enums.h"
#include "record_io.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

// The named values of Invoice::fromItems.
struct InvoiceBuildOptions {
    DocumentType documentType = DocumentType::INVOICE;
    std::optional<QDateTime> dueDate{};
    std::optional<qint64> convertedFromId{};
    std::optional<QString> creditNoteReason{};
    std::optional<qint64> originalInvoiceId{};
};

// A sales document of any DocumentType (row of `invoices`). It owns its lines; the customer and the
// company profile are shared with the billing controller, not copied.
struct Invoice {
    Q_GADGET
    Q_PROPERTY(QVariant id READ qmlId)
    Q_PROPERTY(qint64 customerId MEMBER customerId)
    Q_PROPERTY(QString invoiceNumber MEMBER invoiceNumber)
    Q_PROPERTY(QDateTime invoiceDate MEMBER invoiceDate)
    Q_PROPERTY(QVariant dueDate READ qmlDueDate)
    Q_PROPERTY(DocumentType documentType MEMBER documentType)
    Q_PROPERTY(double totalTaxableValue MEMBER totalTaxableValue)
    Q_PROPERTY(double totalCgst MEMBER totalCgst)
    Q_PROPERTY(double totalSgst MEMBER totalSgst)
    Q_PROPERTY(double totalIgst MEMBER totalIgst)
    Q_PROPERTY(double totalCess MEMBER totalCess)
    Q_PROPERTY(double roundOff MEMBER roundOff)
    Q_PROPERTY(double grandTotal MEMBER grandTotal)
    Q_PROPERTY(bool isReverseCharge MEMBER isReverseCharge)
    Q_PROPERTY(RegistrationType registrationType MEMBER registrationType)
    Q_PROPERTY(InvoiceStatus status MEMBER status)
    Q_PROPERTY(double paidAmount MEMBER paidAmount)
    Q_PROPERTY(QString placeOfSupply MEMBER placeOfSupply)
    Q_PROPERTY(QString documentTypeLabel READ documentTypeLabel)
    Q_PROPERTY(QString formattedTotal READ formattedTotal)
    Q_PROPERTY(QString formattedDue READ formattedDue)
    Q_PROPERTY(PaymentStatus paymentStatus READ paymentStatus)
    Q_PROPERTY(QString customerName READ customerName)

public:
    std::optional<qint64> id{};
    qint64 companyId = 1;
    qint64 customerId = 0;
    QString invoiceNumber{};
    QDateTime invoiceDate{}; // read back from a row: the day at local midnight
    std::optional<QDateTime> dueDate{};
    DocumentType documentType = DocumentType::INVOICE;
    std::optional<qint64> convertedFromId{};
    std::optional<QString> creditNoteReason{};
    std::optional<qint64> originalInvoiceId{};
    SupplyType supplyType = SupplyType::B2B;
    QString placeOfSupply{}; // the customer's state code when built from lines; "" when read
    double totalTaxableValue = 0;
    double totalCgst = 0;
    double totalSgst = 0;
    double totalIgst = 0;
    double totalCess = 0;
    double roundOff = 0;
    double grandTotal = 0;
    std::optional<QString> irnNumber{};
    std::optional<QString> qrCodeUrl{};
    std::optional<QString> eInvoiceAckNumber{};
    std::optional<QDateTime> eInvoiceAckDate{};
    std::optional<QString> eInvoiceStatus{};
    std::optional<QString> ewayBillNumber{};
    std::optional<QString> vehicleNumber{};
    std::optional<QString> transportMode{};
    std::optional<QString> transporterName{};
    std::optional<QString> transporterGstin{};
    std::optional<double> transportDistance{};
    std::optional<QString> dispatchFrom{};
    std::optional<QString> shipTo{};
    std::optional<QString> supplyReason{};
    bool isReverseCharge = false;
    RegistrationType registrationType = RegistrationType::REGULAR;
    InvoiceStatus status = InvoiceStatus::ISSUED;
    double paidAmount = 0;
    QList<InvoiceItem> items{};
    std::shared_ptr<const Customer> customer{};
    std::shared_ptr<const CompanyProfile> companyDetails{};

    // A new, unsaved DRAFT from priced lines: totals summed over the lines, the grand total rounded to
    // whole rupees (halves away from zero) with the difference as round-off. A profile without a GSTIN
    // charges no GST: the lines lose their tax and the document is EXEMPT_UNREGISTERED. Both the
    // profile and the customer are required (std::invalid_argument otherwise).
    static Invoice fromItems(std::shared_ptr<const CompanyProfile> company, std::shared_ptr<const Customer> customer,
                             const QDateTime &date, const QString &number, const QList<InvoiceItem> &lines,
                             SupplyType supplyType, const InvoiceBuildOptions &options = {});
    static Invoice fromItems(const CompanyProfile &company, const Customer &customer, const QDateTime &date,
                             const QString &number, const QList<InvoiceItem> &lines, SupplyType supplyType,
                             const InvoiceBuildOptions &options = {});

    // Values left out (or none) keep the current ones, so a copy cannot clear a field. Totals, the
    // date, the customer, the lines and the paid amount are always kept.
    struct Changes {
        std::optional<qint64> id{};
        std::optional<QString> invoiceNumber{};
        std::optional<QDateTime> dueDate{};
        std::optional<DocumentType> documentType{};
        std::optional<QString> creditNoteReason{};
        std::optional<qint64> originalInvoiceId{};
        std::optional<QString> irnNumber{};
        std::optional<QString> qrCodeUrl{};
        std::optional<QString> eInvoiceAckNumber{};
        std::optional<QDateTime> eInvoiceAckDate{};
        std::optional<QString> eInvoiceStatus{};
        std::optional<QString> ewayBillNumber{};
        std::optional<QString> vehicleNumber{};
        std::optional<QString> transportMode{};
        std::optional<QString> transporterName{};
        std::optional<QString> transporterGstin{};
        std::optional<double> transportDistance{};
        std::optional<QString> dispatchFrom{};
        std::optional<QString> shipTo{};
        std::optional<QString> supplyReason{};
        std::optional<bool> isReverseCharge{};
        std::optional<RegistrationType> registrationType{};
        std::optional<InvoiceStatus> status{};
        std::shared_ptr<const CompanyProfile> companyDetails{};
    };
    Invoice copyWith(const Changes &changes) const;

    // The row written to `invoices`; dates as their day ("2026-03-05"), an absent id as null.
    QVariantMap toMap() const;
    // Builds a document from one row, with the customer and the lines the caller found.
    static Invoice fromMap(const QVariantMap &row, std::shared_ptr<const Customer> customer = {},
                           const QList<InvoiceItem> &items = {});
    static RecordIo::StatementColumns<Invoice> resolveColumns(const DbStatement &stmt);
    // As fromMap, straight from a running statement; the caller attaches customer and lines.
    static Invoice fromStatement(const DbStatement &stmt, const RecordIo::StatementColumns<Invoice> &columns);

    // "Tax Invoice" / "Bill of Supply", "Estimate", "Proforma Invoice", "Delivery Challan",
    // "Credit Note", "Debit Note" (English; screens translate, PDFs print as is).
    QString documentTypeLabel() const;
    // "₹1,23,456.50" of the grand total, and of the grand total less the paid amount.
    QString formattedTotal() const;
    QString formattedDue() const;
    PaymentStatus paymentStatus() const { return paymentStatusOf(paidAmount, grandTotal); }
    QString customerName() const { return customer ? customer->name : QString(); }

    // Compares every field; customer and profile by what they hold.
    bool operator==(const Invoice &other) const;

private:
    QVariant qmlId() const { return RecordIo::nullable(id); }
    QVariant qmlDueDate() const { return dueDate ? QVariant(*dueDate) : QVariant(); }
};
using InvoiceColumns = RecordIo::StatementColumns<Invoice>;
