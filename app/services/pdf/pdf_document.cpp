/*
 * Places blocks down the page in points and paints them on a Canvas. Each block is measured before
 * it is painted: first its width, then its height at that width, since the height depends on it.
 * layOut chooses by page kind: flowing pages break where needed, a roll grows with its content,
 * and a single page must hold everything. A block that fills the rest of the page is never painted
 * but moves what follows towards the bottom. Content that cannot be placed raises PdfError, in
 * which case renderPdf returns no bytes.
 */
#include "services/pdf/pdf_document.h"

#include "services/pdf/pdf_error.h"

#include <algorithm>
#include <deque>

namespace pdf {

namespace {

// Slack in points for the fit tests, so that rounding in summed heights does not push out a block
// that fits exactly.
constexpr qreal kEpsilon = 0.01;

// The blocks one under the other at their own widths.
template <class List>
qreal stackedHeight(const List &blocks, const Theme &theme, qreal width, bool stretch = false)
{
    qreal h = 0;
    for (const BlockPtr &b : blocks)
        h += b->height(theme, stretch ? width : b->widthIn(theme, width));
    return h;
}

void layOutFlowing(const PageFormat &f, const Blocks &blocks, const Theme &theme, Canvas &canvas)
{
    const Paint p{canvas, theme};
    const qreal top = f.margin;
    const qreal bottom = f.size.height() - f.margin;
    const qreal width = f.contentWidth();
    std::deque<BlockPtr> queue(blocks.begin(), blocks.end());
    canvas.beginPage(f.size);
    qreal y = top;
    auto nextPage = [&] {
        canvas.beginPage(f.size);
        y = top;
    };
    while (!queue.empty()) {
        const BlockPtr b = queue.front();
        queue.pop_front();
        // Everything still queued is measured to sit on the bottom margin. With the bottom at 800
        // and 100 pt to come, a position of 650 moves to 700; from 750 a new page is begun and the
        // rest starts at 700 there. If the rest is taller than a page, it simply follows on.
        if (b->fillsRestOfPage()) {
            const qreal rest = stackedHeight(queue, theme, width);
            if (y + rest <= bottom + kEpsilon) {
                y = std::max(y, bottom - rest);
            } else if (rest <= bottom - top + kEpsilon) {
                nextPage();
                y = bottom - rest;
            }
            continue;
        }
        const qreal w = b->widthIn(theme, width);
        const qreal h = b->height(theme, w);
        if (y + h <= bottom + kEpsilon) {
            b->paint(p, QRectF(f.margin, y, w, h));
            y += h;
            continue;
        }
        const bool freshPage = y <= top + kEpsilon;
        // Tables split between rows wherever they are; a kept part moves whole to the next page when
        // it fits one and splits only when it is taller than a page.
        if (b->splittable() || (b->breakable() && h > bottom - top + kEpsilon)) {
            // A head means part of the block fits here. The tail goes to the front of the queue to
            // keep the order, and must not be null then, as the loop uses it next.
            const Split s = b->split(theme, w, bottom - y, bottom - top);
            if (s.head) {
                const qreal hh = s.head->height(theme, w);
                s.head->paint(p, QRectF(f.margin, y, w, hh));
                queue.push_front(s.tail);
                nextPage();
                continue;
            }
        }
        // Without this the loop would never end: a block that neither fits nor splits on an empty
        // page would be put back for ever.
        if (freshPage)
            throw PdfError(QStringLiteral("A block of %1 pt does not fit on a page of %2 pt")
                               .arg(h, 0, 'f', 1)
                               .arg(bottom - top, 0, 'f', 1));
        queue.push_front(b);
        nextPage();
    }
}

void layOutStacked(const PageFormat &f, const Blocks &blocks, const Theme &theme, Canvas &canvas, bool stretch,
                   qreal pageHeight)
{
    const Paint p{canvas, theme};
    const qreal width = f.contentWidth();
    canvas.beginPage(QSizeF(f.size.width(), pageHeight));
    qreal y = f.margin;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const BlockPtr &b = blocks[i];
        if (b->fillsRestOfPage()) {
            // Must measure with the same stretch setting as the painting below, or the blocks
            // after the filler would miss the bottom margin.
            const qreal rest = stackedHeight(Blocks(blocks.begin() + qsizetype(i) + 1, blocks.end()), theme, width, stretch);
            y = std::max(y, pageHeight - f.margin - rest);
            continue;
        }
        const qreal w = stretch ? width : b->widthIn(theme, width);
        const qreal h = b->height(theme, w);
        b->paint(p, QRectF(f.margin, y, w, h));
        y += h;
    }
}

qreal stackedHeight(const PageFormat &f, const Blocks &blocks, const Theme &theme, bool stretch)
{
    return stackedHeight(blocks, theme, f.contentWidth(), stretch);
}

} // namespace

void layOut(const PageFormat &format, const Blocks &blocks, const Theme &theme, Canvas &canvas)
{
    switch (format.kind) {
    case PageKind::Flowing:
        layOutFlowing(format, blocks, theme, canvas);
        return;
    case PageKind::Roll: {
        // Measured stretched, as it is then painted, so the page height matches: 300 pt of content
        // with 10 pt margins gives a page of 320.
        const qreal content = stackedHeight(format, blocks, theme, true);
        layOutStacked(format, blocks, theme, canvas, true, content + 2 * format.margin);
        return;
    }
    case PageKind::Single: {
        const qreal content = stackedHeight(format, blocks, theme, false);
        const qreal room = format.size.height() - 2 * format.margin;
        // Checked before any page is begun, so a failure leaves the canvas unpainted.
        if (content > room + kEpsilon)
            throw PdfError(QStringLiteral("The content (%1 pt) does not fit on its single page (%2 pt)")
                               .arg(content, 0, 'f', 1)
                               .arg(room, 0, 'f', 1));
        layOutStacked(format, blocks, theme, canvas, false, format.size.height());
        return;
    }
    }
}

QByteArray renderPdf(const PageFormat &format, const Blocks &blocks, const Theme &theme)
{
    PdfCanvas canvas(theme);
    layOut(format, blocks, theme, canvas);
    return canvas.finish();
}

} // namespace pdf
