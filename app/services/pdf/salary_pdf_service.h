#pragma once

#include "models/company_profile.h"
#include "models/employee.h"
#include "models/salary_record.h"
#include "services/pdf/pdf_document.h"

#include <QByteArray>
#include <QColor>
#include <QCoroTask>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The salary slip of one month's pay of one employee: A4, 36 pt margins, headed with the business's
// name, address, contact line and brand colour. Every text is English. It is set in Liberation Sans (the
// widths of Helvetica) with the text layer's faces of the Indian scripts behind it, so names and
// addresses typed in any script print and copy back; long texts flow onto further pages, with the footer
// at the foot of the last one. Static: the only state is the font theme, loaded on first use.
class SalaryPdfService {
public:
    SalaryPdfService() = delete;

    static inline const pdf::PageFormat kPage{pdf::kA4, 36, pdf::PageKind::Flowing};
    static constexpr quint32 kDefaultAccent = 0xFF1976D2;

    // The PDF bytes; fails with PdfError when the fonts cannot be read.
    static QCoro::Task<QByteArray> buildSalarySlipPdf(std::optional<CompanyProfile> profile, Employee employee,
                                                      SalaryRecord record);
    static QByteArray renderNow(const std::optional<CompanyProfile> &profile, const Employee &employee,
                                const SalaryRecord &record);
    // Draws the slip onto any canvas (tests record it).
    static void render(const std::optional<CompanyProfile> &profile, const Employee &employee,
                       const SalaryRecord &record, pdf::Canvas &canvas);

    // The accent of a stored brand colour ("0xAARRGGBB", or a decimal number): the default blue for none,
    // an empty text or one that does not read. An alpha byte of 0 counts as opaque.
    static QColor _parseColor(const std::optional<QString> &text);

    // "salary_slip_<month>_<code>.pdf", every character of the month and code outside A-Z, a-z, 0-9,
    // ".", "_" and "-" written as "_": a safe file name whatever was typed.
    static QString fileName(const Employee &employee, const SalaryRecord &record);

    // The slip's blocks, top to bottom.
    static pdf::Blocks slipBlocks(const std::optional<CompanyProfile> &profile, const Employee &employee,
                                  const SalaryRecord &record);
    static pdf::BlockPtr _header(const std::optional<CompanyProfile> &profile, const SalaryRecord &record,
                                 const QColor &accent);
    static pdf::BlockPtr _employeeBlock(const Employee &employee, const SalaryRecord &record);
    static pdf::BlockPtr _salaryBreakup(const SalaryRecord &record, const QColor &accent);
    static pdf::BlockPtr _amountTable(const QColor &headerColor, const std::vector<std::pair<QString, double>> &rows,
                                      const QString &title);
    static pdf::BlockPtr _paymentBlock(const Employee &employee, const SalaryRecord &record);
    static pdf::BlockPtr _paymentText(const QString &label, const QString &value);
    static pdf::BlockPtr _footer(const std::optional<CompanyProfile> &profile);
    static pdf::TableRow _infoRow(const QString &label1, const QString &value1, const QString &label2,
                                  const QString &value2);
    static pdf::BlockPtr _infoCell(const QString &text, bool isLabel = false);

private:
    static std::shared_ptr<const pdf::Theme> _theme();
};
