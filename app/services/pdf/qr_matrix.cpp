#include "services/pdf/qr_matrix.h"

#include "services/pdf/pdf_error.h"

#include <qrencode.h>

#include <memory>

namespace pdf {

QrMatrix encodeQr(const QString &payload)
{
    const QByteArray bytes = payload.toUtf8();
    // 8-bit mode keeps the bytes exactly as given; the version grows with the payload.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.constData()), 0,
                          QR_ECLEVEL_L),
        &QRcode_free);
    if (!code)
        throw PdfError(QStringLiteral("Could not encode QR code (%1 bytes)").arg(bytes.size()));
    QrMatrix m;
    m.size = code->width;
    m.dark.resize(std::size_t(m.size) * std::size_t(m.size));
    for (std::size_t i = 0; i < m.dark.size(); ++i)
        m.dark[i] = (code->data[i] & 1) != 0;
    return m;
}

} // namespace pdf
