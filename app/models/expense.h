#pragma once

#include "record_io.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// A business expense (row of `expenses`; the list query joins the category's name as `category_name`,
// which the record checks but does not keep).
struct Expense {
    Q_GADGET
    Q_PROPERTY(QVariant id READ qmlId)
    Q_PROPERTY(QVariant categoryId READ qmlCategoryId)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(double taxAmount MEMBER taxAmount)
    Q_PROPERTY(QDateTime expenseDate MEMBER expenseDate)

public:
    std::optional<qint64> id{};
    std::optional<qint64> categoryId{};
    std::optional<QString> description{};
    double amount = 0;
    double taxAmount = 0;
    QDateTime expenseDate{};
    std::optional<QString> paymentMode{}; // CASH, UPI, BANK, CARD, CHEQUE as the expense screens offer
    std::optional<QString> receiptReference{};

    // The 8 columns, expense_date as its day.
    QVariantMap toMap() const;
    static Expense fromMap(const QVariantMap &row);
    static RecordIo::StatementColumns<Expense> resolveColumns(const DbStatement &stmt);
    static Expense fromStatement(const DbStatement &stmt, const RecordIo::StatementColumns<Expense> &columns);

    bool operator==(const Expense &) const = default;

private:
    QVariant qmlId() const { return RecordIo::nullable(id); }
    QVariant qmlCategoryId() const { return RecordIo::nullable(categoryId); }
};
using ExpenseColumns = RecordIo::StatementColumns<Expense>;

// A category of expenses (row of `expense_categories`; read only, `is_default` is not carried).
struct ExpenseCategory {
    Q_GADGET
    Q_PROPERTY(QVariant id READ qmlId)
    Q_PROPERTY(QString name MEMBER name)

public:
    std::optional<qint64> id{};
    QString name{};

    // id and name; the categories screen writes its rows with maps of its own.
    QVariantMap toMap() const;
    static ExpenseCategory fromMap(const QVariantMap &row);

    bool operator==(const ExpenseCategory &) const = default;

private:
    QVariant qmlId() const { return RecordIo::nullable(id); }
};
