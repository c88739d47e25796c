/*
 * Runs the Google sign-in for a screen as two awaited steps, linking the account and then opening
 * the workspace, and reports through a busy flag and an error text. The constructor fills in the
 * program's own steps where none are given. One registered instance serves both C++ and QML;
 * linkWithGoogle starts link without waiting for it.
 */
#include "google_link_controller.h"

#include "controllers/workspace.h"
#include "l10n/app_translations.h"
#include "services/cloud/cloud_account_service.h"
#include "services/cloud/cloud_errors.h"

#include <QQmlEngine>

GoogleLinkController::GoogleLinkController(Step link, Step openWorkspace, QObject *parent)
    : QObject(parent), _link(std::move(link)), _openWorkspace(std::move(openWorkspace))
{
    if (!_link)
        _link = []() -> QCoro::Task<> {
            auto *cloud = Registry::find<CloudAccountService>();
            // Thrown inside the coroutine, so link() catches it like any failed sign-in: the text
            // goes to the log, and the screen shows the general message.
            if (!cloud)
                throw std::runtime_error("the cloud account service is not registered");
            auto linking = cloud->linkWithGoogle();
            co_await std::move(linking);
        };
    if (!_openWorkspace)
        _openWorkspace = [] { return Workspace::openWorkspace(); };
}

GoogleLinkController *GoogleLinkController::instance()
{
    if (auto *c = Registry::find<GoogleLinkController>())
        return c;
    return Registry::put(new GoogleLinkController({}, {}));
}

GoogleLinkController *GoogleLinkController::create(QQmlEngine *, QJSEngine *)
{
    auto *c = instance();
    // Without this the QML engine would own the object and delete it, although the registry still
    // hands it out.
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

void GoogleLinkController::linkWithGoogle()
{
    // link() catches the failures of both steps, so its task can be dropped.
    auto running = link();
    Q_UNUSED(running)
}

QCoro::Task<> GoogleLinkController::link()
{
    // No co_await lies between this test and setting the flag, so two calls on one thread cannot
    // both pass.
    if (_isLinking)
        co_return;
    _isLinking = true;
    _errorMessage.reset();
    emit stateChanged();

    // The two failures are kept apart because the message depends on which step failed; the
    // workspace is opened only after a successful link.
    std::exception_ptr linkFailure;
    try {
        auto linking = _link();
        co_await std::move(linking);
    } catch (...) {
        linkFailure = std::current_exception();
    }
    std::exception_ptr openFailure;
    if (!linkFailure) {
        try {
            auto opening = _openWorkspace();
            co_await std::move(opening);
        } catch (...) {
            openFailure = std::current_exception();
        }
    }

    if (linkFailure) {
        // Rethrown to sort it by type: a CloudAccountException shows its own message, anything
        // else is logged and replaced by a general one.
        try {
            std::rethrow_exception(linkFailure);
        } catch (const CloudAccountException &e) {
            _errorMessage = e.message;
        } catch (...) {
            qWarning("Google sign-in: %s", qPrintable(CloudErrors::textOf(linkFailure)));
            _errorMessage = AppTranslations::tr("Sign-in did not complete. Check your internet connection and try again.");
        }
    } else if (openFailure) {
        // The account is linked: say so, rather than that the sign-in failed.
        _errorMessage = AppTranslations::tr("Signed in, but the workspace could not be opened: @e",
                                            {{QStringLiteral("e"), CloudErrors::textOf(openFailure)}});
    }
    // Cleared after the message is set, so a single signal delivers both.
    _isLinking = false;
    emit stateChanged();
}
