#!/usr/bin/env python3
"""The patient-record chunks of the study file, written and read from the file's own
tables without using the program.

usage:
  patient_chunks.py walk FILE
      Walks every chunk frame to the end of the file, skipping ids it does not know by
      their length, and prints one line per chunk: the id in hex and its length. Each
      RUSIAN_DATA chunk is read field by field from the card table and must end exactly
      at its length; each GUARDIANS chunk is read and must do the same. Exit 1 otherwise.
  patient_chunks.py fixture KIND OUTPUT
      Writes a model file holding patient chunks of older or newest forms (KIND: card0,
      card1, interviews, doctor, schedule, diagnostics). Field n of a record's table
      holds: a text "r<n>", a number n, a date (day n % 28 + 1, month n % 12 + 1, year
      2000 + n), a 32-bit flag 1 when n is odd else 2 (which reads as false), and a tooth
      list whose tooth i is (n + i) % 2.
"""
import struct
import sys

HEADER = 0x06606551


def u8(v):
    return struct.pack('<B', v)


def u32(v):
    return struct.pack('<I', v & 0xFFFFFFFF)


def f32(v):
    return struct.pack('<f', v)


def wstring(text):
    codes = [ord(c) for c in text]
    return u32(len(codes)) + b''.join(u32(c) for c in codes)


def date(day, month, year):
    return u32(day) + u32(month) + u32(year)


def chunk(cid, payload):
    return u32(cid) + u32(len(payload)) + payload


# --- The Russian medical card, in file order: (row, kinds). Kinds: T text, C code,
#     V value, F one-byte flag, D date, DT date-time, P picture; a row may be limited to
#     some forms. ---
SECOND_ANAMNESIS = (['C', 'T', 'C', 'T', 'C', 'C', 'T', 'C', 'C', 'T', 'C', 'T'] + ['C'] * 10 +
                    ['T', 'C', 'T', 'C', 'T'] + ['C'] * 4 + ['T'] + ['C'] * 3 + ['T'])
OCCLUSION = (['F'] * 6 + ['C'] * 2 + ['F'] * 2 + ['V'] + ['F'] * 2 + ['V'] + ['F'] * 11 + ['F'] + ['C'] +
             ['F'] * 2 + ['C'] + ['F'] * 2 + ['C'] * 2 + ['F'] * 6 + ['F'] + ['F'] * 2 + ['F'] * 2 +
             ['F'] * 6 + ['C'] * 2 + ['F'] * 8)
CARD = [
    (1, ['T'] * 3), (2, ['C']), (3, ['D']), (4, ['T'] * 8), (5, ['C'] * 4), (6, ['T']), (7, ['T'] * 2),
    (8, ['T']), (9, ['T']), (10, ['T'] * 3), (11, ['C']), (12, ['T']), (13, ['T']), (14, ['C']), (15, ['F']),
    (16, ['T']), (17, ['T']), (18, ['C']), (19, ['F'] * 8), (20, ['F'] * 5), (21, ['T']), (22, ['T']),
    (23, ['C'] * 6), (24, ['F'] * 25), (25, ['T']), (26, ['F'] * 6), (27, ['F']), (28, ['T']), (29, ['F']),
    (30, ['C'] * 2), (31, SECOND_ANAMNESIS), (32, ['P']), (33, ['C'] * 9), (34, ['P']), (35, ['C'] * 4),
    (36, ['F'] * 11), (37, ['C'] * 2), (38, ['F'] * 7), (39, ['C'] * 2), (40, ['C'] * 192),
    (41, ['D', 'C', 'D', 'C'] + ['F'] * 6), (42, ['T'] * 260), (43, ['V'] * 12), (44, ['F']), (45, ['C'] * 2),
    (46, ['F'] * 2), (47, ['V']), (48, ['F']), (49, ['V']), (50, ['F'] * 10), (51, ['F'] * 2), (52, ['T']),
    (53, ['F'] * 2), (54, ['T']), (55, OCCLUSION), (56, ['D']), (57, ['C']), (58, ['F'] * 11), (59, ['T']),
    (60, ['F']), (61, ['T']), (62, ['D']), (63, ['C']), (64, ['V'] * 36), (65, ['F'] * 3), (66, ['V'] * 2),
    (67, ['F'] * 3), (68, ['V'] * 3), (69, ['F'] * 6), (70, ['V'] * 6), (71, ['V'] * 13), (72, ['D']),
    (73, ['C'] * 4), (74, ['V'] * 2), (75, ['T'] * 114), (76, ['D'] * 6), (77, ['T'] * 72), (78, ['T'] * 6),
    (79, ['C']), (80, ['T'] * 2), (81, ['DT']), (82, ['F'] * 50), (83, ['T'] * 20), (84, ['D']),
]
ROW_FORMS = {70: (0x1B11, 0x1B13), 84: (0x1B13,)}
FIXED = {'C': 4, 'V': 4, 'F': 1, 'D': 12, 'DT': 24}

