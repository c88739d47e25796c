#pragma once

#include <QList>
#include <optional>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

// How a navigation entry opens its screen: the screen's QML file with the inputs it is built with.
// Each opening builds a new screen from this.
struct AppNavScreen {
    QString name; // the screen's type, e.g. "DocumentsListView"
    QUrl url;
    QVariantMap properties;

    bool operator==(const AppNavScreen &) const = default;
};

// One screen of the navigation table.
struct AppNavItem {
    QString key;   // stable, never translated; the current key of the screen it opens
    QString label; // translated
    QString icon;  // a NavIcon name
    AppNavScreen builder;
    QStringList aliases; // further current keys that count as this item

    // Exact, case-sensitive comparison with the key and the aliases.
    bool matches(const QString &currentKey) const;
    QVariantMap toMap(const QString &currentKey) const;
};

// One group of the table; its first item is the group's default screen.
struct AppNavGroup {
    QString key;
    QString label;
    QString subtitle;
    QString icon;
    QList<AppNavItem> items;

    bool contains(const QString &currentKey) const;
    QVariantMap toMap(const QString &currentKey) const;
};

// The nine groups and twenty-two screens, labels translated now. Built anew on every call so a
// language change shows the next time the sidebar or the More tab is drawn.
QList<AppNavGroup> appNavGroups();

// The item of the table with this key (not an alias), if any.
std::optional<AppNavItem> appNavItem(const QString &itemKey);
