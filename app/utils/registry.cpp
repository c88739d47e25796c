/*
 * Holds the registry's one map and empties it.
 */
#include "registry.h"

std::unordered_map<std::type_index, Registry::Entry> &Registry::entries()
{
    static std::unordered_map<std::type_index, Entry> map;
    return map;
}

void Registry::clear()
{
    auto &map = entries();
    // Instances are moved out first, so their destructors run after the map is empty.
    std::vector<std::shared_ptr<void>> doomed;
    for (auto &[type, e] : map)
        if (e.instance)
            doomed.push_back(std::move(e.instance));
    map.clear();
    doomed.clear();
}
