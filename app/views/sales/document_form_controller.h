#pragma once

#include "document_filter_model.h"

#include "models/invoice.h"
#include "models/item.h"
#include "views/newinvoice/draft_line_model.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class BillingController;

// The form of an estimate, proforma invoice, delivery challan, credit note or debit note. It works on
// the billing store's one draft, but keeps the New Invoice screen's draft apart: opening sets that
// customer and those lines aside and starts empty (or from the edited document's own customer and
// lines), and the form's end, by whatever route, puts them back. So an unfinished sale is never saved
// as an estimate, and an edited estimate's lines never land in the next invoice.
class DocumentFormController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A DocumentType; set once, with `editing`, before the form is shown.
    Q_PROPERTY(int documentType READ documentType WRITE setDocumentType NOTIFY setupChanged)
    Q_PROPERTY(QVariant editing READ editingForQml WRITE setEditingFromQml NOTIFY setupChanged)
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY setupChanged)

    Q_PROPERTY(QString title READ title NOTIFY setupChanged)
    Q_PROPERTY(QString routeName READ routeName NOTIFY setupChanged)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY setupChanged)
    Q_PROPERTY(QString noteLabel READ noteLabel NOTIFY setupChanged)
    Q_PROPERTY(QString noteHeading READ noteHeading NOTIFY setupChanged)
    Q_PROPERTY(QString reasonLabel READ reasonLabel NOTIFY setupChanged)
    Q_PROPERTY(bool hasNoteDetails READ hasNoteDetails NOTIFY setupChanged)
    Q_PROPERTY(bool hasValidity READ hasValidity NOTIFY setupChanged)
    Q_PROPERTY(bool showsPrices READ showsPrices NOTIFY setupChanged)

    // ---- The draft (one signal for everything worked out from it) ----
    Q_PROPERTY(QString draftNumberText READ draftNumberText NOTIFY draftChanged)
    Q_PROPERTY(QStringList customerOptions READ customerOptions NOTIFY draftChanged)
    Q_PROPERTY(int customerIndex READ customerIndex NOTIFY draftChanged)
    Q_PROPERTY(DraftLineModel *lines READ lines CONSTANT)
    Q_PROPERTY(bool hasLines READ hasLines NOTIFY draftChanged)
    // {label, value, bold, dividerBefore}
    Q_PROPERTY(QVariantList summaryRows READ summaryRows NOTIFY draftChanged)

    // ---- The line being entered ----
    Q_PROPERTY(QStringList itemOptions READ itemOptions NOTIFY itemsChanged)
    Q_PROPERTY(int itemIndex READ itemIndex NOTIFY entryChanged)
    Q_PROPERTY(QString quantityText READ quantityText WRITE setQuantityText NOTIFY entryChanged)
    Q_PROPERTY(QString priceText READ priceText WRITE setPriceText NOTIFY entryChanged)
    // "Taxable: ₹@lineTotal " (while GST is charged) and "Total: ₹@lineTotalWithTax", or "" with no item.
    Q_PROPERTY(QString entryTotalsText READ entryTotalsText NOTIFY entryChanged)

    // ---- Note details ----
    Q_PROPERTY(DocumentFilterModel *originalInvoices READ originalInvoices CONSTANT)
    Q_PROPERTY(int originalIndex READ originalIndex NOTIFY noteChanged)
    Q_PROPERTY(QString originalText READ originalText NOTIFY noteChanged)
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY noteChanged)

    // ---- Validity ----
    Q_PROPERTY(QString validityText READ validityText NOTIFY validityChanged)
    Q_PROPERTY(bool hasDueDate READ hasDueDate NOTIFY validityChanged)
    Q_PROPERTY(QDateTime pickerFirstDate READ pickerFirstDate NOTIFY validityChanged)
    Q_PROPERTY(QDateTime pickerLastDate READ pickerLastDate NOTIFY validityChanged)
    Q_PROPERTY(QDateTime pickerStartDate READ pickerStartDate NOTIFY validityChanged)

