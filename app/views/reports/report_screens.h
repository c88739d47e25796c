#pragma once

#include "models/session_records.h"
#include "services/reports/gstr_service.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <memory>
#include <optional>

class AuthService;
class BillingController;
class PurchaseController;

// Amounts of the GST and profit and loss screens: "₹" and two decimals, no grouping; a negative one
// keeps its minus after the symbol ("₹-50.00"); zero never reads "-0.00".
namespace ReportMoney {
QString signedAfterSymbol(double amount);
// "-₹50.00" for a negative amount, "₹0.00" for zero of either sign.
QString signedBeforeSymbol(double amount);
} // namespace ReportMoney

// The GST returns screen: GSTR-1 and GSTR-3B of the chosen month and GSTR-9 of the financial year
// holding it, worked out when the screen opens, a month is picked or Refresh is pressed. Rows are
// {label, value, bold}: labels are the English keys the screen translates.
class GstrReportsScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString monthText READ monthText NOTIFY changed)
    Q_PROPERTY(QDateTime monthStart READ monthStart NOTIFY changed)
    Q_PROPERTY(QDateTime firstDate READ firstDate CONSTANT)
    Q_PROPERTY(QDateTime lastDate READ lastDate NOTIFY changed)
    Q_PROPERTY(bool computed READ computed NOTIFY changed)
    Q_PROPERTY(QVariantList gstr1Rows READ gstr1Rows NOTIFY changed)
    Q_PROPERTY(QVariantList rateRows READ rateRows NOTIFY changed)
    Q_PROPERTY(QVariantList outwardRows READ outwardRows NOTIFY changed)
    Q_PROPERTY(QVariantList creditRows READ creditRows NOTIFY changed)
    Q_PROPERTY(QVariantList netRows READ netRows NOTIFY changed)
    Q_PROPERTY(QString financialYear READ financialYear NOTIFY changed)
    Q_PROPERTY(QVariantList gstr9Rows READ gstr9Rows NOTIFY changed)

public:
    using Clock = std::function<QDateTime()>;
    explicit GstrReportsScreen(QObject *parent = nullptr);

    QString monthText() const;
    QDateTime monthStart() const { return _month.startOfDay(); }
    QDateTime firstDate() const { return QDate(2020, 1, 1).startOfDay(); }
    QDateTime lastDate() const;
    bool computed() const { return _gstr9.has_value(); }
    QVariantList gstr1Rows() const;
    // {label: "18.0%", taxable, tax}: the value text is "Taxable: ₹@value | Tax: ₹@value2".
    QVariantList rateRows() const;
    QVariantList outwardRows() const;
    QVariantList creditRows() const;
    QVariantList netRows() const;
    QString financialYear() const { return _gstr9 ? _gstr9->financialYear : QString(); }
    QVariantList gstr9Rows() const;

    const GstrService::Gstr1 *gstr1() const { return _gstr1 ? &*_gstr1 : nullptr; }
    const GstrService::Gstr3b *gstr3b() const { return _gstr3b ? &*_gstr3b : nullptr; }
    const GstrService::Gstr9 *gstr9() const { return _gstr9 ? &*_gstr9 : nullptr; }

    // The month of the day picked; an invalid day changes nothing.
    Q_INVOKABLE void pickMonth(const QDateTime &day);
    Q_INVOKABLE void refresh();

signals:
    void changed();

private:
    QPointer<BillingController> _billing;
    QPointer<PurchaseController> _purchase;
    QDate _month;
    std::optional<GstrService::Gstr1> _gstr1;
    std::optional<GstrService::Gstr3b> _gstr3b;
    std::optional<GstrService::Gstr9> _gstr9;
};

namespace ProfitLoss {

struct Figures {
    double revenue = 0;
    double purchases = 0;
    double expenses = 0;
    double grossProfit() const { return revenue - purchases; }
    double netProfit() const { return grossProfit() - expenses; }
};

// Revenue: invoices and debit notes less credit notes, none cancelled. A business that charges GST
// counts every sales and purchase document without its GST: what it collected is owed, what it paid
// is credit. Both days inclusive, by local calendar day; none means every record.
Figures compute(const BillingController &billing, const PurchaseController &purchase, std::optional<QDate> first,
                std::optional<QDate> last);
// "40.0%", or "N/A" unless revenue is above 0.
QString ratio(double part, double revenue);

} // namespace ProfitLoss

// The profit and loss statement of all time or a picked range, redrawn whenever the documents, the
// purchase invoices or the expenses change.
class ProfitLossScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasRange READ hasRange NOTIFY changed)
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY changed)
    Q_PROPERTY(QDateTime rangeStart READ rangeStart NOTIFY changed)
    Q_PROPERTY(QDateTime rangeEnd READ rangeEnd NOTIFY changed)
    Q_PROPERTY(QDateTime firstDate READ firstDate CONSTANT)
    Q_PROPERTY(QDateTime lastDate READ lastDate NOTIFY changed)
    Q_PROPERTY(QString revenueText READ revenueText NOTIFY changed)
    Q_PROPERTY(QString purchasesText READ purchasesText NOTIFY changed)
    Q_PROPERTY(QString expensesText READ expensesText NOTIFY changed)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed)
    Q_PROPERTY(QVariantList metrics READ metrics NOTIFY changed)

public:
    explicit ProfitLossScreen(QObject *parent = nullptr);

    bool hasRange() const { return _first.has_value(); }
    // "All Time" (the key; the screen translates it) or "01 Apr 26 - 30 Apr 26".
    QString rangeText() const;
    QDateTime rangeStart() const { return _first ? _first->startOfDay() : QDateTime(); }
    QDateTime rangeEnd() const { return _last ? _last->startOfDay() : QDateTime(); }
    QDateTime firstDate() const { return QDate(2020, 1, 1).startOfDay(); }
    QDateTime lastDate() const;
    ProfitLoss::Figures figures() const { return _figures; }
    QString revenueText() const { return ReportMoney::signedAfterSymbol(_figures.revenue); }
    QString purchasesText() const { return ReportMoney::signedAfterSymbol(_figures.purchases); }
    QString expensesText() const { return ReportMoney::signedAfterSymbol(_figures.expenses); }
    // {label, value, color, bold, large}
    QVariantList lines() const;
    // {label, value, color}
    QVariantList metrics() const;

    Q_INVOKABLE void pickRange(const QDateTime &start, const QDateTime &end);

signals:
    void changed();

private:
    void recompute();

    QPointer<BillingController> _billing;
    QPointer<PurchaseController> _purchase;
    std::optional<QDate> _first, _last;
    ProfitLoss::Figures _figures;
};

// The newest audit entries with each action's icon and colour. A load that fails stops the spinner
// and says so; a screen closed while its load runs is left alone when the load returns.
class AuditLogScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)

public:
    static constexpr int kValuesLimit = 500;

    explicit AuditLogScreen(QObject *parent = nullptr);
    ~AuditLogScreen() override;

    bool loading() const { return _runs > 0; }
    QString error() const { return _error; }
    // {action, entityType, values, dateText, timeText, user, icon, color}
    QVariantList entries() const { return _entries; }

    Q_INVOKABLE void refresh();
    QCoro::Task<> load();

    static QString actionIcon(const QString &action);
    static QColor actionColor(const QString &action);
    static QVariantMap card(const AuditLogEntry &entry);

signals:
    void changed();

private:
    QPointer<AuthService> _auth;
    QVariantList _entries;
    QString _error;
    int _runs = 0;
    quint64 _generation = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
