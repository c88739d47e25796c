#pragma once

#include "customer_search_model.h"
#include "draft_line_model.h"
#include "item_search_model.h"

#include "models/invoice.h"
#include "models/item.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class BillingController;

// What the New Invoice screen shows of the draft invoice, already worked out and written: the frame's
// figures, the customer section, the line being entered, the line editor, the summary and the
// confirmation. The draft itself lives in BillingController; this object only keeps what the user is
// typing. One per screen; it finds the registered BillingController itself.
class NewInvoiceController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // ---- The draft (one signal: any change of it redraws everything below) ----
    Q_PROPERTY(bool customerChosen READ customerChosen NOTIFY changed)
    Q_PROPERTY(bool hasLines READ hasLines NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool canGenerate READ canGenerate NOTIFY changed)
    Q_PROPERTY(bool chargesGst READ chargesGst NOTIFY changed)
    Q_PROPERTY(QString draftNumberText READ draftNumberText NOTIFY changed)
    Q_PROPERTY(QString customerMetricText READ customerMetricText NOTIFY changed)
    Q_PROPERTY(QString itemCountText READ itemCountText NOTIFY changed)
    Q_PROPERTY(QString grandTotalText READ grandTotalText NOTIFY changed)
    Q_PROPERTY(bool totalActive READ totalActive NOTIFY changed)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY changed)

    // Customer section
    Q_PROPERTY(QString customerFieldText READ customerFieldText NOTIFY changed)
    Q_PROPERTY(QString customerLine READ customerLine NOTIFY changed)
    Q_PROPERTY(QString taxMode READ taxMode NOTIFY changed)
    Q_PROPERTY(QString taxModeTitle READ taxModeTitle NOTIFY changed)
    Q_PROPERTY(QString taxModeMessage READ taxModeMessage NOTIFY changed)
    Q_PROPERTY(QString gstinText READ gstinText NOTIFY changed)
    Q_PROPERTY(QString placeOfSupplyText READ placeOfSupplyText NOTIFY changed)
    Q_PROPERTY(QString phoneText READ phoneText NOTIFY changed)
    Q_PROPERTY(QString emailText READ emailText NOTIFY changed)
    Q_PROPERTY(QString prefixNotice READ prefixNotice NOTIFY changed)
    Q_PROPERTY(CustomerSearchModel *customerSearch READ customerSearch CONSTANT)

    // Draft lines
    Q_PROPERTY(DraftLineModel *lines READ lines CONSTANT)
    Q_PROPERTY(bool intraState READ intraState NOTIFY changed)
    Q_PROPERTY(bool anyCess READ anyCess NOTIFY changed)

    // Summary
    Q_PROPERTY(QVariantList summaryRows READ summaryRows NOTIFY changed)
    Q_PROPERTY(QString summaryCountText READ summaryCountText NOTIFY changed)
    Q_PROPERTY(QString invoiceDateText READ invoiceDateText NOTIFY changed)
    Q_PROPERTY(QDate invoiceDate READ invoiceDate NOTIFY changed)
    Q_PROPERTY(QDateTime invoiceDateTime READ invoiceDateTime NOTIFY changed)
    Q_PROPERTY(QDateTime firstSelectableDateTime READ firstSelectableDateTime NOTIFY changed)
    Q_PROPERTY(QDateTime lastSelectableDateTime READ lastSelectableDateTime NOTIFY changed)
    Q_PROPERTY(QDate firstSelectableDate READ firstSelectableDate NOTIFY changed)
    Q_PROPERTY(QDate lastSelectableDate READ lastSelectableDate NOTIFY changed)
    Q_PROPERTY(QString customerCheckText READ customerCheckText NOTIFY changed)
    Q_PROPERTY(QString linesCheckText READ linesCheckText NOTIFY changed)

    // ---- The line being entered ----
    Q_PROPERTY(ItemSearchModel *itemSearch READ itemSearch CONSTANT)
    Q_PROPERTY(bool hasSelectedItem READ hasSelectedItem NOTIFY entryChanged)
    Q_PROPERTY(QString selectedItemName READ selectedItemName NOTIFY entryChanged)
    Q_PROPERTY(QString selectedItemLabel READ selectedItemLabel NOTIFY entryChanged)
    Q_PROPERTY(QString quantityText READ quantityText WRITE setQuantityText NOTIFY entryChanged)
    Q_PROPERTY(QString priceText READ priceText WRITE setPriceText NOTIFY entryChanged)
    Q_PROPERTY(double taxablePerUnit READ taxablePerUnit NOTIFY entryChanged)
    Q_PROPERTY(QString lineTaxableText READ lineTaxableText NOTIFY entryChanged)
    Q_PROPERTY(QString lineTotalText READ lineTotalText NOTIFY entryChanged)
    Q_PROPERTY(QString selectedGstText READ selectedGstText NOTIFY entryChanged)
    Q_PROPERTY(bool withinStock READ withinStock NOTIFY entryChanged)
    Q_PROPERTY(bool readyToAdd READ readyToAdd NOTIFY entryChanged)
    Q_PROPERTY(QString stockNotice READ stockNotice NOTIFY entryChanged)

    // ---- The line editor ----
    Q_PROPERTY(int editIndex READ editIndex NOTIFY editChanged)
    Q_PROPERTY(QString editItemName READ editItemName NOTIFY editChanged)
    Q_PROPERTY(QString editQuantityText READ editQuantityText WRITE setEditQuantityText NOTIFY editChanged)
    Q_PROPERTY(QString editPriceText READ editPriceText WRITE setEditPriceText NOTIFY editChanged)
    Q_PROPERTY(QString editTotalText READ editTotalText NOTIFY editChanged)
    Q_PROPERTY(QString editQuantityError READ editQuantityError NOTIFY editChanged)
    Q_PROPERTY(bool canUpdate READ canUpdate NOTIFY editChanged)

    // ---- The confirmation ----
    Q_PROPERTY(QVariantList confirmRows READ confirmRows NOTIFY confirmChanged)
    Q_PROPERTY(QVariantList confirmLines READ confirmLines NOTIFY confirmChanged)
    Q_PROPERTY(QVariantList confirmTotals READ confirmTotals NOTIFY confirmChanged)
    Q_PROPERTY(QString confirmGrandTotal READ confirmGrandTotal NOTIFY confirmChanged)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY confirmChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY confirmChanged)
    Q_PROPERTY(int paymentModeIndex READ paymentModeIndex WRITE setPaymentModeIndex NOTIFY confirmChanged)
    Q_PROPERTY(QStringList paymentModes READ paymentModes CONSTANT)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)

