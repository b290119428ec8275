#!/usr/bin/env python3
"""Writes older model files ("*.mvd") for the reader's tests, straight from the file tables.

Usage: mvd_generator.py SCENARIO OUT [FACES]
       mvd_generator.py --dir FOLDER SCENARIO...

Scenarios:
  full4, full3   every chunk kind, mesh keys 0, 7, 11, 263 and 287, signed (version 4 or 3)
  v1             version 1: 13-byte faces of both jaws and a measurement chunk
  changed770     full4 with one byte of the tooth-geometry chunk changed after signing
  face_index, raw_small, packed_past_end, v12_overflow, contour_face,
  points_without_brackets, contour_before_mesh, second_mesh
                 damaged files
  bench          one mesh chunk of FACES faces (default 1000000) in 30 keys
  meshchunk      the compressed block of the bench file alone (for timing zlib)
"""
import base64
import hashlib
import struct
import subprocess
import sys
import zlib

# A 4 x 4 baseline JPEG picture.
JPEG = base64.b64decode(
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAYEBQYFBAYGBQYHBwYIChAKCgkJChQODwwQFxQYGBcUFhYaHSUf"
    "GhsjHBYWICwgIyYnKSopGR8tMC0oMCUoKSj/2wBDAQcHBwoIChMKChMoGhYaKCgoKCgoKCgoKCgoKCgoKCgo"
    "KCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCgoKCj/wAARCAAEAAQDASIAAhEBAxEB/8QAFQABAQAAAAAA"
    "AAAAAAAAAAAAAAb/xAAUEAEAAAAAAAAAAAAAAAAAAAAA/8QAFQEBAQAAAAAAAAAAAAAAAAAABgf/xAAUEQEA"
    "AAAAAAAAAAAAAAAAAAAA/9oADAMBAAIRAxEAPwCXAUUYf//Z"
)


def u8(v):
    return struct.pack("<B", v & 0xFF)


def u32(v):
    return struct.pack("<I", v & 0xFFFFFFFF)


def i32(v):
    return struct.pack("<i", v)


def f32(v):
    return struct.pack("<f", v)


def point(p):
    return b"".join(f32(c) for c in p)


def text_field(raw, n):
    raw = raw[:n]
    return raw + b"\0" * (n - len(raw))


TEXTS = ["Szczęka górna", "Próchnica", "Zdjęcie", "Tekst łuku"]
ENCODED = {}


def cp1250(text):
    """8-bit text in the Windows code page the files were written in (one iconv run for all)."""
    if not ENCODED:
        joined = subprocess.run(["iconv", "-f", "UTF-8", "-t", "WINDOWS-1250"],
                                input="\n".join(TEXTS).encode("utf-8"), stdout=subprocess.PIPE,
                                check=True).stdout
        ENCODED.update(zip(TEXTS, joined.split(b"\n")))
    return ENCODED[text]


def chunk(cid, payload):
    return u32(cid) + u32(len(payload)) + payload


def obj_point(p, jaw, tooth):
    return point(p) + u8(jaw) + u8(tooth)


# ---------------------------------------------------------------------------------------
# Mesh chunk.

def mesh_payload(vertices, faces, version1=False, raw_size=None, packed_extra=0, counts=None):
    raw = b"".join(point(v) for v in vertices)
    for (a, b, c, jaw, tooth) in faces:
        raw += u32(a) + u32(b) + u32(c) + u8(jaw)
        if not version1:
            raw += u8(tooth)
    packed = zlib.compress(raw, 1)
    v, f = (len(vertices), len(faces)) if counts is None else counts
    size = len(raw) if raw_size is None else raw_size
    return u32(v) + u32(f) + u32(size) + u32(len(packed) + packed_extra) + packed


def triangle(centre, spread=1.0):
    x, y, z = centre
    return [(x, y, z), (x + spread, y, z), (x, y + spread, z)]


# The keys of the full file: (jaw byte without the active bit, tooth byte).
KEYS = [(0, 0), (0, 7), (0, 11), (1, 7), (1, 31)]


