#!/usr/bin/env python3
"""Checks one scripted run of the real game from its scene dump and screenshot.

  check_run.py DUMP PNG [--shown PATH]... [--hidden PATH]... [--text PATH=VALUE]...
               [--text-not PATH=VALUE]... [--apart PATH,PATH]... [--width PATH=LOW..HIGH]...
               [--ground bluish|grey]

Every --shown path must be in the dump (the dump lists shown objects only) with a box on
the 1280x720 canvas; --hidden paths must not be; --text compares a label's text; --apart
wants two shown objects whose boxes do not overlap, --width a box's width in a range. The
screenshot must be a 1280x720 picture that is not one flat colour; --ground looks at the
scrolling ground beside the ship to tell which planet is on show.
"""
import argparse
import struct
import sys
import zlib


def read_dump(path):
    rows = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 3:
                continue
            rect = [float(v) for v in parts[2].split()]
            rows[parts[0]] = (parts[1], rect, parts[3] if len(parts) > 3 else "")
    return rows


def read_png(path):
    """The RGBA rows of an 8-bit RGBA or RGB PNG without interlacing."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 4
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError("unsupported PNG format")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + b) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def pixel(png, x, y):
    _, _, channels, rows = png
    i = x * channels
    return tuple(rows[y][i:i + 3])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dump")
    parser.add_argument("png")
    parser.add_argument("--shown", action="append", default=[])
    parser.add_argument("--hidden", action="append", default=[])
    parser.add_argument("--text", action="append", default=[])
    parser.add_argument("--text-not", action="append", default=[])
    parser.add_argument("--apart", action="append", default=[])
    parser.add_argument("--width", action="append", default=[])
    parser.add_argument("--ground", choices=["bluish", "grey"])
    args = parser.parse_args()

    faults = []
    dump = read_dump(args.dump)
    for path in args.shown:
        if path not in dump:
            faults.append(f"{path} is not shown")
            continue
        x, y, w, h = dump[path][1]
        if w <= 0 or h <= 0 or x + w <= 0 or y + h <= 0 or x >= 1280 or y >= 720:
            faults.append(f"{path} is off the canvas: {x} {y} {w} {h}")
    for path in args.hidden:
        if path in dump:
            faults.append(f"{path} is shown")
    for pair, same in [(t, True) for t in args.text] + [(t, False) for t in args.text_not]:
        path, value = pair.split("=", 1)
        actual = dump.get(path, ("", [], None))[2]
        if (actual == value) != same:
            faults.append(f"{path} reads {actual!r}, {'expected' if same else 'not expected'} {value!r}")

    for pair in args.apart:
        a, b = pair.split(",", 1)
        if a not in dump or b not in dump:
            faults.append(f"{a} and {b} are not both shown")
            continue
        ax, ay, aw, ah = dump[a][1]
        bx, by, bw, bh = dump[b][1]
        if ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah:
            faults.append(f"{a} overlaps {b}")
    for limit in args.width:
        path, span = limit.split("=", 1)
        low, high = (float(v) for v in span.split(".."))
        if path not in dump:
            faults.append(f"{path} is not shown")
        elif not low <= dump[path][1][2] <= high:
            faults.append(f"{path} is {dump[path][1][2]:g} wide, expected {low:g} to {high:g}")

    png = read_png(args.png)
    if png[0] != 1280 or png[1] != 720:
        faults.append(f"the screenshot is {png[0]}x{png[1]}")
    colours = {pixel(png, x, y) for x in range(0, 1280, 40) for y in range(0, 720, 40)}
    if len(colours) < 20:
        faults.append(f"the screenshot shows only {len(colours)} colours")
    if args.ground:
        # The ground right of the ship, between the depot and the sell button.
        samples = [pixel(png, x, y) for x in range(760, 860, 10) for y in range(300, 340, 10)]
        r = sum(p[0] for p in samples) / len(samples)
        b = sum(p[2] for p in samples) / len(samples)
        bluish = b > r + 8
        if bluish != (args.ground == "bluish"):
            faults.append(f"the ground reads r={r:.0f} b={b:.0f}, expected {args.ground}")

    for fault in faults:
        print(f"{args.dump}: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
