#pragma once

#include "models/invoice.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// What the sales screens ask of other parts of the program, one small interface each, registered once
// by the part that provides it (Registry::put<InvoiceMessageSender>(new ...)). A screen that finds none
// disables or hides what would use it.

// WhatsApp messages of one document.
class InvoiceMessageSender : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Why the document cannot go out on WhatsApp now ("Customer has no phone number", …), or none.
    virtual std::optional<QString> whatsappDisabledReason(const Invoice &invoice) const = 0;
    // The entry's label: "WhatsApp", followed by " — " and the price of one message once it is known.
    virtual QString whatsappLabel() const = 0;
    // Sends the document's invoice message (origin "manual") and shows the outcome itself.
    virtual QCoro::Task<> sendWhatsapp(Invoice invoice) = 0;

signals:
    // The wallet or the settings changed: reasons and labels are read again.
    void stateChanged();
};

// The invoice workbook of a list of documents, and opening a written file.
class InvoiceWorkbookWriter {
public:
    struct Written {
        QString path;  // empty when nothing was written
        QString error; // why, then
    };
    virtual ~InvoiceWorkbookWriter() = default;
    // Writes the workbook into the documents folder; its name carries the label and the two days when given.
    virtual QCoro::Task<Written> exportInvoices(QList<Invoice> invoices, QString label, std::optional<QDate> first,
                                                std::optional<QDate> last) = 0;
    // Opens the file in its default program; whether it opened does not matter to the caller.
    virtual QCoro::Task<> openFile(QString path) = 0;
};

namespace SalesSeams {
// Registers the invoice workbook writer of this program.
void registerWorkbookWriter();
} // namespace SalesSeams