def full_mesh():
    """Three faces per key in the file order far, near, middle (so ordering puts them
    near, middle, far); one vertex shared by keys 7 and 11; one vertex no face uses."""
    vertices = []
    faces = []
    for j, (jaw, tooth) in enumerate(KEYS):
        x = 10.0 * (j + 1)
        for t, z in enumerate((30.0, 0.0, 10.0)):
            if j == 0 and t == 1:
                corners = [(1.0, 2.0, 3.0), (2.0, 2.0, 3.0), (1.0, 3.0, 3.0)]
            else:
                corners = triangle((x, 0.0, z))
            base = len(vertices)
            vertices.extend(corners)
            idx = [base, base + 1, base + 2]
            if j == 2 and t == 0:
                idx[0] = SHARED_INDEX[0]  # the first vertex of key 7's first face
            flag = 0x80 if not (j == 1 and t == 2) else 0x00
            faces.append((idx[0], idx[1], idx[2], jaw | flag, tooth))
        if j == 1:
            SHARED_INDEX[0] = len(vertices) - 9
    vertices.append((99.0, 99.0, 99.0))  # used by no face
    return vertices, faces


SHARED_INDEX = [0]


# ---------------------------------------------------------------------------------------
# Other chunks.

def free_measurements():
    head = lambda name: text_field(name, 32) + f32(0.5) + f32(0.25) + f32(1.0) + u8(1)
    out = []
    out.append(chunk(2410, head(b"P2P") + obj_point((1, 2, 3), 0, 11) + obj_point((4, 5, 6), 1, 31) + u32(0)))
    plane = point((0, 0, 0)) + point((1, 0, 0)) + point((0, 1, 0))
    out.append(chunk(2411, head(b"P2Plane") + obj_point((1, 1, 5), 0, 0) + plane + u32(0)))
    out.append(chunk(2412, head(b"Angle") + obj_point((1, 0, 0), 0, 0) + obj_point((0, 0, 0), 0, 0) +
                     obj_point((0, 1, 0), 0, 0) + u32(0)))
    # Point 3 lies 2 mm above the plane z = 0.
    out.append(chunk(2413, head(b"Overbite") + obj_point((3, 4, 2), 0, 11) + plane + u32(0)))
    out.append(chunk(2414, head(b"Overjet") + obj_point((3, 4, 2), 1, 31) + plane + u32(0)))
    return out


def tooth_record(visible, p1, set1, p2, set2, jaw=0, tooth=0):
    return (u8(visible) + point(p1) + u8(set1) + u8(jaw) + u8(tooth) + point(p2) + u8(set2) + u8(jaw) +
            u8(tooth))


def tooth_measurements():
    records = b""
    for i in range(54):
        if i == 7:
            records += tooth_record(0, (1, 1, 1), 1, (2, 2, 2), 1)  # hidden with both points: missing
        else:
            records += tooth_record(1, (i, 1, 0), 1, (i, 2, 0), 1, 0, 11)
    later = b"".join(tooth_record(1, (i, 3, 0), 1, (i, 4, 0), 1) for i in range(3))
    mids = b"".join(tooth_record(1, (i, 5, 0), 1, (i, 6, 0), 1) for i in range(33))
    return [chunk(2101, records), chunk(2103, later), chunk(2110, mids)]


def symmetry():
    rec = lambda p, s: point(p) + u8(s) + u8(0) + u8(11)
    payload = rec((1, 0, 0), 1) + rec((2, 0, 0), 0) + rec((3, 0, 0), 1)
    payload += u32(2) + rec((4, 0, 0), 0) + rec((5, 0, 0), 1)
    payload += u32(1) + rec((6, 0, 0), 1)
    return chunk(2200, payload)


def par_index():
    data = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 70, 12, 13, 14, 15, 16]
    return chunk(4001, bytes(data))