assert len(SECOND_ANAMNESIS) == 36 and SECOND_ANAMNESIS.count('T') == 10
assert len(OCCLUSION) == 61 and OCCLUSION.count('C') == 8 and OCCLUSION.count('V') == 2


def card_rows(form):
    return [(row, kinds) for row, kinds in CARD if form in ROW_FORMS.get(row, (form,))]


def read_card(payload, form):
    """Walks a card payload field by field; the position where the fields end."""
    at = 0
    for _row, kinds in card_rows(form):
        for kind in kinds:
            if kind == 'T' or kind == 'P':
                (count,) = struct.unpack_from('<I', payload, at)
                at += 4 + (4 * count if kind == 'T' else count)
            else:
                at += FIXED[kind]
            if at > len(payload):
                raise ValueError('card field runs past the chunk')
    return at


def write_card(form, overrides):
    """A card of defaults; overrides maps (row, index in row) to the bytes of that field."""
    out = b''
    for row, kinds in card_rows(form):
        for index, kind in enumerate(kinds):
            if (row, index) in overrides:
                out += overrides[(row, index)]
            elif kind in ('T', 'P', 'C', 'V'):
                out += u32(0)
            elif kind == 'F':
                out += u8(0)
            elif kind == 'D':
                out += date(0, 0, 0)
            else:
                out += date(0, 0, 0) + u32(0) * 3
    return out


def read_guardians(payload):
    (count,) = struct.unpack_from('<I', payload, 0)
    at = 4
    for _ in range(count):
        at += 4
        for _ in range(7):
            (n,) = struct.unpack_from('<I', payload, at)
            at += 4 + 4 * n
        at += 4
    return at


def walk(path):
    data = open(path, 'rb').read()
    at = 4
    ok = True
    while at < len(data):
        if at + 8 > len(data):
            print('cut header')
            return False
        cid, length = struct.unpack_from('<II', data, at)
        payload = data[at + 8:at + 8 + length]
        if len(payload) != length:
            print('cut payload %x' % cid)
            return False
        print('%x %d' % (cid, length))
        if cid in (0x1B10, 0x1B11, 0x1B13) and read_card(payload, cid) != length:
            print('card fields end at %d, chunk at %d' % (read_card(payload, cid), length))
            ok = False
        if cid == 0x2800 and read_guardians(payload) != length:
            print('guardian fields do not end at the chunk length')
            ok = False
        at += 8 + length
    return ok


# --- Numbered fields of the questionnaire fixtures. ---
def text(n):
    return wstring('r%d' % n)


def number(n):
    return u32(n)


def ndate(n):
    return date(n % 28 + 1, n % 12 + 1, 2000 + n)


def flag(n):
    return u32(1 if n % 2 else 2)


def teeth(n):
    return b''.join(u32((n + i) % 2) for i in range(32))


def interviews():
    old = text(1) + number(2) + number(3) + number(4) + u32(2)
    old += wstring('q1') + wstring('a1') + wstring('q2 \U0001F600') + wstring('a2')
    new = text(1) + number(2) + number(3) + number(4) + u32(1) + u32(1)
    new += wstring('q') + wstring('a') + wstring('s')
    empty = text(1) + number(2) + number(3) + number(4) + u32(0) + u32(0)
    return chunk(0x1B30, old) + chunk(0x1B32, new) + chunk(0x1B32, empty)


