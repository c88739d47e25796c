#!/usr/bin/env python3
"""Draws wave.png, the waving hand shown after "Welcome!" where no emoji font is installed."""
import math
import sys

from png_raster import write_supersampled_png

SIZE = 96
SS = 4


def rrect(px, py, cx, cy, w, h, r, angle):
    # Point in a rounded rectangle centred at (cx, cy), turned by angle degrees.
    a = math.radians(-angle)
    x = (px - cx) * math.cos(a) - (py - cy) * math.sin(a)
    y = (px - cx) * math.sin(a) + (py - cy) * math.cos(a)
    hx, hy = w / 2 - r, h / 2 - r
    dx, dy = max(abs(x) - hx, 0), max(abs(y) - hy, 0)
    return dx * dx + dy * dy <= r * r


# (cx, cy, w, h, angle) in a 96 grid: palm, four fingers, thumb; the whole hand leans to wave.
PARTS = [
    (50, 60, 40, 40, -15),
    (36, 30, 11, 34, -30),
    (46, 25, 11, 38, -18),
    (57, 26, 11, 36, -6),
    (67, 32, 10, 30, 6),
    (26, 58, 12, 28, 50),
]


def inside(px, py, grow):
    return any(rrect(px, py, cx, cy, w + 2 * grow, h + 2 * grow, min(w, h) / 2 + grow, a) for cx, cy, w, h, a in PARTS)


def colour_at(x, y):
    if inside(x, y, 0):
        return (255, 204, 77)
    if inside(x, y, 2.2):
        return (214, 150, 30)
    # Two short motion strokes at the top right.
    for r in (30, 38):
        d = math.hypot(x - 48, y - 50)
        ang = math.degrees(math.atan2(50 - y, x - 48))
        if abs(d - r - 16) < 1.6 and 25 < ang < 55:
            return (120, 160, 230)
    return None


def main(path):
    write_supersampled_png(path, SIZE, SS, colour_at)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "wave.png")
