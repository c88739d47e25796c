/*
 * Keeps one rendered PDF in memory and lets it be shown, printed, shared and saved, with an item
 * that paints single pages of it. showRendered replaces the bytes, the buffer and the opened
 * document together, then announces it with pdfChanged. The page item drops its cached picture on
 * that signal and asks renderPage for a new one at its own pixel size. Printing, sharing and
 * saving work from the kept bytes, which are empty unless the last rendering opened with at least
 * one page. The asynchronous steps that touch members after a wait first check that the controller
 * still exists.
 */
#include "pdf_preview_controller.h"

#include "l10n/app_translations.h"
#include "services/print_client.h"
#include "utils/app_toast.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QPainter>
#include <QPdfDocument>
#include <QQuickWindow>
#include <QSaveFile>
#include <QStandardPaths>

#include <exception>

PdfPreviewController::PdfPreviewController(QObject *parent) : QObject(parent)
{
    auto asking = _askCapabilities();
    Q_UNUSED(asking);
}

PdfPreviewController::~PdfPreviewController()
{
    // The document reads from the buffer until it is closed.
    _document.reset();
    _buffer.reset();
}

// Builds the PDF on the calling thread and swaps it in. The count goes up even when the build
// fails, so pictures cached from an earlier rendering no longer match.
void PdfPreviewController::showRendered(const std::function<QByteArray()> &build)
{
    ++_renderCount;
    _setStatus(Status::Rendering);
    QByteArray bytes;
    try {
        bytes = build();
    } catch (const std::exception &e) {
        // The document goes before the buffer it reads from. The bytes are cleared too, which
        // makes pageCount 0 and stops print, share and saveTo from using the previous PDF.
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
    // A document can load and still have no pages; that counts as a failure as well.
    const bool ready = document->status() == QPdfDocument::Status::Ready && document->pageCount() > 0;
    // The old pages go only now, so the screen never shows an empty area between two renderings.
    _document = std::move(document);
    // Assigned after the document: the old document is already destroyed by then, so it never
    // reads from a freed buffer.
    _buffer = std::move(buffer);
    _pdf = ready ? bytes : QByteArray();
    emit pdfChanged();
    if (ready)
        _setStatus(Status::Ready);
    else
        _setStatus(Status::Failed, AppTranslations::tr("The PDF could not be opened"));
}

void PdfPreviewController::_setStatus(Status status, const QString &error)
{
    // The error text is compared too, so a failure that follows another with a different message
    // is still announced.
    if (_status == status && _errorText == error)
        return;
    _status = status;
    _errorText = error;
    emit statusChanged();
}

int PdfPreviewController::pageCount() const
{
    // A document that failed to open stays in _document, but _pdf is empty then. Testing both
    // gives 0, and the range checks in pageSize and renderPage turn such a document away.
    return _document && !_pdf.isEmpty() ? _document->pageCount() : 0;
}

QSizeF PdfPreviewController::pageSize(int page) const
{
    if (page < 0 || page >= pageCount())
        return {};
    return _document->pagePointSize(page);
}

QImage PdfPreviewController::renderPage(int page, QSize pixels) const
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

void PdfPreviewController::setPageFormat(const QString &format)
{
    // An unknown format is ignored without a signal. The setter does not render; it stores the
    // choice and announces it.
    if (format == _pageFormat || !pageFormats().contains(format))
        return;
    _pageFormat = format;
    emit pageFormatChanged();
}

void PdfPreviewController::setLandscape(bool landscape)
{
    if (landscape == _landscape)
        return;
    _landscape = landscape;
    emit pageFormatChanged();
}

// Sizes are in PDF points, 72 to the inch, in portrait: "Letter" is 612 / 72 = 8.5 by 792 / 72 =
// 11 inches. Any other format gets the second size.
QSizeF PdfPreviewController::paperSize(const QString &format)
{
    if (format == QLatin1String("Letter"))
        return {612, 792};
    return {595.28, 841.89};
}

qreal PdfPreviewController::paperMargin(const QString &format)
{
    return format == QLatin1String("Letter") ? 72 : 56.69;
}

QUrl PdfPreviewController::saveFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // mkpath also succeeds when the folder already exists. If it is unknown or cannot be created,
    // the home folder is offered.
    if (!documents.isEmpty() && QDir().mkpath(documents))
        return QUrl::fromLocalFile(documents);
    return QUrl::fromLocalFile(QDir::homePath());
}

QUrl PdfPreviewController::suggestedSaveFile() const
{
    return QUrl::fromLocalFile(
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(shareFileName()));
}

QCoro::Task<> PdfPreviewController::_askCapabilities()
{
    // Taken before the wait, while the controller surely exists. Afterwards the token tells
    // whether it still does.
    const auto alive = _alive.token();
    PrintCapabilities caps;
    try {
        auto asking = PrintClient::capabilities();
        caps = co_await std::move(asking);
    } catch (const std::exception &e) {
        qWarning("Print capabilities: %s", e.what());
        // On failure the capabilities held so far stay as they are.
        co_return;
    }
    if (!alive)
        co_return;
    if (caps.print == _caps.print && caps.share == _caps.share)
        co_return;
    _caps = {caps.print, caps.share};
    emit capabilitiesChanged();
}

