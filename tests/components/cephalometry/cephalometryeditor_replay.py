#!/usr/bin/python3
"""Independent replay and check of analysis editor edits, for the tests.

  cephalometryeditor_replay.py ORIGINAL.xml OPS.txt POSITIONS.json OUT.xml OUT_POSITIONS.json
      Applies the moves and removals of OPS.txt (one "operation row" per line) to the
      definition the way the editor promises to: IDs stay equal to list positions, every
      reference follows the item it names, a reference to a removed item becomes -1, and a
      landmark that a line uses is not removed. Writes the edited definition and the
      landmark positions renumbered to the new IDs.
  cephalometryeditor_replay.py --validate FILE.xml
      Exits 1 (printing why) unless every ID equals its list position and every reference
      lies in its list or is -1.
"""
import json
import sys
import xml.etree.ElementTree as ET

# Argument kinds of each function kind and of each landmark construction:
# P landmark, L line, F function, - not a reference.
FUNCTION_ARGS = {1: "PP--", 2: "PL--", 3: "LL--", 4: "PPP-", 5: "LL--", 6: "PPL-", 8: "PPPP",
                 9: "LPPP", 10: "PPP-", 11: "PL--", 12: "PPPP", 13: "FFFF"}
CONSTRUCTION_ARGS = {1: "LP", 2: "PP", 3: "LL", 4: "PP"}


def ival(e, name):
    try:
        return int(e.get(name))
    except (TypeError, ValueError):
        return 0


def groups(root):
    def children(tag, child):
        g = root.find(tag)
        return g, ([e for e in g if e.tag == child] if g is not None else [])
    return children("Points", "Point"), children("Lines", "Line"), children("Functions", "Function")


def references(points, lines, functions):
    """Yields (element, attribute, kind) for every reference of the definition."""
    for l in lines:
        yield l, "P1", "P"
        yield l, "P2", "P"
    for p in points:
        kinds = CONSTRUCTION_ARGS.get(ival(p, "Function"), "--")
        for attribute, kind in zip(("Arg1", "Arg2"), kinds):
            if kind != "-":
                yield p, attribute, kind
    for f in functions:
        kinds = FUNCTION_ARGS.get(ival(f, "Task"), "----")
        for attribute, kind in zip(("ARG1", "ARG2", "ARG3", "ARG4"), kinds):
            if kind != "-":
                yield f, attribute, kind


def remap(points, lines, functions, kind, mapping):
    for e, attribute, k in references(points, lines, functions):
        if k != kind:
            continue
        value = ival(e, attribute)
        if value < 0:
            continue
        e.set(attribute, str(mapping.get(value, -1)))


def replay(original, ops, positions, out_xml, out_positions):
    tree = ET.parse(original)
    root = tree.getroot()
    (pg, points), (lg, lines), (fg, functions) = groups(root)
    origin = [ival(p, "ID") for p in points]
    lists = {"point": (pg, points, "P"), "line": (lg, lines, "L"), "function": (fg, functions, "F")}
    for line in open(ops):
        if not line.strip():
            continue
        op, row = line.split()
        row = int(row)
        what, action = op.split("-")
        group, items, kind = lists[what]
        n = len(items)
        if action in ("up", "down"):
            other = row - 1 if action == "up" else row + 1
            if not (0 <= row < n and 0 <= other < n):
                continue
            items[row], items[other] = items[other], items[row]
            if what == "point":
                origin[row], origin[other] = origin[other], origin[row]
            mapping = {i: i for i in range(n)}
            mapping[row], mapping[other] = other, row
            remap(points, lines, functions, kind, mapping)
        else:
            if not 0 <= row < n:
                continue
            if what == "point" and any(ival(l, "P1") == row or ival(l, "P2") == row for l in lines):
                continue  # refused: a line uses it
            removed = items.pop(row)
            group.remove(removed)
            if what == "point":
                origin.pop(row)
            mapping = {i: (i if i < row else i - 1) for i in range(n) if i != row}
            remap(points, lines, functions, kind, mapping)
        # Document order follows list order.
        for e in items:
            group.remove(e)
        for e in items:
            group.append(e)
        for i, e in enumerate(items):
            e.set("ID", str(i))
    tree.write(out_xml, encoding="UTF-8", xml_declaration=True)
    placed = json.load(open(positions))
    renumbered = {}
    for new_id, old_id in enumerate(origin):
        if str(old_id) in placed["landmarks"]:
            renumbered[str(new_id)] = placed["landmarks"][str(old_id)]
    placed["landmarks"] = renumbered
    json.dump(placed, open(out_positions, "w"))


def validate(path):
    root = ET.parse(path).getroot()
    (_, points), (_, lines), (_, functions) = groups(root)
    sizes = {"P": len(points), "L": len(lines), "F": len(functions)}
    errors = []
    for name, items in (("Point", points), ("Line", lines), ("Function", functions)):
        for i, e in enumerate(items):
            if ival(e, "ID") != i:
                errors.append("%s at %d has ID %s" % (name, i, e.get("ID")))
    for e, attribute, kind in references(points, lines, functions):
        value = ival(e, attribute)
        if value != -1 and not 0 <= value < sizes[kind]:
            errors.append("%s %s %s=%d out of range" % (e.tag, e.get("ID"), attribute, value))
    for l in lines:
        for attribute in ("P1", "P2"):
            if not 0 <= ival(l, attribute) < sizes["P"]:
                errors.append("Line %s %s names no landmark" % (l.get("ID"), attribute))
    if errors:
        print("\n".join(errors))
        sys.exit(1)
    print("ok")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--validate":
        validate(sys.argv[2])
    elif len(sys.argv) == 6:
        replay(*sys.argv[1:])
    else:
        print(__doc__)
        sys.exit(2)
