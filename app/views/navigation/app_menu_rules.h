#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// What an AppMenuButton shows of its entries. An entry is a map with "value", "label" and the
// optional "icon", "color", "enabled" (default true), "subtitle" and "dividerBefore" (default false).
class AppMenuRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr int kMaxQuickTiles = 3;

    static AppMenuRules *instance();
    static AppMenuRules *create(QQmlEngine *, QJSEngine *);

    // The rows of the mobile sheet: every entry whose value is not the value of a quick action.
    Q_INVOKABLE static QVariantList sheetRows(const QVariantList &items, const QVariantList &quickActions);
    // The quick tiles of the sheet: the first three quick actions, each with "primary" (the first
    // only) and "enabled" filled in.
    Q_INVOKABLE static QVariantList quickTiles(const QVariantList &quickActions);
    // Every entry with the defaults filled in: what the wide pop-up lists, quick actions included.
    Q_INVOKABLE static QVariantList popupEntries(const QVariantList &items);

private:
    explicit AppMenuRules(QObject *parent = nullptr) : QObject(parent) {}
};
