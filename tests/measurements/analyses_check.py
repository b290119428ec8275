#!/usr/bin/env python3
"""Recomputes the model analyses from the tooth measurements a test wrote and compares
every field with the program's results.

Input: a JSON list of sets, each {"inputs": {id: ["value", v] | ["missing", 0] |
["open", 0], contact id: ["value", dx, dy, dz] | ["open"]}, "manual": [13 scores],
"results": {name: value}}. Sums run in single precision in the program's order, products
and quotients as the program takes them. Exit status 0 when every field agrees within
1e-4, 1 on a difference, 3 without numpy.
"""
import json
import sys

try:
    import numpy as np
except ImportError:
    print("python3-numpy is missing")
    sys.exit(3)

f32 = np.float32
TOLERANCE = 1e-4


class Inputs:
    def __init__(self, given):
        self.given = given

    def complete(self, i):
        entry = self.given.get(str(i))
        return entry is not None and entry[0] != "open"

    def value(self, i):
        entry = self.given.get(str(i))
        if entry is None or entry[0] != "value":
            return f32(0.0)
        return f32(entry[1])

    def all_complete(self, ids):
        return all(self.complete(i) for i in ids)

    def sum(self, ids):
        total = f32(0.0)
        for i in ids:
            total = f32(total + self.value(i))
        return total

    def planar(self, i):
        entry = self.given[str(i)]
        dx, dy = f32(entry[1]), f32(entry[2])
        squares = f32(f32(dx * dx) + f32(dy * dy))
        return f32(np.sqrt(np.float64(squares)))


def bolton(v):
    r = {}
    names = ["entireIndex", "entireExpectedIndex", "entireDeviation", "entireMaxillaSum", "entireMandibleSum",
             "entireMaxillaExpected", "entireMandibleExpected", "entireMaxillaExcess", "entireMandibleExcess",
             "partialIndex", "partialExpectedIndex", "partialDeviation", "partialMaxillaSum", "partialMandibleSum",
             "partialMaxillaExpected", "partialMandibleExpected", "partialMaxillaExcess", "partialMandibleExcess"]
    ids = [0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21, 24, 25, 26, 27, 28, 29]
    if not v.all_complete(ids):
        r["calculated"] = 0.0
        for n in names:
            r[n] = 0.0
        return r
    r["calculated"] = 1.0
    lower6 = v.sum([17, 16, 18, 24, 25, 26])
    lower12 = v.sum([17, 16, 18, 24, 25, 26, 19, 20, 21, 27, 28, 29])
    upper6 = v.sum([1, 0, 2, 8, 9, 10])
    upper12 = v.sum([1, 0, 2, 8, 9, 10, 3, 4, 5, 11, 12, 13])

    def index(lower, upper):
        if not abs(np.float64(upper)) > 0.000001:
            return f32(0.0)
        return f32(np.float64(f32(lower / upper)) * 100.0)

    for prefix, lower, upper, norm, factor in (("entire", lower12, upper12, 91.3, f32(0.913)),
                                               ("partial", lower6, upper6, 77.2, f32(0.772))):
        i = index(lower, upper)
        r[prefix + "Index"] = i
        r[prefix + "ExpectedIndex"] = f32(norm)
        r[prefix + "Deviation"] = f32(np.float64(i) - norm)
        r[prefix + "MaxillaSum"] = upper
        r[prefix + "MandibleSum"] = lower
        r[prefix + "MaxillaExpected"] = f32(lower / factor)
        r[prefix + "MandibleExpected"] = f32(upper * factor)
        r[prefix + "MaxillaExcess"] = f32(upper - f32(lower / factor))
        r[prefix + "MandibleExcess"] = f32(lower - f32(upper * factor))
    return r


