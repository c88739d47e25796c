#include "invoice_preview_controller.h"

#include "billing_controller.h"

#include "l10n/app_translations.h"
#include "services/pdf/pdf_service.h"
#include "services/print_client.h"
#include "utils/app_toast.h"
#include "utils/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QFileDevice>
#include <QPainter>
#include <QPdfDocument>
#include <QQuickWindow>
#include <QSaveFile>
#include <QStandardPaths>

#include <exception>

InvoicePreviewController::InvoicePreviewController(QObject *parent)
    : InvoicePreviewController(Registry::find<BillingController>(), parent)
{
}

InvoicePreviewController::InvoicePreviewController(BillingController *billing, QObject *parent) : QObject(parent)
{
    _attach(billing);
    auto asking = _askCapabilities();
    Q_UNUSED(asking);
}

InvoicePreviewController::~InvoicePreviewController()
{
    *_alive = false;
    // The document reads from the buffer until it is closed.
    _document.reset();
    _buffer.reset();
}

void InvoicePreviewController::_attach(BillingController *billing)
{
    _billing = billing;
    if (!billing)
        return;
    // Every change of the list or the profile is looked at; only a change of what this screen shows
    // renders again (a payment on another document does not).
    connect(billing, &BillingController::invoicesChanged, this, &InvoicePreviewController::refresh);
    connect(billing, &BillingController::companyProfileChanged, this, &InvoicePreviewController::refresh);
}

QVariant InvoicePreviewController::invoiceForQml() const
{
    return _handed ? QVariant::fromValue(*_handed) : QVariant();
}

void InvoicePreviewController::setInvoice(const QVariant &invoice)
{
    if (!invoice.isValid())
        return; // QML binds before the screen's document is set
    if (!invoice.canConvert<Invoice>()) {
        qWarning("InvoicePreviewController: not a document: %s", invoice.typeName());
        return;
    }
    setInvoice(invoice.value<Invoice>());
}

void InvoicePreviewController::setInvoice(const Invoice &invoice)
{
    if (_handed && *_handed == invoice)
        return;
    _handed = invoice;
    emit invoiceChanged();
    refresh();
}

void InvoicePreviewController::setKeepOwnProfile(bool keep)
{
    if (keep == _keepOwnProfile)
        return;
    _keepOwnProfile = keep;
    emit invoiceChanged();
    refresh();
}

std::optional<Invoice> InvoicePreviewController::shownInvoice() const
{
    if (!_handed)
        return std::nullopt;
    Invoice shown = *_handed;
    if (_billing && !_keepOwnProfile) {
        if (_handed->id) {
            for (const Invoice &doc : _billing->invoices()) {
                if (doc.id == _handed->id) {
                    shown = doc;
                    break;
                }
            }
        }
        // Stored documents carry no profile: they print with today's layout and company details.
        if (auto profile = _billing->companyProfile())
            shown.companyDetails = profile;
    }
    return shown;
}

void InvoicePreviewController::refresh()
{
    std::optional<Invoice> shown = shownInvoice();
    if (!shown || (_rendered && *_rendered == *shown))
        return;
    _render(std::move(*shown));
}

void InvoicePreviewController::retry()
{
    if (std::optional<Invoice> shown = shownInvoice())
        _render(std::move(*shown));
}

void InvoicePreviewController::_render(Invoice shown)
{
    ++_renderCount;
    _rendered = shown;
    _setStatus(Status::Rendering);
    QByteArray bytes;
    try {
        // buildPdf finishes on this thread (layout and writing take milliseconds), so there is never
        // a rendering of an older document still under way.
        bytes = PdfService::renderNow(shown);
    } catch (const std::exception &e) {
        _document.reset();
        _buffer.reset();
        _pdf.clear();
        emit pdfChanged();
        _setStatus(Status::Failed, QString::fromUtf8(e.what()));
        return;
    }

    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    auto document = std::make_unique<QPdfDocument>();
    document->load(buffer.get());
    const bool ready = document->status() == QPdfDocument::Status::Ready && document->pageCount() > 0;
    // The old pages go only now, so the screen never shows an empty area between two renderings.
    _document = std::move(document);
    _buffer = std::move(buffer);
    _pdf = ready ? bytes : QByteArray();
    emit pdfChanged();
    if (ready)
        _setStatus(Status::Ready);
    else
        _setStatus(Status::Failed, AppTranslations::tr("The PDF could not be opened"));
}

void InvoicePreviewController::_setStatus(Status status, const QString &error)
{
    if (_status == status && _errorText == error)
        return;
    _status = status;
    _errorText = error;
    emit statusChanged();
}

int InvoicePreviewController::pageCount() const
{
    return _document && !_pdf.isEmpty() ? _document->pageCount() : 0;
}

QSizeF InvoicePreviewController::pageSize(int page) const
{
    if (page < 0 || page >= pageCount())
        return {};
    return _document->pagePointSize(page);
}

