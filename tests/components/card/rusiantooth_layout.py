#!/usr/bin/python3
"""The card's tooth formula layout written out independently: for each of the 52 teeth, in the
order the card stores them, the tooth number, the index of its first text among the 260 and its
text count. Prints one "tooth first count" line per tooth."""
import sys

ORDER = (list(range(11, 19)) + list(range(21, 29)) + list(range(31, 39)) + list(range(41, 49)) +
         list(range(51, 56)) + list(range(61, 66)) + list(range(71, 76)) + list(range(81, 86)))
FOUR = {11, 12, 21, 22, 31, 32, 41, 42, 51, 52, 61, 62, 71, 72, 81, 82}
FIVE = {13, 14, 15, 23, 24, 25, 33, 34, 35, 43, 44, 45, 53, 54, 63, 64, 73, 74, 83, 84}
SIX = {16, 17, 18, 26, 27, 28, 36, 37, 38, 46, 47, 48, 55, 65, 75, 85}
assert len(ORDER) == 52 and len(FOUR | FIVE | SIX) == 52


def main():
    first = 0
    for tooth in ORDER:
        count = 4 if tooth in FOUR else 5 if tooth in FIVE else 6
        print(tooth, first, count)
        first += count
    assert first == 260
    # 164 texts for the permanent teeth, 96 for the milk teeth.
    permanent = sum(4 if t in FOUR else 5 if t in FIVE else 6 for t in ORDER if t < 50)
    assert permanent == 164, permanent
    return 0


if __name__ == '__main__':
    sys.exit(main())
