#pragma once

#include "models/invoice.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class BillingController;

// The lines of one document as the review screen writes them.
class DocumentLineModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        HsnLineRole,
        QuantityRole,
        RateRole,
        GstRole,
        CessRole,
        AmountRole,
        QuantityLineRole,
        GstLineRole,
        HasCessRole,
        CessLineRole,
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Told as one change when the lines are the same, so the table keeps its rows.
    void setLines(const QList<InvoiceItem> &lines);

private:
    QList<InvoiceItem> _lines;
};

// What the invoice review screen shows of one document, already written out. The screen is opened
// with a document; what it shows and acts on is the document of that id as the billing store holds it
// now, and the one it was opened with once the store holds none (deleted meanwhile, or never saved):
// such a document offers nothing that writes.
class InvoiceDetailController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant invoice READ invoiceForQml WRITE setInvoiceFromQml NOTIFY changed)
    Q_PROPERTY(QVariant current READ currentForQml NOTIFY changed)
    Q_PROPERTY(bool stored READ stored NOTIFY changed)

    // Header
    Q_PROPERTY(QString number READ number NOTIFY changed)
    Q_PROPERTY(QString statusCode READ statusCode NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString mobileDateText READ mobileDateText NOTIFY changed)
    Q_PROPERTY(QString grandTotalText READ grandTotalText NOTIFY changed)
    Q_PROPERTY(QString dueText READ dueText NOTIFY changed)
    Q_PROPERTY(QString supplyText READ supplyText NOTIFY changed)
    Q_PROPERTY(QString placeText READ placeText NOTIFY changed)
    Q_PROPERTY(QString itemsText READ itemsText NOTIFY changed)
    Q_PROPERTY(QString paidText READ paidText NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(bool balanceDue READ balanceDue NOTIFY changed)

    // What may be done
    Q_PROPERTY(bool canCollect READ canCollect NOTIFY changed)
    Q_PROPERTY(bool canConvert READ canConvert NOTIFY changed)
    Q_PROPERTY(bool cancelled READ cancelled NOTIFY changed)
    Q_PROPERTY(QString customerName READ customerName NOTIFY changed)

    // The two parties
    Q_PROPERTY(QString billedName READ billedName NOTIFY changed)
    Q_PROPERTY(QString billedGstinLine READ billedGstinLine NOTIFY changed)
    Q_PROPERTY(QString billedAddress READ billedAddress NOTIFY changed)
    Q_PROPERTY(QString billedContact READ billedContact NOTIFY changed)
    Q_PROPERTY(QString fromName READ fromName NOTIFY changed)
    Q_PROPERTY(QString fromGstinLine READ fromGstinLine NOTIFY changed)
    Q_PROPERTY(QString fromAddress READ fromAddress NOTIFY changed)
    Q_PROPERTY(QString fromContact READ fromContact NOTIFY changed)

    // GST compliance card
    Q_PROPERTY(bool showCompliance READ showCompliance NOTIFY changed)
    Q_PROPERTY(QStringList complianceChips READ complianceChips NOTIFY changed)

    // Lines and totals
    Q_PROPERTY(DocumentLineModel *lines READ lines CONSTANT)
    Q_PROPERTY(QString lineCountText READ lineCountText NOTIFY changed)
    // {label, value, emphasis, tone ("", "paid", "due"), dividerBefore} in the order the card shows them.
    Q_PROPERTY(QVariantList totalRows READ totalRows NOTIFY changed)

    // The conversion's dialog
    Q_PROPERTY(QString convertQuestion READ convertQuestion NOTIFY changed)
    Q_PROPERTY(QString convertSummary READ convertSummary NOTIFY changed)
    Q_PROPERTY(QStringList convertPoints READ convertPoints NOTIFY changed)

public:
    explicit InvoiceDetailController(QObject *parent = nullptr);

    void setInvoice(const Invoice &invoice);
    const Invoice &currentInvoice() const { return _current; }
    bool stored() const { return _stored; }

    QString number() const { return _current.invoiceNumber; }
    QString statusCode() const;
    QString dateText() const;
    QString mobileDateText() const;
    QString grandTotalText() const { return money(_current.grandTotal); }
    QString dueText() const;
    QString supplyText() const;
    // The place of supply as "27 - Maharashtra": the document's own text when it has one (only a
    // document built from its lines does), else the billed customer's state; "Not set" without either.
    QString placeText() const;
    QString itemsText() const { return QString::number(_current.items.size()); }
    QString paidText() const { return money(_current.paidAmount); }
    QString balanceText() const { return money(balance()); }
    bool balanceDue() const { return balance() > 0; }

    bool canCollect() const;
    bool canConvert() const;
    bool cancelled() const { return _current.status == InvoiceStatus::CANCELLED; }
    QString customerName() const;

    QString billedName() const;
    QString billedGstinLine() const;
    QString billedAddress() const;
    QString billedContact() const;
    QString fromName() const;
    QString fromGstinLine() const;
    QString fromAddress() const;
    QString fromContact() const;

    bool showCompliance() const;
    QStringList complianceChips() const;

    DocumentLineModel *lines() { return &_lines; }
    QString lineCountText() const;
    QVariantList totalRows() const;

    QString convertQuestion() const;
    QString convertSummary() const;
    QStringList convertPoints() const;

    // "₹ 1,23,456.50": the review screen's money.
    static QString money(double amount);

signals:
    void changed();

private:
    double balance() const { return _current.grandTotal - _current.paidAmount; }
    const Customer *billedCustomer() const;
    void refresh();
    QVariant invoiceForQml() const { return QVariant::fromValue(_opening); }
    void setInvoiceFromQml(const QVariant &value);
    QVariant currentForQml() const { return QVariant::fromValue(_current); }

    QPointer<BillingController> _billing;
    Invoice _opening;
    Invoice _current;
    bool _stored = false;
    std::optional<Customer> _billed;
    DocumentLineModel _lines;
};
