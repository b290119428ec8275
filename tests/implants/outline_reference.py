#!/usr/bin/env python3
"""Areas of simple polygons by shapely, for the outline triangulation tests. Reads one
polygon a line ("x1 y1 x2 y2 ...") from the file named by argv[1]; prints one line per
polygon: its area and whether shapely finds it valid (1/0)."""
import sys

from shapely.geometry import Polygon

with open(sys.argv[1]) as f:
    for line in f:
        v = [float(s) for s in line.split()]
        if not v:
            continue
        p = Polygon(list(zip(v[0::2], v[1::2])))
        print("%.9g %d" % (p.area, int(p.is_valid)))
