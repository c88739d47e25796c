#pragma once

#include <QString>

// Writes (once) a realistic billing database and returns its path: documents of every type over ten
// years with five lines each, about 60 % of the invoices part or fully paid, the stock movements the
// documents would have written, 5,000 customers and 2,000 items. The same seed always gives the same
// file; it is kept in the cache folder and reused.
namespace BillingData {

struct Size {
    int documents = 100000;
    int customers = 5000;
    int items = 2000;
    int linesPerDocument = 5;
};

QString ensureDatabase(const Size &size, const QString &cacheDir);

} // namespace BillingData
