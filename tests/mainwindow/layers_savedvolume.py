#!/usr/bin/env python3
"""Reads the volume slices (chunk 0x100) of a study file this program wrote and checks each
against the synthetic series' expected volume.

usage: layers_savedvolume.py STUDY EXPECTED.raw WIDTH HEIGHT DEPTH
Prints the number of slices checked; exits 1 on the first difference.
"""
import struct
import sys
import zlib


def main():
    data = open(sys.argv[1], "rb").read()
    expected = open(sys.argv[2], "rb").read()
    width, height, depth = (int(v) for v in sys.argv[3:6])
    at = 4
    index = 0
    while at + 8 <= len(data):
        chunk, length = struct.unpack_from("<II", data, at)
        payload = data[at + 8:at + 8 + length]
        at += 8 + length
        if chunk != 0x100:
            continue
        w, h, bits = struct.unpack_from("<III", payload, 0)
        raw = zlib.decompress(payload[12:])
        size = width * height * 2
        if (w, h) != (width, height) or raw != expected[index * size:(index + 1) * size]:
            print("slice %d differs (%dx%d, %d bits)" % (index, w, h, bits))
            sys.exit(1)
        index += 1
    print(index)
    sys.exit(0 if index == depth else 1)


if __name__ == "__main__":
    main()
