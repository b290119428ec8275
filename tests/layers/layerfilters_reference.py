#!/usr/bin/env python3
"""Reference results for the layer filter tests, computed with numpy and scipy.

usage:
  layerfilters_reference.py project IN W H D OUT   maximum and average projections of the
      volume IN (little-endian uint16, layer after layer, W x H per layer, D layers) along
      axes 0, 1 and 2 into OUT/max<axis>.raw and OUT/avg<axis>.raw (averages truncated)
  layerfilters_reference.py sharpen IN W H OUT     the 3 x 3 sharpening of the picture IN for
      types 1 to 5 into OUT/sharpen<type>.raw, clipped to 0..65535 and truncated (interior
      only; the border is copied from IN)
"""
import os
import sys

import numpy as np
from scipy import ndimage

NEIGHBOUR = {1: -0.125, 2: -1.0 / 6.0, 3: -0.25, 4: -0.5, 5: -1.0}
CENTRE = {1: 2.0, 2: 14.0 / 6.0, 3: 3.0, 4: 5.0, 5: 9.0}


def project(path, w, h, d, out):
    volume = np.fromfile(path, dtype="<u2").reshape(d, h, w)
    for axis in range(3):
        volume.max(axis=axis).astype("<u2").tofile(os.path.join(out, "max%d.raw" % axis))
        depth = volume.shape[axis]
        average = volume.sum(axis=axis, dtype=np.uint64) // depth
        average.astype("<u2").tofile(os.path.join(out, "avg%d.raw" % axis))


def sharpen(path, w, h, out):
    picture = np.fromfile(path, dtype="<u2").reshape(h, w).astype(np.float64)
    for kind in range(1, 6):
        kernel = np.full((3, 3), NEIGHBOUR[kind])
        kernel[1, 1] = CENTRE[kind]
        result = ndimage.convolve(picture, kernel, mode="constant")
        result = np.trunc(np.clip(result, 0, 65535))
        final = picture.copy()
        final[1:-1, 1:-1] = result[1:-1, 1:-1]
        final.astype("<u2").tofile(os.path.join(out, "sharpen%d.raw" % kind))


def main():
    if sys.argv[1] == "project":
        project(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5]), sys.argv[6])
    elif sys.argv[1] == "sharpen":
        sharpen(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5])
    else:
        sys.exit(2)


if __name__ == "__main__":
    main()
