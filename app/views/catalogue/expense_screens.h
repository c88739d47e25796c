#pragma once

#include "views/newinvoice/record_search_model.h"

#include "writing_form.h"

#include "models/expense.h"
#include "utils/debouncer.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class ExpenseListModel;
class PurchaseController;

// The expenses that pass the screen's filters, in the controller's order: the chosen category, the
// date range (start day ≤ the expense's day ≤ end day, as calendar dates) and the search in the
// description or receipt reference. The total is that of exactly these rows.
class ExpenseFilterModel : public RecordSearchModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { TitleRole = Qt::UserRole + 100, DetailRole, ReferenceRole, AmountTextRole };

    explicit ExpenseFilterModel(QObject *parent = nullptr);
    void setSource(ExpenseListModel *source, PurchaseController *purchases);

    void setCategory(std::optional<qint64> id);
    std::optional<qint64> category() const { return _category; }
    void setRange(QDate start, QDate end);
    QDate start() const { return _start; }
    QDate end() const { return _end; }
    double total() const;
    const Expense *expenseAt(int row) const;

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex &index, int role) const override;

protected:
    int sourceSize() const override;
    void keysOf(int sourceRow, QString *out) const override;
    bool acceptsRow(int sourceRow) const override;

private:
    QString categoryName(const std::optional<qint64> &id) const;

    ExpenseListModel *_expenses = nullptr;
    QPointer<PurchaseController> _purchases;
    std::optional<qint64> _category;
    QDate _start, _end;
};

// The expenses screen's filter state, the total card and the deletion of an expense.
class ExpensesScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ExpenseFilterModel *expenses READ expenses CONSTANT)
    Q_PROPERTY(QString totalText READ totalText NOTIFY filtersChanged)
    Q_PROPERTY(QVariant selectedCategory READ selectedCategory NOTIFY filtersChanged)
    Q_PROPERTY(bool hasRange READ hasRange NOTIFY filtersChanged)
    Q_PROPERTY(QString rangeLabel READ rangeLabel NOTIFY filtersChanged)
    Q_PROPERTY(QDateTime rangeStart READ rangeStart NOTIFY filtersChanged)
    Q_PROPERTY(QDateTime rangeEnd READ rangeEnd NOTIFY filtersChanged)
    Q_PROPERTY(QDateTime pickerFirstDate READ pickerFirstDate CONSTANT)
    Q_PROPERTY(QDateTime today READ today CONSTANT)

public:
    explicit ExpensesScreen(QObject *parent = nullptr);

    ExpenseFilterModel *expenses() { return &_expenses; }
    double total() const { return _expenses.total(); }
    QString totalText() const;
    QVariant selectedCategory() const;
    bool hasRange() const { return _expenses.start().isValid(); }
    QString rangeLabel() const;
    QDateTime rangeStart() const;
    QDateTime rangeEnd() const;
    QDateTime pickerFirstDate() const { return QDate(2020, 1, 1).startOfDay(); }
    QDateTime today() const;

    Q_INVOKABLE void search(const QString &text);
    // A category id, or none (undefined / null) for "All".
    Q_INVOKABLE void chooseCategory(const QVariant &id);
    Q_INVOKABLE void setRange(const QDateTime &start, const QDateTime &end);
    Q_INVOKABLE void clearRange();
    Q_INVOKABLE qint64 expenseIdAt(int row) const;
    Q_INVOKABLE QString menuTitle(int row) const;
    // Started, without a confirmation; the controller's toast tells how it ended.
    Q_INVOKABLE void remove(qint64 expenseId);

signals:
    void filtersChanged();

private:
    QPointer<PurchaseController> _purchases;
    ExpenseFilterModel _expenses;
    Debouncer _debouncer;
};

// The add/edit expense form; it waits for the write.
class ExpenseForm : public WritingForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description NOTIFY changed)
    Q_PROPERTY(QString amountText MEMBER amountText NOTIFY changed)
    Q_PROPERTY(QString reference MEMBER reference NOTIFY changed)
    Q_PROPERTY(int categoryRow READ categoryRow NOTIFY changed)
    Q_PROPERTY(int paymentModeRow READ paymentModeRow NOTIFY changed)
    Q_PROPERTY(QStringList paymentModeLabels READ paymentModeLabels CONSTANT)

public:
    static const QStringList kPaymentModes;

    explicit ExpenseForm(QObject *parent = nullptr);

    Q_INVOKABLE void startCreate();
    Q_INVOKABLE bool startEdit(qint64 expenseId);
    bool editing() const { return _edited.has_value(); }
    QString title() const;
    QString confirmText() const;
    // Rows of the controller's category list, -1 for none.
    int categoryRow() const;
    Q_INVOKABLE void chooseCategory(int row);
    int paymentModeRow() const { return int(kPaymentModes.indexOf(_paymentMode)); }
    Q_INVOKABLE void choosePaymentMode(int row);
    QStringList paymentModeLabels() const;

    std::optional<Expense> built() const;
    Q_INVOKABLE bool submit();

    QString description, amountText, reference;

signals:
    void changed();

private:
    QPointer<PurchaseController> _purchases;
    std::optional<Expense> _edited;
    std::optional<qint64> _categoryId;
    QString _paymentMode = QStringLiteral("CASH");
};

// The categories dialog's add field: a blank name is ignored, a name already there (trimmed, any letter
// case) refused; the field empties once the category is stored.
class ExpenseCategoryForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    explicit ExpenseCategoryForm(QObject *parent = nullptr);
    bool busy() const { return _busy; }
    Q_INVOKABLE bool add();

    QString name;

signals:
    void changed();
    void finished(bool ok);

private:
    static QCoro::Task<> runWrite(QPointer<ExpenseCategoryForm> self, QString name);

    QPointer<PurchaseController> _purchases;
    bool _busy = false;
};
