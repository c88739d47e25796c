#pragma once

#include "utils/serial_queue.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Deletes the cloud account at the maker's server and wipes this computer: the Drive secrets, the
// session, the database file, the account link, the preferences, the wallet status and the lists.
class AccountDeletionService {
public:
    using Reload = std::function<QCoro::Task<>()>;
    struct Options {
        // The purchase and payroll lists to reload from the emptied database; none: nothing to reload.
        Reload reloadPurchases;
        Reload reloadPayroll;
        // Earlier versions kept the Drive credentials in this file; the application-support folder's
        // "drive_credentials.json" when empty.
        QString legacyDriveCredentialsFile;
    };

    AccountDeletionService();
    explicit AccountDeletionService(Options options);

    // The cloud function "/deleteAccount" with confirm "DELETE"; fails with its errors.
    QCoro::Task<> deleteCloudAccount();
    // Runs every step, each by itself, in order; the names of the steps that failed (empty: all done).
    QCoro::Task<QStringList> wipeThisDevice();

    // While an account is deleted nothing may write to it: the profile sync and the heartbeat are held
    // (their running jobs finish first) until the pause is released.
    struct CloudWritePause {
        SerialQueue::Hold sync;
        SerialQueue::Hold heartbeat;
        QCoro::Task<> drained();
        void release();
    };
    static CloudWritePause pauseCloudWrites();

private:
    Options _options;
};
