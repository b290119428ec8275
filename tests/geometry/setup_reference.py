#!/usr/bin/env python3
"""Reference numbers for the set-up tests, computed independently with numpy.

Each command takes a JSON list of jobs and prints the list of their results.

compose: a tooth's set-up matrix, arch frame F times the prescription turns times the
         bracket frame S (4x4 matrices given column by column, as the program stores them).
wire:    the same composition on a wire arch: the form placed by translation, rotations
         about x, y, z and scaling, the tooth laid along it by arc length from the middle,
         its frame at the two wire points (x towards the second, z the arch's up made
         perpendicular, y = z cross x).
strip:   the 0.1 mm space search of stripping for a pair one of whose teeth slides along
         the arch direction u by the change of its space from the one it stands at.
"""
import json
import sys

import numpy as np


def matrix(values):
    return np.array(values, dtype=np.float64).reshape(4, 4).T


def rot_x(deg):
    a = np.radians(deg)
    c, s = np.cos(a), np.sin(a)
    return np.array([[1, 0, 0, 0], [0, c, -s, 0], [0, s, c, 0], [0, 0, 0, 1]])


def rot_y(deg):
    a = np.radians(deg)
    c, s = np.cos(a), np.sin(a)
    return np.array([[c, 0, s, 0], [0, 1, 0, 0], [-s, 0, c, 0], [0, 0, 0, 1]])


def translate(x, y, z):
    t = np.eye(4)
    t[:3, 3] = [x, y, z]
    return t


def compose(job):
    m = matrix(job["F"])
    if not job["torqueOnly"]:
        m = m @ rot_y(job["angulation"])
    m = m @ rot_x(job["torque"])
    if not job["torqueOnly"]:
        m = m @ translate(0, 0, job["offset"])
    m = m @ matrix(job["S"])
    return list(m.T.reshape(16))


def rot_z(deg):
    a = np.radians(deg)
    c, s = np.cos(a), np.sin(a)
    return np.array([[c, -s, 0, 0], [s, c, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]])


def along(points, distance):
    """The point at an arc length along a polyline."""
    for a, b in zip(points[:-1], points[1:]):
        length = np.linalg.norm(b - a)
        if distance < length:
            return a + (b - a) / length * distance
        distance -= length
    raise ValueError("off the wire")


def wire(job):
    place = job["placement"]
    rx, ry, rz = place["rotation"]
    arch = translate(*place["position"]) @ rot_x(rx) @ rot_y(ry) @ rot_z(rz) @ np.diag(place["scale"] + [1.0])
    form = np.array(job["form"], dtype=np.float64)
    placed = (arch @ np.c_[form, np.ones(len(form))].T).T[:, :3]
    if not job["forwards"]:
        placed = placed[::-1]
    total = sum(np.linalg.norm(b - a) for a, b in zip(placed[:-1], placed[1:]))
    start = along(placed, total / 2 + job["from"])
    end = along(placed, total / 2 + job["from"] + job["width"])
    # The point farther along the form first: the end on the forward side.
    first, second = (end, start) if job["forwards"] else (start, end)
    x = (second - first) / np.linalg.norm(second - first)
    up = arch[:3, 2] / np.linalg.norm(arch[:3, 2])
    z = up - np.dot(up, x) * x
    z /= np.linalg.norm(z)
    y = np.cross(z, x)
    f = np.eye(4)
    f[:3, 0], f[:3, 1], f[:3, 2], f[:3, 3] = x, y, z, (first + second) / 2
    return compose(dict(job, F=list(f.T.reshape(16))))


def gap(a_vertices, a_sides, b_vertices, b_sides):
    a0, a1 = a_sides
    b0, b1 = b_sides
    c = (a1 + b0) * 0.5
    n = (a0 - a1) + (b0 - b1)
    n = n / np.linalg.norm(n)
    return np.min((a_vertices - c) @ n) - np.max((b_vertices - c) @ n)


def strip(job):
    av = np.array(job["A"], dtype=np.float64)
    bv = np.array(job["B"], dtype=np.float64)
    a_sides = np.array(job["Asides"], dtype=np.float64)
    b_sides = np.array(job["Bsides"], dtype=np.float64)
    u = np.array(job["u"], dtype=np.float64)
    wanted = job["wanted"]
    before = job["before"]
    moves_first = job["moves"] == "A"

    def gap_at(space):
        shift = u * (float(space) - before)
        if moves_first:
            return gap(av + shift, a_sides + shift, bv, b_sides)
        return gap(av, a_sides, bv + shift, b_sides + shift)

    space = np.float32(0.0)
    for _ in range(500):
        if gap_at(space) > wanted:
            break
        space = np.float32(space + np.float32(0.1))
    return {"space": float(space), "gap": float(gap_at(space)), "initial": float(gap_at(before))}


def main():
    jobs = json.loads(sys.argv[2])
    run = {"compose": compose, "wire": wire, "strip": strip}[sys.argv[1]]
    print(json.dumps([run(job) for job in jobs]))


if __name__ == "__main__":
    main()