def guides():
    payload = obj_point((1, 2, 3), 0, 0) + obj_point((4, 5, 6), 1, 0) + u8(1) + text_field(b"Guide A", 32)
    return chunk(3101, payload)


def tooth_geometry():
    rec = u8(0) + u8(11) + b"".join(point((i, i, i)) for i in range(7))
    missing = u8(0) + u8(55) + b"".join(point((0, 0, 0)) for _ in range(7))
    return chunk(770, rec + missing)


def names_and_colours():
    rec = u8(0) + u8(0) + text_field(cp1250("Szczęka górna"), 32) + f32(0.1) + f32(0.2) + f32(0.3) + f32(1.0)
    missing = u8(1) + u8(55) + text_field(b"Nobody", 32) + f32(1) + f32(1) + f32(1) + f32(1)
    return chunk(801, rec + missing)


def arches():
    rec = u32(0) + point((1, 2, 3)) + point((10, 20, 30)) + point((0, 0, 15)) + f32(0.5) + f32(0.6) + f32(0.7)
    return chunk(2301, rec + rec)


def lab_brackets():
    payload = b""
    for tooth in range(32):
        jaw = 0 if tooth < 16 else 1
        for k in range(4):
            payload += obj_point((tooth, k, 1), jaw, 11) [:12] + u8(1) + u8(jaw) + u8(11)
        payload += f32(0.5) + f32(0.4) + f32(2.0) + f32(5.0)
        payload += u8(1) + u8(0) + u8(1) + u8(0)
        payload += f32(7.0) + point((1, 0, 0))
        payload += b"".join(point((k, 1, 0)) for k in range(4))
        payload += b"".join(point((k, 2, 0)) for k in range(4))
        payload += point((0, 0, 0)) + point((0, 0, 5))
        payload += f32(1.5) + u8(1)
        payload += b"\0" * 36
        payload += text_field(b"first", 32) + text_field(b"second", 32)
        payload += i32(3)
    return chunk(6020, payload)


def lab_bracket_points():
    payload = b""
    for tooth in range(32):
        jaw = 0 if tooth < 16 else 1
        for k in range(4):
            payload += point((tooth, k, 2)) + u8(1) + u8(jaw) + u8(11)
        payload += point((tooth, 0, 3)) + u8(1) + u8(jaw) + u8(11)
        payload += point((tooth, 1, 3)) + u8(1) + u8(jaw) + u8(11)
    return chunk(1236, payload)


def regions():
    # Face 0 of tooth 11 before the ordering (its far face) becomes face 2.
    note = point((0.1, 0.2, 0.0)) + text_field(cp1250("Próchnica"), 511) + u32(2)
    note += u32(0) + u8(0) + u8(11)
    note += u32(0) + u8(1) + u8(55)  # an object the scene does not have
    return chunk(5200, note)


def contour(face_count):
    # File face 6 is key 11's first (far) face: its index becomes 2 in "Tooth: 11".
    payload = u32(0) + u32(2) + point((1, 2, 3)) + u32(6) + point((4, 5, 6)) + u32(7)
    return chunk(6054, payload)


def picture():
    name = cp1250("Zdjęcie")
    desc = b"front"
    payload = u32(len(name)) + name + u32(len(desc)) + desc + u32(len(JPEG)) + JPEG
    return chunk(6100, payload)


def attached_file():
    name = b"plan.txt"
    data = bytes([0x00, 0xFF, 0x41, 0x42])
    stored = bytes(b ^ 0xFF for b in data)
    return chunk(6400, u32(len(name)) + name + u32(len(stored)) + stored)


def fiorelli():
    upper = chunk(5000, point((1, 2, 3)) + point((4, 5, 6)))
    lower = chunk(5001, point((7, 8, 9)))
    pts = (u8(0) + point((1, 0, 0)) + u8(4) + point((9, 9, 9)) + u8(3) + point((0, 1, 0)))
    return [upper, lower, chunk(5002, pts)]


def offsets():
    return chunk(5100, b"".join(f32(float(i)) for i in range(32)))


