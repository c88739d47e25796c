#include "pdf_test_util.h"

#include "services/pdf/pdf_canvas.h"
#include "services/pdf/salary_pdf_service.h"
#include "support/test_env.h"

using namespace pdf;

namespace {

CompanyProfile shop()
{
    CompanyProfile p;
    p.companyName = QStringLiteral("Acme Traders");
    p.address = QStringLiteral("12 MG Road, Pune");
    p.phone = QStringLiteral("9876543210");
    p.email = QStringLiteral("accounts@acme.in");
    p.primaryColor = QStringLiteral("0xFFEB5C10");
    return p;
}

Employee ramesh()
{
    Employee e;
    e.id = 3;
    e.employeeCode = QStringLiteral("EMP/2024/0001");
    e.name = QStringLiteral("Ramesh Kumar");
    e.designation = QStringLiteral("Cashier");
    e.joiningDate = QDateTime(QDate(2023, 6, 1), QTime(0, 0));
    e.bankName = QStringLiteral("State Bank of India");
    e.accountNumber = QStringLiteral("00112233445");
    e.ifscCode = QStringLiteral("SBIN0001234");
    e.monthlySalary = 123456.5;
    return e;
}

SalaryRecord april(const Employee &e)
{
    SalaryRecord r;
    r.id = 12;
    r.employeeId = *e.id;
    r.salaryMonth = QStringLiteral("2024-04");
    r.payDate = QDateTime(QDate(2024, 4, 5), QTime(0, 0));
    r.basicSalary = 123456.5;
    r.allowances = 1500;
    r.deductions = 2000;
    r.netSalary = 122956.5;
    r.paymentMode = QStringLiteral("UPI");
    r.paymentReference = QStringLiteral("UTR998877");
    return r;
}

// With TARVELLON_SCREENSHOT_DIR set, keeps the PDF there to look at.
void keep(const QByteArray &pdf, const QString &name)
{
    const QString dir = qEnvironmentVariable("TARVELLON_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QFile f(dir + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    if (f.open(QIODevice::WriteOnly))
        f.write(pdf);
}

} // namespace

class SalaryPdfTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }

    void sample()
    {
        const Employee e = ramesh();
        const QByteArray pdf = SalaryPdfService::renderNow(shop(), e, april(e));
        keep(pdf, QStringLiteral("salary_slip"));
        PdfProbe probe(pdf);
        QCOMPARE(probe.pages(), 1);
    }
};

QTEST_GUILESS_MAIN(SalaryPdfTest)
#include "salary_pdf_test.moc"
