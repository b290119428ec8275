#!/usr/bin/env python3
"""Scores of best-occlusion trials, worked out again with scipy's k-d tree.

Input (little-endian): int32 trials T, int32 moving vertices M, int32 fixed vertices F;
F rows of six float32 (world position, unit world normal pointing into the object); M rows
of six float32 (the moving object's own position and stored normal); T matrices of 16
float64 (column by column), each the moving object's full placement in that trial.
Output: T float32 scores: per moving vertex the smallest signed distance to a fixed vertex
within 1.2 mm by the normal rule (threshold 0.3), 10 without a partner, counted 1.2 from
1.2 up, 4.8 below -0.1, and as it is otherwise."""
import struct
import sys

import numpy as np
from scipy.spatial import cKDTree

REACH = 1.2
THRESHOLD = 0.3


def main():
    data = open(sys.argv[1], "rb").read()
    t, m, f = struct.unpack_from("<iii", data, 0)
    offset = 12
    fixed = np.frombuffer(data, dtype="<f4", count=f * 6, offset=offset).reshape(f, 6).astype(np.float64)
    offset += f * 24
    own = np.frombuffer(data, dtype="<f4", count=m * 6, offset=offset).reshape(m, 6).astype(np.float64)
    offset += m * 24
    mats = np.frombuffer(data, dtype="<f8", count=t * 16, offset=offset).reshape(t, 4, 4)
    tree = cKDTree(fixed[:, :3])
    scores = []
    for k in range(t):
        a = mats[k].T  # stored column by column
        pos = own[:, :3] @ a[:3, :3].T + a[:3, 3]
        nrm = own[:, 3:] @ a[:3, :3].T
        nrm /= np.linalg.norm(nrm, axis=1)[:, None]
        pos = pos.astype(np.float32).astype(np.float64)
        d = np.full(m, 10.0)
        pairs = cKDTree(pos).sparse_distance_matrix(tree, REACH, output_type="ndarray")
        i, j = pairs["i"], pairs["j"]
        u = fixed[j, :3] - pos[i]
        dist = np.sqrt((u * u).sum(axis=1))
        keep = (dist < REACH) & (dist > 0)
        i, j, u, dist = i[keep], j[keep], u[keep], dist[keep]
        ca = (u * nrm[i]).sum(axis=1) / dist
        cb = -(u * fixed[j, 3:]).sum(axis=1) / dist
        value = np.where((ca <= THRESHOLD) & (cb <= THRESHOLD), dist,
                         np.where((ca > THRESHOLD) & (cb > THRESHOLD), -dist, np.inf))
        np.minimum.at(d, i, value)
        d = d.astype(np.float32)
        scores.append(np.where(d >= np.float32(1.2), 1.2, np.where(d < np.float32(-0.1), 4.8, d)).sum())
    sys.stdout.buffer.write(np.array(scores, dtype="<f4").tobytes())


if __name__ == "__main__":
    main()