def grid():
    return chunk(5300, point((0, 0, 30)) + point((1, 2, 3)))


def signed_chunks():
    """The chunks the signature covers: 770 (built above), 1000, 1100, 1400, 1410, 2000."""
    c1000 = chunk(1000, u8(1) + b"".join(f32(i * 0.5) for i in range(21)))
    c1100 = chunk(1100, bytes([1, 2, 3, 4, 5, 6]))
    c1400 = chunk(1400, u8(1) + u8(31) + u32(1) + u8(0) + u8(0) + u32(0))
    c1410 = chunk(1410, u8(7) + u32(123456))
    c2000 = chunk(2000, b"".join(f32(i * 1.25 - 3.0) for i in range(9)))
    return [c1000, c1100, c1400, c1410, c2000]


# ---------------------------------------------------------------------------------------
# Signature: the second pass of the reader over the hashed chunks.

RECORDS = {770: (2, 0, 21, True), 1000: (1, 0, 21, True), 1100: (3, 0, 0, True),
           1400: (2, 1, 0, True), 1410: (1, 1, 0, True), 2000: (0, 0, 9, False)}


def scaled(value):
    v = value * 1000.0
    if not (-2147483649.0 < v < 2147483648.0):
        return -2147483648
    return int(v)  # towards zero, as the C conversion


def signature(body):
    md5 = hashlib.md5()
    at = 0
    while at + 8 <= len(body):
        cid, size = struct.unpack_from("<II", body, at)
        payload = body[at + 8:at + 8 + size]
        if cid in RECORDS:
            nb, ni, nf, repeated = RECORDS[cid]
            rsize = nb + 4 * ni + 4 * nf
            md5.update(struct.pack("<iI", cid, size))
            records = range(0, size, rsize) if repeated else [0]
            for r in records:
                field = r
                md5.update(payload[field:field + nb + 4 * ni])
                field += nb + 4 * ni
                for _ in range(nf):
                    (f,) = struct.unpack_from("<f", payload, field)
                    md5.update(struct.pack("<i", scaled(f)))
                    field += 4
        at += 8 + size
    return md5.digest()


def full_chunks():
    vertices, faces = full_mesh()
    chunks = [chunk(256, mesh_payload(vertices, faces)), tooth_geometry(), names_and_colours()]
    chunks += signed_chunks()
    chunks += [chunk(2020, i32(2) + f32(1.0) + f32(2.0) + f32(3.0)),
               chunk(2021, i32(3) + f32(4.0) + f32(5.0) + f32(6.0))]
    chunks += tooth_measurements()
    chunks += [symmetry(), arches()]
    chunks += free_measurements()
    chunks += [guides(), par_index()]
    chunks += fiorelli()
    chunks += [offsets(), regions(), grid(), lab_brackets(), lab_bracket_points(),
               chunk(6022, bytes([1] + [0] * 31)), contour(len(faces)), picture(),
               chunk(6200, cp1250("Tekst łuku")), attached_file(), chunk(9990, b"Comment"),
               chunk(9991, u32(17)), chunk(9998, u32(41)), chunk(4242, b"unknown")]
    return chunks


def assemble(version, chunks, sign=True):
    body = b"".join(chunks)
    if sign:
        body += chunk(10000, signature(body))
    return b"MVD" + bytes([version]) + body


def small_mesh_file(mesh, extra=()):
    return assemble(4, [chunk(256, mesh)] + list(extra), sign=False)


def main():
    # mvd_generator.py --dir FOLDER SCENARIO... writes FOLDER/SCENARIO.mvd for each.
    if sys.argv[1] == "--dir":
        for scenario in sys.argv[3:]:
            status = write(scenario, "%s/%s.mvd" % (sys.argv[2], scenario), sys.argv[:0])
            if status:
                return status
        return 0
    return write(sys.argv[1], sys.argv[2], sys.argv[3:])


