#!/usr/bin/python3
"""Independent reader of jaw-motion recording text files, for comparison with the
program's reader. Prints JSON: ok, headers, reference points, records of frames.

Usage: zebris_reader.py FILE [--rows-only]
  --rows-only: prints only the number of rows numpy.loadtxt reads from a file of bare
  rows, and its best time of three (the benchmark's baseline).
"""
import json
import re
import sys

import numpy as np

TEXTS = ["Person", "Sex", "Born", "Code", "HomePhone", "Record", "Application"]
ENDS = ["Sex", "Born", "Code", "HomePhone", "Record", "Application", "Creation"]
# Reference point slots: left, right, static, 17t, 27t, infraorbital, C1, C2, C3, C7, C8,
# 17, 27, C4, C5, C6.
POINTS = {"Left": 0, "Right": 1, "Static": 2, "Infraorbital": 5, "17": 11, "27": 12}
CALIBRATION_SLOTS = [6, 7, 8, 13, 14, 15, 9, 10]  # C1..C8
FRAME_COLUMNS = [1, 4, 7, 19, 22, 10, 13, 16]  # P1..P8 first columns
NUMBER = re.compile(rb"^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?")
INTEGER = re.compile(rb"^[+-]?\d+")


class Broken(Exception):
    pass


def number(token):
    m = NUMBER.match(token)
    if not m:
        return None
    v = np.float32(float(m.group(0)))
    if not np.isfinite(v):
        return None
    return float(v)


def integer(token):
    m = INTEGER.match(token)
    if not m:
        return 0
    v = int(m.group(0))
    return v if -2**31 <= v < 2**31 else 0


def read(data):
    tokens = data.split()
    if not tokens:
        raise Broken()
    pos = 0

    def take():
        nonlocal pos
        if pos >= len(tokens):
            raise Broken()
        pos += 1
        return tokens[pos - 1]

    headers = [""] * 8
    ref = np.zeros((16, 3))
    header = tokens[0] == b"Person"
    if header:
        pos = 1
        keyword = b"Person"
        static_seen = False
        while True:
            k = keyword.decode("latin-1")
            if k in TEXTS:
                i = TEXTS.index(k)
                while True:
                    t = take()
                    if t == ENDS[i].encode():
                        break
                    headers[i] += t.decode("utf-8", "replace")
                keyword = t
            elif k == "Creation":
                take()
                while True:
                    t = take()
                    if t == b"Jaw":
                        break
                    headers[7] += t.decode("utf-8", "replace")
                keyword = t
            elif k in POINTS:
                take()
                xyz = [0.0, 0.0, 0.0]
                while True:
                    t = take()
                    if t in (b"X", b"Y", b"Z"):
                        v = number(take())
                        if v is None:
                            raise Broken()
                        xyz[b"XYZ".index(t)] = v
                    else:
                        break
                if k != "Static" or not static_seen:
                    ref[POINTS[k]] = xyz
                if k == "Static":
                    static_seen = True
                keyword = t
            elif k == "Calibr":
                values = []
                for _ in range(24):
                    v = number(take())
                    if v is None:
                        raise Broken()
                    values.append(v)
                for i, slot in enumerate(CALIBRATION_SLOTS):
                    ref[slot] = values[3 * i:3 * i + 3]
                break
            else:
                keyword = take()
    else:
        pos = 0

    records = []
    previous = 0
    while True:
        if pos + 2 > len(tokens):
            break
        if tokens[pos + 1] == b"NaN":
            if pos + 28 > len(tokens):
                break
            pos += 28
            continue
        if pos + 28 > len(tokens):
            break
        row = tokens[pos:pos + 28]
        pos += 28
        index = previous if row[0] == b"NaN" else integer(row[0])
        cols = [0.0 if t == b"NaN" else (number(t) or 0.0) for t in row[1:]]
        if index == 0 or not records:
            records.append([])
        records[-1].append((index, np.array(cols)))
        previous = index

    c1, c2, c3 = ref[6], ref[7], ref[8]
    raw_n = np.cross(c3 - c2, c1 - c2)
    if header and np.linalg.norm(raw_n) < 1e-6:
        raise Broken()

    def unit(v):
        length = np.linalg.norm(v)
        return v / length if length > 0 else v * 0.0

    n = unit(raw_n)
    m = c1 + (c2 - c1) * 0.5
    a = unit(c3 - m)
    r = np.array([unit(np.cross(a, n)), a, n])

    def t(p):
        return r @ (p - m)

    out = ref.copy()
    out[1], out[0], out[2] = t(c1), t(c2), t(c3)
    out[3], out[4] = t(ref[11]), t(ref[12])
    frames = []
    for record in records:
        rec = []
        for index, cols in record:
            pts = [t(cols[k - 1:k + 2]).tolist() for k in FRAME_COLUMNS]
            rec.append({"index": index, "points": pts, "values": cols[24:27].tolist()})
        frames.append(rec)
    return {"ok": True, "headers": headers, "reference": out.tolist(), "records": frames,
            "rotation": r.tolist()}


def main():
    path = sys.argv[1]
    if "--rows-only" in sys.argv:
        import time
        best = None
        for _ in range(3):
            start = time.perf_counter()
            rows = np.loadtxt(path, dtype=np.float32, ndmin=2)
            elapsed = time.perf_counter() - start
            best = elapsed if best is None else min(best, elapsed)
        print(json.dumps({"rows": int(rows.shape[0]), "seconds": best}))
        return
    with open(path, "rb") as f:
        data = f.read()
    try:
        result = read(data)
    except Broken:
        result = {"ok": False}
    print(json.dumps(result))


if __name__ == "__main__":
    main()
