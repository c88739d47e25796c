#include "item_bundle.h"

#include "record_io.h"

using namespace RecordIo;

namespace {
constexpr std::array<std::string_view, 1> kBundleColumns = {"bundle_name"};
constexpr std::array<std::string_view, 3> kComponentColumns = {"bundle_id", "item_id", "quantity"};
} // namespace

ItemBundle ItemBundle::fromMap(const QVariantMap &row)
{
    const MapSource src(row, "ItemBundle", kBundleColumns);
    (void)RowReader(src).requiredText(0);
    return {};
}

ItemBundleComponent ItemBundleComponent::fromMap(const QVariantMap &row)
{
    const MapSource src(row, "ItemBundleComponent", kComponentColumns);
    const RowReader r(src);
    (void)r.requiredInt(columnIndex(kComponentColumns, "bundle_id"));
    (void)r.requiredInt(columnIndex(kComponentColumns, "item_id"));
    (void)r.requiredReal(columnIndex(kComponentColumns, "quantity"));
    return {};
}
