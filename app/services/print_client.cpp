/*
 * Turns print and share requests into calls on the print channel and reduces the answers to plain
 * flags. The methods keep no state and go through PlatformChannels::invoke, so a missing plugin
 * reads as false, while an error reply passes through to the caller as an exception.
 */
#include "print_client.h"

#include "platform_channels.h"

#include <QJsonObject>

QCoro::Task<PrintCapabilities> PrintClient::capabilities()
{
    const auto result = co_await PlatformChannels::instance().invoke(
        QString::fromLatin1(PlatformChannels::kPrintChannel), QStringLiteral("capabilities"));
    PrintCapabilities caps;
    if (result && result->isObject()) {
        const QJsonObject o = result->toObject();
        caps.print = o.value(QStringLiteral("print")).toBool();
        caps.share = o.value(QStringLiteral("share")).toBool();
    }
    co_return caps;
}

QCoro::Task<bool> PrintClient::printPdf(QByteArray pdf, QString jobName)
{
    if (pdf.isEmpty())
        co_return false;
    // JSON has no binary type, so the document travels as Base64 text, about a third larger than
    // the PDF.
    const QJsonObject args{{QStringLiteral("jobName"), jobName},
                           {QStringLiteral("pdfBase64"), QString::fromLatin1(pdf.toBase64())}};
    const auto result = co_await PlatformChannels::instance().invoke(
        QString::fromLatin1(PlatformChannels::kPrintChannel), QStringLiteral("printPdf"), args);
    // Only a JSON true counts as success; toBool turns a result of another type into false.
    co_return result && result->toBool();
}

QCoro::Task<bool> PrintClient::sharePdf(QByteArray pdf, QString fileName)
{
    if (pdf.isEmpty())
        co_return false;
    const QJsonObject args{{QStringLiteral("fileName"), fileName},
                           {QStringLiteral("pdfBase64"), QString::fromLatin1(pdf.toBase64())}};
    const auto result = co_await PlatformChannels::instance().invoke(
        QString::fromLatin1(PlatformChannels::kPrintChannel), QStringLiteral("sharePdf"), args);
    co_return result && result->toBool();
}
