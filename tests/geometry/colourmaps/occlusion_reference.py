#!/usr/bin/env python3
"""Occlusion distances of two vertex sets by the map's rule, with scipy's k-d tree.

Input (little-endian): int32 na, nb; then na rows and nb rows of six float32 (world
position, unit world normal pointing into the object). Output: na + nb float32, the
smallest value any pair gives each vertex (10 without a partner)."""
import struct
import sys

import numpy as np
from scipy.spatial import cKDTree

REACH = 1.5
THRESHOLD = 0.7


def main():
    data = open(sys.argv[1], "rb").read()
    na, nb = struct.unpack_from("<ii", data, 0)
    rows = np.frombuffer(data, dtype="<f4", offset=8).reshape(na + nb, 6).astype(np.float64)
    pa, naa = rows[:na, :3], rows[:na, 3:]
    pb, nbb = rows[na:, :3], rows[na:, 3:]
    da = np.full(na, 10.0)
    db = np.full(nb, 10.0)
    # Every pair within reach at once.
    pairs = cKDTree(pa).sparse_distance_matrix(cKDTree(pb), REACH, output_type="ndarray")
    i, j = pairs["i"], pairs["j"]
    u = pb[j] - pa[i]
    d = np.sqrt((u * u).sum(axis=1))
    keep = (d < REACH) & (d > 0)
    i, j, u, d = i[keep], j[keep], u[keep], d[keep]
    ca = (u * naa[i]).sum(axis=1) / d
    cb = -(u * nbb[j]).sum(axis=1) / d
    apart = (ca <= THRESHOLD) & (cb <= THRESHOLD)
    inside = (ca > THRESHOLD) & (cb > THRESHOLD)
    value = np.where(apart, d, np.where(inside, -d, np.inf))
    np.minimum.at(da, i, value)
    np.minimum.at(db, j, value)
    sys.stdout.buffer.write(np.concatenate([da, db]).astype("<f4").tobytes())


if __name__ == "__main__":
    main()
