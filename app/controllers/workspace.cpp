/*
 * Takes the app from the splash to its first screen. openWorkspace needs a registered session
 * service and a source of sales data, and throws to its caller when either is missing. It waits
 * for the session and then the profile, and only then navigates. The full sales load is not waited
 * for here: a detached watcher follows it and shows a toast if it fails.
 */
#include "workspace.h"

#include "controllers/billing_workspace_source.h"
#include "l10n/app_translations.h"
#include "services/auth_service.h"
#include "services/session_hooks.h"
#include "utils/app_toast.h"
#include "utils/error_text.h"
#include "utils/registry.h"
#include "views/navigator.h"
#include "workspace_source.h"

#include <QPointer>

#include <stdexcept>


namespace {

// The first sales load may fail before or after the splash stops waiting for it. Either way the
// workspace is open by then, so it is the workspace that tells the user; the lists keep what loaded.
QCoro::Task<> watchFirstLoad(QPointer<WorkspaceSource> source)
{
    std::exception_ptr failure;
    try {
        auto load = source->waitInitialLoad();
        co_await std::move(load);
    } catch (...) {
        failure = std::current_exception();
    }
    // The source may have been destroyed during the wait; the QPointer is null then, and nothing
    // is shown.
    if (!failure || !source)
        co_return;
    QString why = source->loadError();
    if (why.isEmpty())
        why = errorText(failure);
    AppToast::showSnackbar(QStringLiteral("Error"),
                           AppTranslations::tr("Some data could not be loaded: @e", {{QStringLiteral("e"), why}}));
}

// The static pointer limits each source to one watcher, so opening the workspace again does not
// repeat the toast. Being a QPointer, it clears when the source dies, and a later source is
// watched afresh.
void watchOnce(WorkspaceSource *source)
{
    static QPointer<WorkspaceSource> watched;
    if (watched == source)
        return;
    watched = source;
    // A QCoro task starts at once and runs on after its handle is dropped, so the caller does not
    // wait for the load.
    auto watching = watchFirstLoad(QPointer<WorkspaceSource>(source));
    Q_UNUSED(watching)
}

} // namespace

namespace Workspace {

WorkspaceSource *source()
{
    if (auto *s = Registry::find<WorkspaceSource>())
        return s;
    // The wrapper is registered as WorkspaceSource, the type looked up first above, so later calls
    // reuse it instead of building another.
    if (auto *billing = Registry::find<BillingController>())
        return Registry::put<WorkspaceSource>(new BillingWorkspaceSource(billing));
    return nullptr;
}

QCoro::Task<> openWorkspace()
{
    auto *auth = Registry::find<AuthService>();
    if (!auth)
        throw std::runtime_error("the session service is not registered");
    auto session = auth->ensureLocalSession();
    co_await std::move(session);

    // Held weakly because the source can go away while the profile loads; hence the second check
    // after the wait.
    QPointer<WorkspaceSource> src = source();
    if (!src)
        throw std::runtime_error("the sales data is not available");
    auto profile = src->loadCompanyProfile();
    co_await std::move(profile);
    if (!src)
        throw std::runtime_error("the sales data is not available");

    watchOnce(src);
    Navigator *nav = Navigator::instance();
    if (src->needsBusinessSetup()) {
        emit nav->replaceAllRequested(Navigator::screenUrl(QStringLiteral("AccountSetupView.qml")),
                                      {{QStringLiteral("firstRun"), true}}, QStringLiteral("AccountSetupView"));
        co_return;
    }
    SessionHooks::scheduleProfileSync(src->companyProfile());
    nav->replaceAll(QStringLiteral("/home"));
}

} // namespace Workspace
