#pragma once

#include "pdf_preview_controller.h"

#include "models/invoice.h"

#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class BillingController;

// The PDF preview of one sales document. It is handed a document and shows the one with the same id
// from the billing controller's list (the handed one when none matches), always with the company
// profile loaded now.
class InvoicePreviewController : public PdfPreviewController {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant invoice READ invoiceForQml WRITE setInvoice NOTIFY invoiceChanged)
    // A sample (the template gallery's) prints exactly as handed, with its own profile and layout.
    Q_PROPERTY(bool keepOwnProfile READ keepOwnProfile WRITE setKeepOwnProfile NOTIFY invoiceChanged)
    Q_PROPERTY(QString invoiceNumber READ invoiceNumber NOTIFY invoiceChanged)

public:
    static constexpr const char *kPrintJobName = "Document";
    static constexpr const char *kShareFileName = "document.pdf";

    // The billing controller is looked up in the registry when none is given.
    explicit InvoicePreviewController(QObject *parent = nullptr);
    InvoicePreviewController(BillingController *billing, QObject *parent);

    QVariant invoiceForQml() const;
    void setInvoice(const QVariant &invoice);
    void setInvoice(const Invoice &invoice);
    const std::optional<Invoice> &handedInvoice() const { return _handed; }
    QString invoiceNumber() const { return _handed ? _handed->invoiceNumber : QString(); }
    bool keepOwnProfile() const { return _keepOwnProfile; }
    void setKeepOwnProfile(bool keep);

    // The document as the handed one and the billing controller's state give it now.
    std::optional<Invoice> shownInvoice() const;
    // The document the shown PDF was rendered from.
    const std::optional<Invoice> &renderedInvoice() const { return _rendered; }

    QString shareFileName() const override { return QString::fromLatin1(kShareFileName); }

    // Looks at the billing controller again; renders only when the shown document changed.
    void refresh();

signals:
    void invoiceChanged();

protected:
    QString printJobName() const override { return QString::fromLatin1(kPrintJobName); }
    void rerender() override;

private:
    void _attach(BillingController *billing);
    void _render(Invoice shown);

    QPointer<BillingController> _billing;
    std::optional<Invoice> _handed;
    bool _keepOwnProfile = false;
    std::optional<Invoice> _rendered;
};
