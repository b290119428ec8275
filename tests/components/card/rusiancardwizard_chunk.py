#!/usr/bin/env python3
"""Writes a model file holding one RUSIAN_DATA chunk of the newest form, made from the
card table of tests/studies/patient_chunks.py without using the program: a card whose
exclusive findings are stored together with their "в норме" box (upper-lip frenulum short
and normal, mucosa reddened and normal, jaw asymmetry upper and none) and whose dates are
all null.

usage: rusiancardwizard_chunk.py OUTPUT
"""
import os
import sys



def tests_folder():
    """The tests folder, found upwards from this script wherever it sits below it."""
    here = os.path.dirname(os.path.abspath(__file__))
    while not os.path.isfile(os.path.join(here, 'studies', 'patient_chunks.py')):
        parent = os.path.dirname(here)
        if parent == here:
            sys.exit('studies/patient_chunks.py not found above ' + os.path.dirname(os.path.abspath(__file__)))
        here = parent
    return here


sys.path.insert(0, os.path.join(tests_folder(), 'studies'))
import patient_chunks as pc  # noqa: E402


def main():
    if len(sys.argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    overrides = {
        (1, 0): pc.wstring('Иван'),
        (1, 1): pc.wstring('Петров'),
        (36, 0): pc.u8(1), (36, 3): pc.u8(1),    # upper-lip frenulum: short and normal
        (38, 0): pc.u8(1), (38, 6): pc.u8(1),    # mucosa: reddened and normal
        (58, 0): pc.u8(1), (58, 3): pc.u8(1),    # jaw asymmetry: upper and none
    }
    form = 0x1B13
    with open(sys.argv[1], 'wb') as f:
        f.write(pc.u32(pc.HEADER) + pc.chunk(form, pc.write_card(form, overrides)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
