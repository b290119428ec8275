#!/usr/bin/env python3
"""Study-file helper for the notes, pictures and volume tests (standard library only).

  notes_chunks.py check FILE      parse the notes, picture, layout and volume chunks of a
                                  file this program wrote; every parsed chunk must use
                                  exactly its declared length; DICOMBITMAP slices must
                                  inflate to the round-trip pattern. Prints a summary.
  notes_chunks.py fixtures DIR    write small files of older and damaged chunk forms.
"""
import struct
import sys
import zlib

HEADER = struct.pack('<I', 0x06606551)


class Payload:
    def __init__(self, data):
        self.data = data
        self.at = 0

    def take(self, n):
        if self.at + n > len(self.data):
            raise ValueError('payload too short')
        part = self.data[self.at:self.at + n]
        self.at += n
        return part

    def u8(self):
        return self.take(1)[0]

    def u32(self):
        return struct.unpack('<I', self.take(4))[0]

    def i32(self):
        return struct.unpack('<i', self.take(4))[0]

    def f32(self):
        return struct.unpack('<f', self.take(4))[0]

    def wstr(self):
        n = self.u32()
        return ''.join(chr(c) for c in struct.unpack('<%dI' % n, self.take(4 * n)))

    def astr(self):
        return self.take(self.u32())


def sample(z, y, x):
    return (z * 3001 + y * 64 + x * 7) & 0xFFFF


def parse(cid, p, summary):
    if cid in (0x623, 0x629):
        p.u8(); p.u32(); header = p.wstr(); p.u8(); p.take(12); p.take(24); text = p.wstr()
        summary.setdefault('notes', []).append((cid, header, text))
    elif cid == 0x604:
        name = p.wstr(); p.wstr(); number = p.i32(); data = p.take(p.u32()); p.take(3); p.take(12)
        summary.setdefault('pictures', []).append((number, name, data))
    elif cid == 0x610:
        name = p.wstr(); data = p.take(p.u32())
        summary.setdefault('files', []).append((name, data))
    elif cid == 0x1900:
        p.wstr(); p.wstr(); p.take(p.u32())
    elif cid in (0xa10, 0xe00):
        p.wstr()
    elif cid == 0x1011:
        p.take(102)
    elif cid == 0x4c0:
        p.take(16 + 4 * 128)
    elif cid == 0x2700:
        count = p.u32()
        summary['history'] = [p.wstr() for _ in range(count)]
    elif cid == 0x100:
        w, h, bits = p.u32(), p.u32(), p.u32()
        raw = zlib.decompress(p.take(len(p.data) - 12))
        z = summary.get('slices', 0)
        values = struct.unpack('<%dH' % (w * h), raw)
        expected = tuple(sample(z, y, x) for y in range(h) for x in range(w))
        if values != expected:
            raise ValueError('slice %d differs from the pattern' % z)
        summary['slices'] = z + 1
    elif cid == 0x200:
        p.take(12)
    elif cid == 0x210:
        p.take(8)
    elif cid == 0x1d00:
        p.take(48 + 36 + 4)
        for _ in range(2):
            p.take(24)
            p.take(12 * p.u32())
            p.take(36 * p.u32())
        p.take(96)
    elif cid in (0x203, 0x204, 0x205):
        p.take(len(p.data))
    elif cid == 0x209:
        p.astr(); p.astr(); p.astr()
    elif cid == 0x1c10:
        for _ in range(p.u32()):
            p.wstr()
    else:
        return False
    return True


def check(path):
    data = open(path, 'rb').read()
    at = 4
    summary = {}
    ids = []
    while at < len(data):
        cid, length = struct.unpack_from('<II', data, at)
        payload = data[at + 8:at + 8 + length]
        if len(payload) != length:
            raise ValueError('chunk %x cut off' % cid)
        p = Payload(payload)
        if parse(cid, p, summary) and p.at != length:
            raise ValueError('chunk %x declares %d bytes, uses %d' % (cid, length, p.at))
        ids.append(cid)
        at += 8 + length
    print('ids', ' '.join('%x' % i for i in ids))
    print('slices', summary.get('slices', 0))
    for number, name, picture in summary.get('pictures', []):
        print('picture', number, len(picture), picture.hex()[:16])
    for cid, header, text in summary.get('notes', []):
        print('note %x' % cid, len(header), len(text))
    for name, body in summary.get('files', []):
        print('file', body.hex())
    print('history', len(summary.get('history', [])))


