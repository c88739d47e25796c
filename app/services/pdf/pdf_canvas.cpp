#include "services/pdf/pdf_canvas.h"

#include "services/pdf/pdf_error.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainterPath>

namespace pdf {

PdfCanvas::PdfCanvas() : _buffer(&_bytes)
{
    _buffer.open(QIODevice::WriteOnly);
    _writer = std::make_unique<QPdfWriter>(&_buffer);
    // One device unit per point: the engine's measurements are points.
    _writer->setResolution(72);
    _writer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

PdfCanvas::~PdfCanvas()
{
    if (_painter.isActive())
        _painter.end();
}

void PdfCanvas::beginPage(QSizeF size)
{
    _writer->setPageSize(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch));
    _writer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    if (!_painter.isActive()) {
        if (!_painter.begin(_writer.get()))
            throw PdfError(QStringLiteral("Could not start the PDF document"));
    } else if (!_writer->newPage()) {
        throw PdfError(QStringLiteral("Could not start a new PDF page"));
    }
}

void PdfCanvas::drawText(QPointF baseline, const QString &text, const TextStyle &style, const QFont &font, qreal)
{
    _painter.setFont(font);
    _painter.setPen(style.color);
    _painter.drawText(baseline, text);
}

void PdfCanvas::drawBox(const QRectF &rect, const QColor &fill, const QColor &frame, qreal frameWidth, qreal radius)
{
    _painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    if (frameWidth > 0 && frame.isValid()) {
        QPen pen(frame, frameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        _painter.setPen(pen);
    } else {
        _painter.setPen(Qt::NoPen);
    }
    if (radius > 0)
        _painter.drawRoundedRect(rect, radius, radius);
    else
        _painter.drawRect(rect);
}

void PdfCanvas::drawLine(QPointF from, QPointF to, const QColor &color, qreal width, bool dashed)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::FlatCap);
    if (dashed)
        pen.setDashPattern({3.0 / width, 3.0 / width});
    _painter.setPen(pen);
    _painter.drawLine(from, to);
}

void PdfCanvas::drawQr(const QRectF &rect, const QString &, const QrMatrix &matrix, const QColor &color)
{
    if (matrix.size <= 0)
        return;
    // One filled path of squares (runs merged along rows): vector modules that print sharp at any size.
    const qreal module = rect.width() / matrix.size;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int y = 0; y < matrix.size; ++y) {
        int x = 0;
        while (x < matrix.size) {
            if (!matrix.at(x, y)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < matrix.size && matrix.at(end, y))
                ++end;
            path.addRect(QRectF(rect.left() + x * module, rect.top() + y * module, (end - x) * module, module));
            x = end;
        }
    }
    _painter.fillPath(path, color);
}

QByteArray PdfCanvas::finish()
{
    if (_painter.isActive() && !_painter.end())
        throw PdfError(QStringLiteral("Could not finish the PDF document"));
    _buffer.close();
    return _bytes;
}

void RecordingCanvas::drawText(QPointF baseline, const QString &text, const TextStyle &style, const QFont &,
                               qreal width)
{
    Op op{Kind::Text, currentPage(), QRectF(baseline, QSizeF(width, style.size)), text, style, {}, {}, 0, false};
    _ops.push_back(op);
}

void RecordingCanvas::drawBox(const QRectF &rect, const QColor &fill, const QColor &frame, qreal frameWidth, qreal)
{
    _ops.push_back(Op{Kind::Box, currentPage(), rect, {}, {}, fill, frame, frameWidth, false});
}

void RecordingCanvas::drawLine(QPointF from, QPointF to, const QColor &color, qreal width, bool dashed)
{
    _ops.push_back(Op{Kind::Line, currentPage(), QRectF(from, to), {}, {}, {}, color, width, dashed});
}

void RecordingCanvas::drawQr(const QRectF &rect, const QString &payload, const QrMatrix &, const QColor &color)
{
    _ops.push_back(Op{Kind::Qr, currentPage(), rect, payload, {}, color, {}, 0, false});
}

QStringList RecordingCanvas::texts(int page) const
{
    QStringList out;
    for (const Op &op : _ops)
        if (op.kind == Kind::Text && (page < 0 || op.page == page))
            out << op.text;
    return out;
}

QStringList RecordingCanvas::qrPayloads() const
{
    QStringList out;
    for (const Op &op : _ops)
        if (op.kind == Kind::Qr)
            out << op.text;
    return out;
}

const RecordingCanvas::Op *RecordingCanvas::findText(const QString &text) const
{
    for (const Op &op : _ops)
        if (op.kind == Kind::Text && op.text == text)
            return &op;
    return nullptr;
}

} // namespace pdf
