#!/usr/bin/env python3
"""Independent reader of the archive container file, standard library only.

Usage: archive_reader.py ARCHIVE
Prints a JSON list with one object per stored file, in file order:
{"name": ..., "compressed": bool, "size": uncompressed length, "sha256": hex digest}.
Exits with status 1 and a message on stderr when the file is not a valid container.
"""
import hashlib
import json
import struct
import sys
import zlib

MAGIC = b"EIL\x00"
KEY = bytes([0x5A, 0x3C, 0x96, 0xE1, 0x27, 0xB8, 0x4D, 0x71,
             0xC3, 0x0F, 0x8E, 0x62, 0xD5, 0x19, 0xA4, 0x3B])


def unscramble(data):
    return bytes(b ^ KEY[i % 16] for i, b in enumerate(data))


def read_archive(blob):
    if blob[:4] != MAGIC:
        raise ValueError("bad magic")
    pos = 4
    files = []
    while pos < len(blob):
        if pos + 5 > len(blob):
            raise ValueError("truncated chunk header")
        ctype = blob[pos]
        (length,) = struct.unpack_from("<I", blob, pos + 1)
        body = blob[pos + 5:pos + 5 + length]
        if len(body) != length:
            raise ValueError("truncated chunk")
        pos += 5 + length
        if ctype not in (1, 2):
            continue
        (count,) = struct.unpack_from("<I", body, 0)
        header = 4 + 4 * count + (4 if ctype == 2 else 0)
        if count == 0 or header > length:
            raise ValueError("bad name")
        raw_name = unscramble(body[4:4 + 4 * count])
        name = "".join(chr(c) for c in struct.unpack("<%dI" % count, raw_name))
        if ctype == 1:
            content = unscramble(body[header:])
        else:
            (size,) = struct.unpack_from("<I", body, 4 + 4 * count)
            content = zlib.decompress(unscramble(body[header:]))
            if len(content) != size:
                raise ValueError("size mismatch")
        files.append({"name": name, "compressed": ctype == 2, "size": len(content),
                      "sha256": hashlib.sha256(content).hexdigest()})
    return files


def main():
    with open(sys.argv[1], "rb") as f:
        blob = f.read()
    try:
        files = read_archive(blob)
    except (ValueError, struct.error, zlib.error) as e:
        print(str(e), file=sys.stderr)
        return 1
    json.dump(files, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main())