def anterio(v):
    names = ["ratio", "maxillaSpacePC", "maxillaSpaceI", "maxillaSpaceCP", "maxillaSpaceTotal", "maxillaLeewayPC",
             "maxillaLeewayI", "maxillaLeewayCP", "maxillaLeewayTotal", "maxillaBuildUpStripping", "mandibleSpacePC",
             "mandibleSpaceI", "mandibleSpaceCP", "mandibleSpaceTotal", "mandibleLeewayPC", "mandibleLeewayI",
             "mandibleLeewayCP", "mandibleLeewayTotal", "mandibleBuildUpStripping", "upperCaninePremolarSum",
             "lowerCaninePremolarSum", "maxillaTeethWidthPC", "maxillaTeethWidthI", "maxillaTeethWidthCP",
             "mandibleTeethWidthPC", "mandibleTeethWidthI", "mandibleTeethWidthCP"]
    r = {n: 0.0 for n in names}
    ids = [0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 16, 17, 18, 19, 20, 24, 25, 26, 27, 28, 44, 45, 46, 47, 34, 35, 40, 41]
    if not v.all_complete(ids):
        return r
    lower6 = v.sum([17, 16, 18, 24, 25, 26])
    upper6 = v.sum([1, 0, 2, 8, 9, 10])
    if abs(np.float64(upper6)) > 0.000001:
        r["ratio"] = f32(f32(lower6 * f32(100.0)) / upper6)
    up_cp = v.sum([3, 2, 4, 10, 11, 12])
    lo_cp = v.sum([19, 18, 20, 26, 27, 28])
    r["upperCaninePremolarSum"] = up_cp
    r["lowerCaninePremolarSum"] = lo_cp
    spaces = {
        "maxillaSpacePC": v.value(44), "maxillaSpaceI": f32(v.value(35) + v.value(34)), "maxillaSpaceCP": v.value(45),
        "mandibleSpacePC": v.value(47), "mandibleSpaceI": f32(v.value(41) + v.value(40)), "mandibleSpaceCP": v.value(46),
    }
    r.update(spaces)
    r["maxillaSpaceTotal"] = f32(f32(spaces["maxillaSpaceI"] + spaces["maxillaSpacePC"]) + spaces["maxillaSpaceCP"])
    r["mandibleSpaceTotal"] = f32(f32(spaces["mandibleSpacePC"] + spaces["mandibleSpaceI"]) +
                                  spaces["mandibleSpaceCP"])
    teeth = {
        "maxillaTeethWidthPC": v.sum([3, 2, 4]), "maxillaTeethWidthI": v.sum([1, 0, 8, 9]),
        "maxillaTeethWidthCP": v.sum([11, 10, 12]), "mandibleTeethWidthPC": v.sum([27, 26, 28]),
        "mandibleTeethWidthI": v.sum([17, 16, 24, 25]), "mandibleTeethWidthCP": v.sum([19, 18, 20]),
    }
    r.update(teeth)
    for jaw in ("maxilla", "mandible"):
        for part in ("PC", "I", "CP"):
            r[jaw + "Leeway" + part] = f32(spaces[jaw + "Space" + part] - teeth[jaw + "TeethWidth" + part])
        r[jaw + "LeewayTotal"] = f32(f32(r[jaw + "LeewayI"] + r[jaw + "LeewayPC"]) + r[jaw + "LeewayCP"])
    r["maxillaBuildUpStripping"] = f32(np.float64(up_cp) * 0.772 - np.float64(lo_cp))
    r["mandibleBuildUpStripping"] = f32(np.float64(lo_cp) / 0.772 - np.float64(up_cp))
    return r


def korkhaus(v):
    names = ["upperIncisorsSum", "maxillaExpected", "mandibleExpected", "maxillaMeasured", "mandibleMeasured",
             "maxillaDeviation", "mandibleDeviation"]
    r = {n: 0.0 for n in names}
    if not v.all_complete([0, 1, 8, 9]):
        return r
    si = v.sum([1, 0, 8, 9])
    expected = np.float64(si) * 100.0 / 85.0 * 0.5
    r["upperIncisorsSum"] = si
    r["maxillaExpected"] = f32(expected)
    r["mandibleExpected"] = f32(expected - 2.0)
    r["maxillaMeasured"] = v.value(53) if v.complete(53) else f32(0.0)
    r["mandibleMeasured"] = v.value(52) if v.complete(52) else f32(0.0)
    r["maxillaDeviation"] = f32(r["maxillaMeasured"] - r["maxillaExpected"])
    r["mandibleDeviation"] = f32(r["mandibleMeasured"] - r["mandibleExpected"])
    return r