void PdfPreviewController::print()
{
    // Besides needing a PDF and a printing capability, this refuses a second job while one is
    // running.
    if (_pdf.isEmpty() || _isPrinting || !_caps.print)
        return;
    auto printing = _print(_pdf, printJobName());
    Q_UNUSED(printing);
}

// Takes the bytes and the name by value, so a new rendering during the wait does not change the
// job being sent.
QCoro::Task<> PdfPreviewController::_print(QByteArray pdf, QString jobName)
{
    const auto alive = _alive.token();
    // Set before the first wait, so the check in print sees it as soon as the call returns.
    _isPrinting = true;
    emit isPrintingChanged();
    bool printed = false;
    QString failure;
    try {
        auto sending = PrintClient::printPdf(pdf, jobName);
        printed = co_await std::move(sending);
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    // The toast needs no member, so it comes before the check for a destroyed controller. A job
    // that ends with false but no exception shows no toast; printFinished(false) reports it.
    if (!failure.isEmpty())
        AppToast::showSnackbar(QStringLiteral("Error"),
                               AppTranslations::tr("Failed to print: @e", {{QStringLiteral("e"), failure}}));
    if (!alive)
        co_return;
    _isPrinting = false;
    emit isPrintingChanged();
    emit printFinished(printed);
}

void PdfPreviewController::share()
{
    if (_pdf.isEmpty() || !_caps.share)
        return;
    auto sharing = _share(_pdf, shareFileName());
    Q_UNUSED(sharing);
}

// No member is used after the wait, so this needs no check that the controller still exists.
QCoro::Task<> PdfPreviewController::_share(QByteArray pdf, QString fileName)
{
    try {
        auto sending = PrintClient::sharePdf(pdf, fileName);
        co_await std::move(sending);
    } catch (const std::exception &e) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Failed to share PDF: @e",
                                                                            {{QStringLiteral("e"), QString::fromUtf8(e.what())}}));
    }
}

bool PdfPreviewController::saveTo(const QUrl &file)
{
    // A plain path without a scheme, such as "/tmp/a.pdf", is not a local-file URL, and its text
    // is then taken as the path.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    // Shows the reason and returns false, so a failed step below can leave in a single statement.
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
    // QSaveFile writes to a temporary file and puts it in place at commit. Leaving before that
    // keeps an existing file at this path as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return fail(out.errorString());
    // The user's data: their own file, not the whole machine's.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write and the -1 of an error both differ from the full size.
    if (out.write(_pdf) != _pdf.size())
        return fail(out.errorString());
    if (!out.commit())
        return fail(out.errorString());
    // Repeats the permissions on the file under its final name. The bytes are already in place, so
    // the outcome here does not change the result.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    AppToast::showSnackbar(QStringLiteral("Saved"),
                           AppTranslations::tr("PDF saved to @path", {{QStringLiteral("path"), path}}));
    return true;
}

// ---- PdfPageItem ----

PdfPageItem::PdfPageItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setFillColor(Qt::white);
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void PdfPageItem::setController(PdfPreviewController *controller)
{
    if (controller == _controller)
        return;
    // Without this, the former controller's renderings would go on emptying this item's cache. On
    // the first call there is no connection yet, and disconnecting does nothing.
    disconnect(_pdfConnection);
    _controller = controller;
    if (controller)
        _pdfConnection = connect(controller, &PdfPreviewController::pdfChanged, this, &PdfPageItem::_forget);
    _forget();
    emit controllerChanged();
}

void PdfPageItem::setPage(int page)
{
    if (page == _page)
        return;
    _page = page;
    _forget();
    emit pageChanged();
}

// Empties the picture and its render count together, so the next paint draws the page afresh, and
// asks for that paint.
void PdfPageItem::_forget()
{
    _cache = {};
    _cacheRender = -1;
    update();
}

void PdfPageItem::paint(QPainter *painter)
{
    if (!_controller)
        return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The page is rendered in device pixels to stay sharp: an item of 400 by 560 at a ratio of 1.5
    // needs 600 by 840.
    const QSize pixels = (QSizeF(width(), height()) * dpr).toSize();
    // Repaints at the same size reuse the picture; a new rendering or a changed pixel size
    // replaces it.
    if (_cacheRender != _controller->renderCount() || _cache.size() != pixels) {
        _cache = _controller->renderPage(_page, pixels);
        _cache.setDevicePixelRatio(dpr);
        _cacheRender = _controller->renderCount();
    }
    // A page out of range or an item without area yields a null picture, which leaves just the
    // white fill.
    if (!_cache.isNull())
        painter->drawImage(QRectF(0, 0, width(), height()), _cache);
}
