#!/usr/bin/env python3
"""Parses the measurement, plane, macro, symmetry, PAR, guide-line, contour, implant,
jaw-motion and cephalometry chunks of a
study or model file field by field, from the file's tables alone, and checks that each
chunk's declared length equals the bytes its fields use.

Prints one line per chunk kind with its count; exits 1 on the first mismatch.

usage: measurements_walk.py FILE
"""
import struct
import sys

PICKED = 21


class Cursor:
    def __init__(self, data):
        self.data = data
        self.at = 0

    def take(self, n):
        if self.at + n > len(self.data):
            raise ValueError('field runs past the chunk')
        part = self.data[self.at:self.at + n]
        self.at += n
        return part

    def u32(self):
        return struct.unpack('<I', self.take(4))[0]

    def wstring(self):
        n = self.u32()
        raw = self.take(4 * n)
        return ''.join(chr(c) for c in struct.unpack('<%dI' % n, raw))


def measurement(c, cid):
    if cid == 0x430:
        c.take(4)
    name = c.wstring()
    if cid == 0x410:
        c.take(2 * PICKED + 6)
    elif cid in (0x420, 0x460, 0x470):
        c.take(3 * PICKED + 6)
    elif cid in (0x490, 0x4a0):
        n = c.u32()
        c.take(n * PICKED + 7)
    elif cid == 0x4b0:
        c.take(PICKED + 6)
    elif cid == 0x430:
        c.take(PICKED + 6 + 32)
    elif cid == 0x480:
        c.take(6 + 2 * (4 + 32))
    return name


def parse(cid, c):
    if cid in (0x410, 0x420, 0x460, 0x470, 0x490, 0x4a0, 0x4b0, 0x430, 0x480):
        measurement(c, cid)
    elif cid == 0x511:
        c.take(4)
        c.wstring()
        c.take(3 * PICKED + 8)
    elif cid == 0xc00:
        c.wstring()
        while c.at < len(c.data):
            kind = c.u32()
            size = c.u32()
            nested = Cursor(c.take(size))
            measurement(nested, kind)
            if nested.at != size:
                raise ValueError('nested chunk %x uses %d of %d bytes' % (kind, nested.at, size))
            c.take(30)
    elif cid in (0x440, 0x1b20):
        c.take(4)
        c.wstring()
        c.take((2 if cid == 0x440 else 3) * PICKED + 6)
    elif cid == 0x450:
        c.take(8)
        c.wstring()
        c.take(PICKED + 6)
    elif cid in (0x700, 0x710, 0x720):
        if len(c.data) % 20:
            raise ValueError('point list of %d bytes' % len(c.data))
        c.take(len(c.data))
    elif cid == 0x800:
        c.take(13)
    elif cid == 0xa20:
        c.wstring()
        c.take(2 * PICKED + 5)
    elif cid in (0x900, 0x1700, 0x1750):
        c.take(4)
        n = c.u32()
        c.take(20 * n)
        if c.u32() != 3:
            raise ValueError('contour constant is not 3')
        c.take(1)
    elif cid == 0xf09:
        c.wstring()
        c.take(145 + 10)
        for _ in range(3):
            c.wstring()
        c.take(12)
        for _ in range(c.u32()):
            slot = c.u32()
            c.take(12)
            c.take(8 * c.u32())
            c.take(8 * c.u32())
            c.take(25 + (5 if slot == 9 else 0))
            c.wstring()
            raw = c.u32()
            packed = c.u32()
            if raw:
                c.take(packed)
    elif cid == 0x1101:
        c.take(4)
        c.wstring()
        c.take(5)
    elif cid == 0x1202:
        c.take(4)
        c.wstring()
        c.wstring()
        c.take(12 + 12 + 1 + 12)
        c.wstring()
        c.take(12 + 4 + 1)
    elif cid == 0x1301:
        c.take(4)
        c.wstring()
        c.wstring()
        c.take(8 + 12 + 4 + 2)
    elif cid == 0x1401:
        c.take(4)
        c.wstring()
        c.wstring()
        c.take(4 + 8 + 12 + 1 + 4)
    elif cid == 0x1500:
        c.take(c.u32())
    elif cid == 0x1551:
        c.take(20 * c.u32() + 12 + 128)
    elif cid == 0x1560:
        c.take(26)
        c.wstring()
    elif cid == 0x2504:
        for _ in range(c.u32()):
            c.take(4)
            c.wstring()
    elif cid == 0x1000:
        for _ in range(8):
            c.wstring()
        c.take(108)
        for _ in range(c.u32()):
            c.take(76 * c.u32())
    else:
        return False
    return True


def main():
    data = open(sys.argv[1], 'rb').read()
    at = 4
    counts = {}
    while at + 8 <= len(data):
        cid, length = struct.unpack_from('<II', data, at)
        payload = data[at + 8:at + 8 + length]
        if len(payload) != length:
            print('chunk %x at %d runs past the end' % (cid, at))
            return 1
        c = Cursor(payload)
        try:
            known = parse(cid, c)
        except ValueError as error:
            print('chunk %x at %d: %s' % (cid, at, error))
            return 1
        if known:
            if c.at != length:
                print('chunk %x at %d declares %d bytes and uses %d' % (cid, at, length, c.at))
                return 1
            counts[cid] = counts.get(cid, 0) + 1
        at += 8 + length
    if at != len(data):
        print('trailing bytes')
        return 1
    for cid in sorted(counts):
        print('%x %d' % (cid, counts[cid]))
    return 0


if __name__ == '__main__':
    sys.exit(main())
