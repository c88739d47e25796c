/*
 * Keeps the sidebar's state in one registered object and feeds it to QML. Two services push into
 * it: a session change and a company profile change each run a small follow lambda, which calls a
 * setter that derives the texts, compares them with the cached ones and signals only on a
 * difference. Navigation calls look their key up in the shared table and hand the entry's screen
 * to the Navigator. Sign-out is a coroutine chain guarded by one flag, from signOut through
 * runSignOut to signOutOfGoogle, and ends in signOutFinished.
 */
#include "sidebar_controller.h"

#include "billing_controller.h"
#include "cloud_account_link.h"
#include "l10n/app_translations.h"
#include "l10n/language_service.h"
#include "models/company_profile.h"
#include "models/record_enums.h"
#include "models/session_records.h"
#include "services/auth_service.h"
#include "utils/app_toast.h"
#include "views/navigation/app_nav_groups.h"
#include "views/navigator.h"

#include <QQmlEngine>

#include <exception>
#include <stdexcept>

namespace {

// The error must not be null, since rethrowing a null exception_ptr is undefined; runSignOut calls
// this inside its catch block, where one is current. Rethrowing is the way to reach the message
// held by the pointer.
QString failureText(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace

SidebarController::SidebarController(QObject *parent) : QObject(parent)
{
    // Fills the caches with the texts for no profile and no user, so the setters have a baseline
    // to compare with and QML reads usable values before any service is attached.
    _header = headerLinesFor(nullptr);
    _footer = footerTextsFor(std::nullopt);
    // The header's own texts ("My Business", "GST unregistered", …) are looked up again.
    LanguageService::onLanguageChanged(this, [this] { setCompanyProfile(_profile); });
}

SidebarController::~SidebarController() = default;

SidebarController *SidebarController::create(QQmlEngine *, QJSEngine *)
{
    // Looked up first so that a second engine gets the same instance, and with it the same
    // collapsed state.
    SidebarController *controller = Registry::find<SidebarController>();
    if (!controller)
        controller = Registry::put(new SidebarController(nullptr));
    // Without this the QML engine could delete an object that the registry still hands out.
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    return controller;
}

void SidebarController::onInit()
{
    if (AuthService *auth = Registry::find<AuthService>())
        attachSession(auth);
    if (BillingController *billing = Registry::find<BillingController>())
        attachBilling(billing);
}

void SidebarController::attachBilling(BillingController *billing)
{
    // Used both as the slot and for one direct call, because a profile loaded before the
    // connection would otherwise not show until the next change.
    const auto follow = [this, billing] { setCompanyProfile(billing->companyProfile()); };
    connect(billing, &BillingController::companyProfileChanged, this, follow);
    follow();
}

void SidebarController::attachSession(AuthService *auth)
{
    const auto follow = [this, auth] {
        const auto &user = auth->currentUser();
        if (!user) {
            setSessionUser(std::nullopt);
            return;
        }
        setSessionUser(SessionUser{user->displayName, user->username, user->roleName()});
    };
    connect(auth, &AuthService::currentUserChanged, this, follow);
    follow();
}

bool SidebarController::toggle()
{
    // Width follows from this flag and shares its signal: 264 becomes 64 on collapse and 264 again
    // on the next call.
    _collapsed = !_collapsed;
    emit collapsedChanged();
    return _collapsed;
}

QVariantList SidebarController::groups(const QString &currentKey) const
{
    QVariantList out;
    for (const AppNavGroup &g : appNavGroups())
        out << g.toMap(currentKey);
    return out;
}

QVariantList SidebarController::moreSections() const
{
    // Home, customers and items have their own tabs on the mobile bottom bar.
    static const QStringList onBottomBar{QStringLiteral("home"), QStringLiteral("customers"), QStringLiteral("items")};
    QVariantList out;
    for (const AppNavGroup &g : appNavGroups())
        if (!onBottomBar.contains(g.key))
            out << g.toMap(QString());
    return out;
}

QString SidebarController::documentListKey(int documentType)
{
    // A number that matches no case leaves the switch and gives an empty key.
    switch (DocumentType(documentType)) {
    case DocumentType::INVOICE: return QStringLiteral("invoices");
    case DocumentType::ESTIMATE: return QStringLiteral("estimates");
    case DocumentType::PROFORMA: return QStringLiteral("proforma");
    case DocumentType::DELIVERY_CHALLAN: return QStringLiteral("challans");
    case DocumentType::CREDIT_NOTE: return QStringLiteral("credit_notes");
    case DocumentType::DEBIT_NOTE: return QStringLiteral("debit_notes");
    }
    return {};
}

void SidebarController::openItem(const QString &itemKey)
{
    const auto item = appNavItem(itemKey);
    if (!item) {
        qWarning("No navigation item %s", qPrintable(itemKey));
        return;
    }
    Navigator::instance()->replaceScreen(item->builder.url, item->builder.properties, item->builder.name);
}

void SidebarController::pushItem(const QString &itemKey)
{
    const auto item = appNavItem(itemKey);
    if (!item) {
        qWarning("No navigation item %s", qPrintable(itemKey));
        return;
    }
    Navigator::instance()->pushScreen(item->builder.url, item->builder.properties, item->builder.name);
}

void SidebarController::tapGroup(const QString &groupKey, const QString &currentKey)
{
    for (const AppNavGroup &g : appNavGroups()) {
        // Groups without items have no screen to open, so they are passed over like groups with
        // another key.
        if (g.key != groupKey || g.items.isEmpty())
            continue;
        // Only the first item is compared. With items A and B and a current key that matches just
        // B, a tap on the group opens A.
        if (!g.items.first().matches(currentKey))
            openItem(g.items.first().key);
        return;
    }
}

void SidebarController::tapItem(const QString &itemKey, const QString &currentKey)
{
    const auto item = appNavItem(itemKey);
    // An unknown key is dropped here silently, so the warning in openItem is not reached from a
    // tap.
    if (item && !item->matches(currentKey))
        openItem(itemKey);
}

SidebarController::HeaderLines SidebarController::headerLinesFor(const CompanyProfile *profile)
{
    if (!profile)
        return {AppTranslations::tr("My Business"), AppTranslations::tr("GST not configured")};
    // A number made only of spaces counts as unregistered; otherwise it is shown as stored,
    // untrimmed.
    if (profile->gstin.trimmed().isEmpty())
        return {profile->companyName, AppTranslations::tr("GST unregistered")};
    return {profile->companyName, profile->gstin};
}

SidebarController::FooterTexts SidebarController::footerTextsFor(const std::optional<SessionUser> &user)
{
    FooterTexts t;
    if (user) {
        t.name = user->displayName ? *user->displayName : user->username;
        t.role = user->roleName;
    }
    if (t.name.isEmpty()) {
        t.avatar = QStringLiteral("?");
    } else {
        // One character as the reader sees it: keep a surrogate pair whole.
        const qsizetype len = t.name.at(0).isHighSurrogate() && t.name.size() > 1 ? 2 : 1;
        // "ravi" gives "R" from one UTF-16 unit; a name starting with an emoji outside the basic
        // plane takes two.
        t.avatar = t.name.left(len).toUpper();
    }
    return t;
}

void SidebarController::setCompanyProfile(std::shared_ptr<const CompanyProfile> profile)
{
    // Stored before the comparison, even when the header stays the same, because a language change
    // derives the lines again from this profile.
    _profile = std::move(profile);
    const HeaderLines next = headerLinesFor(_profile.get());
    if (next == _header)
        return;
    _header = next;
    emit headerChanged();
}

void SidebarController::setSessionUser(const std::optional<SessionUser> &user)
{
    const FooterTexts next = footerTextsFor(user);
    if (next == _footer)
        return;
    _footer = next;
    emit userChanged();
}

QCoro::Task<> SidebarController::signOutOfGoogle()
{
    // Holds the failure past the catch block, since co_await is not allowed inside a handler and
    // the unlink step must still run.
    std::exception_ptr first;
    try {
        // A step given through setLogoutStep wins over the service; with neither present, only the
        // unlink below is done.
        if (_logout) {
            auto logout = _logout();
            co_await std::move(logout);
        } else if (AuthService *auth = Registry::find<AuthService>()) {
            auto logout = auth->logout();
            co_await std::move(logout);
        }
    } catch (...) {
        first = std::current_exception();
    }
    // Runs after a failed logout too: the user asked to be signed out of the account.
    if (CloudAccountLink *link = CloudAccountLink::current()) {
        try {
            auto unlink = link->unlink();
            co_await std::move(unlink);
        } catch (...) {
            // If logout fails with A and unlink with B, A is rethrown and B is dropped.
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

void SidebarController::signOut()
{
    if (_signingOut)
        return;
    // Set before the coroutine starts, so a second call during a suspended sign-out returns at the
    // guard above.
    setSigningOut(true);
    // The task is not awaited; QCoro starts it at once, and the outcome is reported through
    // signOutFinished.
    runSignOut();
}

QCoro::Task<> SidebarController::runSignOut()
{
    bool ok = true;
    try {
        auto steps = signOutOfGoogle();
        co_await std::move(steps);
    } catch (...) {
        ok = false;
        AppToast::showSnackbar(QStringLiteral("Error"),
                               AppTranslations::tr("Sign out failed: @e", {{QStringLiteral("e"),
                                                                            failureText(std::current_exception())}}));
    }
    // Cleared before the signal, so a slot on signOutFinished can already call signOut again.
    setSigningOut(false);
    emit signOutFinished(ok);
}

void SidebarController::setSigningOut(bool v)
{
    if (_signingOut == v)
        return;
    _signingOut = v;
    emit signingOutChanged();
}
