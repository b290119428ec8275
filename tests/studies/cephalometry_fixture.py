#!/usr/bin/env python3
"""Writes model files holding only cephalometry chunks, straight from the file's tables and
without the program, for a scene whose picture list the test fills itself (pictures
numbered 5 and 2):

  tracing.qel      an analysis on picture 2: landmarks (two of the newest form with
                   colours, one of the first form), two lines (newest and first form), a
                   function, two help pictures (the JPEG given and bytes that are no picture),
                   a soft-tissue outline with one point stored as 7, 9 and a position, a help
                   line, then the diagnosis field (an entry for an unknown picture 9, then
                   one for picture 2), then MODEL_STATE.
  orphan.qel       a landmark chunk before any analysis.
  unknown.qel      an analysis on picture number 7, which the scene does not have.

usage: cephalometry_fixture.py OUTPUT_FOLDER JPEG_FILE
"""
import os
import struct
import sys

HEADER = 0x606551 | (6 << 24)


def u8(v):
    return struct.pack('<B', v)


def u32(v):
    return struct.pack('<I', v & 0xFFFFFFFF)


def i32(v):
    return struct.pack('<i', v)


def f32(v):
    return struct.pack('<f', v)


def point(x, y, z):
    return f32(x) + f32(y) + f32(z)


def wstring(text):
    codes = [ord(c) for c in text]
    return u32(len(codes)) + b''.join(u32(c) for c in codes)


def chunk(cid, payload):
    return u32(cid) + u32(len(payload)) + payload


def landmark(version, ident, name, colour=None):
    data = i32(ident) + wstring(name) + wstring('S' + str(ident)) + i32(1) + i32(10) + i32(20)
    data += point(ident, 2 * ident, 0) + u8(1) + i32(-1) + i32(ident - 1)
    if version >= 1:
        data += i32(2) + wstring('Opis')
    if version >= 2:
        data += i32(colour[0]) + i32(colour[1]) + i32(colour[2]) + f32(12.5) + u8(1)
    return chunk(0x1200 + version, data)


def matrix(tx):
    m = [1.0, 0, 0, 0, 0, 1.0, 0, 0, 0, 0, 1.0, 0, tx, 0, 0, 1.0]
    return b''.join(struct.pack('<d', v) for v in m)


def tracing(jpeg):
    out = u32(HEADER)
    out += chunk(0x1101, i32(2) + wstring('Steiner \U0001F600') + i32(3) + u8(1))
    out += landmark(2, 0, 'Sella', (255, 0, 0))
    out += landmark(2, 1, 'Nasion', (0, 0, 255))
    out += landmark(0, 2, 'Old')
    out += chunk(0x1301, i32(0) + wstring('SN') + wstring('sn') + i32(0) + i32(1) + i32(10) + i32(20) + i32(30) +
                 i32(2) + u8(1) + u8(0))
    out += chunk(0x1300, i32(1) + wstring('Old line') + wstring('ol') + i32(1) + i32(2))
    out += chunk(0x1401, i32(0) + wstring('SNA') + wstring('sna') + i32(4) + f32(82.0) + f32(2.5) + i32(0) +
                 i32(1) + i32(2) + u8(1) + i32(7))
    out += chunk(0x1500, u32(len(jpeg)) + jpeg)
    out += chunk(0x1500, u32(5) + b'abcde')
    out += chunk(0x1551, u32(1) + u32(7) + u32(9) + point(1.5, 2.5, 0) + point(4, 5, 6) + matrix(3.0))
    out += chunk(0x1560, u8(1) + point(1, 1, 0) + u8(0) + point(2, 2, 0) + wstring('Line 1'))
    out += chunk(0x2504, u32(2) + i32(9) + wstring('lost') + i32(2) + wstring('Diagnoza \U0001F600'))
    out += chunk(0x960, i32(4))
    return out


def main():
    folder = sys.argv[1]
    jpeg = open(sys.argv[2], 'rb').read()
    files = {
        'tracing.qel': tracing(jpeg),
        'orphan.qel': u32(HEADER) + landmark(2, 0, 'Sella', (1, 2, 3)),
        'unknown.qel': u32(HEADER) + chunk(0x1101, i32(7) + wstring('X') + i32(0) + u8(0)),
    }
    for name, data in files.items():
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
