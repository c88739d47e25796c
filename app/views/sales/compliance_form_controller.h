#pragma once

#include "models/invoice.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class BillingController;

// The GST compliance dialog of one document: sixteen fields filled from the document as stored, held
// while the dialog is open, and written together. A distance or an acknowledgement date that does not
// read is refused, naming the field, and the dialog stays with what was typed; so does a failed write.
class ComplianceFormController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant invoice READ invoiceForQml WRITE setInvoiceFromQml NOTIFY loaded)
    // REGULAR, COMPOSITION, EXEMPT UNREGISTERED
    Q_PROPERTY(QStringList registrationTypes READ registrationTypes CONSTANT)
    Q_PROPERTY(int registrationIndex READ registrationIndex WRITE setRegistrationIndex NOTIFY fieldsChanged)
    Q_PROPERTY(bool reverseCharge READ reverseCharge WRITE setReverseCharge NOTIFY fieldsChanged)
    // Bumped with every change of a field, so bindings over field() follow them.
    Q_PROPERTY(int revision READ revision NOTIFY fieldsChanged)
    Q_PROPERTY(QString distanceError READ distanceError NOTIFY fieldsChanged)
    Q_PROPERTY(QString ackDateError READ ackDateError NOTIFY fieldsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    explicit ComplianceFormController(QObject *parent = nullptr);
    // Tests hand over their own store.
    explicit ComplianceFormController(BillingController *billing, QObject *parent = nullptr);

    // Fills every field from the document (its stored version when the store holds it).
    void setInvoice(const Invoice &invoice);

    QStringList registrationTypes() const;
    int registrationIndex() const { return int(_registration); }
    void setRegistrationIndex(int index);
    bool reverseCharge() const { return _reverseCharge; }
    void setReverseCharge(bool on);
    int revision() const { return _revision; }
    // The text fields by name: "ewayBillNumber", "vehicleNumber", "transportMode", "transporterName",
    // "transporterGstin", "distanceText", "dispatchFrom", "shipTo", "supplyReason", "irnNumber",
    // "qrCodeUrl", "ackNumber", "ackDateText", "eInvoiceStatus"; an unknown name reads empty and is not set.
    Q_INVOKABLE QString field(const QString &key) const;
    Q_INVOKABLE void setField(const QString &key, const QString &value);
    QString distanceError() const { return _distanceError; }
    QString ackDateError() const { return _ackDateError; }
    bool saving() const { return _saving; }

    // The document the dialog's values make, or none (with the fields' errors set) when one does not read.
    std::optional<Invoice> edited();
    // Writes the values; `saved` once written, nothing (the dialog stays) when refused or failed.
    Q_INVOKABLE void save();

signals:
    void loaded();
    void fieldsChanged();
    void savingChanged();
    void saved();

private:
    QCoro::Task<> write(Invoice doc);
    QString *textField(const QString &key);
    QVariant invoiceForQml() const { return QVariant::fromValue(_invoice); }
    void setInvoiceFromQml(const QVariant &value) { setInvoice(value.value<Invoice>()); }

    QPointer<BillingController> _billing;
    Invoice _invoice;
    RegistrationType _registration = RegistrationType::REGULAR;
    bool _reverseCharge = false;
    QString _eway, _vehicle, _mode, _transporter, _transporterGstin, _distance, _dispatchFrom, _shipTo, _supplyReason;
    QString _irn, _qr, _ackNumber, _ackDate, _eStatus;
    QString _distanceError, _ackDateError;
    bool _saving = false;
    int _revision = 0;
};
