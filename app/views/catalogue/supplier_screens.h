#pragma once

#include "views/newinvoice/record_search_model.h"

#include "writing_form.h"

#include "models/supplier.h"
#include "utils/debouncer.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class BillingController;
class PurchaseController;
class SupplierListModel;

// The suppliers whose name, GSTIN or phone number, lower-cased, holds the query, in the list's order.
class SupplierDirectoryModel : public RecordSearchModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { InitialRole = Qt::UserRole + 100, GstinLineRole, PhoneLineRole };

    explicit SupplierDirectoryModel(QObject *parent = nullptr);
    void setSource(SupplierListModel *source);

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex &index, int role) const override;
    const Supplier *supplierAt(int row) const;

protected:
    int sourceSize() const override;
    void keysOf(int sourceRow, QString *out) const override;

private:
    SupplierListModel *_suppliers = nullptr;
};

// The suppliers screen: the search taken 250 ms after the last keystroke, as typed, and deletion.
class SupplierScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SupplierDirectoryModel *suppliers READ suppliers CONSTANT)
    Q_PROPERTY(QString query READ query NOTIFY queryChanged)

public:
    explicit SupplierScreen(QObject *parent = nullptr);

    SupplierDirectoryModel *suppliers() { return &_suppliers; }
    QString query() const { return _suppliers.query(); }

    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE void clearSearch();
    Q_INVOKABLE qint64 supplierIdAt(int row) const;
    Q_INVOKABLE QString deleteMessage(qint64 supplierId) const;
    // Started; the controller's toast tells how it ended.
    Q_INVOKABLE void remove(qint64 supplierId);

signals:
    void queryChanged();

private:
    QPointer<PurchaseController> _purchases;
    SupplierDirectoryModel _suppliers;
    Debouncer _debouncer;
};

// The add/edit supplier dialog's fields, their checks and the write it waits for.
class SupplierForm : public WritingForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed)
    Q_PROPERTY(QString name MEMBER name NOTIFY changed)
    Q_PROPERTY(QString gstin MEMBER gstin NOTIFY changed)
    Q_PROPERTY(QString phone MEMBER phone NOTIFY changed)
    Q_PROPERTY(QString email MEMBER email NOTIFY changed)
    Q_PROPERTY(QString address MEMBER address NOTIFY changed)
    Q_PROPERTY(QString stateCode MEMBER stateCode NOTIFY changed)
    Q_PROPERTY(QString bankName MEMBER bankName NOTIFY changed)
    Q_PROPERTY(QString accountNumber MEMBER accountNumber NOTIFY changed)
    Q_PROPERTY(QString ifsc MEMBER ifsc NOTIFY changed)
    Q_PROPERTY(QString branchName MEMBER branchName NOTIFY changed)
    Q_PROPERTY(QString upiId MEMBER upiId NOTIFY changed)

public:
    explicit SupplierForm(QObject *parent = nullptr);

    Q_INVOKABLE void startCreate();
    Q_INVOKABLE bool startEdit(qint64 supplierId);

    bool editing() const { return _edited.has_value(); }
    QString title() const;
    QString confirmText() const;

    // The record the save hands over, or none after the refusal's toast.
    std::optional<Supplier> built() const;
    // Checks, then starts the write; finished() tells how it ended.
    Q_INVOKABLE bool submit();

    QString name, gstin, phone, email, address, stateCode, bankName, accountNumber, ifsc, branchName, upiId;

signals:
    void changed();

private:
    bool knownState(const QString &twoDigits) const;

    QPointer<PurchaseController> _purchases;
    std::optional<Supplier> _edited;
};
