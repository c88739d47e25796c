#include "print_plugin.h"

#include "method_channel.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>

#include <cstdlib>

namespace tarvellon::plugins {

bool printPdfDocument(const QByteArray &pdf, const QString &jobName)
{
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() <= 0)
        return false;

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    const QSizeF firstPage = document.pagePointSize(0);
    printer.setPageSize(QPageSize(firstPage, QPageSize::Point));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));

    const char *testFile = std::getenv("TARVELLON_PRINT_TO_PDF");
    if (testFile && *testFile) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromLocal8Bit(testFile));
    } else {
        QPrintDialog dialog(&printer);
        dialog.setWindowTitle(jobName);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0)
            printer.newPage();
        const QRect target = painter.viewport();
        const QSizeF points = document.pagePointSize(i);
        // Render at the printer's resolution, at most 300 dpi, to keep memory bounded.
        const double dpi = std::min(300, printer.resolution());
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
    setMethodHandler(*registrar->messenger(), QStringLiteral("tarvellon/print"),
                     [](const QString &method, const QJsonObject &args, MethodReply reply) {
                         if (method == QLatin1String("capabilities")) {
                             // No share sheet on this desktop.
                             reply(MethodResult::ok(QJsonObject{{QStringLiteral("print"), true},
                                                                {QStringLiteral("share"), false}}));
                         } else if (method == QLatin1String("printPdf")) {
                             const QByteArray pdf = QByteArray::fromBase64(
                                 args.value(QStringLiteral("pdfBase64")).toString().toLatin1(),
                                 QByteArray::AbortOnBase64DecodingErrors);
                             if (pdf.isEmpty()) {
                                 reply(MethodResult::error(QStringLiteral("bad_args"),
                                                           QStringLiteral("No PDF document was given")));
                                 return;
                             }
                             reply(MethodResult::ok(tarvellon::plugins::printPdfDocument(
                                 pdf, args.value(QStringLiteral("jobName")).toString())));
                         } else {
                             reply(MethodResult::notImplemented(method));
                         }
                     });
}
