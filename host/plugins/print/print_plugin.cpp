/*
 * Takes a PDF as base64 from the app, renders each page to an image and paints it on a printer
 * chosen in a dialog. The registration function puts a handler on the print channel; the handler
 * decodes the document, calls printPdfDocument() and replies with its result. The whole job runs
 * inside that call, so the reply goes out only after the dialog is closed and the pages are
 * painted.
 */
#include "print_plugin.h"

#include "method_channel.h"
#include "test_switches.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QWindow>

namespace tarvellon::plugins {

bool printPdfDocument(const QByteArray &pdf, const QString &jobName, QWindow *parent)
{
    // Declared before the document, and so destroyed after it: the document reads from this buffer
    // while pages are rendered.
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    // An empty document is refused here because the first page's size is needed before the dialog
    // opens.
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() <= 0)
        return false;

    // Every page at its own size: an A4 invoice, an A5 slip and a thermal receipt may share a job.
    auto pageSizeOf = [&document](int page) {
        // ExactMatch keeps an unusual size as it is, where a looser match could swap it for a
        // nearby standard size.
        return QPageSize(document.pagePointSize(page), QPageSize::Point, QString(), QPageSize::ExactMatch);
    };
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    printer.setFullPage(true);
    printer.setPageOrientation(QPageLayout::Portrait); // the sizes carry the orientation
    printer.setPageSize(pageSizeOf(0));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));

    if (const char *testFile = testSwitch("TARVELLON_PRINT_TO_PDF")) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromLocal8Bit(testFile));
    } else {
        QPrintDialog dialog(&printer);
        dialog.setWindowTitle(jobName);
        if (parent) {
            // Over the main window, as its dialog, not as a window of its own.
            dialog.winId();
            // The winId() call has forced the native window into being; before that windowHandle()
            // would be null and there would be nothing to attach to the parent.
            if (QWindow *handle = dialog.windowHandle())
                handle->setTransientParent(parent);
        }
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0) {
            printer.setPageSize(pageSizeOf(i)); // applies to the page newPage() starts
            printer.newPage();
        }
        // Measured anew for each page, since the page size may just have changed. With full page
        // and no margins it covers the whole sheet.
        const QRect target(0, 0, printer.width(), printer.height());
        const QSizeF points = document.pagePointSize(i);
        // Render at the printer's resolution, at most 300 dpi, to keep memory bounded.
        const double dpi = std::min(300, printer.resolution());
        // Points are 1/72 inch. An A4 page of 595 x 842 points at 300 dpi gives 2479 x 3508
        // pixels; on a 203 dpi printer the lower resolution is used instead. drawImage() then
        // stretches the image to the target.
        const QSize pixels((points * dpi / 72.0).toSize());
        const QImage page = document.render(i, pixels);
        if (page.isNull())
            return false;
        painter.drawImage(target, page);
    }
    return painter.end();
}

} // namespace tarvellon::plugins

void TarvellonPrintPluginRegisterWithRegistrar(tarvellon::host::PluginRegistrar *registrar)
{
    using namespace tarvellon::engine;
    if (!registrar || !registrar->messenger())
        return;
    // The handler keeps the registrar pointer, so the registrar must outlive it. The parent window
    // is asked for at each print, not at registration, when the view is not embedded yet.
    setMethodHandler(*registrar->messenger(), QStringLiteral("tarvellon/print"),
                     [registrar](const QString &method, const QJsonObject &args, MethodReply reply) {
                         if (method == QLatin1String("capabilities")) {
                             // No share sheet on this desktop.
                             reply(MethodResult::ok(QJsonObject{{QStringLiteral("print"), true},
                                                                {QStringLiteral("share"), false}}));
                         } else if (method == QLatin1String("printPdf")) {
                             const QByteArray pdf = QByteArray::fromBase64(
                                 args.value(QStringLiteral("pdfBase64")).toString().toLatin1(),
                                 QByteArray::AbortOnBase64DecodingErrors);
                             // Missing, non-string, empty and badly encoded data all end up here,
                             // since decoding with the abort option gives an empty array on an
                             // error. A cancelled dialog is no error: it replies false.
                             if (pdf.isEmpty()) {
                                 reply(MethodResult::error(QStringLiteral("bad_args"),
                                                           QStringLiteral("No PDF document was given")));
                                 return;
                             }
                             reply(MethodResult::ok(tarvellon::plugins::printPdfDocument(
                                 pdf, args.value(QStringLiteral("jobName")).toString(), registrar->topLevelWindow())));
                         } else {
                             reply(MethodResult::notImplemented(method));
                         }
                     });
}
