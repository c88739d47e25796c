#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class SalaryController;

// What the two payroll dialogs share: the refusal shown before anything is written, the busy flag while
// the payroll writes (the buttons wait for it), and `saved` after a stored write. Nothing typed is lost
// when a check or the write fails.
class PayrollForm : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    PayrollForm(SalaryController *salary, QObject *parent);

    bool saving() const { return _saving; }
    // The refusal of what is typed now, or none.
    virtual std::optional<QString> refusal() const = 0;

    // Checks, then hands the record to the payroll controller, whose toast tells the outcome.
    Q_INVOKABLE void save();
    QCoro::Task<bool> saveNow();

    // A text trimmed, none when nothing is left.
    static std::optional<QString> emptyToNull(const QString &text);
    static QDateTime startOfDay(const QDate &day);

signals:
    void savingChanged();
    void saved();

protected:
    // The payroll's write of what is typed now.
    virtual QCoro::Task<bool> write() = 0;

    QPointer<SalaryController> _payroll;
    QDateTime _today;

private:
    void setSaving(bool saving);

    bool _saving = false;
};
