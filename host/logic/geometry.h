// Rectangles and sizes in physical pixels, as the window system reports them.
#pragma once

#include <cstdint>

namespace tarvellon::host {

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
    static Rect fromXywh(int32_t x, int32_t y, int32_t w, int32_t h) { return {x, y, x + w, y + h}; }
    friend bool operator==(const Rect &, const Rect &) = default;
};

struct Size {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const Size &, const Size &) = default;
};

struct MinMaxInfo {
    Size minTrackSize;
    Size maxTrackSize;
};

// Style bits of the top-level window; only the two that full screen removes matter to us.
enum StyleBits : uint32_t {
    kStyleCaption = 0x1,
    kStyleThickFrame = 0x2,
    kStyleOverlapped = kStyleCaption | kStyleThickFrame,
};

// Our key code for F11, independent of any toolkit's numbering.
inline constexpr int kKeyF11 = 0x7A;

} // namespace tarvellon::host
