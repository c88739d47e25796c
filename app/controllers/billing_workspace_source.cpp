/*
 * Serves the workspace's questions about sales data and company profile by passing them to a
 * billing controller, and forwards that controller's two change signals. Once the controller is
 * gone, the two loads and the profile setter throw, while the getters fall back to an empty value.
 */
#include "billing_workspace_source.h"

#include <stdexcept>

namespace {
[[noreturn]] void gone() { throw std::runtime_error("the billing controller is not registered"); }
} // namespace

BillingWorkspaceSource::BillingWorkspaceSource(BillingController *billing, QObject *parent)
    : WorkspaceSource(parent), _billing(billing)
{
    connect(billing, &BillingController::companyProfileChanged, this, &WorkspaceSource::companyProfileChanged);
    connect(billing, &BillingController::stateCodesChanged, this, &WorkspaceSource::stateCodesChanged);
}

QCoro::Task<> BillingWorkspaceSource::waitInitialLoad()
{
    if (!_billing)
        gone();
    // A copy: the completion outlives the controller's own field.
    const SharedCompletion load = _billing->initialLoad();
    // Throws instead of waiting on a completion that no load has started.
    if (!load.isValid())
        throw std::runtime_error("the first sales load has not started");
    auto waiting = load.wait();
    co_await std::move(waiting);
}

QString BillingWorkspaceSource::loadError() const { return _billing ? _billing->loadError() : QString(); }

QCoro::Task<> BillingWorkspaceSource::loadCompanyProfile()
{
    if (!_billing)
        gone();
    auto loading = _billing->loadCompanyProfile();
    co_await std::move(loading);
}

// Without a controller there is no profile to go by, so setup counts as needed.
bool BillingWorkspaceSource::needsBusinessSetup() const { return !_billing || _billing->needsBusinessSetup(); }

std::optional<CompanyProfile> BillingWorkspaceSource::companyProfile() const
{
    if (!_billing)
        return std::nullopt;
    // The caller gets its own copy, which later profile changes in the controller do not touch.
    const auto held = _billing->companyProfile();
    return held ? std::optional<CompanyProfile>(*held) : std::nullopt;
}

void BillingWorkspaceSource::setCompanyProfile(const CompanyProfile &profile)
{
    if (!_billing)
        gone();
    _billing->setCompanyProfile(profile);
}

QVariantList BillingWorkspaceSource::stateCodes() const { return _billing ? _billing->stateCodes() : QVariantList(); }
