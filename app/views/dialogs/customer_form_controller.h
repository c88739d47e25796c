#pragma once

#include "models/customer.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class BillingController;

// The customer form: the texts as typed, their checks, the duplicate rule and the write. Adds a
// customer, or edits the one given as `existing`. Everything typed stays when a check or the write
// fails, so the user can put it right and press again.
class CustomerFormController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant existing READ existingForQml WRITE setExistingFromQml NOTIFY existingChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY existingChanged)

    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString gstin READ gstin WRITE setGstin NOTIFY gstinChanged)
    Q_PROPERTY(QString stateCode READ stateCode WRITE setStateCode NOTIFY stateCodeChanged)
    Q_PROPERTY(int stateIndex READ stateIndex NOTIFY stateCodeChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(QString city READ city WRITE setCity NOTIFY cityChanged)
    Q_PROPERTY(QString pincode READ pincode WRITE setPincode NOTIFY pincodeChanged)
    Q_PROPERTY(QString pincodeError READ pincodeError NOTIFY pincodeChanged)

    // {value: code, text: "27 - Maharashtra"} for every state the controller loaded.
    Q_PROPERTY(QVariantList stateOptions READ stateOptions NOTIFY stateOptionsChanged)
    // A write is running: the save button is disabled, so a double click saves once.
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    explicit CustomerFormController(QObject *parent = nullptr);

    // Where customers are read and written; the registered controller unless set.
    void setBilling(BillingController *billing);

    void setExisting(std::optional<Customer> existing);
    const std::optional<Customer> &existing() const { return _existing; }
    bool editing() const { return _existing.has_value(); }

    QString name() const { return _name; }
    void setName(const QString &text);
    QString phone() const { return _phone; }
    void setPhone(const QString &text);
    QString email() const { return _email; }
    void setEmail(const QString &text);
    QString gstin() const { return _gstin; }
    void setGstin(const QString &text);
    QString stateCode() const { return _stateCode; }
    void setStateCode(const QString &code);
    int stateIndex() const;
    QString address() const { return _address; }
    void setAddress(const QString &text);
    QString city() const { return _city; }
    // Each word starts with a capital letter as it is typed; the rest stays as typed.
    void setCity(const QString &text);
    QString pincode() const { return _pincode; }
    // Digits only, at most six.
    void setPincode(const QString &text);
    QString pincodeError() const;

    QVariantList stateOptions() const;
    bool saving() const { return _saving; }

    // The first message of the checks in their order, or empty.
    QString validationMessage() const;
    // Another stored customer with the same trimmed name (any letter case) and the same trimmed phone.
    bool isDuplicate() const;
    // The record to write, from the texts as they are now.
    Customer buildCustomer() const;

    // Checks, then writes; `saved` follows a successful write. A refused check or a failed write
    // leaves the form as it is (the failure's toast comes from the write).
    Q_INVOKABLE void save();
    QCoro::Task<std::optional<Customer>> saveNow();

signals:
    void existingChanged();
    void nameChanged();
    void phoneChanged();
    void emailChanged();
    void gstinChanged();
    void stateCodeChanged();
    void addressChanged();
    void cityChanged();
    void pincodeChanged();
    void stateOptionsChanged();
    void savingChanged();
    void saved(const QVariant &customer);

private:
    QVariant existingForQml() const { return _existing ? QVariant::fromValue(*_existing) : QVariant(); }
    void setExistingFromQml(const QVariant &value);
    void setSaving(bool saving);
    // Sets the text and signals; also when only a refused character was typed, so the field shows the
    // kept text again.
    static bool assign(QString &field, const QString &kept, const QString &typed);

    QPointer<BillingController> _billing;
    std::optional<Customer> _existing;
    QString _name, _phone, _email, _gstin, _stateCode, _address, _city, _pincode;
    bool _saving = false;
};
