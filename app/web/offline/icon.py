#!/usr/bin/env python3
"""Draws the game's home-screen icon as a PNG: a body of the squad on the road between the
grass, the game's own colours. Usage: icon.py SIZE OUT.png"""
import struct
import sys
import zlib

GRASS = (108, 192, 112)
ROAD = (221, 225, 236)
EDGE = (150, 155, 175)
SHIRT = (61, 143, 216)
SKIN = (214, 230, 245)


def colour_at(x, y):
    """The colour at (x, y) in [0, 1] squared, y down."""
    # The road narrows towards the horizon, with kerbs on both sides.
    half = 0.18 + 0.30 * y
    if abs(x - 0.5) < half + 0.04:
        shade = EDGE if abs(x - 0.5) > half else ROAD
    else:
        shade = GRASS
    # The body: a head over a rounded shirt.
    if (x - 0.5) ** 2 + (y - 0.33) ** 2 < 0.085 ** 2:
        return SKIN
    dx = max(abs(x - 0.5) - 0.08, 0.0)
    dy = max(abs(y - 0.6) - 0.12, 0.0)
    if dx * dx + dy * dy < 0.08 ** 2:
        return SHIRT
    return shade


def draw(size):
    rows = bytearray()
    samples = ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75))
    for row in range(size):
        rows.append(0)  # no filter
        for column in range(size):
            total = [0, 0, 0]
            for sx, sy in samples:
                colour = colour_at((column + sx) / size, (row + sy) / size)
                for i in range(3):
                    total[i] += colour[i]
            rows.extend(round(t / len(samples)) for t in total)
    return bytes(rows)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit() or not 16 <= int(sys.argv[1]) <= 1024:
        sys.exit("icon.py: give a size from 16 to 1024 pixels and the PNG to write")
    size = int(sys.argv[1])
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(draw(size), 9))
    png += chunk(b"IEND", b"")
    with open(sys.argv[2], "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main()
