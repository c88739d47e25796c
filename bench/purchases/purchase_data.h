#pragma once

#include "../bench_support.h"
#include "../billing/billing_data.h"

#include <QString>

// Writes (once) the billing benchmark's database with a purchasing side on top: suppliers, purchase
// orders over the same ten years in every status, supplier bills with their lines, IN movements and
// stock (some made from received orders, each such order once), and expenses by category. The same
// seed always gives the same file; it is kept in the cache folder beside the billing one.
namespace PurchaseData {

struct Size {
    int suppliers = 1000;
    int orders = 20000;
    int bills = 30000;
    int linesPerDocument = 5;
    int expenses = 20000;

    Size scaled(double factor) const;
};

QString ensureDatabase(const BillingData::Size &billing, const Size &size, const QString &cacheDir);
// The database of a program's --documents, --scale and --cache.
QString ensureDatabase(const Bench::Options &args);

} // namespace PurchaseData
