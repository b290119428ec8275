#!/usr/bin/env python3
"""Writes small model files holding measurement chunks in forms this program no longer
writes, straight from the file's tables and without the program:

  old_forms.qel   CUSTOM_PLANE_OLD and the _OLD measurement forms with names in the
                  windows-1250 code page (encoded by iconv), CUSTOM_PLANE in its first
                  version (0x510), TOOTH_MEASUREMENT (0x440) for ids 3 and 20, then a
                  MODEL_STATE chunk.
  macro_kind.qel  a MACROPROGRAM whose item nests a POINT_TO_PLANE_MEASUREMENT (0x430),
                  then a MODEL_STATE chunk.
  macro_over.qel  a MACROPROGRAM whose item's size runs past the chunk, then MODEL_STATE.
  implant_v2.qel  an IMPLANT of version 2 (0xf02) with two profile layers, then MODEL_STATE.
  implant_v7.qel  an IMPLANT of version 7 (0xf07): a body layer with a zlib mesh and its
                  has-value flag 0, a guiding sleeve, a layer of unknown kind 14.

usage: measurements_fixture.py OUTPUT_FOLDER
"""
import os
import struct
import subprocess
import sys
import zlib

HEADER = 0x606551 | (6 << 24)


def u8(v):
    return struct.pack('<B', v)


def u16(v):
    return struct.pack('<H', v)


def u32(v):
    return struct.pack('<I', v & 0xFFFFFFFF)


def i32(v):
    return struct.pack('<i', v)


def f32(v):
    return struct.pack('<f', v)


def f64(v):
    return struct.pack('<d', v)


def wstring(text):
    codes = [ord(c) for c in text]
    return u32(len(codes)) + b''.join(u32(c) for c in codes)


def narrow(text):
    """u16 length and the text in windows-1250, encoded by iconv."""
    data = subprocess.run(['iconv', '-f', 'UTF-8', '-t', 'WINDOWS-1250'], input=text.encode('utf-8'),
                          stdout=subprocess.PIPE, check=True).stdout
    return u16(len(data)) + data


def picked(x, y, z, typ, face, flag):
    return f32(x) + f32(y) + f32(z) + u32(typ) + u32(face) + u8(flag)


def chunk(cid, payload, declared=None):
    return u32(cid) + u32(len(payload) if declared is None else declared) + payload


def model_state(stage):
    return chunk(0x960, i32(stage))


def old_forms():
    out = u32(HEADER)
    out += chunk(0x500, u32(2) + narrow('Płaszczyzna żółta') + picked(1, 2, 3, 0x10000, 4, 1) +
                 picked(4, 5, 6, 0, 0, 0) + picked(7, 8, 9, 0, 0, 1) + u8(1) + u32(0xFF0000FF))
    out += chunk(0x510, u32(1) + wstring('Frontal') + picked(0, 0, 0, 0, 0, 1) +
                 picked(0, 0, 0, 0, 0, 0) + picked(0, 0, 0, 0, 0, 0) + u8(2) + u32(0x80808080))
    out += chunk(0x400, narrow('Odległość') + picked(1, 1, 1, 0, 1, 1) + picked(2, 2, 2, 0, 2, 1) + u8(1) +
                 u32(0xFF00FF00))
    out += chunk(0x401, narrow('Kąt') + picked(0, 0, 0, 0, 0, 1) + picked(1, 0, 0, 0, 0, 1) +
                 picked(1, 1, 0, 0, 0, 0) + u8(0) + u32(0xFFFFFFFF))
    out += chunk(0x402, u32(1) + narrow('Ściana') + picked(5, 5, 5, 0x100, 3, 1) + u8(1) + u32(0xFF000000) +
                 f64(0.5) + f64(-0.5) + f64(1.0) + f64(-2.0))
    out += chunk(0x440, u32(3) + wstring('Width 3') + picked(1, 0, 0, 0x1500, 1, 1) +
                 picked(2, 0, 0, 0x1500, 2, 1) + u8(1) + u8(0) + u32(0xFF0000FF))
    out += chunk(0x440, u32(20) + wstring('Width 20') + picked(0, 1, 0, 0x13500, 1, 0) +
                 picked(0, 2, 0, 0x13500, 2, 0) + u8(1) + u8(1) + u32(0xFF0000FF))
    out += model_state(4)
    return out


def p2plane_payload():
    return u32(0) + wstring('x') + picked(0, 0, 0, 0, 0, 1) + u8(1) + u8(0) + u32(0) + f64(0) * 4


def macro(items):
    return chunk(0xc00, wstring('Macro') + items)


def placement():
    return f32(0) * 3 + f32(0) * 3 + f32(1) + u8(1) + u8(0)


def macro_kind():
    payload = p2plane_payload()
    return u32(HEADER) + macro(u32(0x430) + u32(len(payload)) + payload + placement()) + model_state(4)


def macro_over():
    angle = wstring('a') + picked(0, 0, 0, 0, 0, 1) * 3 + u8(1) + u8(0) + u32(0)
    # The item claims 40 more payload bytes than the chunk holds.
    item = u32(0x420) + u32(len(angle) + 40) + angle + placement()
    return u32(HEADER) + macro(item) + model_state(4)


def matrix(tx):
    m = [1.0, 0, 0, 0, 0, 1.0, 0, 0, 0, 0, 1.0, 0, tx, 0, 0, 1.0]
    return b''.join(f64(v) for v in m)


def doubles(values):
    return u32(len(values)) + b''.join(f64(v) for v in values)


def implant_v2():
    layers = (i32(0) + i32(1) + f64(-1.0) + doubles([2.0, 1.8]) + doubles([10.0]) +
              i32(1) + i32(0) + f64(0.0) + doubles([]) + doubles([]))
    payload = (wstring('Old implant') + u8(1) + u32(0x00FF8040) + matrix(4.0) + f32(1) + f32(2) + f32(3) +
               wstring('Producer') + wstring('Line') + wstring('Model') + u32(0x000000FF) + u32(2) + layers)
    return u32(HEADER) + chunk(0xf02, payload) + model_state(4)


MESH = bytes(range(100))


def implant_v7():
    packed = zlib.compress(MESH, 1)
    body = (i32(0) + i32(1) + f64(0.5) + doubles([2.0, 2.0]) + doubles([8.0]) + f64(5.0) + f64(45.0) +
            u8(0) + f64(3.5) + wstring('body.bin') + u32(len(MESH)) + u32(len(packed)) + packed)
    sleeve = (i32(9) + i32(0) + f64(0.0) + doubles([]) + doubles([]) + f64(0.0) + f64(0.0) + u8(1) + f64(4.0) +
              f32(17.5) + u8(1) + wstring('') + u32(0) + u32(0))
    unknown = (i32(14) + i32(0) + f64(2.0) + doubles([]) + doubles([]) + f64(0.0) + f64(0.0) + u8(0) +
               f64(0.0) + wstring('x') + u32(0) + u32(0))
    payload = (wstring('Implant 7') + u8(0) + u32(0x00102030) + matrix(0.0) + f32(0) + f32(0) + f32(0) +
               u8(1) + i32(1) + u8(1) + wstring('P') + wstring('L') + wstring('N') + u32(0x00FFFFFF) + u32(3) +
               body + sleeve + unknown)
    return u32(HEADER) + chunk(0xf07, payload) + model_state(4)


def main():
    folder = sys.argv[1]
    for name, data in (('old_forms.qel', old_forms()), ('macro_kind.qel', macro_kind()),
                       ('macro_over.qel', macro_over()), ('implant_v2.qel', implant_v2()),
                       ('implant_v7.qel', implant_v7())):
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