def write(scenario, out, extra):
    if scenario in ("full4", "full3"):
        data = assemble(4 if scenario == "full4" else 3, full_chunks())
    elif scenario == "changed770":
        data = bytearray(assemble(4, full_chunks()))
        at = data.find(u32(770) + u32(172))
        data[at + 8 + 2 + 3] ^= 0x40  # the top byte of the first float: 0.0 becomes 2.0
        data = bytes(data)
    elif scenario == "v1":
        vertices = [(0, 0, 0), (1, 0, 0), (0, 1, 0), (0, 0, 5), (1, 0, 5), (0, 1, 5)]
        faces = [(0, 1, 2, 0x80, None), (3, 4, 5, 0x81, None)]
        chunks = [chunk(256, mesh_payload(vertices, faces, version1=True))] + free_measurements()[:1]
        data = assemble(1, chunks)
    elif scenario == "face_index":
        data = small_mesh_file(mesh_payload([(0, 0, 0)] * 3, [(0, 1, 3, 0x80, 0)]))
    elif scenario == "raw_small":
        data = small_mesh_file(mesh_payload([(0, 0, 0)] * 3, [(0, 1, 2, 0x80, 0)], raw_size=40))
    elif scenario == "packed_past_end":
        data = small_mesh_file(mesh_payload([(0, 0, 0)] * 3, [(0, 1, 2, 0x80, 0)], packed_extra=1000))
    elif scenario == "v12_overflow":
        # V x 12 wraps 32 bits: 0x15555556 x 12 = 0x100000008.
        payload = mesh_payload([(0, 0, 0)] * 3, [(0, 1, 2, 0x80, 0)], counts=(0x15555556, 1))
        data = small_mesh_file(payload[:8] + u32(8 + 14) + payload[12:])
    elif scenario == "contour_face":
        vertices, faces = full_mesh()
        bad = chunk(6054, u32(0) + u32(1) + point((1, 2, 3)) + u32(len(faces)))
        data = small_mesh_file(mesh_payload(vertices, faces), [bad])
    elif scenario == "points_without_brackets":
        vertices, faces = full_mesh()
        data = small_mesh_file(mesh_payload(vertices, faces), [lab_bracket_points()])
    elif scenario == "contour_before_mesh":
        vertices, faces = full_mesh()
        data = assemble(4, [contour(len(faces)), chunk(256, mesh_payload(vertices, faces))], sign=False)
    elif scenario == "second_mesh":
        vertices, faces = full_mesh()
        mesh = chunk(256, mesh_payload(vertices, faces))
        data = assemble(4, [mesh, mesh], sign=False)
    elif scenario in ("bench", "meshchunk"):
        count = int(extra[0]) if extra else 1000000
        keys = [(0, 0), (0, 7), (1, 0), (1, 7)] + [(0, t) for t in list(range(11, 19)) + list(range(21, 29))]
        keys += [(1, t) for t in list(range(31, 39)) + list(range(41, 49))]
        keys = keys[:30]
        side = int((count // 2) ** 0.5) + 2
        vertices = [(float(i % side), float(i // side), float((i * 7) % 13)) for i in range(side * side)]
        raw = b"".join(point(v) for v in vertices)
        faces = bytearray()
        for f in range(count):
            cell = (f // 2) % ((side - 1) * (side - 1))
            r, c = divmod(cell, side - 1)
            a = r * side + c
            tri = (a, a + 1, a + side) if f % 2 == 0 else (a + 1, a + side + 1, a + side)
            jaw, tooth = keys[(f * len(keys)) // count]
            faces += struct.pack("<IIIBB", tri[0], tri[1], tri[2], jaw | 0x80, tooth)
        raw += bytes(faces)
        packed = zlib.compress(raw, 1)
        if scenario == "meshchunk":
            data = packed
        else:
            mesh = u32(len(vertices)) + u32(count) + u32(len(raw)) + u32(len(packed)) + packed
            data = assemble(4, [chunk(256, mesh)])
    else:
        sys.stderr.write("unknown scenario %s\n" % scenario)
        return 2
    with open(out, "wb") as handle:
        handle.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
