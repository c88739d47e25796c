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

// One column of a small item list: its header, width, alignment and what each line prints there.
struct PdfItemListColumn {
    QString header;
    pdf::TableColumn width;
    pdf::Align align = pdf::Align::Start;
    std::function<QString(qsizetype index, const InvoiceItem &line)> value;
    bool wraps = false; // the item name wraps; anything else stays on one line, smaller when it must
};

// The look of a small item list: its rules, header, type sizes and cell insets.
struct PdfItemListStyle {
    pdf::TableLines lines = pdf::TableLines::Grid;
    qreal ruleWidth = 0.35;
    QColor ruleColor = Qt::black;
    QColor headerFill = Qt::white;
    qreal headerSize = 7.5;
    qreal bodySize = 7;
    QMarginsF padding{4, 2, 4, 2};
    bool centredHeader = false; // else each header as its column
    QColor oddRowFill{};        // the 2nd, 4th, ... lines; invalid: none
    bool fillerRow = false;     // one empty row after the last line
};

// A signing line: an empty band with a rule along its bottom, a gap and the caption under the rule.
struct PdfSigningLine {
    qreal band = 20;
    qreal rule = 0.6;
    QColor ruleColor = QColor(117, 117, 117);
    qreal gap = 3;
    qreal captionSize = 8;
};

// A text on a filled or framed box with rounded corners.
struct PdfPillStyle {
    QColor fill{};
    QColor frame{};
    qreal frameWidth = 0;
    qreal radius = 0;
    qreal horizontal = 0;
    qreal vertical = 0;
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
    // The title of a layout that prints a fixed one: _titleFor's for an invoice, the document-type
    // label in capitals for any other document (an estimate is never titled INVOICE).
    static QString _fixedTitle(const Invoice &invoice, const QString &fallback);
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
    // Up to three decimals without trailing zeros: 2 -> "2", 2.5 -> "2.5", 0.4 -> "0.4", 1.2345 -> "1.235".
    static QString quantityText(double quantity);
    // Exactly n decimals, no grouping, a point.
    static QString fixed(double value, int decimals);
    // A date with English month names, whatever the program's language.
    static QString dateText(const QDateTime &date, const QString &pattern);
    // A credit note pays nothing: it carries no payment QR code.
    static bool asksForPayment(const Invoice &invoice);
    // Layouts 13 and 17: by the document's own taxes (IGST, or CGST and SGST); by the state codes only
    // when it has none, two absent codes counting as equal.
    static bool _distributorIntraState(const Invoice &invoice);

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

    // Small parts the layouts share.
    static pdf::BlockPtr _pill(pdf::BlockPtr content, const PdfPillStyle &style);
    static pdf::BlockPtr _signingLine(const QString &caption, const PdfSigningLine &line);
    // Lines of equal width side by side, `spacing` apart.
    static pdf::BlockPtr _signingRow(const QStringList &captions, qreal spacing, const PdfSigningLine &line);
    // One table cell: a wrapping text, or one line that prints smaller rather than break.
    static pdf::BlockPtr _cell(const QString &text, const pdf::TextStyle &style, pdf::Align align,
                               const QMarginsF &padding, bool wraps = false);
    static pdf::BlockPtr _itemList(const Invoice &invoice, const std::vector<PdfItemListColumn> &columns,
                                   const PdfItemListStyle &style);

    // Layouts 2 to 10, A4.
    static pdf::Blocks _buildModernTemplate(const Invoice &invoice, const QColor &brand);
    static pdf::Blocks _buildBoldTemplate(const Invoice &invoice, const QColor &brand);
    static pdf::Blocks _buildMinimalTemplate(const Invoice &invoice, const QColor &brand);
    static pdf::Blocks _buildSidebarTemplate(const Invoice &invoice, const QColor &brand);
    static pdf::Blocks _buildCreativeTemplate(const Invoice &invoice, const QColor &brand);
    static pdf::Blocks _buildElegantTemplate(const Invoice &invoice, const QColor &brand);
    static pdf::Blocks _buildCompactTemplate(const Invoice &invoice, const QColor &brand);
    static pdf::Blocks _buildCorporateTemplate(const Invoice &invoice, const QColor &brand);
    static pdf::Blocks _buildRetailTemplate(const Invoice &invoice, const QColor &brand);

    // Layout 11, the 80 mm receipt (black only), and layout 12, the A5 short invoice.
    static pdf::Blocks _buildPhoneSlipTemplate(const Invoice &invoice);
    static pdf::Blocks _buildShortInvoiceTemplate(const Invoice &invoice, const QColor &brand);

    // Layouts 13 and 17, the distributor invoice; 17 adds the UPI QR panel and the receiving block.
    static pdf::Blocks _buildDravikStyleTemplate(const Invoice &invoice, const QColor &brand,
                                                 bool includeReceivingAndUpiQr = false);
    static pdf::BlockPtr _distributorUpiQrPanel(const Invoice &invoice);
    static pdf::BlockPtr _distributorReceivingDetailsBlock(const Invoice &invoice, const QColor &brand);
    static pdf::TableRow _dravikSummaryRow(const QString &label, double amount, bool bold = false);

    // Layouts 14, 15 and 16, with a receiving copy.
    static pdf::Blocks _buildReceivingCopyTemplate(const Invoice &invoice, const QColor &brand);
    static pdf::Blocks _buildFullInvoiceReceivingTemplate(const Invoice &invoice, const QColor &brand);
    static pdf::BlockPtr _receivingBottomBlock(const Invoice &invoice, const QColor &brand);
    static pdf::Blocks _buildHalfPageInvoiceReceivingTemplate(const Invoice &invoice, const QColor &brand);

    // Loads the font theme now (on the calling thread) unless it is loaded; throws as buildPdf does.
    // Renderings on worker threads need it loaded first.
    static void preloadTheme() { _loadPdfTheme(); }

private:
    static std::shared_ptr<const pdf::Theme> _loadPdfTheme();
};
