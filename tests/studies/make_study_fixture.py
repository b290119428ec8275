#!/usr/bin/env python3
"""Writes a small model file (".qel") chunk by chunk from the file's own tables, without
using the program: two model sets, mesh objects named with Polish letters and an emoji
(a code point outside the Basic Multilingual Plane), a group, an object in the
segmentation backup list and an unknown chunk id.

Lengths are declared the way the writer declares them: a wide text counts its UTF-16
code units, so the emoji makes a declared length 4 bytes larger than the payload.

usage: make_study_fixture.py OUTPUT
"""
import struct
import sys
import zlib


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


def matrix(tx=0.0, ty=0.0, tz=0.0):
    m = [1.0, 0, 0, 0, 0, 1.0, 0, 0, 0, 0, 1.0, 0, tx, ty, tz, 1.0]
    return b''.join(struct.pack('<d', v) for v in m)


def wstring(text):
    """Bytes of a wide text and the size the writer declares for it."""
    codes = [ord(c) for c in text]
    data = u32(len(codes)) + b''.join(u32(c) for c in codes)
    declared = 4 + 4 * (len(text.encode('utf-16-le')) // 2)
    return data, declared


def chunk(cid, payload, declared=None):
    return u32(cid) + u32(len(payload) if declared is None else declared) + payload


def tetrahedron(scale, face_size):
    vertices = [(0, 0, 0), (scale, 0, 0), (0, scale, 0), (0, 0, scale)]
    faces = [(0, 2, 1), (0, 1, 3), (0, 3, 2), (1, 2, 3)]
    block = b''
    for n, (a, b, c) in enumerate(faces):
        block += u32(a) + u32(b) + u32(c) + u8(1 if n != 2 else 5)
        if face_size == 14:
            block += u8(n)
    for v in vertices:
        block += point(*v)
    return len(faces), len(vertices), block


def mesh_object(cid, type_code, name, group, colour, scale, flag=1, nerve=None, translate=0.0):
    version = 1 if cid == 0x1650 else cid & 0xF  # the backup form is read as version 1
    face_size = 13 if version == 0 else 14
    name_bytes, name_declared = wstring(name)
    f, v, block = tetrahedron(scale, face_size)
    packed = zlib.compress(block, 1)
    head = u8(1) + i32(type_code) + u32(colour)
    tail = (matrix(translate, 0, 0) + point(1.0, 2.0, 3.0) + i32(group) + u32(f) + u32(v) + u32(len(block)) +
            u32(len(packed)) + packed + u8(flag))
    if version == 2:
        diameter, pts = nerve
        tail += u8(1) + f32(diameter) + u32(len(pts)) + b''.join(point(*p) for p in pts)
    payload = head + name_bytes + tail
    declared = len(head) + name_declared + len(tail)
    return chunk(cid, payload, declared)


def next_geometry(name, notes, setup):
    n, nd = wstring(name)
    t, td = wstring(notes)
    payload = n + t + u32(setup)
    return chunk(0x1872, payload, nd + td + 4)


def group(name, own_id, parent):
    n, nd = wstring(name)
    head = u8(1) + u32(0xFF00FF00)
    tail = point(4.0, 5.0, 6.0) + u32(own_id) + u8(1) + u8(1) + u8(0) + i32(parent) + u8(0) + u8(1)
    return chunk(0x324, head + n + tail, len(head) + nd + len(tail))


def geometry_settings():
    payload = matrix(0, 0, 0) + f32(0.5) + point(45, 25, 36) + point(-45, 25, 36)
    payload += f32(1.0) + f32(2.0) + f32(30.0) + f32(35.0) + f32(1.5) + i32(3)
    payload += i32(-1) + f32(0) + f32(0) + f32(0) + i32(-1) + f32(0) + f32(0) + f32(0) + f32(0)
    assert len(payload) == 216
    return chunk(0x303, payload)


def build():
    out = bytes([0x51, 0x65, 0x60, 0x06])
    # First model set.
    out += next_geometry('Zażółć gęślą jaźń', 'pierwszy', 0)
    out += mesh_object(0x311, 1, 'Szczęka Zażółć', 7, 0xFF3366CC, 10.0)
    out += mesh_object(0x311, 0x10001, 'Żuchwa \U0001F600', -1, 0x80FFFFFF, 8.0, flag=1, translate=5.0)
    out += group('Grupa \U0001F600 Zażółć', 7, -1)
    out += chunk(0x7777, b'\x01\x02\x03\x04\x05')
    out += geometry_settings()
    out += chunk(0x1860, (u8(1) + point(1, 1, 1) + point(2, 2, 2)) + (u8(0) + point(3, 3, 3) + point(4, 4, 4)))
    out += chunk(0xE31, u32(0x10001) + u8(0) + u8(1))
    out += chunk(0xA10, wstring('notatka')[0])
    # Second model set: a nerve object (version 2), an oldest-form mesh (version 0) and a
    # backup object of the segmentation.
    out += next_geometry('Setup \U0001F600', '', 1)
    out += mesh_object(0x312, 0x20101, 'Nerw', -1, 0xFF0000FF, 2.0,
                       nerve=(2.5, [(0, 0, 0), (1, 2, 3), (4, 5, 6)]))
    out += mesh_object(0x310, 2, 'Stara', -1, 0xFFFFFFFF, 3.0)
    out += mesh_object(0x1650, 3, 'Kopia', -1, 0xFFFFFFFF, 4.0)
    return out


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], 'wb') as f:
        f.write(build())
