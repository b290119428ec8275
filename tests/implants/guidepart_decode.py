#!/usr/bin/env python3
"""Reads a guide-part file on its own, from the published layout: signature, zlib block
XORed with the 16-byte key, block length XORed with the 32-bit constant. Prints JSON."""
import json
import struct
import sys
import zlib

KEY = bytes([0x4B, 0x91, 0x2E, 0xD7, 0x63, 0x0A, 0xF5, 0x38,
             0xC4, 0x7D, 0x19, 0xA2, 0x56, 0xEB, 0x80, 0x3F])
LENGTH_CONSTANT = 0x5A3C96E1


def main(path):
    data = open(path, 'rb').read()
    if data[:4] != b'STX\x05':
        raise SystemExit('bad signature')
    body = bytes(b ^ KEY[i % 16] for i, b in enumerate(data[4:-4]))
    length = struct.unpack('<I', data[-4:])[0] ^ LENGTH_CONSTANT
    block = zlib.decompress(body)
    if len(block) != length:
        raise SystemExit('length %d, block %d' % (length, len(block)))
    at = 0

    def take(fmt):
        nonlocal at
        values = struct.unpack_from('<' + fmt, block, at)
        at += struct.calcsize('<' + fmt)
        return values

    def text(n):
        nonlocal at
        value = block[at:at + n]
        at += n
        return value.decode('utf-8')

    v, f = take('ii')
    vertices = [list(take('fff')) for _ in range(v)]
    faces = [list(take('iiiii')) for _ in range(f)]
    la, lb = take('ii')
    b = text(lb)
    a = text(la)
    guide_kind, = take('i')
    lc, = take('i')
    c = text(lc)
    ln, = take('i')
    name = text(ln)
    lv, = take('i')
    version = text(lv)
    if at != len(block):
        raise SystemExit('%d bytes left over' % (len(block) - at))
    json.dump({'length': length, 'V': v, 'F': f, 'vertices': vertices, 'faces': faces,
               'A': a, 'B': b, 'C': c, 'guideKind': guide_kind, 'name': name,
               'version': version}, sys.stdout)


main(sys.argv[1])
