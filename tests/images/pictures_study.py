#!/usr/bin/env python3
"""Writes a small study whose picture chunk declares 4 bytes more than it holds, as older
writers did, followed by a region note (standard library only).

  pictures_study.py OUT.qel PICTURE_FILE
"""
import struct
import sys

HEADER = struct.pack('<I', 0x06606551)


def chunk(cid, payload, extra=0):
    return struct.pack('<II', cid, len(payload) + extra) + payload


def wstr(text):
    codes = [ord(c) for c in text]
    return struct.pack('<I%dI' % len(codes), len(codes), *codes)


def main():
    out, picture_file = sys.argv[1], sys.argv[2]
    picture = open(picture_file, 'rb').read()
    body = chunk(0x1872, wstr('s') + wstr('') + struct.pack('<I', 0))
    record = wstr('Photo') + wstr('front') + struct.pack('<iI', 4, len(picture)) + picture
    record += bytes([1, 1, 0]) + struct.pack('<3i', 24, 12, 2019)
    body += chunk(0x604, record, extra=4)
    body += chunk(0x620, bytes([5]) + struct.pack('<I', 0xFF0000FF) + wstr('after the picture') + bytes([1])
                  + struct.pack('<3f', 0.5, -0.5, 0))
    with open(out, 'wb') as f:
        f.write(HEADER + body)


if __name__ == '__main__':
    main()
