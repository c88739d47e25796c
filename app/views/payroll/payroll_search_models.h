#pragma once

#include "views/newinvoice/record_search_model.h"

#include "controllers/salary_list_models.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The employees the payroll screen's query finds: the query, lower-cased and not trimmed, within the
// name, the code, the department or the designation; in the payroll's order.
class EmployeeSearchModel : public RecordSearchModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit EmployeeSearchModel(QObject *parent = nullptr) : RecordSearchModel(4, parent) {}
    void setSource(EmployeeListModel *source);

protected:
    int sourceSize() const override;
    void keysOf(int sourceRow, QString *out) const override;

private:
    QPointer<EmployeeListModel> _employees;
};

// The salary records the query finds (within the employee's name and code, the payment mode and the
// reference) that are of the chosen month, or of every month while none is chosen.
class SalaryRecordSearchModel : public RecordSearchModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString month READ month WRITE setMonth NOTIFY monthChanged)

public:
    explicit SalaryRecordSearchModel(QObject *parent = nullptr) : RecordSearchModel(4, parent) {}
    void setSource(SalaryRecordListModel *source);

    QString month() const { return _month; }
    // "yyyy-MM" as stored, matched exactly; empty for every month.
    void setMonth(const QString &month);

signals:
    void monthChanged();

protected:
    int sourceSize() const override;
    void keysOf(int sourceRow, QString *out) const override;
    bool acceptsRow(int sourceRow) const override;

private:
    QPointer<SalaryRecordListModel> _records;
    QString _month;
};

// The months that have salary records, newest first, each with its chip label ("Mar 2025").
class SalaryMonthModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { MonthRole = Qt::UserRole + 1, LabelRole };

    explicit SalaryMonthModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}
    void setSource(SalaryRecordListModel *source);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(_months.size()); }
    const QStringList &months() const { return _months; }

signals:
    void countChanged();

private:
    void rebuild();

    QPointer<SalaryRecordListModel> _records;
    QStringList _months;
    QStringList _labels;
};
