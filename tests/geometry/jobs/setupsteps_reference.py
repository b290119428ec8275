#!/usr/bin/env python3
"""Aligner steps of a set-up, worked out again with numpy from the teeth's matrices.

Input (little-endian): int32 limit count L, then L pairs of float32 (maximum deviation,
maximum angle); int32 tooth count; per tooth int32 reference point count, int32 mid
points defined, 4 plane points and 2 mid points (float32 x, y, z each), then 1001
matrices (16 float64, column by column) of the tooth at set-up positions 0 to 1000.
Output per limit pair: int32 n and n int32 positions; n = 1 with the position -1 when one
position already exceeds the limits."""
import struct
import sys

import numpy as np


def main():
    data = open(sys.argv[1], "rb").read()
    (limit_count,) = struct.unpack_from("<i", data, 0)
    limits = [struct.unpack_from("<ff", data, 4 + 8 * k) for k in range(limit_count)]
    offset = 4 + 8 * limit_count
    (count,) = struct.unpack_from("<i", data, offset)
    offset += 4
    moved = []    # per position, every measured reference point of every tooth
    normals = []  # per position, the bracket plane's unit normal of every tooth with mid points
    for _ in range(count):
        refs, mid = struct.unpack_from("<ii", data, offset)
        offset += 8
        pts = np.frombuffer(data, dtype="<f4", count=18, offset=offset).astype(np.float64).reshape(6, 3)
        offset += 72
        mats = np.frombuffer(data, dtype="<f8", count=1001 * 16, offset=offset).reshape(1001, 4, 4)
        offset += 1001 * 128
        mats = np.transpose(mats, (0, 2, 1))  # stored column by column
        homogeneous = np.hstack([pts, np.ones((6, 1))])
        placed = np.einsum("sij,kj->ski", mats, homogeneous)
        placed = placed[:, :, :3] / placed[:, :, 3:4]
        moved.append(placed[:, :refs, :])
        if mid:
            a, b, c = placed[:, 4], placed[:, 5], placed[:, 0]
            n = np.cross(c - a, b - a)
            normals.append(n / np.linalg.norm(n, axis=1)[:, None])
    moved = np.concatenate(moved, axis=1) if moved else np.zeros((1001, 0, 3))
    normals = np.stack(normals, axis=1) if normals else np.zeros((1001, 0, 3))

    out = []
    for deviation_limit, angle_limit in limits:
        steps = [0]
        i = 1
        while i < 1000:
            last = steps[-1]
            deviation = np.linalg.norm(moved[i] - moved[last], axis=1).max(initial=0.0)
            cosine = min(1.0, (normals[i] * normals[last]).sum(axis=1).min(initial=1.0))
            angle = np.arccos(max(-1.0, cosine)) * 180.0 / 3.1415
            too_large = deviation > deviation_limit or angle > angle_limit
            if too_large and last == i - 1:
                steps = [-1]
                break
            if too_large:
                steps.append(i - 1)
            else:
                i += 1
        if steps[-1] not in (-1, 1000):
            steps.append(1000)
        out.append(struct.pack("<i%di" % len(steps), len(steps), *steps))
    sys.stdout.buffer.write(b"".join(out))


if __name__ == "__main__":
    main()
