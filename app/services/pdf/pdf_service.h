#pragma once

#include "models/invoice.h"
#include "services/pdf/pdf_document.h"

#include <QByteArray>
#include <QColor>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

// The named options of the shared item table.
struct PdfItemTableOptions {
    bool alternateRowColors = false; // grey fill on the 2nd, 4th, ... line rows
    bool compact = false;            // leaves out the Taxable column
    bool hasBorders = true;
    bool hasVerticalBorders = true; // full grey grid; false: horizontal lines only
    QColor headerTextColor = Qt::black;
};

// Turns one sales document into PDF bytes, in the layout its company profile names. Static: the only
// state is the process-wide font theme, loaded on first success and kept.
class PdfService {
public:
    PdfService() = delete;

    // The PDF of the invoice, whose companyDetails the caller has filled in. Fails with PdfError.
    static QCoro::Task<QByteArray> buildPdf(Invoice invoice);
    // The same, at once.
    static QByteArray renderNow(const Invoice &invoice);
    // Draws the invoice's pages onto any canvas (tests record them).
    static void render(const Invoice &invoice, pdf::Canvas &canvas);

    // Layout number and brand colour as the profile gives them (1 and orange without a profile).
    static int layoutNumber(const Invoice &invoice);
    static QColor brandColor(const Invoice &invoice);
    static QColor parseBrandColor(const QString &stored);
    static constexpr quint32 kDefaultBrandColor = 0xFFEB5C10;

    // What the layout number draws: the blocks and the page they go on.
    struct LayoutChoice {
        std::function<pdf::Blocks(const Invoice &, const QColor &)> build;
        pdf::PageFormat format;
    };
    static LayoutChoice layoutFor(int number);

    // Where the three Roboto faces and the fallback faces of the other scripts are read from
    // (":/assets/fonts" unless told otherwise); setting it forgets a loaded theme so the next call
    // reads the new folder.
    static void setFontFolder(const QString &folder);
    static QString fontFolder();

    // Helpers shared by the layouts.
    static QString _titleFor(const Invoice &invoice, const QString &fallback);
    static QColor _tint(const QColor &color, double t);
    static pdf::BlockPtr _billOfSupplyNote(const Invoice &invoice, qreal fontSize = 8,
                                           pdf::Align textAlign = pdf::Align::End);
    static QString currencyFormat(double amount);
    // Two decimals, no grouping, a point: 1180 -> "1180.00".
    static QString plainAmount(double amount);
    static QString _upiPaymentUri(const Invoice &invoice, const QString &upiId);
    // The footer's link: UPI id as stored, encoded company name, grand total, "&cu=INR".
    static QString footerUpiUri(const Invoice &invoice);
    static QString percentEncode(const QString &component);
    static bool isBillOfSupply(const Invoice &invoice);

    // Layout 1 and its shared blocks.
    using ItemTableOptions = PdfItemTableOptions;
    static pdf::Blocks _buildClassicTemplate(const Invoice &invoice, const QColor &brand);
    static pdf::BlockPtr _header(const Invoice &invoice, const QColor &brand);
    static pdf::BlockPtr _companyDetails(const Invoice &invoice, pdf::Align align = pdf::Align::Start);
    static pdf::BlockPtr _billingInfo(const Invoice &invoice);
    static pdf::BlockPtr _itemTable(const Invoice &invoice, const QColor &headerFill,
                                    const ItemTableOptions &options = {});
    static pdf::BlockPtr _tableCell(const QString &text, bool isHeader = false, const QColor &textColor = Qt::black);
    static pdf::BlockPtr _summary(const Invoice &invoice, const QColor &brand);
    static pdf::BlockPtr _summaryRow(const QString &label, const QString &amount);
    static pdf::BlockPtr _footer(const Invoice &invoice);

private:
    static std::shared_ptr<const pdf::Theme> _loadPdfTheme();
};
