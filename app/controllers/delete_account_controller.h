#pragma once

#include "services/cloud/account_deletion_service.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

// The "Delete Account" screen's controller. It enforces the order: a backup is exported, the user
// types DELETE, then the server deletes the cloud account and this computer is wiped. A wipe that
// leaves something behind is no success: it says which steps failed, and the next press runs only the
// wipe again (the account at the server is gone already).
class DeleteAccountController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString exportedPath READ exportedPathText NOTIFY stateChanged)
    Q_PROPERTY(bool hasExported READ hasExported NOTIFY stateChanged)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY stateChanged)
    Q_PROPERTY(bool isConfirmed READ isConfirmed NOTIFY stateChanged)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY stateChanged)
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY stateChanged)
    Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY stateChanged)
    Q_PROPERTY(QString walletBullet READ walletBullet NOTIFY walletChanged)
    Q_PROPERTY(bool walletBulletEmphasised READ walletBulletEmphasised NOTIFY walletChanged)

public:
    static constexpr const char *kConfirmationWord = "DELETE";
    using Exporter = std::function<QCoro::Task<std::optional<QString>>()>;

    // The screen's: exports through the settings' backup export.
    explicit DeleteAccountController(QObject *parent = nullptr);
    DeleteAccountController(Exporter exporter, AccountDeletionService service, QObject *parent = nullptr);
    ~DeleteAccountController() override;

    // Completes when the export attempt has ended; the exporter's failure reaches the caller.
    QCoro::Task<> exportBackup();
    // True when the account was deleted and this computer wiped completely.
    QCoro::Task<bool> deleteAccount();

    // The screen's buttons: the export (its failure a toast), and the deletion, which on success says
    // so and starts over at "/splash".
    Q_INVOKABLE void startExport();
    Q_INVOKABLE void startDelete();

    // The registered backup export's file, or none (with a toast) while the program has none.
    static QCoro::Task<std::optional<QString>> exportWithSettings();

    std::optional<QString> exportedPath() const { return _exportedPath; }
    QString exportedPathText() const { return _exportedPath.value_or(QString()); }
    bool hasExported() const { return _exportedPath.has_value(); }
    QString confirmation() const { return _confirmation; }
    void setConfirmation(const QString &text);
    bool isConfirmed() const;
    bool canDelete() const { return hasExported() && isConfirmed() && !_isDeleting && !_isExporting; }
    bool isExporting() const { return _isExporting; }
    bool isDeleting() const { return _isDeleting; }
    std::optional<QString> errorMessage() const { return _errorMessage; }
    QString errorMessageText() const { return _errorMessage.value_or(QString()); }
    bool cloudAccountDeleted() const { return _cloudDeleted; }

    QString walletBullet() const;
    bool walletBulletEmphasised() const;

signals:
    void stateChanged();
    void walletChanged();
    // After startDelete: whether everything was deleted.
    void deleteFinished(bool deleted);

private:
    QCoro::Task<> _startDelete();
    QCoro::Task<> _startExport();
    void _followWallet();

    Exporter _exporter;
    AccountDeletionService _service;
    std::optional<QString> _exportedPath;
    QString _confirmation;
    bool _isExporting = false;
    bool _isDeleting = false;
    bool _cloudDeleted = false;
    std::optional<QString> _errorMessage;
    std::unique_ptr<AccountDeletionService::CloudWritePause> _pause;
};
