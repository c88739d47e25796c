/*
 * Lets a test decide when the first load ends and whether it or a profile load fails, while
 * profile and states are still read from the database. waitInitialLoad() sleeps on loadFinished
 * until finishLoadAfter() has set the outcome. loadCompanyProfile() applies the public delay and
 * failure settings before it queries anything.
 */
#pragma once

#include "controllers/workspace_source.h"
#include "services/database_service.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QTimer>

#include <chrono>
#include <stdexcept>

// Sales data whose first load ends when the test says, and whose profile and states come from the
// test's database as the billing controller reads them.
class FakeWorkspace : public WorkspaceSource {
    Q_OBJECT

public:
    using WorkspaceSource::WorkspaceSource;

    // Ends the first load after the delay, with the failure text when one is given.
    void finishLoadAfter(std::chrono::milliseconds delay, const QString &failure = {})
    {
        // Tied to this object, so the timer does nothing once the fake is gone.
        QTimer::singleShot(delay, this, [this, failure] {
            // The outcome is set before the signal, because waiters read it as soon as they wake.
            _loadDone = true;
            _loadFailure = failure;
            emit loadFinished();
        });
    }

    QCoro::Task<> waitInitialLoad() override
    {
        // A call made after the load has ended skips the wait; the signal would not come again.
        while (!_loadDone) {
            auto finished = qCoro(this, &FakeWorkspace::loadFinished);
            co_await std::move(finished);
        }
        if (!_loadFailure.isEmpty())
            throw std::runtime_error(_loadFailure.toStdString());
    }
    QString loadError() const override { return _loadDone ? _loadFailure : QString(); }

    QCoro::Task<> loadCompanyProfile() override
    {
        // Counted first, so failed attempts are included.
        ++profileLoads;
        if (profileDelay.count() > 0) {
            auto pause = QCoro::sleepFor(profileDelay);
            co_await std::move(pause);
        }
        // Counts down: with 2, the next two calls throw and the third reads the database.
        if (failProfileLoads > 0) {
            --failProfileLoads;
            throw std::runtime_error("no such table: company_profiles");
        }
        auto states = DatabaseService::instance().rawQuery(
            QStringLiteral("SELECT state_code, state_name FROM sys_state_codes ORDER BY state_code ASC"));
        const DbRows stateRows = co_await std::move(states);
        _states.clear();
        for (const DbRow &r : stateRows)
            _states << QVariantMap{{QStringLiteral("code"), r.at(0)}, {QStringLiteral("name"), r.at(1)}};
        emit stateCodesChanged();
        auto reading = DatabaseService::instance().rawQuery(
            QStringLiteral("SELECT * FROM company_profiles ORDER BY id LIMIT 1"));
        const DbRows rows = co_await std::move(reading);
        // An empty table gives no profile, which needsBusinessSetup() reports as setup still to
        // do.
        _profile = rows.isEmpty() ? std::nullopt : std::optional(CompanyProfile::fromMap(rows.first().toMap()));
        emit companyProfileChanged();
    }
    bool needsBusinessSetup() const override { return !_profile || _profile->isPlaceholder(); }
    std::optional<CompanyProfile> companyProfile() const override { return _profile; }
    void setCompanyProfile(const CompanyProfile &profile) override
    {
        // Kept in memory only; the next loadCompanyProfile() replaces it with the stored row.
        _profile = profile;
        emit companyProfileChanged();
    }
    QVariantList stateCodes() const override { return _states; }

    int profileLoads = 0;
    int failProfileLoads = 0;
    std::chrono::milliseconds profileDelay{0};

signals:
    void loadFinished();

private:
    bool _loadDone = false;
    QString _loadFailure;
    std::optional<CompanyProfile> _profile;
    QVariantList _states;
};
