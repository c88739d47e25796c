#pragma once

// A generated shop opened as the program opens it, for the benchmarks that drive its controllers.
#include "bench_support.h"

#include "controllers/billing_controller.h"
#include "controllers/purchase_controller.h"
#include "services/database_service.h"
#include "utils/registry.h"

#include <QDateTime>

namespace Bench {

// A working copy of the cached database beside it (named after the program), connected; the billing
// and purchase controllers registered and loaded on first use, with a clock stopped at noon of the
// generated years' last day. At the end the controllers go, the connection closes and the copy is
// removed. Declare it before anything that holds on to a controller, so that goes first.
//
//     Bench::Shop shop(cached, "report_bench");
//     run(someChangeOfTheCopy());        // before any controller reads it
//     BillingController *billing = shop.billing();
class Shop {
public:
    Shop(const QString &cached, const char *name) : _path(workingCopy(cached, name))
    {
        run(DatabaseService::instance().connect());
    }
    ~Shop()
    {
        Registry::clear();
        run(DatabaseService::instance().close());
        removeDatabaseFiles(_path);
    }
    Shop(const Shop &) = delete;
    Shop &operator=(const Shop &) = delete;

    static QDateTime now() { return QDateTime(QDate(2026, 3, 31), QTime(12, 0)); }
    static BillingController::Clock clock()
    {
        return [] { return now(); };
    }
    const QString &path() const { return _path; }

    BillingController *billing()
    {
        if (!_billing) {
            _billing = Registry::put(new BillingController(clock()));
            run(_billing->refreshData());
        }
        return _billing;
    }
    PurchaseController *purchases()
    {
        if (!_purchases) {
            _purchases = Registry::put(new PurchaseController(clock(), billing()));
            run(_purchases->loadAll());
        }
        return _purchases;
    }

private:
    QString _path;
    BillingController *_billing = nullptr;
    PurchaseController *_purchases = nullptr;
};

} // namespace Bench
