#pragma once

#include <QString>

#include <vector>

namespace pdf {

// The modules of one QR code, row by row; true is a dark module.
struct QrMatrix {
    int size = 0;
    std::vector<bool> dark;

    bool at(int x, int y) const { return dark[std::size_t(y) * std::size_t(size) + std::size_t(x)]; }

    // Calls `visit(x, y, length)` for each run of dark modules along a row, so a drawing needs one
    // rectangle per run rather than per module.
    template<typename Visit>
    void forEachDarkRun(Visit visit) const
    {
        for (int y = 0; y < size; ++y) {
            int x = 0;
            while (x < size) {
                if (!at(x, y)) {
                    ++x;
                    continue;
                }
                int end = x;
                while (end < size && at(end, y))
                    ++end;
                visit(x, y, end - x);
                x = end;
            }
        }
    }
};

// Encodes the payload's UTF-8 bytes at error-correction level L; throws PdfError when it cannot.
QrMatrix encodeQr(const QString &payload);

} // namespace pdf
