#pragma once

#include "models/company_profile.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class WorkspaceSource;

// The business setup wizard behind AccountSetupView: twelve texts, the state, two steps, the checks of
// each field and the save. First run inserts the profile and opens "/home"; edit mode updates it and
// goes back.
class AccountSetupController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool firstRun READ firstRun WRITE setFirstRun NOTIFY firstRunChanged)
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(QVariantMap values READ values NOTIFY valuesChanged)
    Q_PROPERTY(QVariantMap errors READ errors NOTIFY errorsChanged)
    Q_PROPERTY(QString selectedStateCode READ selectedStateCode NOTIFY stateChanged)
    Q_PROPERTY(bool stateFromGstin READ stateFromGstin NOTIFY stateChanged)
    Q_PROPERTY(int stateFieldVersion READ stateFieldVersion NOTIFY stateChanged)
    Q_PROPERTY(int selectedStateIndex READ selectedStateIndex NOTIFY stateChanged)
    Q_PROPERTY(QStringList stateLabels READ stateLabels NOTIFY stateOptionsChanged)

public:
    // The twelve text fields, by key.
    static const QStringList &businessKeys();
    static const QStringList &paymentKeys();

    explicit AccountSetupController(QObject *parent = nullptr);

    bool firstRun() const { return _firstRun; }
    void setFirstRun(bool firstRun);
    int step() const { return _step; }
    bool saving() const { return _saving; }
    QVariantMap values() const { return _values; }
    QVariantMap errors() const;
    QString selectedStateCode() const { return _selectedStateCode; }
    bool stateFromGstin() const { return _stateFromGstin; }
    int stateFieldVersion() const { return _stateFieldVersion; }
    int selectedStateIndex() const;
    QStringList stateLabels() const;

    // Fills the fields from the held profile (unless it is the placeholder) and follows the state list.
    Q_INVOKABLE void start();
    // The edit handler of a field: the text is cleaned for the field (upper case, allowed characters,
    // length) and the field checks itself from now on.
    Q_INVOKABLE void setField(const QString &key, const QString &text);
    // The message of one field as it stands, whether or not it has been edited.
    Q_INVOKABLE QString check(const QString &key) const;
    Q_INVOKABLE void chooseState(int index);
    Q_INVOKABLE bool goToPayment();
    Q_INVOKABLE void goToBusiness();
    Q_INVOKABLE void finish();

    // The profile the save would write, given the held one.
    CompanyProfile buildProfile(const std::optional<CompanyProfile> &held) const;

signals:
    void firstRunChanged();
    void stepChanged();
    void savingChanged();
    void valuesChanged();
    void errorsChanged();
    void stateChanged();
    void stateOptionsChanged();
    // The screen takes the keyboard focus away when the step changes.
    void clearFocusRequested();
    void saved();
    void saveFailed(const QString &message);

private:
    static QCoro::Task<> saveProfile(QPointer<AccountSetupController> self);
    void onGstinChanged(const QString &text);
    bool validate(const QStringList &keys);
    void setStep(int step);
    void setSaving(bool saving);
    QString cleaned(const QString &key, const QString &text) const;

    bool _firstRun = true;
    int _step = 0;
    bool _saving = false;
    QVariantMap _values;
    QSet<QString> _touched;
    QString _selectedStateCode;
    bool _stateFromGstin = false;
    int _stateFieldVersion = 0;
    QPointer<WorkspaceSource> _source;
};