def lundstrom(v):
    r = {}
    maxilla = [(136, 5, 4), (137, 3, 2), (138, 1, 0), (139, 8, 9), (140, 10, 11), (141, 12, 13)]
    mandible = [(147, 28, 29), (146, 26, 27), (145, 24, 25), (144, 17, 16), (143, 19, 18), (142, 21, 20)]
    segs = {}
    for jaw, table in (("maxilla", maxilla), ("mandible", mandible)):
        for n, (s, a, b) in enumerate(table, 1):
            value = f32(0.0)
            if v.all_complete([s, a, b]):
                value = f32(f32(v.value(s) - v.value(a)) - v.value(b))
            segs[jaw + str(n)] = value
            r[jaw + str(n)] = value

    def part(ids):
        return v.sum(ids) if v.all_complete(ids) else None

    up_s = part([136, 137, 138, 139, 140, 141])
    lo_s = part([142, 143, 144, 145, 146, 147])
    up_t = part([5, 4, 3, 2, 1, 0, 13, 12, 11, 10, 9, 8])
    lo_t = part([21, 20, 19, 18, 17, 16, 29, 28, 27, 26, 25, 24])
    r["maxillaDiscrepancy"] = f32(up_s - up_t) if up_s is not None and up_t is not None else 0.0
    r["mandibleDiscrepancy"] = f32(lo_s - lo_t) if lo_s is not None and lo_t is not None else 0.0
    for jaw in ("maxilla", "mandible"):
        r[jaw + "Sum123"] = f32(f32(segs[jaw + "2"] + segs[jaw + "1"]) + segs[jaw + "3"])
        r[jaw + "Sum456"] = f32(f32(segs[jaw + "5"] + segs[jaw + "4"]) + segs[jaw + "6"])
    return r


def pont(v):
    names = ["upperIncisorsSum", "expectedPremolar", "expectedMolar", "maxillaPremolarMeasured",
             "maxillaMolarMeasured", "mandiblePremolarMeasured", "mandibleMolarMeasured", "maxillaPremolarDeviation",
             "maxillaMolarDeviation", "mandiblePremolarDeviation", "mandibleMolarDeviation"]
    r = {n: 0.0 for n in names}
    if not v.all_complete([0, 1, 8, 9]):
        return r
    si = v.sum([1, 0, 8, 9])
    premolar = f32(np.float64(si) * 100.0 / 85.0)
    molar = f32(np.float64(si) * 100.0 / 65.0)
    r["upperIncisorsSum"] = si
    r["expectedPremolar"] = premolar
    r["expectedMolar"] = molar
    for name, i, expected in (("maxillaPremolar", 49, premolar), ("maxillaMolar", 48, molar),
                              ("mandiblePremolar", 50, premolar), ("mandibleMolar", 51, molar)):
        measured = v.value(i) if v.complete(i) else f32(0.0)
        r[name + "Measured"] = measured
        r[name + "Deviation"] = f32(measured - expected)
    return r


