#!/usr/bin/env python3
"""Checks the appliance records of a study file the program wrote (standard library only).

Every LAB_BRACKET (0x1021) must be 535 bytes plus its two wide texts, MOTION (0x1D60) 549
plus its texts, and ATTACHMENT_BRACKETS (0x2511) 4 plus, per record, 537 plus its texts.
Prints one line per record: the chunk id, the type code or tooth, the set flags of the two
mid points and four plane points, and the mid-points-stored byte; and for every
DSD_ADDITIONAL_ATTACHMENTS (0x2506) the picture numbers with their point counts.
Exit status 0 when every length adds up, 1 otherwise.
"""
import struct
import sys

FIXED_BEFORE_TEXTS = 448  # type code up to the second text
FIXED_AFTER_TEXTS = 87    # value 8, refined angulation, 6 x (flag, Point), stored byte


def record(data, at):
    """Parses one bracket record at `at`; returns (end, code, flags, stored)."""
    code = struct.unpack_from('<i', data, at)[0]
    pos = at + FIXED_BEFORE_TEXTS
    for _ in range(2):
        n = struct.unpack_from('<I', data, pos)[0]
        pos += 4 + 4 * n
    pos += 8
    flags = []
    for _ in range(6):
        flags.append(data[pos])
        pos += 13
    stored = data[pos]
    return pos + 1, code, flags, stored


def main(path):
    data = open(path, 'rb').read()
    at = 4
    ok = True
    while at + 8 <= len(data):
        cid, length = struct.unpack_from('<II', data, at)
        payload = data[at + 8:at + 8 + length]
        at += 8 + length
        if cid in (0x1021, 0x1D60):
            end, code, flags, stored = record(payload, 0)
            extra = 14 if cid == 0x1D60 else 0
            texts = end - 535
            if end + extra != length or texts < 8:
                print('bad length of chunk 0x%x: %d' % (cid, length), file=sys.stderr)
                ok = False
            print('0x%x %d %s %d' % (cid, code, ''.join(map(str, flags)), stored))
        elif cid == 0x2511:
            count = struct.unpack_from('<I', payload, 0)[0]
            pos = 4
            total = 4
            for _ in range(count):
                end, code, flags, stored = record(payload, pos)
                size = end - pos + 2
                total += size
                if size - 537 < 8:
                    ok = False
                print('0x2511 %d %s %d %d %d' % (code, ''.join(map(str, flags)), stored, payload[end],
                                                 payload[end + 1]))
                pos = end + 2
            if total != length:
                print('bad length of chunk 0x2511: %d, records %d' % (length, total), file=sys.stderr)
                ok = False
        elif cid == 0x2506:
            count = struct.unpack_from('<I', payload, 30)[0]
            pos = 34
            pictures = []
            for _ in range(count):
                number, points = struct.unpack_from('<iI', payload, pos)
                pictures.append('%d:%d' % (number, points))
                pos += 8 + 8 * points
            if pos + 2 != length:
                print('bad length of chunk 0x2506', file=sys.stderr)
                ok = False
            print('0x2506 ' + ' '.join(pictures))
    if at != len(data):
        ok = False
    return 0 if ok else 1


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
