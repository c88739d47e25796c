#pragma once

#include "item.h"
#include "record_io.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <optional>

struct InvoiceItem;

// What prices one line. Named fields, so every caller says which flag is which:
//   InvoiceItem::calculate({.item = item, .quantity = 2, .isIntraState = true, .applyGst = hasGstin})
struct LineCalcInput {
    const Item &item;
    double quantity = 0;
    bool isIntraState = true;
    std::optional<double> rate{}; // used when above 0, else the item's selling price
    bool applyGst = true;
};

// One line of a sales document (row of `invoice_items`). Amounts keep full precision: only a
// document's grand total is ever rounded.
struct InvoiceItem {
    Q_GADGET
    Q_PROPERTY(QVariant id READ qmlId)
    Q_PROPERTY(QVariant itemId READ qmlItemId)
    Q_PROPERTY(QString itemName MEMBER itemName)
    Q_PROPERTY(QString hsnCode MEMBER hsnCode)
    Q_PROPERTY(double quantity MEMBER quantity)
    Q_PROPERTY(double rate MEMBER rate)
    Q_PROPERTY(double discount MEMBER discount)
    Q_PROPERTY(double taxableValue MEMBER taxableValue)
    Q_PROPERTY(double taxRate MEMBER taxRate)
    Q_PROPERTY(double cgst MEMBER cgst)
    Q_PROPERTY(double sgst MEMBER sgst)
    Q_PROPERTY(double igst MEMBER igst)
    Q_PROPERTY(double cess MEMBER cess)
    Q_PROPERTY(double total MEMBER total)

public:
    std::optional<qint64> id{};
    std::optional<qint64> invoiceId{};
    std::optional<qint64> itemId{};
    QString itemName{}; // joined from items.name by the line reader
    QString hsnCode{};  // joined from items.hsn_code (the item's hsnSacCode)
    double quantity = 0;
    double rate = 0; // one unit before tax
    double discount = 0;
    double taxableValue = 0;
    double taxRate = 0; // GST percentage
    double cgst = 0;
    double sgst = 0;
    double igst = 0;
    double cess = 0;
    double total = 0;

    // Prices one line from a catalogue item; see LineCalcInput.
    static InvoiceItem calculate(const LineCalcInput &input);
    // The same line with every tax and the discount 0 and the total equal to the taxable value.
    InvoiceItem withoutGst() const;

    // The row the saving paths write: invoice_id, item_id, quantity, rate, tax_rate, taxable_value,
    // cgst, sgst, igst, cess, total. The line's own id, name, HSN code and discount are not written.
    QVariantMap toMap(qint64 invoiceId) const;
    // itemName and hsnCode read as "" (the line reader fills them from the joined item).
    static InvoiceItem fromMap(const QVariantMap &row);
    static RecordIo::StatementColumns<InvoiceItem> resolveColumns(const DbStatement &stmt);
    static InvoiceItem fromStatement(const DbStatement &stmt, const RecordIo::StatementColumns<InvoiceItem> &columns);

    bool operator==(const InvoiceItem &) const = default;

private:
    QVariant qmlId() const { return RecordIo::nullable(id); }
    QVariant qmlItemId() const { return RecordIo::nullable(itemId); }
};
using InvoiceItemColumns = RecordIo::StatementColumns<InvoiceItem>;
