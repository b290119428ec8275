#!/usr/bin/env python3
"""Reference for the picture adjustments, made with Pillow on its own.

  adjustments_reference.py IN.png OUTPREFIX BRIGHTNESS,CONTRAST,GAMMA ...

For each triple applies brightness, then contrast, then gamma to red, green and blue of
an RGBA picture (alpha kept) and writes the result as OUTPREFIX<index>.png.
"""
import sys

from PIL import Image


def tdiv(n, d):
    # Integer division truncating toward zero, as C does.
    q = abs(n) // abs(d)
    return q if (n >= 0) == (d > 0) else -q


def clamp(v):
    return max(0, min(255, v))


def brightness(a):
    return [clamp(x + tdiv(a * 255, 100)) for x in range(256)]


def contrast(a):
    return [clamp(tdiv((x - 127) * a, 100) + 127) for x in range(256)]


def gamma(a):
    if a == 0:
        return [255 if x == 255 else 0 for x in range(256)]
    return [clamp(int((x / 255.0) ** (100.0 / a) * 255.0)) for x in range(256)]


def main():
    source, prefix = sys.argv[1], sys.argv[2]
    original = Image.open(source).convert('RGBA')
    identity = list(range(256))
    for index, triple in enumerate(sys.argv[3:]):
        b, c, g = (int(v) for v in triple.split(','))
        picture = original
        for table, neutral in ((brightness(b), b == 0), (contrast(c), c == 100), (gamma(g), g == 100)):
            if not neutral:
                picture = picture.point(table * 3 + identity)
        picture.save('%s%d.png' % (prefix, index), 'PNG')


if __name__ == '__main__':
    main()