# Doctor interview rows of the table: kind per row, and the id from which the row exists.
DOCTOR = ['T', 'D', 'N', 'N', 'T', 'L', 'N', 'T', 'N', 'T', 'N', 'T', 'N', 'T', 'N', 'N', 'T', 'N', 'N', 'N',
          'N', 'T', 'N', 'T', 'T', 'T', 'N', 'T', 'N', 'T', 'F', 'F', 'L', 'F', 'F', 'F', 'F', 'T', 'D', 'L', 'L']


def doctor_row_form(row):
    if row <= 24:
        return 0x1B50
    if row <= 26:
        return 0x1B51
    if row <= 39:
        return 0x1B52
    return 0x1B53


def field(kind, n):
    return {'T': text, 'D': ndate, 'N': number, 'F': flag, 'L': teeth}[kind](n)


def doctor():
    out = b''
    for form in (0x1B50, 0x1B51, 0x1B52, 0x1B53):
        payload = b''.join(field(kind, row) for row, kind in enumerate(DOCTOR, 1)
                           if doctor_row_form(row) <= form)
        out += chunk(form, payload)
    return out


def schedule_list(n, count):
    return u32(count) + b''.join(wstring('e%d.%d' % (n, i)) + wstring('d%d.%d' % (n, i)) + u32(n * 10 + i)
                                 for i in range(count))


def schedule():
    kinds = ['T', 'D', 'T', 'N', 'T', 'L', 'T', 'T', 'N', 'T', 'S', 'S', 'T', 'S', 'T', 'T', 'N', 'T', 'T']
    payload = b''
    for row, kind in enumerate(kinds, 1):
        payload += schedule_list(row, row % 4) if kind == 'S' else field(kind, row)
    empty = b''.join(u32(0) if kind == 'S' else field(kind, row) for row, kind in enumerate(kinds, 1))
    return chunk(0x1C51, payload) + chunk(0x1C50, empty)


# Diagnostics: 89 answers, 'N' code or 'F' flag, in the chunk's order.
ANSWERS = (['N', 'N'] + ['F', 'N', 'F', 'N', 'F', 'N', 'F', 'N', 'F'] + ['N'] * 38 + ['F'] * 13 + ['N'] * 5 +
           ['F'] * 5 + ['N', 'F', 'N', 'N'] + ['F'] * 3 + ['N', 'F', 'F'] + ['N'] * 7)
assert len(ANSWERS) == 89 and ANSWERS.count('F') == 29


def diagnostics():
    answers = b''.join(field(kind, 100 + i) for i, kind in enumerate(ANSWERS))
    old = text(1) + ndate(3) + answers
    new = text(1) + text(2) + ndate(3) + answers
    return chunk(0x1D50, old) + chunk(0x1D51, new) + chunk(0x1D51, new)


def card(form):
    overrides = {
        (1, 0): wstring('Иван'),
        (15, 0): u8(2),                                  # referred stored as 2: false
        (19, 0): u8(1),                                  # 18.1 aesthetic
        (41, 0): date(1, 1, 1999), (41, 1): u32(5),      # the early copy, dropped
        (41, 2): date(2, 2, 1999), (41, 3): u32(6), (41, 4): u8(1),
        (56, 0): date(3, 4, 2021), (57, 0): u32(7),
        (62, 0): date(5, 6, 2022), (63, 0): u32(8),
        (71, 0): f32(1.5),
        (83, 19): wstring('last'),
    }
    if form != 0x1B10:
        for i in range(6):
            overrides[(70, i)] = f32(10.0 + i)
    return chunk(form, write_card(form, overrides))


FIXTURES = {
    'card0': lambda: card(0x1B10),
    'card1': lambda: card(0x1B11),
    'interviews': interviews,
    'doctor': doctor,
    'schedule': schedule,
    'diagnostics': diagnostics,
}


def main():
    if len(sys.argv) == 3 and sys.argv[1] == 'walk':
        return 0 if walk(sys.argv[2]) else 1
    if len(sys.argv) == 4 and sys.argv[1] == 'fixture' and sys.argv[2] in FIXTURES:
        with open(sys.argv[3], 'wb') as f:
            f.write(u32(HEADER) + FIXTURES[sys.argv[2]]())
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == '__main__':
    sys.exit(main())
