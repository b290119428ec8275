#!/usr/bin/env python3
"""Evaluates an arch curve through its control points independently of the program and
compares it with the program's samples.

Input (stdin): a line with the control point count k, k lines "x y z", then one line
"x y z" per sample the program passed to its walk (sample 0 of each segment left out).
Output: "max deviation <value>" and "samples <n> expected <m>"; exit status 1 on a
deviation above 1e-5 or a count mismatch."""
import sys

import numpy as np


def unit(v):
    n = np.linalg.norm(v)
    return v / n if n > 0 else v


def curve(P):
    k = len(P)
    out = []
    for i in range(k - 1):
        t0 = np.zeros(3)
        t1 = np.zeros(3)
        if i > 0:
            a1 = np.linalg.norm(P[i - 1] - P[i])
            a2 = np.linalg.norm(P[i] - P[i + 1])
            # The joint tangent, scaled by the harmonic-like weight a1 a2 / (a1 + a2).
            t0 = -0.7 * a1 * a2 / (a1 + a2) * unit(unit(P[i - 1] - P[i]) + unit(P[i] - P[i + 1]))
        if i + 2 < k:
            e1 = np.linalg.norm(P[i + 1] - P[i])
            e2 = np.linalg.norm(P[i + 2] - P[i + 1])
            t1 = -0.7 * e1 * e2 / (e1 + e2) * unit(unit(P[i + 1] - P[i]) + unit(P[i + 2] - P[i + 1]))
        m = max(20, int(np.linalg.norm(P[i] - P[i + 1]) / 5.0))
        t = np.arange(1, m) / (m - 1)
        c = np.stack([P[i], P[i] + t0, P[i + 1] + t1, P[i + 1]])
        basis = np.stack([(1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t ** 2 * (1 - t), t ** 3], axis=1)
        out.append(basis @ c)
    return np.concatenate(out) if out else np.zeros((0, 3))


def main():
    lines = [l.split() for l in sys.stdin.read().strip().splitlines()]
    k = int(lines[0][0])
    P = np.array([[float(v) for v in l] for l in lines[1:1 + k]])
    samples = np.array([[float(v) for v in l] for l in lines[1 + k:]])
    expected = curve(P)
    print("samples %d expected %d" % (len(samples), len(expected)))
    if len(samples) != len(expected):
        return 1
    deviation = float(np.max(np.abs(samples - expected))) if len(samples) else 0.0
    print("max deviation %.3g" % deviation)
    return 0 if deviation <= 1e-5 else 1


if __name__ == "__main__":
    sys.exit(main())
