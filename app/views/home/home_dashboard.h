#pragma once

#include "models/invoice.h"
#include "models/item.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AuthService;
class BillingController;

// What the home screen shows, as texts, counts and short lists worked out from BillingController's
// figures: nothing here walks a derived list into QML, only its first few entries. Each group of
// figures has its own change signal, so a change redraws only the sections that show it.
class HomeDashboard : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString userName READ userName NOTIFY userChanged)
    Q_PROPERTY(QString businessName READ businessName NOTIFY userChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY periodChanged)
    Q_PROPERTY(QString period READ period NOTIFY periodChanged)
    Q_PROPERTY(QString revenueText READ revenueText NOTIFY periodChanged)
    Q_PROPERTY(int periodCount READ periodCount NOTIFY periodChanged)
    Q_PROPERTY(QString trendText READ trendText NOTIFY periodChanged)
    Q_PROPERTY(bool trendUp READ trendUp NOTIFY periodChanged)
    Q_PROPERTY(QString toCollectText READ toCollectText NOTIFY derivedChanged)
    Q_PROPERTY(int unpaidCount READ unpaidCount NOTIFY derivedChanged)
    Q_PROPERTY(QString thisMonthText READ thisMonthText NOTIFY derivedChanged)
    Q_PROPERTY(int thisMonthCount READ thisMonthCount NOTIFY derivedChanged)
    Q_PROPERTY(QVariantList salesPoints READ salesPoints NOTIFY derivedChanged)
    Q_PROPERTY(QVariantList collectRows READ collectRows NOTIFY derivedChanged)
    Q_PROPERTY(int overdueCount READ overdueCount NOTIFY derivedChanged)
    Q_PROPERTY(QVariantList overdueRows READ overdueRows NOTIFY derivedChanged)
    Q_PROPERTY(QVariantList recentRows READ recentRows NOTIFY documentsChanged)
    Q_PROPERTY(int customerCount READ customerCount NOTIFY customersChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY stockChanged)
    Q_PROPERTY(int lowStockCount READ lowStockCount NOTIFY stockChanged)
    Q_PROPERTY(QVariantList lowStockRows READ lowStockRows NOTIFY stockChanged)
    Q_PROPERTY(QString unitsText READ unitsText NOTIFY stockChanged)
    Q_PROPERTY(int lowOnlyCount READ lowOnlyCount NOTIFY stockChanged)
    Q_PROPERTY(int outOfStockCount READ outOfStockCount NOTIFY stockChanged)
    Q_PROPERTY(QString stockValueText READ stockValueText NOTIFY stockChanged)
    Q_PROPERTY(QVariantList stockRows READ stockRows NOTIFY stockChanged)

public:
    static constexpr int kRecent = 6;
    static constexpr int kStockRows = 8;
    static constexpr int kAlertRows = 5;
    static constexpr int kCollectRows = 4;

    explicit HomeDashboard(QObject *parent = nullptr);

    // "₹" and whole rupees, commas every three digits, a leading minus: ₹12,500, -₹200.
    static QString money(double amount);
    // A quantity the Indian way, at most three decimals, no trailing zeros: 12,34,567, 0.333, -2.5.
    static QString stockNumber(double value);
    // "12.5%", "-30.0%", "0.0%".
    static QString percent(double value);
    // Out of stock, low stock or healthy, in that order of urgency.
    enum class StockStatus { Out, Low, Healthy };
    static StockStatus statusOf(const Item &item);
    // The chart's tooltip: "₹ " and whole rupees, no grouping.
    Q_INVOKABLE static QString pointText(double value);

    QString userName() const;
    QString businessName() const;
    QString dateText() const;
    QString period() const;
    QString revenueText() const;
    int periodCount() const;
    QString trendText() const;
    bool trendUp() const;
    QString toCollectText() const;
    int unpaidCount() const { return _unpaid; }
    QString thisMonthText() const;
    int thisMonthCount() const { return _thisMonth; }
    QVariantList salesPoints() const;
    // The oldest unpaid invoices: {customer, number, balance, overdue, row}.
    QVariantList collectRows() const { return _collect; }
    int overdueCount() const { return _overdue; }
    // The first overdue invoices: {number, customer, balance, row}.
    QVariantList overdueRows() const { return _overdueRows; }
    // The newest documents: {number, customer, amount, paid}.
    QVariantList recentRows() const;
    int customerCount() const;
    int itemCount() const;
    // Reorder level above 0 and stock at or below it: out-of-stock items among them.
    int lowStockCount() const { return _lowStock; }
    // The first of those: {name, left}.
    QVariantList lowStockRows() const { return _lowStockRows; }
    QString unitsText() const { return _unitsText; }
    // Low stock and not out of stock.
    int lowOnlyCount() const { return _lowOnly; }
    int outOfStockCount() const { return _outOfStock; }
    QString stockValueText() const { return _stockValueText; }
    // The most urgent items: {itemId, name, unit, cost, stock, reorder, status}.
    QVariantList stockRows() const { return _stockRows; }

    Q_INVOKABLE void changePeriod(const QString &period);
    // The document of a row of the billing list, for the screens these rows open.
    Q_INVOKABLE QVariant documentAt(int row) const;
    Q_INVOKABLE QVariant itemById(qint64 id) const;

signals:
    void userChanged();
    void periodChanged();
    void derivedChanged();
    void documentsChanged();
    void customersChanged();
    void stockChanged();

private:
    void recountDerived();
    void recountStock();
    QString customerName(qint64 id) const;

    QPointer<BillingController> _billing;
    QPointer<AuthService> _auth;
    mutable QHash<qint64, QString> _names; // built on first use after each change of the customers
    int _unpaid = 0;
    int _thisMonth = 0;
    int _overdue = 0;
    QVariantList _collect;
    QVariantList _overdueRows;
    int _lowStock = 0;
    int _lowOnly = 0;
    int _outOfStock = 0;
    QString _unitsText;
    QString _stockValueText;
    QVariantList _stockRows;
    QVariantList _lowStockRows;
};
