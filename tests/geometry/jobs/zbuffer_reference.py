#!/usr/bin/env python3
"""Independent height-field rasteriser for the z-buffer tests, written from the rules
(spans by integer line walks, minimum and maximum windows, masks), in float32 throughout.

Reads a script of operations (one per line) from the file named by argv[1]:
  create NAME WIDTH ROWS WRITTEN
  clear NAME A B
  limits NAME A B
  draw NAME MODE MASKED SCALE x1 y1 z1 x2 y2 z2 x3 y3 z3     (MODE: min | max)
  mask NAME OTHER LOW HIGH
  dump NAME
and prints for every mask "mask RESULT" and for every dump "dump NAME WIDTH ROWS", then
one line of depths (%.9g), one of written bytes and one of mask bytes ("-" for none).
"""
import math
import sys

import numpy as np

f32 = np.float32
LIMIT = 1 << 30


class Buffer:
    def __init__(self):
        self.rows = 0
        self.width = 0
        self.depth = None
        self.mask = None
        self.written = None
        self.limit_a = f32(0.0)
        self.limit_b = f32(1.0)
        self.left_x = self.right_x = None
        self.left_z = self.right_z = None

    def create(self, width, rows, with_written):
        self.rows = self.width = 0
        self.depth = self.mask = self.written = None
        if width < 0 or rows < 0 or width >= LIMIT or rows >= LIMIT or width * rows >= LIMIT:
            return False
        self.width, self.rows = width, rows
        self.depth = np.full((rows, width), self.limit_a, dtype=np.float32)
        self.written = np.zeros((rows, width), dtype=np.uint8) if with_written else None
        self.left_x = np.zeros(rows, dtype=np.int64)
        self.right_x = np.zeros(rows, dtype=np.int64)
        self.left_z = np.zeros(rows, dtype=np.float32)
        self.right_z = np.zeros(rows, dtype=np.float32)
        return True

    def clear(self, a, b):
        self.limit_a, self.limit_b = f32(a), f32(b)
        if self.depth is not None:
            self.depth[:, :] = self.limit_a
        if self.written is not None:
            self.written[:, :] = 0

    def create_mask(self, other, low, high):
        if other.rows != self.rows or other.width != self.width or other.depth is None:
            return False
        self.mask = ((f32(low) < other.depth) & (other.depth < f32(high))).astype(np.uint8)
        return True

    def walk(self, a, b, left):
        xs, zs = (self.left_x, self.left_z) if left else (self.right_x, self.right_z)
        (x1, y1, z1), (x2, y2, z2) = a, b
        dx, dy = x2 - x1, y2 - y1
        ax, ay = abs(dx), abs(dy)
        sx = -1 if dx < 0 else 1
        sy = -1 if dy < 0 else 1
        along_x = ax > ay
        steps = (ax if along_x else ay) + 1
        dz = f32(f32(z2 - z1) / f32(steps - 1)) if steps > 1 else f32(0.0)
        err = (ax if along_x else ay) // 2
        x, y = x1, y1
        for i in range(steps):
            if 0 <= y < self.rows:
                xs[y] = x
                zs[y] = f32(z1 + f32(dz * f32(i)))
            if along_x:
                x += sx
                err -= ay
                if err < 0:
                    y += sy
                    err += ax
            else:
                y += sy
                err -= ax
                if err < 0:
                    x += sx
                    err += ay

    def draw(self, pts, minimum, scale, masked):
        if self.depth is None or self.rows <= 0 or self.width <= 0:
            return
        if masked and self.mask is None:
            return
        g = []
        for (x, y, z) in pts:
            gx, gy = f32(f32(x) * f32(scale)), f32(f32(y) * f32(scale))
            g.append((max(-LIMIT, min(LIMIT, math.trunc(float(gx)))),
                      max(-LIMIT, min(LIMIT, math.trunc(float(gy)))), f32(z)))
        if all(p[1] < 0 for p in g) or all(p[0] < 0 for p in g) or \
                all(p[1] >= self.rows for p in g) or all(p[0] >= self.width for p in g):
            return
        top = min(range(3), key=lambda i: (g[i][1], i))
        rest = [g[i] for i in range(3) if i != top]
        t, u, l = g[top], rest[0], rest[1]
        if l[1] < u[1]:
            u, l = l, u
        self.walk(t, u, True)
        self.walk(u, l, True)
        self.walk(t, l, False)
        for y in range(max(t[1], 0), min(l[1], self.rows - 1) + 1):
            sx, ex = int(self.left_x[y]), int(self.right_x[y])
            sz, ez = self.left_z[y], self.right_z[y]
            if ex < sx:
                sx, ex, sz, ez = ex, sx, ez, sz
            step = f32(f32(ez - sz) / f32(ex - sx)) if ex != sx else f32(0.0)
            for x in range(max(sx, 0), min(ex, self.width - 1) + 1):
                z = f32(sz + f32(step * f32(x - sx)))
                open_ = not masked or self.mask[y, x] == 1
                if minimum:
                    take = open_ and z < self.depth[y, x] and z < self.limit_a and z > self.limit_b
                    beyond = z < self.limit_b
                else:
                    take = open_ and z > self.depth[y, x] and z > self.limit_a and z < self.limit_b
                    beyond = z > self.limit_b
                if take:
                    self.depth[y, x] = z
                    if self.written is not None:
                        self.written[y, x] = 1
                if masked and beyond:
                    self.mask[y, x] = 0
                    if self.written is not None:
                        self.written[y, x] = 0


def main():
    buffers = {}
    out = []
    with open(sys.argv[1]) as script:
        for line in script:
            w = line.split()
            if not w:
                continue
            op, name = w[0], w[1]
            b = buffers.setdefault(name, Buffer())
            if op == "create":
                out.append("create %d" % int(b.create(int(w[2]), int(w[3]), w[4] == "1")))
            elif op == "clear":
                b.clear(float(w[2]), float(w[3]))
            elif op == "limits":
                b.limit_a, b.limit_b = f32(float(w[2])), f32(float(w[3]))
            elif op == "draw":
                v = [float(s) for s in w[5:14]]
                b.draw([v[0:3], v[3:6], v[6:9]], w[2] == "min", float(w[4]), w[3] == "1")
            elif op == "mask":
                other = buffers.setdefault(w[2], Buffer())
                out.append("mask %d" % int(b.create_mask(other, float(w[3]), float(w[4]))))
            elif op == "dump":
                out.append("dump %s %d %d" % (name, b.width, b.rows))
                d = b.depth.reshape(-1) if b.depth is not None else []
                out.append(" ".join("%.9g" % float(v) for v in d))
                out.append(" ".join(str(int(v)) for v in b.written.reshape(-1)) if b.written is not None else "-")
                out.append(" ".join(str(int(v)) for v in b.mask.reshape(-1)) if b.mask is not None else "-")
    print("\n".join(out))


if __name__ == "__main__":
    main()