def popovich(v):
    names = ["lowerIncisorsSum", "maxillaExpected", "mandibleExpected", "maxillaRightMeasured", "maxillaLeftMeasured",
             "mandibleRightMeasured", "mandibleLeftMeasured", "maxillaRightDeviation", "maxillaLeftDeviation",
             "mandibleRightDeviation", "mandibleLeftDeviation"]
    r = {n: 0.0 for n in names}
    if not v.all_complete([16, 17, 24, 25]):
        return r
    total = v.sum([17, 16, 24, 25])
    upper = f32(np.float64(total) * 0.5 + 11.0)
    lower = f32(np.float64(total) * 0.5 + 10.0)
    r["lowerIncisorsSum"] = total
    r["maxillaExpected"] = upper
    r["mandibleExpected"] = lower
    for name, i, expected in (("maxillaRight", 44, upper), ("maxillaLeft", 45, upper), ("mandibleRight", 47, lower),
                              ("mandibleLeft", 46, lower)):
        r[name + "Measured"] = v.value(i)
        r[name + "Deviation"] = f32(v.value(i) - expected)
    return r


def tonn(v):
    r = {"expectedIndex": 74.0, "upperIncisorsSum": 0.0, "lowerIncisorsSum": 0.0, "measuredIndex": 0.0,
         "upperExpected": 0.0, "lowerExpected": 0.0}
    if not v.all_complete([0, 1, 8, 9, 16, 17, 24, 25]):
        return r
    u = v.sum([1, 0, 8, 9])
    lo = v.sum([17, 16, 24, 25])
    r["upperIncisorsSum"] = u
    r["lowerIncisorsSum"] = lo
    if abs(np.float64(u)) > 0.000001:
        r["measuredIndex"] = f32(np.float64(lo) * 100.0 / np.float64(u))
    r["upperExpected"] = f32(np.float64(lo) * 100.0 / 74.0)
    r["lowerExpected"] = f32(74.0 * np.float64(u) / 100.0)
    return r


def par(v, manual):
    r = {}
    contacts = {}
    for i in range(54, 76):
        if not v.complete(i):
            score = 5
        else:
            d = v.planar(i)
            score = 0 if d < 1 else 1 if d < 2 else 2 if d < 4 else 3 if d < 8 else 4
        contacts[i] = score
        r["contact" + str(i)] = score
    for n, (a, b) in enumerate([(54, 56), (57, 61), (62, 64), (73, 75), (68, 72), (65, 67)]):
        r["segment" + str(n)] = sum(contacts[i] for i in range(a, b + 1))

    def total(scores):
        return -1 if any(s < 0 for s in scores) else sum(scores)

    m = manual
    r["component0"] = total(m[0:3])
    r["component1"] = -1 if m[3] < 0 else total(m[4:6])
    if m[6] < 0:
        overbite = -1
    elif m[6] == 0:
        overbite = 0
    else:
        chosen = m[8] if m[6] == 1 else m[7]
        overbite = -1 if chosen < 0 else chosen
    r["component2"] = overbite
    r["component3"] = -1 if m[9] < 0 else m[9]
    r["component4"] = total(m[10:13])
    return r


def main():
    sets = json.load(open(sys.argv[1]))
    failures = 0
    complete = 0
    for n, entry in enumerate(sets):
        v = Inputs(entry["inputs"])
        expected = {}
        for prefix, values in (("bolton", bolton(v)), ("anterio", anterio(v)), ("korkhaus", korkhaus(v)),
                               ("lundstrom", lundstrom(v)), ("pont", pont(v)), ("popovich", popovich(v)),
                               ("tonn", tonn(v)), ("par", par(v, entry["manual"]))):
            for name, value in values.items():
                expected[prefix + "." + name] = float(value)
        complete += 1 if expected["bolton.calculated"] == 1.0 else 0
        results = entry["results"]
        if set(results) != set(expected):
            print("set %d: fields differ: %s" % (n, sorted(set(results) ^ set(expected))))
            failures += 1
            continue
        for name in sorted(expected):
            if not abs(results[name] - expected[name]) <= TOLERANCE:
                print("set %d: %s is %r, numpy gives %r" % (n, name, results[name], expected[name]))
                failures += 1
    print("compared %d sets, %d with every Bolton input finished, %d differences" % (len(sets), complete, failures))
    if complete < len(sets) // 4:
        print("too few complete sets to check the computations")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
