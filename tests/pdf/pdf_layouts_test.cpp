#include "services/pdf/pdf_error.h"
#include "services/pdf/pdf_service.h"

#include "pdf_samples.h"
#include "pdf_test_util.h"
#include "support/test_env.h"

#include <QtTest>

#include <cmath>
#include <functional>

using namespace pdf;
using namespace pdf_samples;

namespace {

constexpr qreal kA4Width = 595.28, kA4Height = 841.89;

Invoice inLayout(Invoice inv, int number, const std::function<void(CompanyProfile &)> &change = {})
{
    auto p = std::make_shared<CompanyProfile>(*inv.companyDetails);
    p->templateId = number;
    if (change)
        change(*p);
    inv.companyDetails = p;
    return inv;
}

QList<InvoiceItem> manyLines(int n)
{
    QList<InvoiceItem> items;
    for (int i = 1; i <= n; ++i)
        items << line(QStringLiteral("Item number %1").arg(i), QStringLiteral("8471"), 1, 100, 18);
    return items;
}

// An inter-state line: the whole rate as IGST.
InvoiceItem igstLine(const QString &name, double qty, double rate, double taxRate)
{
    InvoiceItem i = line(name, QStringLiteral("3004"), qty, rate, taxRate);
    i.igst = i.cgst + i.sgst;
    i.cgst = i.sgst = 0;
    return i;
}

Invoice totalled(Invoice inv)
{
    inv.totalTaxableValue = inv.totalCgst = inv.totalSgst = inv.totalIgst = inv.totalCess = 0;
    double lines = 0;
    for (const InvoiceItem &i : inv.items) {
        inv.totalTaxableValue += i.taxableValue;
        inv.totalCgst += i.cgst;
        inv.totalSgst += i.sgst;
        inv.totalIgst += i.igst;
        inv.totalCess += i.cess;
        lines += i.total;
    }
    inv.grandTotal = std::round(lines);
    inv.roundOff = inv.grandTotal - lines;
    return inv;
}

Invoice billOfSupply(Invoice inv)
{
    inv.registrationType = RegistrationType::EXEMPT_UNREGISTERED;
    auto p = std::make_shared<CompanyProfile>(*inv.companyDetails);
    p->gstin = QString();
    inv.companyDetails = p;
    for (InvoiceItem &i : inv.items) {
        i.cgst = i.sgst = i.igst = i.cess = 0;
        i.total = i.taxableValue;
    }
    return totalled(inv);
}

std::unique_ptr<RecordingCanvas> record(const Invoice &inv)
{
    auto canvas = std::make_unique<RecordingCanvas>();
    PdfService::render(inv, *canvas);
    return canvas;
}

bool hasFill(const RecordingCanvas &c, const QColor &fill)
{
    return std::any_of(c.ops().begin(), c.ops().end(), [&](const RecordingCanvas::Op &op) {
        return op.kind == RecordingCanvas::Kind::Box && op.fill.isValid() && op.fill.rgb() == fill.rgb();
    });
}

// The texts in drawing order, starting from the first that equals `from`.
QStringList textsFrom(const RecordingCanvas &c, const QString &from, int count)
{
    const QStringList all = c.texts();
    const qsizetype at = all.indexOf(from);
    return at < 0 ? QStringList() : all.mid(at, count);
}

} // namespace

class PdfLayoutsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initTestProcess();
        // Pages to look at by eye: TARVELLON_PDF_SAMPLES=/some/folder writes every layout there.
        const QString samples = qEnvironmentVariable("TARVELLON_PDF_SAMPLES");
        if (samples.isEmpty())
            return;
        auto save = [&](const QString &name, const Invoice &inv) {
            QFile f(samples + QLatin1Char('/') + name);
            if (f.open(QIODevice::WriteOnly))
                f.write(PdfService::renderNow(inv));
        };
        for (int n = 1; n <= 17; ++n) {
            save(QStringLiteral("layout-%1.pdf").arg(n, 2, 10, QLatin1Char('0')), inLayout(sampleInvoice(), n));
            save(QStringLiteral("layout-%1-60.pdf").arg(n, 2, 10, QLatin1Char('0')),
                 inLayout(sampleInvoice(manyLines(60)), n));
        }
    }
};

QTEST_MAIN(PdfLayoutsTest)
#include "pdf_layouts_test.moc"
