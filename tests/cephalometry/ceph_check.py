#!/usr/bin/python3
"""Independent computation of a cephalometric definition's values, for the tests.

Usage: ceph_check.py DEFINITION.xml POSITIONS.json [--no-scene]

POSITIONS.json holds {"mm_per_pixel": s, "landmarks": {"ID": [px, py], ...}}; a landmark
placed at pixel (px, py) lies at (0, s*px, -s*py) in the tracing plane. Prints a JSON
object {"landmarks": {ID: [x, y, z] | null}, "functions": {ID: value | null}}, null for a
value that cannot be computed (a missing record or a construction leading back into itself).
Computed with numpy, and the shortest distance of two segments with shapely.
"""
import json
import math
import sys
import xml.etree.ElementTree as ET

import numpy as np
from shapely.geometry import LineString

EPS = 2.220446049250313e-16


class Missing(Exception):
    pass


def ival(e, name, default=0):
    try:
        return int(e.get(name)) if e.get(name) is not None else default
    except ValueError:
        return 0


def fval(e, name):
    try:
        return float(e.get(name, "0"))
    except ValueError:
        return 0.0


def load(definition, positions):
    root = ET.parse(definition).getroot()
    points = [p for p in root.find("Points") or [] if p.tag == "Point"] if root.find("Points") is not None else []
    lines = [l for l in root.find("Lines")] if root.find("Lines") is not None else []
    funcs = [f for f in root.find("Functions")] if root.find("Functions") is not None else []
    scale = positions["mm_per_pixel"]
    placed = positions["landmarks"]
    P = []
    for p in points:
        pid = ival(p, "ID")
        pos = placed.get(str(pid))
        P.append(dict(
            id=pid, function=ival(p, "Function"), arg1=ival(p, "Arg1", -1), arg2=ival(p, "Arg2", -1),
            arg3=fval(p, "Arg3"),
            pos=np.array([0.0, scale * pos[0], -scale * pos[1]]) if pos else np.zeros(3)))
    L = [dict(id=ival(l, "ID"), p1=ival(l, "P1"), p2=ival(l, "P2"), pararel=ival(l, "Pararel")) for l in lines]
    F = [dict(id=ival(f, "ID"), task=ival(f, "Task"), a=[ival(f, "ARG%d" % i) for i in range(1, 5)],
              angle=f.get("Angle") == "1") for f in funcs]
    return P, L, F


