#pragma once

#include "models/invoice.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class BillingController;
class QPdfDocument;

// The PDF preview of one sales document. It is handed a document and shows the one with the same id
// from the billing controller's list (the handed one when none matches), always with the company
// profile loaded now. The PDF is rendered into memory and its pages drawn from there, so no file of
// customer data is ever written unless the user saves one.
class InvoicePreviewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant invoice READ invoiceForQml WRITE setInvoice NOTIFY invoiceChanged)
    // A sample (the template gallery's) prints exactly as handed, with its own profile and layout.
    Q_PROPERTY(bool keepOwnProfile READ keepOwnProfile WRITE setKeepOwnProfile NOTIFY invoiceChanged)
    Q_PROPERTY(QString invoiceNumber READ invoiceNumber NOTIFY invoiceChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY statusChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pdfChanged)
    Q_PROPERTY(int renderCount READ renderCount NOTIFY pdfChanged)
    Q_PROPERTY(bool hasPdf READ hasPdf NOTIFY pdfChanged)
    Q_PROPERTY(bool canPrint READ canPrint NOTIFY capabilitiesChanged)
    Q_PROPERTY(bool canShare READ canShare NOTIFY capabilitiesChanged)
    Q_PROPERTY(bool isPrinting READ isPrinting NOTIFY isPrintingChanged)
    Q_PROPERTY(QString pageFormat READ pageFormat WRITE setPageFormat NOTIFY pageFormatChanged)
    Q_PROPERTY(bool landscape READ landscape WRITE setLandscape NOTIFY pageFormatChanged)
    Q_PROPERTY(QStringList pageFormats READ pageFormats CONSTANT)
    Q_PROPERTY(QString shareFileName READ shareFileName CONSTANT)
    Q_PROPERTY(QUrl suggestedSaveFile READ suggestedSaveFile CONSTANT)

public:
    enum class Status { Idle, Rendering, Ready, Failed };
    Q_ENUM(Status)

    static constexpr const char *kPrintJobName = "Document";
    static constexpr const char *kShareFileName = "document.pdf";

    // The billing controller is looked up in the registry when none is given.
    explicit InvoicePreviewController(QObject *parent = nullptr);
    InvoicePreviewController(BillingController *billing, QObject *parent);
    ~InvoicePreviewController() override;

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

    Status status() const { return _status; }
    QString errorText() const { return _errorText; }
    int pageCount() const;
    // Renderings started since the screen was built.
    int renderCount() const { return _renderCount; }
    bool hasPdf() const { return !_pdf.isEmpty(); }
    // The bytes on screen; print and save use exactly these.
    const QByteArray &pdfBytes() const { return _pdf; }

    bool canPrint() const { return _caps.print; }
    bool canShare() const { return _caps.share; }
    bool isPrinting() const { return _isPrinting; }

    // The preview area's paper choice. The layout decides the real page, so neither changes the PDF.
    QString pageFormat() const { return _pageFormat; }
    void setPageFormat(const QString &format);
    bool landscape() const { return _landscape; }
    void setLandscape(bool landscape);
    static QStringList pageFormats() { return {QStringLiteral("A4"), QStringLiteral("Letter")}; }
    // Width, height and margin in points of a paper choice, portrait.
    static QSizeF paperSize(const QString &format);
    static qreal paperMargin(const QString &format);
    QString shareFileName() const { return QString::fromLatin1(kShareFileName); }
    // The save dialog opens in the documents folder on "document.pdf". The folder is made when it does
    // not exist yet (a fresh account has none), so the dialog never opens on nothing; the home folder
    // when it cannot be made.
    Q_INVOKABLE static QUrl saveFolder();
    static QUrl suggestedSaveFile();

    // Size in points of a page of the shown PDF; empty when there is none.
    Q_INVOKABLE QSizeF pageSize(int page) const;
    // One page drawn at the given pixel size, white behind; a null image when there is no such page.
    QImage renderPage(int page, QSize pixels) const;

    // Sends the shown PDF to the platform's printing as the job "Document".
    Q_INVOKABLE void print();
    // Writes the shown bytes to the chosen file, readable by the user alone, making its folder when it is
    // missing. False, with a toast that says why, on failure.
    Q_INVOKABLE bool saveTo(const QUrl &file);

    // Looks at the billing controller again; renders only when the shown document changed.
    void refresh();
    // Renders the shown document again whatever it was last time (after a failure).
    Q_INVOKABLE void retry();

signals:
    void invoiceChanged();
    void statusChanged();
    void pdfChanged();
    void capabilitiesChanged();
    void isPrintingChanged();
    void pageFormatChanged();
    void printFinished(bool printed);

private:
    void _attach(BillingController *billing);
    void _render(Invoice shown);
    void _setStatus(Status status, const QString &error = {});
    QCoro::Task<> _askCapabilities();
    QCoro::Task<> _print(QByteArray pdf);

    QPointer<BillingController> _billing;
    std::optional<Invoice> _handed;
    bool _keepOwnProfile = false;
    std::optional<Invoice> _rendered;
    QByteArray _pdf;
    std::unique_ptr<QBuffer> _buffer;
    std::unique_ptr<QPdfDocument> _document;
    Status _status = Status::Idle;
    QString _errorText;
    int _renderCount = 0;
    struct Caps {
        bool print = false;
        bool share = false;
    } _caps;
    bool _isPrinting = false;
    QString _pageFormat = QStringLiteral("A4");
    bool _landscape = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// One page of a preview, drawn at the item's own size and redrawn when the PDF changes.
class InvoicePdfPage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InvoicePreviewController *controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)

public:
    explicit InvoicePdfPage(QQuickItem *parent = nullptr);

    InvoicePreviewController *controller() const { return _controller; }
    void setController(InvoicePreviewController *controller);
    int page() const { return _page; }
    void setPage(int page);

    void paint(QPainter *painter) override;

signals:
    void controllerChanged();
    void pageChanged();

private:
    void _forget();

    QPointer<InvoicePreviewController> _controller;
    QMetaObject::Connection _pdfConnection;
    int _page = 0;
    QImage _cache;
    int _cacheRender = -1;
};
