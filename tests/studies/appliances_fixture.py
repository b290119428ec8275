#!/usr/bin/env python3
"""Writes one small model file per scenario, built from the file tables (not by the
program's writer), for the appliance, arch-curve and object side-chunk readers.

usage: appliances_fixture.py SCENARIO OUT
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_study_fixture as base  # noqa: E402

u8, u32, i32, f32, point, chunk = base.u8, base.u32, base.i32, base.f32, base.point, base.chunk

TOOTH_11 = 0x0B00
ATTACHMENT_11 = -28161


def object_point(x, y, z, code=0, face=0):
    return point(x, y, z) + i32(code) + u32(face)


def bracket_record(code, flags, stored, offset=0.5):
    """The stored bracket record of the LAB_BRACKET table: type code, the settings and,
    at the end, six (set flag, Point) pairs (two mid points, four plane points) and the
    mid-points-stored byte. Empty texts."""
    out = u32(code) + i32(1) + i32(3) + i32(2) + u8(1) + u8(0)
    out += f32(1.0) + f32(2.0) + f32(offset)
    out += b''.join(object_point(i, 0, 0) for i in range(4))      # object points
    out += b''.join(object_point(0, i, 0) for i in range(4))      # tooth points
    out += u8(0) * 4                                              # tooth point flags
    out += f32(0.5) + f32(0.0) + f32(0.0) + f32(6.0)              # position, values, angulation
    out += u8(1) + u8(0) + u8(0) + u8(0)                          # use, glued, on wire, flag 4
    out += f32(0.0) + point(0, 0, 0) + f32(0.0) + f32(0.0)        # value 3, point, values 4, 5
    out += b''.join(object_point(0, 0, i) for i in range(4))      # second object points
    out += b''.join(object_point(i, i, 0) for i in range(4))      # third object points
    out += object_point(0, 0, 0) + object_point(0, 0, 1)          # axis line
    out += u8(0) + f32(0.0) + u8(0) + i32(0)                      # flag 5, value 6, flag 6, value 7
    out += u32(0) + u32(0)                                        # the two texts
    out += f32(0.0) + f32(3.5)                                    # value 8, refined angulation
    for i, flag in enumerate(flags):
        out += u8(flag) + point(10 + i, 20 + i, 30 + i)
    out += u8(stored)
    assert len(out) == 535 + 8  # the fixed bytes and two empty texts
    return out


def scene(*chunks):
    out = bytes([0x51, 0x65, 0x60, 0x06])
    out += base.next_geometry('Scena', '', 0)
    for c in chunks:
        out += c
    return out


def tooth(code, name='Ząb'):
    return base.mesh_object(0x311, code, name, -1, 0xFFFFFFFF, 1.0)


def ipa(value):
    return chunk(0xE10, u32(value))


def build(name):
    if name == 'bracket_tail':
        return scene(chunk(0x1021, bracket_record(5, [1, 0, 1, 0, 1, 0], 1)))
    if name == 'attachment_short_a1':
        # Count 2, but the payload holds one entry of the second form (544 bytes).
        entry = bracket_record(ATTACHMENT_11, [0] * 6, 0, offset=0.75) + u8(1)
        return scene(tooth(TOOTH_11), tooth(ATTACHMENT_11, 'Attachment'),
                     chunk(0x2510, i32(2) + entry), ipa(77))
    if name == 'attachment_count3':
        return scene(chunk(0x2511, i32(3) + bytes(56)), ipa(78))
    if name == 'motion_tooth12':
        return scene(chunk(0x1D60, i32(12) + bracket_record(0, [0] * 6, 0)[4:] + i32(1) + u8(0) + u8(1)
                           + f32(5.0) + f32(6.0)))
    if name == 'motion_tooth13':
        return scene(chunk(0x1D60, i32(13) + bracket_record(0, [0] * 6, 0)[4:] + i32(1) + u8(0) + u8(1)
                           + f32(5.0) + f32(6.0)))
    if name == 'arch_curve_20':
        return scene(chunk(0x2000, u32(2) + f32(1) + f32(2) + f32(3) + f32(4)), ipa(79))
    if name == 'before_setup_24':
        return scene(chunk(0x1B40, b''.join(u32(100 + i) for i in range(6))), ipa(80))
    if name == 'surgery_scale_short':
        locked = chunk(0x340, i32(1) + u8(0) + base.matrix(1.0, 2.0, 3.0) + u8(1))
        return scene(tooth(1, 'Model'), locked, chunk(0x340, i32(1) + u8(1)), ipa(81))
    if name == 'attachment_vectors_short':
        vectors = chunk(0x2200, i32(ATTACHMENT_11) + bytes(96))
        return scene(tooth(TOOTH_11), tooth(ATTACHMENT_11, 'Attachment'), vectors, ipa(82))
    raise SystemExit('unknown scenario ' + name)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[2], 'wb') as f:
        f.write(build(sys.argv[1]))
