#pragma once

#include "services/pdf/pdf_blocks.h"

#include <QByteArray>
#include <QSizeF>

namespace pdf {

// Flowing: blocks placed top to bottom over as many pages as they need, each at its own width from the
// left margin. Roll: one page of the given width whose height follows the content, every block stretched
// to the full width. Single: one page of the given size; content that does not fit is an error.
enum class PageKind { Flowing, Roll, Single };

struct PageFormat {
    QSizeF size; // points; a roll's height is ignored
    qreal margin = 32;
    PageKind kind = PageKind::Flowing;

    qreal contentWidth() const { return size.width() - 2 * margin; }
};

inline constexpr QSizeF kA4(595.28, 841.89);
inline constexpr QSizeF kA5(419.53, 595.28);
inline constexpr qreal kRollWidth = 226.77;

// Places the blocks by the page kind's rules onto the canvas; throws PdfError when a block fits on no page.
void layOut(const PageFormat &format, const Blocks &blocks, const Theme &theme, Canvas &canvas);

// The same onto a fresh PDF, returning its bytes.
QByteArray renderPdf(const PageFormat &format, const Blocks &blocks, const Theme &theme);

} // namespace pdf
