/*
 * Declares the adapter through which the workspace reads sales data and the company profile from a
 * billing controller that it watches but does not own.
 */
#pragma once

#include "controllers/billing_controller.h"
#include "controllers/workspace_source.h"

#include <QPointer>

// The billing controller as the workspace's source of sales data and profile.
class BillingWorkspaceSource : public WorkspaceSource {
    Q_OBJECT

public:
    explicit BillingWorkspaceSource(BillingController *billing, QObject *parent = nullptr);

    QCoro::Task<> waitInitialLoad() override;
    QString loadError() const override;
    QCoro::Task<> loadCompanyProfile() override;
    bool needsBusinessSetup() const override;
    std::optional<CompanyProfile> companyProfile() const override;
    void setCompanyProfile(const CompanyProfile &profile) override;
    QVariantList stateCodes() const override;

private:
    // Turns null when the controller is destroyed, so test it before use.
    QPointer<BillingController> _billing;
};
