// The messages of the top-level window that the host logic reacts to.
#pragma once

#include "geometry.h"

#include <cstdint>

namespace tarvellon::host {

struct HostEvent {
    enum class Type { Destroy, Close, DpiChanged, Size, Activate, ThemeChanged, GetMinMaxInfo, KeyDown, FontChange, Other };

    Type type = Type::Other;
    Rect suggested;               // DpiChanged
    int key = 0;                  // KeyDown
    MinMaxInfo *minMax = nullptr; // GetMinMaxInfo: filled by the handler

    static HostEvent of(Type t) { return HostEvent{t, {}, 0, nullptr}; }
    static HostEvent keyDown(int k) { return HostEvent{Type::KeyDown, {}, k, nullptr}; }
    static HostEvent dpiChanged(Rect r) { return HostEvent{Type::DpiChanged, r, 0, nullptr}; }
    static HostEvent getMinMaxInfo(MinMaxInfo *info) { return HostEvent{Type::GetMinMaxInfo, {}, 0, info}; }
};

const char *eventName(HostEvent::Type type);

} // namespace tarvellon::host
