#!/usr/bin/env python3
"""Older forms of the interview-record chunks, written from the file's own tables
without using the program.

usage:
  interview_records_chunks.py OUTPUT
      Writes a model file holding, in this order: a questionnaire of the oldest form
      (0x1B30), a doctor interview of the oldest form (0x1B50), a diagnosis of the older
      form (0x1D50) and a questionnaire of the newest form (0x1B32), each with the values
      that interview_roundtrip_test.cpp checks.
"""
import struct
import sys

HEADER = 0x06606551


def u32(v):
    return struct.pack('<I', v & 0xFFFFFFFF)


def wstring(text):
    codes = [ord(c) for c in text]
    return u32(len(codes)) + b''.join(u32(c) for c in codes)


def date(day, month, year):
    return u32(day) + u32(month) + u32(year)


def chunk(cid, payload):
    return u32(cid) + u32(len(payload)) + payload


def teeth(picked):
    return b''.join(u32(1 if i in picked else 0) for i in range(32))


def old_questionnaire():
    payload = wstring('Ankieta \U0001F600') + u32(14) + u32(12) + u32(2025) + u32(2)
    payload += wstring('Жалобы?') + wstring('нет') + wstring('Since?') + wstring('2 years')
    return chunk(0x1B30, payload)


def new_questionnaire():
    payload = wstring('Answered') + u32(1) + u32(2) + u32(2026) + u32(1) + u32(1)
    payload += wstring('q') + wstring('a') + wstring('s')
    return chunk(0x1B32, payload)


def oldest_doctor_interview():
    payload = wstring('Wywiad') + date(14, 12, 2025)
    payload += u32(4)                                              # oral hygiene [9]
    payload += u32(1) + wstring('caries') + teeth({3, 17})          # treatment [11]
    payload += u32(2) + wstring('')                                 # gingivitis [12]
    payload += u32(1) + wstring('mild')                             # periodontitis [12]
    payload += u32(2) + wstring('old')                              # legacy answer
    payload += u32(2) + wstring('limited')                          # mandible motion [6]
    payload += u32(1)                                               # speech [1]
    payload += u32(2) + wstring('asymmetric')                       # face proportion [2]
    payload += u32(2)                                               # gingival smile [3]
    payload += u32(1)                                               # lip covers incisors [4]
    payload += u32(2)                                               # black corridors [5]
    payload += u32(1) + wstring('')                                 # teeth proportion [7]
    payload += u32(2) + wstring('recession')                        # gingiva construction [8]
    return chunk(0x1B50, payload)


# The 89 answers of a diagnosis in stored order: (name, kind) with kind 'N' for a code
# and 'F' for a flag.
DIAGNOSIS = ([('frontBackClass', 'N'), ('frontBackKind', 'N'), ('crossbite', 'F'), ('crossbiteKind', 'N'),
              ('overhang', 'F'), ('overhangKind', 'N'), ('asymmetry', 'F'), ('asymmetryKind', 'N'),
              ('overbite', 'F'), ('overbiteKind', 'N'), ('openbite', 'F'), ('openbiteKind', 'N'),
              ('patient', 'N'), ('defect', 'N')] +
             [('child%d' % i, 'N') for i in range(35)] +
             [('defect%d' % i, 'F') for i in range(11)] + [('lackOfPermanentTeeth', 'F'), ('crowding', 'F')] +
             [('lackOfTeethTreatment', 'N'), ('crowdingTreatment', 'N'), ('skeletalDefectType', 'N'),
              ('narrowJawOrthopedicEffect', 'N'), ('narrowJawAge', 'N')] +
             [('quadHelix', 'F'), ('board', 'F'), ('hyrax', 'F'), ('palatalImplants', 'F'), ('sarpe', 'F')] +
             [('class3OrthopedicEffect', 'N'), ('anteriorCrossbiteCorrection', 'F'), ('class3Jaw', 'N'),
              ('class3Age', 'N'), ('faceMask', 'F'), ('boardBollard', 'F'), ('observation', 'F'),
              ('familyDefect', 'N'), ('camouflageAfterGrowth', 'F'), ('surgeryAfterGrowth', 'F')] +
             [('class2OrthopedicEffect', 'N'), ('class2DuringPuberty', 'N'), ('class2PubertyWas', 'N'),
              ('class2CamouflagePossible', 'N'), ('verticalOrthopedicEffect', 'N'), ('verticalPuberty', 'N'),
              ('verticalCamouflagePossible', 'N')])
assert len(DIAGNOSIS) == 89 and sum(1 for _, k in DIAGNOSIS if k == 'F') == 29


def older_diagnosis():
    values = {'frontBackClass': 3, 'frontBackKind': 1, 'crossbite': 1, 'crossbiteKind': 2, 'overhang': 2,
              'openbiteKind': 2, 'patient': 2, 'defect': 2, 'defect7': 1, 'crowding': 1,
              'crowdingTreatment': 1, 'sarpe': 1, 'verticalCamouflagePossible': 2}
    payload = wstring('Diagnoza') + date(3, 4, 2024)
    payload += b''.join(u32(values.get(name, 0)) for name, _ in DIAGNOSIS)
    return chunk(0x1D50, payload)


def main():
    if len(sys.argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    with open(sys.argv[1], 'wb') as f:
        f.write(u32(HEADER) + old_questionnaire() + oldest_doctor_interview() + older_diagnosis() +
                new_questionnaire())
    return 0


if __name__ == '__main__':
    sys.exit(main())
