#pragma once

#include "models/invoice.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class BillingController;
class InvoiceMessageSender;

// What a sales screen does to one document, and the entries of its menus: payments, the PDF, WhatsApp,
// duplicates, conversions, cancellations, deletions, the review screen and the form. One per screen:
// the screen, not a row's delegate (which a lazy list destroys as it scrolls away), opens what follows
// a duplicate or a conversion, and only while the screen still exists.
class DocumentActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // After a duplicate or a conversion: "replace" this screen by the copy's review screen, "push"
    // it over this one, or "none".
    Q_PROPERTY(QString afterCopy READ afterCopy WRITE setAfterCopy NOTIFY settingsChanged)
    // Whether a conversion shows "Converted Successfully" (the review screen and the lists that do
    // not open the new invoice).
    Q_PROPERTY(bool toastConverted READ toastConverted WRITE setToastConverted NOTIFY settingsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // A message sender is there (registered by the messaging side); its state changes count too.
    Q_PROPERTY(int senderRevision READ senderRevision NOTIFY senderChanged)

public:
    explicit DocumentActions(QObject *parent = nullptr);

    QString afterCopy() const { return _afterCopy; }
    void setAfterCopy(const QString &mode);
    bool toastConverted() const { return _toastConverted; }
    void setToastConverted(bool on);
    bool busy() const { return _runs > 0; }
    int senderRevision() const { return _senderRevision; }

    // ---- Opening ----
    Q_INVOKABLE void collect(const QVariant &invoice);
    Q_INVOKABLE void openPdf(const QVariant &invoice);
    Q_INVOKABLE void openReview(const QVariant &invoice);
    // The form for the document's own type, editing it.
    Q_INVOKABLE void edit(const QVariant &invoice);
    // The form for a new document of a type other than the tax invoice (that is the New Invoice screen's).
    Q_INVOKABLE void create(int documentType);

    // ---- Writes (each operation shows its own outcome) ----
    Q_INVOKABLE void markPaid(const QVariant &invoice);
    Q_INVOKABLE void duplicate(const QVariant &invoice);
    Q_INVOKABLE void convert(const QVariant &invoice);
    Q_INVOKABLE void cancel(const QVariant &invoice);
    Q_INVOKABLE void remove(const QVariant &invoice);
    Q_INVOKABLE void sendWhatsapp(const QVariant &invoice);

    // Why WhatsApp cannot take the document now, or "" when it can.
    Q_INVOKABLE QString whatsappReason(const QVariant &invoice) const;
    Q_INVOKABLE QString whatsappLabel() const;

    // The chosen entry of any of the menus below; "cancel" and "delete" ask first, on the screen.
    Q_INVOKABLE void perform(const QString &value, const QVariant &invoice);

    // ---- Menus (AppMenuButton entries) ----
    // The row menu of the invoices list; on mobile its quick actions and its sheet's second line.
    Q_INVOKABLE QVariantList rowMenu(const QVariant &invoice) const;
    Q_INVOKABLE QVariantList rowQuickActions(const QVariant &invoice) const;
    Q_INVOKABLE QString rowSheetSubtitle(const QVariant &invoice) const;
    // "More actions" of the review screen; nothing but the PDF for a document no longer stored.
    Q_INVOKABLE QVariantList reviewMenu(const QVariant &invoice, bool stored) const;
    // The send button's one channel.
    Q_INVOKABLE QVariantList sendMenu(const QVariant &invoice) const;
    // The hub's "Create New": 0 a sales invoice, 1 a pro-forma invoice, 2 a delivery challan.
    Q_INVOKABLE QVariantList createMenu() const;
    Q_INVOKABLE void createFromMenu(int value);
    // The hub's invoice card: "View PDF" (mobile only) and "Delete".
    Q_INVOKABLE QVariantList hubInvoiceMenu(bool mobile) const;
    // A card of one type: convert (where offered), PDF and edit on mobile, then "Delete".
    Q_INVOKABLE QVariantList documentMenu(const QVariant &invoice, bool mobile, bool offerConvert) const;

    // ---- Texts of the confirmations ----
    Q_INVOKABLE QString cancelText(const QVariant &invoice) const;
    // `mentionStock` for the invoices' wording ("Stock will be restored and payments removed.").
    Q_INVOKABLE QString deleteText(const QVariant &invoice, bool mentionStock) const;
    // A list's conversion question and the three lines under it.
    Q_INVOKABLE QString convertText(const QVariant &invoice) const;
    Q_INVOKABLE QStringList convertPoints(const QVariant &invoice) const;
    // "Delete @documentTypeLabel" for the document's own kind.
    Q_INVOKABLE QString deleteTitle(const QVariant &invoice) const;
    // The translated kind of the document ("Estimate", "Proforma Invoice", …).
    Q_INVOKABLE QString typeLabel(const QVariant &invoice) const;

    static Invoice toInvoice(const QVariant &value);
    static bool hasBalance(const Invoice &doc) { return doc.grandTotal - doc.paidAmount > 0; }

signals:
    void settingsChanged();
    void busyChanged();
    void senderChanged();

private:
    void run(QCoro::Task<> task);
    QCoro::Task<> duplicating(Invoice source);
    QCoro::Task<> converting(Invoice source);
    void follow(const Invoice &made);
    BillingController *billing() const;
    InvoiceMessageSender *sender() const;
    void watchSender();

    QString _afterCopy = QStringLiteral("none");
    bool _toastConverted = false;
    int _runs = 0;
    int _senderRevision = 0;
    QPointer<InvoiceMessageSender> _watched;
};
