#!/usr/bin/python3
"""Hit oracle of the interview tooth chart: rasterises the corner table of the pictures'
generator with PIL and prints, for every press of a 20 px grid over the 870 x 414 chart,
which teeth contain it. A pixel whose 3 x 3 neighbourhood is not all inside or all outside a
tooth lies on that tooth's edge, where two rasterisers may differ; it is listed apart.

  chart_oracle.py GENERATOR
Output, one line per press: x y inside uncertain (comma lists of tooth indices, "-" for none).
"""
import importlib.machinery
import importlib.util
import sys

from PIL import Image, ImageDraw

loader = importlib.machinery.SourceFileLoader("generator", sys.argv[1])
spec = importlib.util.spec_from_loader("generator", loader)
generator = importlib.util.module_from_spec(spec)
loader.exec_module(generator)

W, H = generator.WIDTH, generator.HEIGHT
masks = []
for _, points in generator.TEETH:
    mask = Image.new("L", (W, H), 0)
    ImageDraw.Draw(mask).polygon(points, fill=1)
    masks.append(mask.load())


def state(pixels, x, y):
    values = set()
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            px, py = x + dx, y + dy
            values.add(pixels[px, py] if 0 <= px < W and 0 <= py < H else 0)
    return "edge" if len(values) > 1 else ("in" if 1 in values else "out")


for y in range(10, H, 20):
    for x in range(10, W, 20):
        inside, uncertain = [], []
        for index, pixels in enumerate(masks):
            s = state(pixels, x, y)
            if s == "in":
                inside.append(str(index))
            elif s == "edge":
                uncertain.append(str(index))
        print(x, y, ",".join(inside) or "-", ",".join(uncertain) or "-")