public:
    explicit DocumentFormController(QObject *parent = nullptr);
    explicit DocumentFormController(BillingController *billing, QObject *parent = nullptr);
    // Gives the draft it set aside back to the store.
    ~DocumentFormController() override;

    int documentType() const { return int(_type); }
    void setDocumentType(int type);
    void setEditing(const std::optional<Invoice> &doc);
    bool isEdit() const { return _editing.has_value(); }
    // Sets the New Invoice draft aside and starts this form's; done once (the screen calls it when built).
    Q_INVOKABLE void open();

    QString title() const;
    QString routeName() const;
    QString saveLabel() const;
    QString noteLabel() const;
    // "@noteLabel Details" and "Reason for @noteLabel".
    QString noteHeading() const;
    QString reasonLabel() const;
    bool hasNoteDetails() const { return _type == DocumentType::CREDIT_NOTE || _type == DocumentType::DEBIT_NOTE; }
    bool hasValidity() const { return _type == DocumentType::ESTIMATE || _type == DocumentType::PROFORMA; }
    bool showsPrices() const { return _type != DocumentType::DELIVERY_CHALLAN; }

    QString draftNumberText() const;
    QStringList customerOptions() const;
    int customerIndex() const;
    DraftLineModel *lines() { return &_lines; }
    bool hasLines() const;
    QVariantList summaryRows() const;

    QStringList itemOptions() const;
    int itemIndex() const { return _itemIndex; }
    QString quantityText() const { return _quantityText; }
    void setQuantityText(const QString &text);
    QString priceText() const { return _priceText; }
    void setPriceText(const QString &text);
    QString entryTotalsText() const;

    DocumentFilterModel *originalInvoices() { return &_originals; }
    int originalIndex() const;
    QString originalText() const;
    QString reason() const { return _reason; }
    void setReason(const QString &text);

    QString validityText() const;
    bool hasDueDate() const { return _dueDate.has_value(); }
    QDateTime pickerFirstDate() const;
    QDateTime pickerLastDate() const;
    QDateTime pickerStartDate() const;

    Q_INVOKABLE void chooseCustomer(int index);
    // Picks the item and writes its price with GST and cess into the price field.
    Q_INVOKABLE void chooseItem(int index);
    // Adds the entered line; a quantity or price that is typed but does not read is refused, the entry kept.
    Q_INVOKABLE bool addLine();
    Q_INVOKABLE void removeLine(int index);
    Q_INVOKABLE void chooseOriginal(int row);
    Q_INVOKABLE void pickDueDate(const QDateTime &day);
    Q_INVOKABLE void reset();
    // Saves a new document, or the edited one; neither is awaited.
    Q_INVOKABLE void save();

    // Rate per unit before tax of the entered price; the price itself without an item.
    double taxablePerUnit() const;
    // The edited document an edit save hands to the store, or none without customer or lines.
    std::optional<Invoice> editedDocument() const;

signals:
    void setupChanged();
    void draftChanged();
    void itemsChanged();
    void entryChanged();
    void noteChanged();
    void validityChanged();

private:
    void attach();
    void onDraftChanged();
    const Item *selectedItem() const;
    // A typed number: none for empty text, and refused (with the toast) for text that does not read.
    static bool readTyped(const QString &text, std::optional<double> &out);
    double quantityValue() const;
    double priceValue() const;
    QDate today() const;
    QVariant editingForQml() const { return _editing ? QVariant::fromValue(*_editing) : QVariant(); }
    void setEditingFromQml(const QVariant &value);

    QPointer<BillingController> _billing;
    DocumentType _type = DocumentType::ESTIMATE;
    std::optional<Invoice> _editing;
    bool _opened = false;
    // The draft found when the form opened, given back when it closes.
    std::shared_ptr<const Customer> _heldCustomer;
    QList<InvoiceItem> _heldLines;

    DraftLineModel _lines;
    DocumentFilterModel _originals;
    int _itemIndex = -1;
    QString _quantityText = QStringLiteral("1");
    QString _priceText;
    std::optional<qint64> _originalId;
    QString _reason;
    std::optional<QDateTime> _dueDate;
};