public:
    // The summary's figures as shown: each line's figures rounded to the paisa and summed, with the
    // round-off taking up the rest, so the rows add up to the grand total on screen. The document keeps
    // its own figures; only what is shown is rounded.
    struct ShownTotals {
        double taxable = 0;
        double cgst = 0;
        double sgst = 0;
        double igst = 0;
        double cess = 0;
        double roundOff = 0;
    };
    static ShownTotals shownTotals(const Invoice &invoice);

    explicit NewInvoiceController(QObject *parent = nullptr);
    // Tests hand over their own controller.
    explicit NewInvoiceController(BillingController *billing, QObject *parent = nullptr);

    BillingController *billing() const { return _billing; }

    bool customerChosen() const;
    bool hasLines() const;
    bool ready() const { return customerChosen() && hasLines(); }
    bool canGenerate() const;
    bool chargesGst() const;
    QString draftNumberText() const;
    QString customerMetricText() const;
    QString itemCountText() const;
    QString grandTotalText() const;
    bool totalActive() const;
    QString statusLine() const;

    QString customerFieldText() const;
    QString customerLine() const;
    // "none" (bill of supply), "intra" or "inter".
    QString taxMode() const;
    QString taxModeTitle() const;
    QString taxModeMessage() const;
    QString gstinText() const;
    QString placeOfSupplyText() const;
    QString phoneText() const;
    QString emailText() const;
    QString prefixNotice() const;
    CustomerSearchModel *customerSearch() { return &_customerSearch; }

    DraftLineModel *lines() { return &_lines; }
    bool intraState() const;
    bool anyCess() const;

    QVariantList summaryRows() const;
    QString summaryCountText() const;
    QString invoiceDateText() const;
    QDate invoiceDate() const;
    QDate firstSelectableDate() const;
    // The same days at local midnight, as the date picker takes them.
    QDateTime invoiceDateTime() const { return QDateTime(invoiceDate(), QTime(0, 0)); }
    QDateTime firstSelectableDateTime() const { return QDateTime(firstSelectableDate(), QTime(0, 0)); }
    QDateTime lastSelectableDateTime() const { return QDateTime(lastSelectableDate(), QTime(0, 0)); }
    QDate lastSelectableDate() const;
    QString customerCheckText() const;
    QString linesCheckText() const;

    ItemSearchModel *itemSearch() { return &_itemSearch; }
    bool hasSelectedItem() const { return _selected.has_value(); }
    QString selectedItemName() const { return _selected ? _selected->itemName : QString(); }
    QString selectedItemLabel() const;
    QString quantityText() const { return _quantityText; }
    void setQuantityText(const QString &text);
    QString priceText() const { return _priceText; }
    void setPriceText(const QString &text);
    double taxablePerUnit() const;
    QString lineTaxableText() const;
    QString lineTotalText() const;
    QString selectedGstText() const;
    bool withinStock() const;
    bool readyToAdd() const;
    QString stockNotice() const;

    int editIndex() const { return _editIndex; }
    QString editItemName() const { return _editLine ? _editLine->itemName : QString(); }
    QString editQuantityText() const { return _editQuantityText; }
    void setEditQuantityText(const QString &text);
    QString editPriceText() const { return _editPriceText; }
    void setEditPriceText(const QString &text);
    QString editTotalText() const;
    QString editQuantityError() const;
    bool canUpdate() const;

    QVariantList confirmRows() const;
    QVariantList confirmLines() const;
    QVariantList confirmTotals() const;
    QString confirmGrandTotal() const { return _confirm.formattedTotal(); }
    QString amountText() const { return _amountText; }
    void setAmountText(const QString &text);
    QString amountError() const { return _amountError; }
    int paymentModeIndex() const { return _modeIndex; }
    void setPaymentModeIndex(int index);
    QStringList paymentModes() const;
    bool canConfirm() const;

    // "₹" and the amount with two decimals, ungrouped: the one money format of this screen.
    Q_INVOKABLE static QString money(double amount);

    // Customer selection.
    Q_INVOKABLE void startCustomerSearch();
    Q_INVOKABLE bool chooseCustomerAt(int row);
    Q_INVOKABLE void chooseCustomer(const QVariant &customer);

    // Item entry.
    Q_INVOKABLE void startItemSearch();
    Q_INVOKABLE bool pickItemAt(int row);
    Q_INVOKABLE bool addSelectedItem();
    Q_INVOKABLE void removeLine(int index);
    Q_INVOKABLE void clearItems();

    // Line editor: begin fills the two fields from the line; commit hands them to the draft.
    Q_INVOKABLE bool beginEdit(int index);
    Q_INVOKABLE bool commitEdit();
    Q_INVOKABLE void endEdit();

    // Summary.
    Q_INVOKABLE void setInvoiceDate(const QDate &date);
    // The picker's day, a date-time at local midnight.
    Q_INVOKABLE void pickInvoiceDate(const QDateTime &day) { setInvoiceDate(day.date()); }
    Q_INVOKABLE void openPreview();

    // Confirmation: begin takes the preview of the moment and starts empty at CASH; confirm saves,
    // or refuses an amount that does not read and keeps the dialog open (false).
    Q_INVOKABLE void beginConfirm();
    Q_INVOKABLE bool confirmSave();

    // The amount field as the save reads it: none when it is neither empty nor a finite number of 0 or more.
    static std::optional<double> readAmount(const QString &text);

signals:
    void changed();
    void entryChanged();
    void editChanged();
    void confirmChanged();

private:
    void attach(BillingController *billing);
    void onDraftChanged();
    Invoice preview() const;
    const Customer *customer() const;
    const Item *catalogueItem(std::optional<qint64> id) const;
    double quantity() const;
    double price() const;
    double editQuantity() const;
    double editPrice() const;
    QString describeItem(const Item &item) const;

    QPointer<BillingController> _billing;
    CustomerSearchModel _customerSearch;
    ItemSearchModel _itemSearch;
    DraftLineModel _lines;

    std::optional<Item> _selected;
    QString _quantityText = QStringLiteral("1");
    QString _priceText;

    int _editIndex = -1;
    std::optional<InvoiceItem> _editLine;
    QString _editQuantityText;
    QString _editPriceText;

    Invoice _confirm;
    QString _amountText;
    QString _amountError;
    int _modeIndex = 2;
};
