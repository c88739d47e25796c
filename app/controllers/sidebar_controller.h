#pragma once

#include "utils/registry.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

struct CompanyProfile;
class AuthService;
class BillingController;
class QQmlEngine;
class QJSEngine;

// The navigation shared by every sidebar, drawer and the More tab: the collapsed state (for the life
// of the process, never stored), the table as the screens draw it, opening screens, the header and
// footer texts, and sign-out.
class SidebarController : public QObject, public Registrable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool collapsed READ collapsed NOTIFY collapsedChanged)
    Q_PROPERTY(int width READ width NOTIFY collapsedChanged)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY headerChanged)
    Q_PROPERTY(QString headerSubtitle READ headerSubtitle NOTIFY headerChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY userChanged)
    Q_PROPERTY(QString userRole READ userRole NOTIFY userChanged)
    Q_PROPERTY(QString avatarLetter READ avatarLetter NOTIFY userChanged)
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY signingOutChanged)

public:
    static constexpr int kExpandedWidth = 264;
    static constexpr int kCollapsedWidth = 64;
    static constexpr int kCompactBelow = 200;

    // The session user as the footer shows it.
    struct SessionUser {
        std::optional<QString> displayName;
        QString username;
        QString roleName;
    };
    struct HeaderLines {
        QString title;
        QString subtitle;
        bool operator==(const HeaderLines &) const = default;
    };
    struct FooterTexts {
        QString name;
        QString role;
        QString avatar;
        bool operator==(const FooterTexts &) const = default;
    };
    using Step = std::function<QCoro::Task<>()>;

    // No default argument: QML must get the registered controller from create(), not build its own.
    explicit SidebarController(QObject *parent);
    ~SidebarController() override;

    static SidebarController *create(QQmlEngine *, QJSEngine *);

    void onInit() override;

    bool collapsed() const { return _collapsed; }
    int width() const { return _collapsed ? kCollapsedWidth : kExpandedWidth; }
    // Flips the collapsed state and returns the new one; every sidebar on screen follows.
    Q_INVOKABLE bool toggle();

    // The table as the sidebar draws it for a current key: each group with its active flag, whether
    // its child tiles show and whether a tap on it opens anything, its items with their current flag.
    Q_INVOKABLE QVariantList groups(const QString &currentKey) const;
    // The groups of the mobile More tab: all but home, customers and items.
    Q_INVOKABLE QVariantList moreSections() const;

    // The sidebar lays out its compact form below 200 of the width it has at the moment.
    Q_INVOKABLE static bool isCompact(qreal width) { return width < kCompactBelow; }
    // A screen offers the slide-in drawer only when asked to and when it has nothing to go back to.
    Q_INVOKABLE static bool offersDrawer(bool show, int stackIndex) { return show && stackIndex <= 0; }
    // The current key of the list screen of a document type (DocumentType as QML sees it).
    Q_INVOKABLE static QString documentListKey(int documentType);

    // Replaces the current screen with a new one of the item; does not check whether it is open.
    Q_INVOKABLE void openItem(const QString &itemKey);
    // Pushes a new screen of the item over the current one (the More tab).
    Q_INVOKABLE void pushItem(const QString &itemKey);
    // Taps on a group tile and a child tile: they open their screen unless it is the current one.
    Q_INVOKABLE void tapGroup(const QString &groupKey, const QString &currentKey);
    Q_INVOKABLE void tapItem(const QString &itemKey, const QString &currentKey);

    static HeaderLines headerLinesFor(const CompanyProfile *profile);
    static FooterTexts footerTextsFor(const std::optional<SessionUser> &user);

    // Follow the session user for the footer and the company profile for the header; done on
    // registration for the services already registered.
    void attachSession(AuthService *auth);
    void attachBilling(BillingController *billing);

    void setCompanyProfile(std::shared_ptr<const CompanyProfile> profile);
    void setSessionUser(const std::optional<SessionUser> &user);

    QString headerTitle() const { return _header.title; }
    QString headerSubtitle() const { return _header.subtitle; }
    QString userName() const { return _footer.name; }
    QString userRole() const { return _footer.role; }
    QString avatarLetter() const { return _footer.avatar; }
    bool signingOut() const { return _signingOut; }

    // Replaces the local logout step of sign-out, which is otherwise AuthService.logout when the
    // service is registered.
    void setLogoutStep(Step step) { _logout = std::move(step); }

    // Ends the local session, then forgets the linked account. The second step runs even when the
    // first failed, so a confirmed sign-out never leaves the account linked; the first failure is
    // then passed on.
    QCoro::Task<> signOutOfGoogle();
    // Runs signOutOfGoogle after the user confirmed; a failure shows "Sign out failed: @e".
    Q_INVOKABLE void signOut();

signals:
    void collapsedChanged();
    void headerChanged();
    void userChanged();
    void signingOutChanged();
    void signOutFinished(bool ok);

private:
    QCoro::Task<> runSignOut();
    void setSigningOut(bool v);

    bool _collapsed = false;
    bool _signingOut = false;
    std::shared_ptr<const CompanyProfile> _profile;
    HeaderLines _header;
    FooterTexts _footer;
    Step _logout;
};
