/*
 * Turns the stored row of the business into a CompanyProfile and back, and answers small questions
 * about the result. fromMap and toMap use the same column names, and fromMap fills in defaults for
 * a few values the row may lack. The GSTIN tests trim the text first, but the GSTIN held in the
 * profile keeps its spaces.
 */
#include "company_profile.h"

using namespace RecordIo;

namespace {
// The size is written out, so a new column means raising it too: a nineteenth name does not
// compile against 18, while a size of 19 with 18 names leaves an empty entry at the end.
constexpr std::array<std::string_view, 18> kColumns = {
    "id",          "company_name", "gstin",        "state_code", "address",     "city",
    "pincode",     "phone",        "email",        "bank_name",  "account_no",  "ifsc_code",
    "branch_name", "upi_id",       "template_id",  "primary_color", "logo_path", "show_logo",
};
consteval int col(std::string_view name) { return columnIndex(kColumns, name); }
} // namespace

bool CompanyProfile::hasGstin() const { return !gstin.trimmed().isEmpty(); }

// Only the test trims: a GSTIN of three spaces gives "Unregistered", while one with a space in
// front comes back with that space.
QString CompanyProfile::gstinLabel() const { return hasGstin() ? gstin : QStringLiteral("Unregistered"); }

bool CompanyProfile::isPlaceholder() const
{
    // Both values must match, letter case included, so editing either one is enough to stop the
    // profile counting as the sample.
    return companyName.trimmed() == QLatin1String("My Business") && gstin.trimmed() == QLatin1String("07AAAAA0000A1Z5");
}

QVariantMap CompanyProfile::toMap() const
{
    // The GSTIN goes in as text even when it is empty, because fromMap requires text in that
    // column.
    return {
        {QStringLiteral("id"), nullable(id)},
        {QStringLiteral("company_name"), companyName},
        {QStringLiteral("gstin"), gstin},
        {QStringLiteral("state_code"), stateCode},
        {QStringLiteral("address"), nullable(address)},
        {QStringLiteral("city"), nullable(city)},
        {QStringLiteral("pincode"), nullable(pincode)},
        {QStringLiteral("phone"), nullable(phone)},
        {QStringLiteral("email"), nullable(email)},
        {QStringLiteral("bank_name"), nullable(bankName)},
        {QStringLiteral("account_no"), nullable(accountNo)},
        {QStringLiteral("ifsc_code"), nullable(ifscCode)},
        {QStringLiteral("branch_name"), nullable(branchName)},
        {QStringLiteral("upi_id"), nullable(upiId)},
        {QStringLiteral("template_id"), integer(templateId)},
        {QStringLiteral("primary_color"), primaryColor},
        {QStringLiteral("logo_path"), nullable(logoPath)},
        {QStringLiteral("show_logo"), integer(showLogo ? 1 : 0)},
    };
}

CompanyProfile CompanyProfile::fromMap(const QVariantMap &row)
{
    const MapSource src(row, "CompanyProfile", kColumns);
    const RowReader r(src);
    CompanyProfile p;
    p.id = r.optionalInt(col("id"));
    p.companyName = r.requiredText(col("company_name"));
    p.gstin = r.requiredText(col("gstin"));
    p.stateCode = r.requiredText(col("state_code"));
    p.address = r.optionalText(col("address"));
    p.city = r.optionalText(col("city"));
    p.pincode = r.optionalText(col("pincode"));
    p.phone = r.optionalText(col("phone"));
    p.email = r.optionalText(col("email"));
    p.bankName = r.optionalText(col("bank_name"));
    p.accountNo = r.optionalText(col("account_no"));
    p.ifscCode = r.optionalText(col("ifsc_code"));
    p.branchName = r.optionalText(col("branch_name"));
    p.upiId = r.optionalText(col("upi_id"));
    // A row without a template number gets layout 1, the same as the field's own default.
    p.templateId = int(r.optionalInt(col("template_id")).value_or(1));
    p.primaryColor = r.textOr(col("primary_color"), QStringLiteral("0xFFEB5C10"));
    p.logoPath = r.optionalText(col("logo_path"));
    p.showLogo = r.isOne(col("show_logo"));
    return p;
}
