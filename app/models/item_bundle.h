#pragma once

#include <QObject>
#include <QVariantMap>

// Rows of `item_bundles` and `item_bundle_components`. Nothing in the program uses their values yet,
// so the records carry none; reading only checks that a row has the expected shape.
struct ItemBundle {
    Q_GADGET
public:
    // bundle_name must be text.
    static ItemBundle fromMap(const QVariantMap &row);
    bool operator==(const ItemBundle &) const = default;
};

struct ItemBundleComponent {
    Q_GADGET
public:
    // bundle_id and item_id must be integers, quantity a number.
    static ItemBundleComponent fromMap(const QVariantMap &row);
    bool operator==(const ItemBundleComponent &) const = default;
};
