#!/usr/bin/env python3
"""An independent working of the protocol's arch parameters: reads the twelve upper and
twelve lower tooth widths (column order) and the twelve arch sizes of the card as JSON on
stdin, prints the texts of every cell of both pages as JSON: for each parameter number,
"page1" [upper value, norm, deviation, lower value, norm, deviation] and "page2" [upper
conclusion, deviation, stars, lower conclusion, deviation, stars]."""
import json
import struct
import sys

DASH = "\u2014"


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def main():
    data = json.load(sys.stdin)
    up = [f32(v) for v in data["upper"]]
    lo = [f32(v) for v in data["lower"]]
    a = [f32(v) for v in data["arch"]]

    def sums(w):
        teeth = front = incisor = f32(0.0)
        for c, v in enumerate(w):
            teeth = f32(teeth + v)
            if 3 <= c <= 8:
                front = f32(front + v)
            if 4 <= c <= 7:
                incisor = f32(incisor + v)
        return teeth, front, incisor

    uT, uF, uI = sums(up)
    lT, lF, lI = sums(lo)
    (UN, UIC, UM, UK, UP, UAB, LAB, LP, LK, LM, LIC, LN) = a

    # side: (kind, value or None for a zero divisor, norm or None, shown on page 1, norm text)
    def length(v, norm):
        return {"ratio": False, "value": v, "norm": norm, "p1": True}

    def ratio(x, y, norm, p1=True):
        return {"ratio": True, "value": None if y == 0 else f32(x / y), "norm": norm, "p1": p1}

    def total(v):
        return {"ratio": False, "value": v, "norm": None, "p1": True}

    P = {
        1: ("", total(uT), total(lT)),
        2: ("m", ratio(uT, lT, 1.08), None),
        3: ("f", length(UN, uT), length(LN, lT)),
        4: ("", total(uF), total(lF)),
        5: ("m", ratio(uF, lF, 1.29), None),
        6: ("", total(uI), total(lI)),
        7: ("m", ratio(uI, lI, 1.33), None),
        8: ("n", length(UIC, 1.44 * lI), length(LIC, 1.1 * lI)),
        9: ("m", {"ratio": True, "value": f32(UIC / LIC) if LIC > 0 else 0.0, "norm": 1.31, "p1": True}, None),
        10: ("m", ratio(UIC, lI, 1.44, lI > 0), ratio(LIC, lI, 1.1, lI > 0)),
        11: ("n", length(UM, 1.54 * uI), length(LM, 1.54 * uI)),
        12: ("m", ratio(UM, uI, 1.54, uI > 0), ratio(LM, uI, 1.54, uI > 0)),
        13: ("m", ratio(UM, uT, 0.5, uT > 0), ratio(LM, lT, 0.5, lT > 0)),
        14: ("f", length(UK, 0.58 * uI), length(LK, 0.52 * uI)),
        15: ("m", ratio(UK, uI, 0.58), ratio(LK, uI, 0.52)),
        16: ("f", length(UP, 0.39 * lT), length(LP, 0.35 * lT)),
        17: ("m", ratio(UP, lT, 0.39), ratio(LP, lT, 0.35)),
        18: ("f", length(UAB, 0.44 * uT), length(LAB, 0.43 * lT)),
        19: ("m", ratio(UAB, uT, 0.44), ratio(LAB, lT, 0.43)),
    }
    words = {"m": ("Уменьшен", "Увеличен"), "f": ("Уменьшенa", "Увеличенa"), "n": ("Уменьшенo", "Увеличенo")}

    def num(side, v):
        return "%.2f" % v if side["ratio"] else "%.1f mm" % v

    out = {}
    for n, (form, *sides) in P.items():
        page1, page2 = [], []
        for s in sides:
            if s is None:
                page1 += ["", "", ""]
                page2 += ["", "", ""]
                continue
            v, norm = s["value"], s["norm"]
            if norm is None:
                page1 += [num(s, v), "", ""]
                page2 += ["", "", ""]
                continue
            normtext = "%.2f" % norm if s["ratio"] else ("%.1fmm" % norm if n == 3 else "%.1f mm" % norm)
            dev = DASH if v is None else num(s, v - norm)
            page1 += [(DASH if v is None else num(s, v)) if s["p1"] else "", normtext, dev if s["p1"] else ""]
            if v is None or norm == 0:
                page2 += [DASH, dev, ""]
                continue
            p = f32(v * 100.0 / norm)
            word = words[form][0] if p < 97 else words[form][1] if p > 103 else "В пределах\nнормы"
            d = f32(abs(f32(p - 100.0)))
            stars = "" if d <= 3 else "*" if d <= 6 else "**" if d <= 9 else "***"
            page2 += [word, dev, stars]
        out[str(n)] = {"page1": page1, "page2": page2}
    json.dump(out, sys.stdout, ensure_ascii=False)


main()
