#!/usr/bin/env python3
"""Writes the PNG images that png_limits.sh gives vekart make, into DIR.

valid/  one pointer with the Hotspot text 5,-3, stored in the ways encoders
        store images: each must make the same cursor file.
hostile/  images made to cost memory or time: each must be refused at once.

usage: png_fixtures.py DIR
"""
import os
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
SIDE = 32
HOT_SPOT = b"5,-3"
# The kinds' colours: black, white, transparent, magenta (inverted).
COLOURS = [(0, 0, 0, 255), (255, 255, 255, 255), (0, 0, 0, 0), (255, 0, 255, 255)]
# Adam7: the first column and row of each pass, and the steps between them.
PASSES = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2),
          (0, 1, 1, 2)]
RGBA, PALETTE = 6, 3


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def header(width, height, depth=8, colour=RGBA, interlaced=False):
    return chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlaced))


def kind_at(x, y, side):
    """The pointer: its 16 x 16 cells in all four kinds, each side / 16 pixels wide."""
    scale = side // 16
    return (x // scale * 3 + y // scale * 5) % 4


def sample_bytes(x, y, side, depth, colour):
    kind = kind_at(x, y, side)
    if colour == PALETTE:
        return bytes([kind])
    scale = 257 if depth == 16 else 1
    return b"".join((value * scale).to_bytes(depth // 8, "big") for value in COLOURS[kind])


def raw_rows(side=SIDE, depth=8, colour=RGBA, interlaced=False):
    """The filter-free rows as the image data holds them, pass after pass."""
    passes = PASSES if interlaced else [(0, 0, 1, 1)]
    rows = []
    for x0, y0, dx, dy in passes:
        columns = range(x0, side, dx)
        for y in range(y0, side, dy):
            rows.append(b"\0" + b"".join(sample_bytes(x, y, side, depth, colour)
                                         for x in columns))
    return rows


def text(kind):
    if kind == b"tEXt":
        return chunk(kind, b"Hotspot\0" + HOT_SPOT)
    if kind == b"zTXt":
        return chunk(kind, b"Hotspot\0\0" + zlib.compress(HOT_SPOT))
    return chunk(kind, b"Hotspot\0\1\0\0\0" + zlib.compress(HOT_SPOT))


def image(parts, before=b"", after=b"", ihdr=None):
    """A PNG file: an IDAT chunk for each of `parts` of the compressed stream,
    between the chunks `before` and `after`."""
    return (SIGNATURE + (ihdr or header(SIDE, SIDE)) + before +
            b"".join(chunk(b"IDAT", part) for part in parts) + after + chunk(b"IEND", b""))


def flushed_per_row(rows):
    """A stream with an empty stored block after each row, as a streaming encoder writes."""
    compressor = zlib.compressobj()
    stream = b"".join(compressor.compress(row) + compressor.flush(zlib.Z_SYNC_FLUSH)
                      for row in rows)
    return stream + compressor.flush()


def stored(rows):
    """A stream without compression: image data of many KiB, far more than may
    follow the last row."""
    return zlib.compress(b"".join(rows), 0)


def valid_images():
    plain = zlib.compress(b"".join(raw_rows()))
    late = flushed_per_row(raw_rows())
    # The check value in a chunk of its own, an empty chunk after.
    late_parts = [late[i:i + 7] for i in range(0, len(late) - 4, 7)] + [late[-4:], b""]
    palette = (chunk(b"PLTE", b"".join(bytes(colour[:3]) for colour in COLOURS)) +
               chunk(b"tRNS", bytes(colour[3] for colour in COLOURS)))
    return {
        "PLAIN": image([plain], text(b"tEXt")),
        "ADAM7": image([stored(raw_rows(interlaced=True))], text(b"tEXt"),
                       ihdr=header(SIDE, SIDE, interlaced=True)),
        "PALETTE": image([zlib.compress(b"".join(raw_rows(colour=PALETTE)))],
                         palette + text(b"tEXt"), ihdr=header(SIDE, SIDE, colour=PALETTE)),
        "DEEP": image([stored(raw_rows(64, 16, interlaced=True))], text(b"tEXt"),
                      ihdr=header(64, 64, depth=16, interlaced=True)),
        "LATE": image(late_parts, after=text(b"tEXt")),
        "ZTXT": image([plain], text(b"zTXt")),
        "ITXT": image([plain], text(b"iTXt")),
    }


def zeros_stream(mebibytes):
    """A zlib stream of that many MiB of zeros, about 1 KiB a MiB: one MiB
    compressed after a full flush is the same bytes each time."""
    compressor = zlib.compressobj(9)
    block = bytes(1 << 20)
    first = compressor.compress(block) + compressor.flush(zlib.Z_FULL_FLUSH)
    again = compressor.compress(block) + compressor.flush(zlib.Z_FULL_FLUSH)
    # The final, empty block; the Adler-32 of n zeros is (n mod 65521) << 16 | 1.
    adler = ((mebibytes << 20) % 65521) << 16 | 1
    return first + again * (mebibytes - 1) + b"\x03\x00" + struct.pack(">I", adler)


def bomb(interlaced):
    """16 x 16 pixels, transparent, in image data that inflate to 2 GiB."""
    stream = zeros_stream(2048)
    parts = [stream[i:i + (1 << 16)] for i in range(0, len(stream), 1 << 16)]
    return image(parts, ihdr=header(16, 16, interlaced=interlaced))


def huge_text(kind):
    """52 bytes: a text chunk that claims 2^31 - 1 bytes, then ends."""
    return SIGNATURE + header(16, 16) + struct.pack(">I", 0x7FFFFFFF) + kind + b"Hotspot\0" + \
        HOT_SPOT[:3]


def hostile_images():
    return {
        "TEXT": huge_text(b"tEXt"),
        "ZTEXT": huge_text(b"zTXt"),
        "ITEXT": huge_text(b"iTXt"),
        "BOMB": bomb(False),
        "BOMB7": bomb(True),
        "HUGE": SIGNATURE + header(0x7FFFFFFF, 0x7FFFFFFF) + chunk(b"IEND", b""),
    }


def write(path, data):
    with open(path, "wb") as file:
        file.write(data)


def main():
    out = sys.argv[1]
    valid = valid_images()
    for folder, images in (("valid", valid), ("hostile", hostile_images())):
        os.makedirs(os.path.join(out, folder), exist_ok=True)
        for name, data in images.items():
            write(os.path.join(out, folder, name + ".PNG"), data)
    # A valid image at the start of a sparse file of 2 GiB.
    sparse = os.path.join(out, "hostile", "SPARSE.PNG")
    write(sparse, valid["PLAIN"])
    os.truncate(sparse, 2 << 30)


if __name__ == "__main__":
    main()
