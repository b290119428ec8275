#!/usr/bin/env python3
"""Walks the motion-appliance and attachment catalogue libraries through ctypes, as an
outside program would: every head and attachment mesh is written as binary STL and
checked for open edges with admesh, critical points must lie on the base plane x = 0,
the attachment pictures must decode (base64 -d) to PNG files that identify reads, and
the size codes must be 0 .. m-1.

    catalogue_walk.py FOLDER   (the folder holding libvelundamotion.so and
                                libvelundaattachments.so)
Exit status 0 when everything holds; each failure is printed.
"""

import ctypes
import os
import re
import struct
import subprocess
import sys
import tempfile

failures = []
checked = set()


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def write_stl(path, points, faces):
    with open(path, "wb") as f:
        f.write(b"catalogue walk".ljust(80, b" "))
        f.write(struct.pack("<I", len(faces)))
        for a, b, c in faces:
            f.write(struct.pack("<3f", 0.0, 0.0, 0.0))
            for k in (a, b, c):
                f.write(struct.pack("<3f", *points[k]))
            f.write(b"\0\0")


def admesh_closed(path, label):
    # admesh prints the 80-byte header as a string without its end, so bytes that follow it
    # in admesh's memory may come out after it: only the numbers below are read.
    out = subprocess.run(["admesh", path], capture_output=True, text=True, errors="replace").stdout
    numbers = {}
    for key in ("Edges fixed", "Facets with 1 disconnected edge", "Facets with 2 disconnected edges",
                "Facets with 3 disconnected edges", "Number of parts"):
        m = re.search(re.escape(key) + r"\s*:\s*(\d+)", out)
        if not m:
            fail("%s: admesh gave no '%s'" % (label, key))
            return
        numbers[key] = int(m.group(1))
    if any(numbers[k] for k in numbers if k != "Number of parts") or numbers["Number of parts"] != 1:
        fail("%s: open or loose mesh %s" % (label, numbers))


def mesh(count_points, count_faces, get_point, get_face, label, folder):
    np, nf = count_points(), count_faces()
    if np <= 0 or nf <= 0 or np > 100000 or nf > 200000:
        fail("%s: counts %d %d" % (label, np, nf))
        return
    x, y, z = ctypes.c_float(), ctypes.c_float(), ctypes.c_float()
    a, b, c = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
    points = []
    for i in range(np):
        get_point(i, ctypes.byref(x), ctypes.byref(y), ctypes.byref(z))
        points.append((x.value, y.value, z.value))
    faces = []
    for i in range(nf):
        get_face(i, ctypes.byref(a), ctypes.byref(b), ctypes.byref(c))
        face = (a.value, b.value, c.value)
        if min(face) < 0 or max(face) >= np:
            fail("%s: face %d %s outside the %d points" % (label, i, face, np))
            return
        faces.append(face)
    # Items sharing one mesh (the motion heads of every length) are checked once.
    key = (tuple(points), tuple(faces))
    if key in checked:
        return
    checked.add(key)
    path = os.path.join(folder, re.sub(r"[^A-Za-z0-9]+", "_", label) + ".stl")
    write_stl(path, points, faces)
    admesh_closed(path, label)


def points_on_base(count, get_point, label, low, high):
    n = count()
    if n < low or n > high:
        fail("%s: %d critical points, not %d..%d" % (label, n, low, high))
    x, y, z = ctypes.c_float(), ctypes.c_float(), ctypes.c_float()
    for i in range(n):
        get_point(i, ctypes.byref(x), ctypes.byref(y), ctypes.byref(z))
        if abs(x.value) > 1e-4:
            fail("%s: critical point %d at x = %g, off the base" % (label, i, x.value))


def walk_motion(lib, folder):
    lib.GetNumberOfMotionLibrary.restype = ctypes.c_int
    lib.GetAvalibleMotion.restype = ctypes.c_bool
    lib.GetMotionCatalogNr.restype = ctypes.c_char_p
    items = 0
    for library in range(lib.GetNumberOfMotionLibrary()):
        for upper in (0, 1):
            for right in (0, 1):
                for length in range(12, 35):
                    sel = (library, length, 0, right, upper)
                    if not lib.GetAvalibleMotion(*sel):
                        continue
                    items += 1
                    label = "motion %s" % (lib.GetMotionCatalogNr(*sel) or b"?").decode()
                    mesh(lambda: lib.GetNumberOfVerticesForHead(*sel), lambda: lib.GetNumberOfFaceForHead(*sel),
                         lambda i, *o: lib.GetVerticeForHeadAtIndex(*sel, i, *o),
                         lambda i, *o: lib.GetFaceForHeadAtIndex(*sel, i, *o), label, folder)
                    points_on_base(lambda: lib.GetNumberOfCriticalPointsForHead(*sel),
                                   lambda i, *o: lib.GetCriticalPointsForHeadAtIndex(*sel, i, *o), label, 6, 10)
    print("motion items walked:", items)
    if items == 0:
        fail("no motion items")


def walk_attachments(lib, folder):
    lib.A_GetImage.restype = ctypes.c_char_p
    lib.A_GetSizes.restype = ctypes.POINTER(ctypes.c_int)
    lib.A_GetNames.restype = ctypes.POINTER(ctypes.c_char_p)
    count = 0
    types = set()
    for index in range(lib.A_GetNumberOfLibrary()):
        library = lib.A_GetLibraryID(index)
        types.add(lib.A_GetType(library))
        m = lib.A_GetNumberOfAttachments(library)
        sizes = lib.A_GetSizes(library)
        names = lib.A_GetNames(library)
        if [sizes[k] for k in range(m)] != list(range(m)):
            fail("library %d: sizes %s" % (library, [sizes[k] for k in range(m)]))
        # The picture: base64 -d, then identify.
        png = os.path.join(folder, "library%d.png" % library)
        decoded = subprocess.run(["base64", "-d"], input=lib.A_GetImage(library), capture_output=True)
        with open(png, "wb") as f:
            f.write(decoded.stdout)
        kind = subprocess.run(["identify", "-format", "%m %w %h", png], capture_output=True, text=True)
        if decoded.returncode != 0 or kind.returncode != 0 or not kind.stdout.startswith("PNG "):
            fail("library %d: picture is not a PNG (%s)" % (library, kind.stdout or kind.stderr))
        else:
            print("library %d picture: %s" % (library, kind.stdout))
        for att in range(m):
            count += 1
            label = "attachment %d %s" % (library, names[att].decode("utf-8"))
            mesh(lambda: lib.A_GetNOBP(library, att), lambda: lib.A_GetNOBF(library, att),
                 lambda i, *o: lib.A_GetBP(library, att, i, *o), lambda i, *o: lib.A_GetBF(library, att, i, *o),
                 label, folder)
            points_on_base(lambda: lib.A_GetNOCP(library, att), lambda i, *o: lib.A_GetCP(library, att, i, *o),
                           label, 4, 6)
    print("attachments walked:", count, "types", sorted(types))
    if types != {0, 1, 2}:
        fail("attachment types %s" % sorted(types))


def main():
    folder = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        walk_motion(ctypes.CDLL(os.path.join(folder, "libvelundamotion.so")), work)
        walk_attachments(ctypes.CDLL(os.path.join(folder, "libvelundaattachments.so")), work)
    print("failures:", len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
