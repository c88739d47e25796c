#pragma once

#include "services/pdf/pdf_theme.h"
#include "services/pdf/qr_matrix.h"

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

namespace pdf {

// The corner radii of a box, each of its own.
struct Radii {
    qreal topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;

    static Radii all(qreal r) { return {r, r, r, r}; }
    bool isZero() const { return topLeft <= 0 && topRight <= 0 && bottomRight <= 0 && bottomLeft <= 0; }
    bool operator==(const Radii &) const = default;
};

// What the layout engine draws on. Coordinates are points from the page's top-left corner.
class Canvas {
public:
    virtual ~Canvas() = default;
    // Starts the next page (the first call starts the first one).
    virtual void beginPage(QSizeF size) = 0;
    // Shaped text starting at `origin` on its baseline, in the style's size and colour.
    virtual void drawText(QPointF origin, const ShapedText &text, const TextStyle &style) = 0;
    // A rectangle with an optional fill and an optional frame (no frame when frameWidth is 0).
    virtual void drawBox(const QRectF &rect, const QColor &fill, const QColor &frame, qreal frameWidth,
                         const Radii &radii) = 0;
    virtual void drawLine(QPointF from, QPointF to, const QColor &color, qreal width, bool dashed) = 0;
    virtual void drawQr(const QRectF &rect, const QString &payload, const QrMatrix &matrix, const QColor &color) = 0;
};

// Writes a PDF held in memory: pages of vector drawing and text in the theme's faces, each embedded
// as a subset of the glyphs used. Every cluster of glyphs maps back to its characters, so the text can
// be searched and copied in any script: through the font's character map where one glyph stands for
// the same characters wherever it is drawn, else as the cluster's actual text. Our own writer: the platform's one rebuilds a 65,536-entry character map for every face of
// every document, which alone cost more than laying out and writing a whole invoice.
class PdfCanvas : public Canvas {
public:
    explicit PdfCanvas(const Theme &theme);
    ~PdfCanvas() override;
    PdfCanvas(const PdfCanvas &) = delete;
    PdfCanvas &operator=(const PdfCanvas &) = delete;

    void beginPage(QSizeF size) override;
    void drawText(QPointF origin, const ShapedText &text, const TextStyle &style) override;
    void drawBox(const QRectF &rect, const QColor &fill, const QColor &frame, qreal frameWidth,
                 const Radii &radii) override;
    void drawLine(QPointF from, QPointF to, const QColor &color, qreal width, bool dashed) override;
    void drawQr(const QRectF &rect, const QString &payload, const QrMatrix &matrix, const QColor &color) override;

    // Ends the document and hands over its bytes.
    QByteArray finish();

private:
    struct State;
    std::unique_ptr<State> _s;
};

// Keeps a list of what would have been drawn, for tests and for measuring.
class RecordingCanvas : public Canvas {
public:
    enum class Kind { Text, Box, Line, Qr };
    struct Op {
        Kind kind;
        int page;
        QRectF rect;  // text: baseline origin at top-left, measured width and font size
        QString text; // text, or the QR payload
        TextStyle style;
        QColor fill;
        QColor stroke;
        qreal width = 0;
        bool dashed = false;
        ShapedText shaped; // text: the glyphs, placed from rect's top-left
        Radii radii{};     // box
    };

    void beginPage(QSizeF size) override { _pages.push_back(size); }
    void drawText(QPointF origin, const ShapedText &text, const TextStyle &style) override;
    void drawBox(const QRectF &rect, const QColor &fill, const QColor &frame, qreal frameWidth,
                 const Radii &radii) override;
    void drawLine(QPointF from, QPointF to, const QColor &color, qreal width, bool dashed) override;
    void drawQr(const QRectF &rect, const QString &payload, const QrMatrix &matrix, const QColor &color) override;

    const std::vector<QSizeF> &pages() const { return _pages; }
    const std::vector<Op> &ops() const { return _ops; }
    // The texts drawn, in drawing order; page -1 for all pages.
    QStringList texts(int page = -1) const;
    QStringList qrPayloads() const;
    // The first text op whose text equals the given one, or nullptr.
    const Op *findText(const QString &text) const;

private:
    int currentPage() const { return int(_pages.size()) - 1; }
    std::vector<QSizeF> _pages;
    std::vector<Op> _ops;
};

} // namespace pdf
