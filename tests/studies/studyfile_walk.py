#!/usr/bin/env python3
"""Independent walker of the chunked study file (standard library only).

Reads the four-byte header, then every chunk frame (uint32 id, uint32 length, payload) to
the end of the file. For the chunks whose layout it knows it parses the payload field by
field and checks that the fields use exactly the declared length. Prints one line per
chunk ("0x1872 36") and, with --dump-mesh DIR, writes every inflated mesh blob of
GEOMETRYOBJECT / AUX_GEOMETRYOBJECT as DIR/mesh_<n>.bin. Exit status 0 when every frame
and every known payload is consistent, 1 otherwise (the reason on stderr).
"""
import struct
import sys
import zlib

KINDS = {0x606551, 0x53564D, 0x056551}


class Payload:
    def __init__(self, data):
        self.data = data
        self.pos = 0

    def take(self, n):
        if self.pos + n > len(self.data):
            raise ValueError("field runs past the declared length")
        piece = self.data[self.pos:self.pos + n]
        self.pos += n
        return piece

    def u8(self):
        return self.take(1)[0]

    def u32(self):
        return struct.unpack("<I", self.take(4))[0]

    def i32(self):
        return struct.unpack("<i", self.take(4))[0]

    def f32(self):
        return struct.unpack("<f", self.take(4))[0]

    def point(self):
        return struct.unpack("<3f", self.take(12))

    def matrix(self):
        return struct.unpack("<16d", self.take(128))

    def wstring(self):
        n = self.u32()
        codes = struct.unpack("<%dI" % n, self.take(4 * n))
        return "".join(chr(c) for c in codes)

    def astring(self):
        n = self.u32()
        return self.take(n)


def parse_object(p, meshes):
    p.u8(); p.i32(); p.u32(); p.wstring(); p.matrix(); p.point(); p.i32()
    faces = p.u32(); vertices = p.u32(); raw = p.u32(); packed = p.u32()
    blob = zlib.decompress(p.take(packed))
    if raw != 14 * faces + 12 * vertices or len(blob) != raw:
        raise ValueError("mesh sizes disagree (%d faces, %d vertices, raw %d, inflated %d)"
                         % (faces, vertices, raw, len(blob)))
    meshes.append(blob)
    p.u8()


def parse_textures(p):
    p.i32(); count = p.u32(); raw = p.u32(); packed = p.u32()
    if len(zlib.decompress(p.take(packed))) != raw or raw != 24 * count:
        raise ValueError("texture coordinate sizes disagree")
    p.take(p.u32())


def parse_named(p):
    p.i32()
    for _ in range(p.u32()):
        p.u32(); p.matrix()


def parse_scene_named(p):
    n = p.u32(); p.i32(); p.i32()
    for _ in range(n):
        p.u32(); p.wstring()


def parse_group(p):
    p.u8(); p.u32(); p.wstring(); p.point(); p.i32(); p.u8(); p.u8(); p.u8(); p.i32(); p.u8(); p.u8()


def parse_special(p):
    p.i32(); p.u8(); p.u32()
    for _ in range(p.u32()):
        p.point()


def parse_history(p):
    for _ in range(p.u32()):
        p.wstring()


def parse_pivots(p):
    while p.pos < len(p.data):
        p.u8(); p.point(); p.point()


def parse_phantoms(p):
    for _ in range(p.u32()):
        p.i32(); p.u8()


def parse_locks(p):
    for _ in range(6):
        p.astring()


def fixed(n):
    return lambda p: p.take(n)


def main():
    args = sys.argv[1:]
    dump = None
    if len(args) >= 2 and args[0] == "--dump-mesh":
        dump = args[1]
        args = args[2:]
    if len(args) != 1:
        print("usage: studyfile_walk.py [--dump-mesh DIR] FILE", file=sys.stderr)
        return 2
    data = open(args[0], "rb").read()
    if len(data) < 4:
        print("no header", file=sys.stderr)
        return 1
    header = struct.unpack_from("<I", data, 0)[0]
    if header & 0xFFFFFF not in KINDS:
        print("unknown file kind %06x" % (header & 0xFFFFFF), file=sys.stderr)
        return 1
    print("header 0x%08x" % header)
    meshes = []
    parsers = {
        0x1872: lambda p: (p.wstring(), p.wstring(), p.u32()),
        0x311: lambda p: parse_object(p, meshes),
        0x1650: lambda p: parse_object(p, meshes),
        0x340: fixed(134), 0x2200: fixed(184), 0xe31: fixed(6), 0x350: parse_named,
        0xe20: parse_special, 0x360: parse_textures, 0x324: parse_group, 0x303: fixed(216),
        0x4c0: fixed(528), 0x1a00: fixed(8), 0x1b00: parse_locks, 0x4d0: parse_scene_named,
        0x960: fixed(4), 0xa00: fixed(27), 0xb00: fixed(20), 0xe10: fixed(4), 0x1600: fixed(5),
        0x1850: fixed(4), 0x1810: fixed(2), 0x1860: parse_pivots, 0x2400: parse_phantoms,
        0x202: fixed(4), 0x1890: fixed(4), 0x2700: parse_history,
    }
    pos = 4
    while pos < len(data):
        if pos + 8 > len(data):
            print("truncated chunk frame at %d" % pos, file=sys.stderr)
            return 1
        cid, length = struct.unpack_from("<II", data, pos)
        pos += 8
        if pos + length > len(data):
            print("chunk 0x%x at %d declares %d bytes, %d left" % (cid, pos - 8, length, len(data) - pos),
                  file=sys.stderr)
            return 1
        parser = parsers.get(cid)
        if parser:
            p = Payload(data[pos:pos + length])
            try:
                parser(p)
            except (ValueError, struct.error, zlib.error) as e:
                print("chunk 0x%x: %s" % (cid, e), file=sys.stderr)
                return 1
            if p.pos != length:
                print("chunk 0x%x declares %d bytes, its fields use %d" % (cid, length, p.pos), file=sys.stderr)
                return 1
        print("0x%x %d" % (cid, length))
        pos += length
    if dump:
        for i, blob in enumerate(meshes):
            with open("%s/mesh_%d.bin" % (dump, i), "wb") as f:
                f.write(blob)
    return 0


if __name__ == "__main__":
    sys.exit(main())