def chunk(cid, payload):
    return struct.pack('<II', cid, len(payload)) + payload


def wstr(text):
    codes = [ord(c) for c in text]
    return struct.pack('<I%dI' % len(codes), len(codes), *codes)


def point(x, y, z):
    return struct.pack('<3f', x, y, z)


def scene(name):
    return chunk(0x1872, wstr(name) + wstr('') + struct.pack('<I', 0))


def fixtures(out):
    jpeg = bytes([0xFF, 0xD8, 0xFF, 0xD9])
    files = {}
    # Pictures in the four older forms.
    body = scene('s')
    body += chunk(0x600, wstr('v0') + wstr('d0') + struct.pack('<I', 4) + jpeg)
    body += chunk(0x601, wstr('v1') + wstr('d1') + struct.pack('<iI', 12, 4) + jpeg)
    body += chunk(0x602, wstr('v2') + wstr('d2') + struct.pack('<iI', 13, 4) + jpeg + bytes([1, 1]))
    body += chunk(0x603, wstr('v3') + wstr('d3') + struct.pack('<iI', -1, 0) + bytes([0, 0, 0]))
    body += chunk(0x600, wstr('name only'))
    files['pictures.qel'] = body
    # A region note of the first form: its one string is the text.
    files['note0.qel'] = scene('s') + chunk(0x620, bytes([5]) + struct.pack('<I', 0xFF0000FF) + wstr('old text')
                                            + bytes([1]) + point(0.5, -0.5, 0))
    # The custom layout without model indices.
    layout = struct.pack('<6i', 1, 2, 0, 0, 1, 2) + bytes([1, 254, 255, 3, 4, 5]) + \
        struct.pack('<6i', 8, -1, 7, -1, 3, -1) + struct.pack('<6i', 0, 1, 2, 3, 4, 5)
    files['layout0.qel'] = scene('s') + chunk(0x1010, layout)
    # The two older container forms.
    old = b''.join(point(i, 0, 0) for i in range(4)) + struct.pack('<I', 2) + point(1, 1, 1) + point(2, 2, 2) \
        + point(7, 0, 0) + point(0, 7, 0) + struct.pack('<9I', *range(1, 10)) + struct.pack('<i', 3)
    mandible = struct.pack('<I', 1) + point(5, 5, 5) + point(8, 0, 0) + point(0, 8, 0) + struct.pack('<I', 1) \
        + point(1, 2, 3) + point(0, 1, 0) + struct.pack('<iff', 31, 2.8, 4.5)
    files['container_old.qel'] = chunk(0x1c00, old) + chunk(0x1d10, mandible)
    # Smile-design outlines naming pictures 7 and 99 (99 does not exist).
    dsd = bytes([1, 0]) + struct.pack('<7i', 5, 1, 2, 3, 4, 0x3F800000, 100) + struct.pack('<i', 2)
    dsd += struct.pack('<ii', 99, 2) + struct.pack('<4f', 9, 9, 9, 9)
    dsd += struct.pack('<ii', 7, 2) + struct.pack('<4f', 1.5, 2.5, 3.5, 4.5)
    dsd += bytes([1, 1])
    files['dsd.qel'] = scene('s') + chunk(0x601, wstr('seven') + wstr('') + struct.pack('<iI', 7, 0)) \
        + chunk(0x2506, dsd)
    # Two save histories append.
    files['history.qel'] = chunk(0x2700, struct.pack('<I', 1) + wstr('first')) + \
        chunk(0x2700, struct.pack('<I', 2) + wstr('second') + wstr('third'))
    # Damaged slices.
    samples = zlib.compress(b'\x01\x00' * 8 * 4, 1)
    files['slice_ok.qel'] = chunk(0x100, struct.pack('<3I', 8, 4, 12) + samples)
    files['slice_bits7.qel'] = chunk(0x100, struct.pack('<3I', 8, 4, 7) + samples)
    files['slice_short.qel'] = chunk(0x100, struct.pack('<3I', 8, 5, 12) + samples)
    files['slice_huge.qel'] = chunk(0x100, struct.pack('<3I', 0x10000, 0x10000, 16) + samples)
    for name, body in files.items():
        with open('%s/%s' % (out, name), 'wb') as f:
            f.write(HEADER + body)


if __name__ == '__main__':
    if sys.argv[1] == 'check':
        check(sys.argv[2])
    else:
        fixtures(sys.argv[2])