QImage InvoicePreviewController::renderPage(int page, QSize pixels) const
{
    if (page < 0 || page >= pageCount() || pixels.isEmpty())
        return {};
    QImage drawn = _document->render(page, pixels);
    if (drawn.isNull())
        return drawn;
    // Pdfium leaves the page transparent where nothing is printed; paper is white.
    QImage page_(drawn.size(), QImage::Format_RGB32);
    page_.fill(Qt::white);
    QPainter p(&page_);
    p.drawImage(0, 0, drawn);
    return page_;
}

void InvoicePreviewController::setPageFormat(const QString &format)
{
    if (format == _pageFormat || !pageFormats().contains(format))
        return;
    _pageFormat = format;
    emit pageFormatChanged();
}

void InvoicePreviewController::setLandscape(bool landscape)
{
    if (landscape == _landscape)
        return;
    _landscape = landscape;
    emit pageFormatChanged();
}

QSizeF InvoicePreviewController::paperSize(const QString &format)
{
    if (format == QLatin1String("Letter"))
        return {612, 792};
    return {595.28, 841.89};
}

qreal InvoicePreviewController::paperMargin(const QString &format)
{
    return format == QLatin1String("Letter") ? 72 : 56.69;
}

QUrl InvoicePreviewController::saveFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir().mkpath(documents))
        return QUrl::fromLocalFile(documents);
    return QUrl::fromLocalFile(QDir::homePath());
}

QUrl InvoicePreviewController::suggestedSaveFile()
{
    return QUrl::fromLocalFile(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                   .filePath(QString::fromLatin1(kShareFileName)));
}

QCoro::Task<> InvoicePreviewController::_askCapabilities()
{
    auto alive = _alive;
    PrintCapabilities caps;
    try {
        auto asking = PrintClient::capabilities();
        caps = co_await std::move(asking);
    } catch (const std::exception &e) {
        qWarning("Print capabilities: %s", e.what());
        co_return;
    }
    if (!*alive)
        co_return;
    if (caps.print == _caps.print && caps.share == _caps.share)
        co_return;
    _caps = {caps.print, caps.share};
    emit capabilitiesChanged();
}

void InvoicePreviewController::print()
{
    if (_pdf.isEmpty() || _isPrinting || !_caps.print)
        return;
    auto printing = _print(_pdf);
    Q_UNUSED(printing);
}

QCoro::Task<> InvoicePreviewController::_print(QByteArray pdf)
{
    auto alive = _alive;
    _isPrinting = true;
    emit isPrintingChanged();
    bool printed = false;
    QString failure;
    try {
        auto sending = PrintClient::printPdf(pdf, QString::fromLatin1(kPrintJobName));
        printed = co_await std::move(sending);
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty())
        AppToast::showSnackbar(QStringLiteral("Error"),
                               AppTranslations::tr("Failed to print: @e", {{QStringLiteral("e"), failure}}));
    if (!*alive)
        co_return;
    _isPrinting = false;
    emit isPrintingChanged();
    emit printFinished(printed);
}

bool InvoicePreviewController::saveTo(const QUrl &file)
{
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    auto fail = [&](const QString &why) {
        AppToast::showSnackbar(QStringLiteral("Error"),
                               AppTranslations::tr("Failed to save PDF: @e", {{QStringLiteral("e"), why}}));
        return false;
    };
    if (_pdf.isEmpty())
        return fail(AppTranslations::tr("Nothing to save"));
    if (path.isEmpty())
        return fail(AppTranslations::tr("No file chosen"));
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(AppTranslations::tr("Cannot create the folder @folder", {{QStringLiteral("folder"), folder}}));
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return fail(out.errorString());
    // Customer data: the user's own file, not the whole machine's.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (out.write(_pdf) != _pdf.size())
        return fail(out.errorString());
    if (!out.commit())
        return fail(out.errorString());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    AppToast::showSnackbar(QStringLiteral("Saved"),
                           AppTranslations::tr("PDF saved to @path", {{QStringLiteral("path"), path}}));
    return true;
}

// ---- InvoicePdfPage ----

InvoicePdfPage::InvoicePdfPage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setFillColor(Qt::white);
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void InvoicePdfPage::setController(InvoicePreviewController *controller)
{
    if (controller == _controller)
        return;
    disconnect(_pdfConnection);
    _controller = controller;
    if (controller)
        _pdfConnection = connect(controller, &InvoicePreviewController::pdfChanged, this, &InvoicePdfPage::_forget);
    _forget();
    emit controllerChanged();
}

void InvoicePdfPage::setPage(int page)
{
    if (page == _page)
        return;
    _page = page;
    _forget();
    emit pageChanged();
}

void InvoicePdfPage::_forget()
{
    _cache = {};
    _cacheRender = -1;
    update();
}

void InvoicePdfPage::paint(QPainter *painter)
{
    if (!_controller)
        return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (QSizeF(width(), height()) * dpr).toSize();
    if (_cacheRender != _controller->renderCount() || _cache.size() != pixels) {
        _cache = _controller->renderPage(_page, pixels);
        _cache.setDevicePixelRatio(dpr);
        _cacheRender = _controller->renderCount();
    }
    if (!_cache.isNull())
        painter->drawImage(QRectF(0, 0, width(), height()), _cache);
}
