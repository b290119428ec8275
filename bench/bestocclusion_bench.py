#!/usr/bin/env python3
"""Scores the same best-occlusion trials with scipy's k-d tree, timing only the scoring.

Input as tests/geometry/bestocclusion_reference.py reads it. Prints the seconds spent
scoring on the first line, then one score per trial."""
import struct
import sys
import time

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
    start = time.perf_counter()
    # The fixed jaw is placed once per search, as in the program.
    tree = cKDTree(fixed[:, :3])
    scores = []
    for k in range(t):
        a = mats[k].T
        pos = own[:, :3] @ a[:3, :3].T + a[:3, 3]
        nrm = own[:, 3:] @ a[:3, :3].T
        nrm /= np.linalg.norm(nrm, axis=1)[:, None]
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
        scores.append(np.where(d >= 1.2, 1.2, np.where(d < -0.1, 4.8, d)).sum())
    elapsed = time.perf_counter() - start
    print("%.6f" % elapsed)
    for s in scores:
        print("%.6f" % s)


if __name__ == "__main__":
    main()
