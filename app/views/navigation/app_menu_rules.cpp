/*
 * Turns loosely filled menu entries from QML into complete maps for the sheet's rows, its quick
 * tiles and the pop-up. All three pass entries through withDefaults, so a delegate can read the
 * optional keys without testing for them. No state is kept between calls.
 */
#include "app_menu_rules.h"

#include <QQmlEngine>
#include <QVariantMap>

namespace {

QVariantMap withDefaults(const QVariant &entry)
{
    QVariantMap m = entry.toMap();
    // Only an absent key is filled in; one that is present keeps its value, even false.
    if (!m.contains(QStringLiteral("enabled")))
        m.insert(QStringLiteral("enabled"), true);
    if (!m.contains(QStringLiteral("dividerBefore")))
        m.insert(QStringLiteral("dividerBefore"), false);
    for (const char *optional : {"icon", "color", "subtitle"})
        if (!m.contains(QLatin1String(optional)))
            m.insert(QLatin1String(optional), QString());
    return m;
}

} // namespace

AppMenuRules *AppMenuRules::instance()
{
    static AppMenuRules *rules = new AppMenuRules();
    return rules;
}

AppMenuRules *AppMenuRules::create(QQmlEngine *, QJSEngine *)
{
    // Without this the engine would own the static object and delete it on shutdown, leaving
    // instance() with a dangling pointer.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QVariantList AppMenuRules::sheetRows(const QVariantList &items, const QVariantList &quickActions)
{
    QVariantList quickValues;
    for (const QVariant &q : quickActions)
        quickValues << q.toMap().value(QStringLiteral("value"));
    QVariantList rows;
    for (const QVariant &entry : items) {
        const QVariantMap m = withDefaults(entry);
        if (!quickValues.contains(m.value(QStringLiteral("value"))))
            rows << m;
    }
    return rows;
}

QVariantList AppMenuRules::quickTiles(const QVariantList &quickActions)
{
    QVariantList tiles;
    for (const QVariant &q : quickActions) {
        if (tiles.size() == kMaxQuickTiles)
            break;
        QVariantMap m = withDefaults(q);
        // The list is still empty only for the first action. An entry's own "primary" is
        // overwritten.
        m.insert(QStringLiteral("primary"), tiles.isEmpty());
        tiles << m;
    }
    return tiles;
}

QVariantList AppMenuRules::popupEntries(const QVariantList &items)
{
    QVariantList out;
    for (const QVariant &entry : items)
        out << withDefaults(entry);
    return out;
}