class Tracing:
    def __init__(self, P, L, F, scene=True):
        self.P, self.L, self.F, self.scene = P, L, F, scene
        self.normal = np.array([0.0, 1.0, 0.0])
        self.busy = set()
        self.fbusy = set()

    def point(self, pid):
        if pid < 0 or pid >= len(self.P):
            raise Missing()
        found = [p for p in self.P if p["id"] == pid]
        if not found:
            raise Missing()
        p = found[0]
        if pid in self.busy:
            raise Missing()
        self.busy.add(pid)
        try:
            return self.construct(p)
        finally:
            self.busy.discard(pid)

    def inp(self, pid):
        if pid < 0 or pid >= len(self.P):
            raise Missing()
        found = [p for p in self.P if p["id"] == pid]
        if not found:
            raise Missing()
        return self.point(pid) if found[0]["function"] != 0 else found[0]["pos"]

    def line_by_id(self, lid):
        found = [l for l in self.L if l["id"] == lid]
        if not found:
            raise Missing()
        return found[0]

    def ends(self, line, p1, p2, constructions=True):
        k = line["pararel"] if constructions else 0
        if k in (1, 2) and self.scene:
            v = p1 - p2
            g = np.cross(v, np.cross(v, self.normal))
            n = np.linalg.norm(g)
            g = 30.0 * g / n if n > 0 else np.zeros(3)
            return (p1 - g, p1 + g) if k == 1 else (p2 + g, p2 - g)
        if k == 3:
            return p1, p1 + np.array([0, 0, 10.0])
        if k == 4:
            return p1, p1 + np.array([0, 10.0, 0])
        return p1, p2

    def line_ends(self, index, constructions=True):
        if index < 0 or index >= len(self.L):
            raise Missing()
        line = self.L[index]
        return self.ends(line, self.point(line["p1"]), self.point(line["p2"]), constructions)

    @staticmethod
    def foot(e1, e2, a):
        d = e2 - e1
        dd = d @ d
        return a if dd <= 0 else e1 + d * ((a - e1) @ d) / dd

    def construct(self, p):
        f = p["function"]
        if f == 1:
            a = self.inp(p["arg2"])
            if not (0 <= p["arg1"] < len(self.L)):
                return a
            line = self.line_by_id(p["arg1"])
            e1, e2 = self.ends(line, self.inp(line["p1"]), self.inp(line["p2"]))
            return self.foot(e1, e2, a)
        if f == 2:
            a, b = self.inp(p["arg1"]), self.inp(p["arg2"])
            return (a + b) / 2
        if f == 3:
            l1, l2 = self.line_by_id(p["arg1"]), self.line_by_id(p["arg2"])
            a1, a2, b1, b2 = self.inp(l1["p1"]), self.inp(l1["p2"]), self.inp(l2["p1"]), self.inp(l2["p2"])
            # Crossing of two lines in the plane by solving a1 + s (a2 - a1) = b1 + t (b2 - b1).
            m = np.array([[a2[1] - a1[1], -(b2[1] - b1[1])], [a2[2] - a1[2], -(b2[2] - b1[2])]])
            if abs(np.linalg.det(m)) == 0:
                raise Missing()
            s, _ = np.linalg.solve(m, np.array([b1[1] - a1[1], b1[2] - a1[2]]))
            q = a1 + s * (a2 - a1)
            return np.array([0.0, q[1], q[2]])
        if f == 4:
            c, q = self.point(p["arg1"]), self.point(p["arg2"])
            t = math.radians(p["arg3"])
            d = q - c
            # Right-handed turn about the x axis.
            return c + np.array([d[0], d[1] * math.cos(t) - d[2] * math.sin(t), d[1] * math.sin(t) + d[2] * math.cos(t)])
        return p["pos"]

    @staticmethod
    def angle_at(a, v, b):
        u, w = a - v, b - v
        if np.linalg.norm(u) == 0 or np.linalg.norm(w) == 0:
            raise Missing()
        c = np.clip(u @ w / (np.linalg.norm(u) * np.linalg.norm(w)), -1, 1)
        return math.degrees(math.acos(c))

    @staticmethod
    def side(p0, p1, p2, q):
        n = np.cross(p2 - p0, p1 - p0)
        ln = np.linalg.norm(n)
        return float("nan") if ln == 0 else (q - p0) @ n / ln

    def function_at(self, index):
        if index < 0 or index >= len(self.F) or index in self.fbusy:
            raise Missing()
        self.fbusy.add(index)
        try:
            f = self.F[index]
            return self.value(f["task"], f["a"], f["angle"])
        finally:
            self.fbusy.discard(index)

    def value(self, task, a, angle):
        pt = self.point
        if task == 1:
            return np.linalg.norm(pt(a[0]) - pt(a[1]))
        if task in (2, 11):
            q = pt(a[0])
            e1, e2 = self.line_ends(a[1])
            d = self.side(e1, e2, e2 + np.array([1.0, 0, 0]), q)
            if math.isnan(d):
                raise Missing()
            return abs(d) if task == 2 else d
        if task == 3:
            p0, p1 = self.line_ends(a[0])
            q0, q1 = self.line_ends(a[1])
            return LineString([p0[1:], p1[1:]]).distance(LineString([q0[1:], q1[1:]]))
        if task == 4:
            a1, a2, a3 = pt(a[0]), pt(a[1]), pt(a[2])
            alpha = self.angle_at(a1, a2, a3)
            c = np.cross(a2 - a1, a2 - a3)
            s = self.side(a1, a2, a2 + c, a3)
            test = (not math.isnan(s)) and s >= -EPS
            return 360 - alpha if angle == test else alpha
        if task == 5:
            p0, p1 = self.line_ends(a[0])
            q0, q1 = self.line_ends(a[1])
            u, v = p0 - p1, q0 - q1
            if np.linalg.norm(u) == 0 or np.linalg.norm(v) == 0:
                raise Missing()
            th = math.degrees(math.acos(np.clip(u @ v / np.linalg.norm(u) / np.linalg.norm(v), -1, 1)))
            return th if angle else 180 - th
        if task in (6, 9):
            line, p, q = (a[2], pt(a[0]), pt(a[1])) if task == 6 else (a[0], pt(a[1]), pt(a[2]))
            e1, e2 = self.line_ends(line, self.scene)
            d = np.linalg.norm(self.foot(e1, e2, p) - self.foot(e1, e2, q))
            if task == 6:
                return d
            r = pt(a[3])
            return d if np.linalg.norm(q - r) > np.linalg.norm(p - r) else -d
        if task == 7:
            return 0.0
        if task == 8:
            return np.linalg.norm(pt(a[0]) - pt(a[1])) / np.linalg.norm(pt(a[2]) - pt(a[3])) * 100
        if task == 10:
            a1, a2, a3 = pt(a[0]), pt(a[1]), pt(a[2])
            alpha = self.angle_at(a1, a2, a3)
            s = self.side(a1, a2, a2 + np.array([1.0, 0, 0]), a3)
            m = -alpha if (not math.isnan(s) and s >= -EPS) else alpha
            return m if angle else -m
        if task == 12:
            return np.linalg.norm(pt(a[0]) - pt(a[1])) - np.linalg.norm(pt(a[2]) - pt(a[3]))
        if task == 13:
            return sum(abs(self.function_at(x)) for x in a if x >= 0)
        return 0.0


def main():
    definition, positions = sys.argv[1], sys.argv[2]
    with open(positions) as f:
        pos = json.load(f)
    P, L, F = load(definition, pos)
    t = Tracing(P, L, F, scene="--no-scene" not in sys.argv)
    out = {"landmarks": {}, "functions": {}}
    for p in P:
        try:
            out["landmarks"][str(p["id"])] = [float(v) for v in t.point(p["id"])]
        except Missing:
            out["landmarks"][str(p["id"])] = None
    for i, f in enumerate(F):
        try:
            v = float(t.function_at(i))
            out["functions"][str(f["id"])] = v if math.isfinite(v) else None
        except Missing:
            out["functions"][str(f["id"])] = None
    json.dump(out, sys.stdout, indent=1)


if __name__ == "__main__":
    main()
