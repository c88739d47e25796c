#pragma once

#include "models/company_profile.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

// What opening the workspace and the setup wizard need of the sales data: its first load, the company
// profile and the state list. The billing controller provides it; tests hand in their own.
class WorkspaceSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Completes when the first full load of the sales data has; passes its failure on. Fails at once
    // when no load was started.
    virtual QCoro::Task<> waitInitialLoad() = 0;
    // The text of the first load's failure, empty while none.
    virtual QString loadError() const = 0;

    virtual QCoro::Task<> loadCompanyProfile() = 0;
    virtual bool needsBusinessSetup() const = 0;
    virtual std::optional<CompanyProfile> companyProfile() const = 0;
    // Holds a profile the caller has just written to the database.
    virtual void setCompanyProfile(const CompanyProfile &profile) = 0;
    // {code, name} entries, by code.
    virtual QVariantList stateCodes() const = 0;

signals:
    void companyProfileChanged();
    void stateCodesChanged();
};
