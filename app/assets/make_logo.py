#!/usr/bin/env python3
"""Draws the application logo, tarvellon.png: an orange rounded tile with three rising white bars.

Run again after changing the drawing; only the standard library is needed."""
import sys

from png_raster import write_supersampled_png

SIZE = 256
SS = 4  # samples per pixel edge, for smooth edges


def inside_round_rect(x, y, x0, y0, x1, y1, r):
    if x < x0 or x > x1 or y < y0 or y > y1:
        return False
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def colour_at(x, y):
    # Tile: orange, a little deeper towards the bottom right.
    if not inside_round_rect(x, y, 8, 8, 248, 248, 56):
        return None
    t = (x + y) / 512.0
    tile = (int(0xF2 + (0xD9 - 0xF2) * t), int(0x6B + (0x4A - 0x6B) * t), int(0x1F + (0x08 - 0x1F) * t))
    bars = [(62, 150, 102, 196), (110, 112, 150, 196), (158, 70, 198, 196)]
    for x0, y0, x1, y1 in bars:
        if inside_round_rect(x, y, x0, y0, x1, y1, 12):
            return (255, 255, 255)
    return tile


def main(path):
    write_supersampled_png(path, SIZE, SS, colour_at)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "tarvellon.png")
