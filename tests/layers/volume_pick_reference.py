#!/usr/bin/env python3
"""Reference answers for voxel picking in the 3D view, by marching each window ray through
the volume's cross sections.

usage: volume_pick_reference.py CASES OUT

CASES is a text file of lines:
  volume W H D VX VY VZ LOW HIGH RAW   the volume (RAW: little-endian uint16, layer after
                                       layer, W x H per layer), voxel size and volume window
  clip NX NY NZ PX PY PZ               the clip plane (normal, point); "clip off" removes it
  view V0 .. V15 M0 .. M15             the view's model-view matrix V and the model-to-window
                                       matrix M (column-major, as OpenGL keeps them)
  ray X Y                              a window point under the last view
OUT gets one line per ray:
  hit X Y Z VALUE MARGIN   the picked model point and its value
  none MARGIN
MARGIN is the ray's smallest distance, in voxels, of a crossing from a voxel border or of
a picked point from the clip plane: rays with a small margin are decided by rounding and
should not be compared.

The model frame: the volume is a box centred on the origin, half extents W VX / 2 etc.;
x = +hx is column 0, x = -hx column W; y = -hy row 0, y = +hy row H; z = +hz slice 0,
z = -hz slice D. The view looks along the volume axis whose image under V has the
largest depth component (ties go to x). That axis has N cross sections; cross section k
sits at a fixed model position and reads the voxel coordinate N k / (N - 1) along the axis.
A ray is the set of model points whose window image is (X, Y, any depth); the pick is the
readable voxel inside the volume window, on the kept side of the clip plane, with the
smallest window depth.
"""
import math
import sys

import numpy as np


def transform(m, p):
    x, y, z = p
    tx = m[0] * x + m[4] * y + m[8] * z + m[12]
    ty = m[1] * x + m[5] * y + m[9] * z + m[13]
    tz = m[2] * x + m[6] * y + m[10] * z + m[14]
    tw = m[3] * x + m[7] * y + m[11] * z + m[15]
    return (tx / tw, ty / tw, tz / tw)


def as_matrix(m):
    return np.array(m, dtype=np.float64).reshape(4, 4).T


def unproject(inverse, x, y, z):
    p = inverse @ np.array([x, y, z, 1.0])
    return p[:3] / p[3]


class Volume:
    def __init__(self, fields):
        self.w, self.h, self.d = (int(v) for v in fields[:3])
        self.voxel = [float(v) for v in fields[3:6]]
        self.low, self.high = int(fields[6]), int(fields[7])
        raw = np.fromfile(fields[8], dtype="<u2")
        self.values = raw.reshape(self.d, self.h, self.w)
        self.half = [self.w * self.voxel[0] / 2.0, self.h * self.voxel[1] / 2.0,
                     self.d * self.voxel[2] / 2.0]

    def sections(self, axis):
        """(model axis index, count n, model position of each k) of the cross sections."""
        vx, vy, vz = self.voxel
        if axis == 0:
            n = self.d
            return 2, n, [(n / 2.0 - 1.0 - k) * vz for k in range(n)]
        if axis == 1:
            n = self.h
            return 1, n, [(k - n / 2.0) * vy for k in range(n)]
        n = self.w
        return 0, n, [(n / 2.0 - 1.0 - k) * vx for k in range(n)]

    def voxel_coordinates(self, p):
        """Continuous (column, row, slice) of a model point, from the model frame."""
        hx, hy, hz = self.half
        vx, vy, vz = self.voxel
        return [(hx - p[0]) / vx, (p[1] + hy) / vy, (hz - p[2]) / vz]


def pick(volume, clip, v, m, x, y):
    """(hit or None, margin) for window point (x, y)."""
    zi = [v[8], v[9], v[10]]
    e, f, g = abs(v[10]), abs(v[2]), abs(v[6])
    if e > f and e > g:
        axis = 0
    elif f < g and e < g:
        axis = 1
    else:
        axis = 2
    model_axis, n, positions = volume.sections(axis)
    inverse = np.linalg.inv(as_matrix(m))
    near = unproject(inverse, x, y, 0.0)
    far = unproject(inverse, x, y, 1.0)
    direction = far - near
    if n == 0 or abs(direction[model_axis]) < 1e-12:
        return None, math.inf
    sizes = [volume.w, volume.h, volume.d]
    best = None
    best_depth = math.inf
    margin = math.inf
    for k, position in enumerate(positions):
        t = (position - near[model_axis]) / direction[model_axis]
        p = near + t * direction
        p[model_axis] = position
        coords = volume.voxel_coordinates(p)
        along = n * k / (n - 1) if n > 1 else 0.0
        across = [i for i in range(3) if i != model_axis]
        if any(coords[i] < -1e-3 or coords[i] > sizes[i] + 1e-3 for i in across):
            continue
        for i in across:
            margin = min(margin, abs(coords[i] - round(coords[i])))
        if any(coords[i] < 0.0 or coords[i] > sizes[i] for i in across):
            continue
        coords[model_axis] = along
        column, row, layer = (int(math.floor(c)) for c in coords)
        if not (0 <= column < volume.w and 0 <= row < volume.h and 0 <= layer < volume.d):
            continue
        value = int(volume.values[layer, row, column])
        if value < volume.low or value > volume.high:
            continue
        if clip is not None:
            normal, point = clip
            side = float(np.dot(normal, p - point)) / float(np.linalg.norm(normal))
            # In voxels of the smallest size, to compare with the border margins.
            margin = min(margin, abs(side) / min(volume.voxel))
            if side < 0.0:
                continue
        depth = transform(m, p)[2]
        if depth < best_depth:
            best_depth = depth
            best = (p, value)
    return best, margin


def main():
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    volume = None
    clip = None
    v = m = None
    out = []
    with open(sys.argv[1]) as cases:
        for line in cases:
            fields = line.split()
            if not fields:
                continue
            if fields[0] == "volume":
                volume = Volume(fields[1:])
            elif fields[0] == "clip":
                clip = None if fields[1] == "off" else (
                    np.array([float(c) for c in fields[1:4]]), np.array([float(c) for c in fields[4:7]]))
            elif fields[0] == "view":
                numbers = [float(c) for c in fields[1:]]
                v, m = numbers[:16], numbers[16:32]
            elif fields[0] == "ray":
                hit, margin = pick(volume, clip, v, m, float(fields[1]), float(fields[2]))
                if hit is None:
                    out.append("none %.6g" % min(margin, 1e9))
                else:
                    p, value = hit
                    out.append("hit %.9g %.9g %.9g %d %.6g" % (p[0], p[1], p[2], value, min(margin, 1e9)))
    with open(sys.argv[2], "w") as result:
        result.write("\n".join(out) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
