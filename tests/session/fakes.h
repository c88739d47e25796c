#pragma once

#include "services/session_hooks.h"

#include <QList>

#include <optional>

class FakeCloudAccount : public CloudAccountEmailSource {
public:
    explicit FakeCloudAccount(std::optional<QString> email) : _email(std::move(email)) {}
    std::optional<QString> email() const override { return _email; }

private:
    std::optional<QString> _email;
};

class FakeProfileSync : public BusinessProfileSyncScheduler {
public:
    void scheduleSync(const std::optional<CompanyProfile> &profile) override { calls << profile; }
    QList<std::optional<CompanyProfile>> calls;
};
