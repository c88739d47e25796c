#pragma once

#include <QString>

#include <vector>

namespace pdf {

// The modules of one QR code, row by row; true is a dark module.
struct QrMatrix {
    int size = 0;
    std::vector<bool> dark;

    bool at(int x, int y) const { return dark[std::size_t(y) * std::size_t(size) + std::size_t(x)]; }
};

// Encodes the payload's UTF-8 bytes at error-correction level L; throws PdfError when it cannot.
QrMatrix encodeQr(const QString &payload);

} // namespace pdf
