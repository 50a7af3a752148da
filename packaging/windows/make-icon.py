#!/usr/bin/env python3
"""Draws the programmer's icon (the shapes of trq61-programmer.svg) into a Windows .ico.

Windows takes PNG images inside an .ico; they are drawn here at each size the shell asks
for, with the standard library only, so that the build needs no image tool."""
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 64, 256)
SUPERSAMPLE = 4
# The picture in the SVG's 64-unit square: rounded rectangles and circles, drawn in order.
SHAPES = (
    ("rect", 10, 6, 44, 52, 6, (0x2F, 0x4F, 0x7F)),
    ("rect", 16, 12, 32, 18, 2, (0xCF, 0xE8, 0xCF)),
    ("rect", 20, 17, 24, 2.5, 1, (0x1D, 0x3A, 0x1D)),
    ("rect", 20, 22, 16, 2.5, 1, (0x1D, 0x3A, 0x1D)),
    ("circle", 22, 40, 3, (0x3C, 0xB0, 0x43)),
    ("circle", 32, 40, 3, (0xE0, 0xB0, 0x00)),
    ("circle", 42, 40, 3, (0xD0, 0x30, 0x30)),
    ("rect", 26, 58, 12, 6, 0, (0x88, 0x88, 0x88)),
)


def inside(shape, x, y):
    if shape[0] == "circle":
        _, cx, cy, r, _ = shape
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    _, left, top, width, height, radius, _ = shape
    if not (left <= x <= left + width and top <= y <= top + height):
        return False
    # The corners are quarter circles of the radius.
    nx = min(max(x, left + radius), left + width - radius)
    ny = min(max(y, top + radius), top + height - radius)
    return (x - nx) ** 2 + (y - ny) ** 2 <= radius * radius


def pixels(size):
    rows = []
    step = 64 / (size * SUPERSAMPLE)
    for py in range(size):
        row = bytearray([0])  # PNG filter: none
        for px in range(size):
            red = green = blue = alpha = 0.0
            for sy in range(SUPERSAMPLE):
                for sx in range(SUPERSAMPLE):
                    x = (px * SUPERSAMPLE + sx + 0.5) * step
                    y = (py * SUPERSAMPLE + sy + 0.5) * step
                    colour = None
                    for shape in SHAPES:
                        if inside(shape, x, y):
                            colour = shape[-1]
                    if colour:
                        red += colour[0]
                        green += colour[1]
                        blue += colour[2]
                        alpha += 1
            if alpha:
                row += bytes((round(red / alpha), round(green / alpha), round(blue / alpha),
                              round(255 * alpha / SUPERSAMPLE ** 2)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def png(size):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(pixels(size), 9)) + chunk(b"IEND", b""))


def main(path):
    images = [png(size) for size in SIZES]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for size, image in zip(SIZES, images):
        side = 0 if size == 256 else size
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(path, "wb") as out:
        out.write(directory + b"".join(images))


if __name__ == "__main__":
    main(sys.argv[1])
