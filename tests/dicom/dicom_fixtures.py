#!/usr/bin/env python3
"""Writes the small DICOM files of the reader tests with pydicom into the folder given."""
import os
import struct
import sys

from pydicom.dataset import Dataset, FileDataset, FileMetaDataset
from pydicom.sequence import Sequence
from pydicom.uid import ExplicitVRLittleEndian, ImplicitVRLittleEndian

out = sys.argv[1]


def base(rows=2, columns=2, bits=16, signed=0, syntax=ExplicitVRLittleEndian):
    meta = FileMetaDataset()
    meta.MediaStorageSOPClassUID = "1.2.840.10008.5.1.4.1.1.7"
    meta.MediaStorageSOPInstanceUID = "1.2.3.4"
    meta.TransferSyntaxUID = syntax
    ds = FileDataset("x", {}, file_meta=meta, preamble=b"\0" * 128)
    ds.is_little_endian = True
    ds.is_implicit_VR = syntax == ImplicitVRLittleEndian
    ds.PatientName = "DOE,JOHN"
    ds.SamplesPerPixel = 1
    ds.Rows = rows
    ds.Columns = columns
    ds.BitsAllocated = bits
    ds.BitsStored = bits
    ds.HighBit = bits - 1
    ds.PixelRepresentation = signed
    return ds


def save(ds, name, **kwargs):
    path = os.path.join(out, name)
    ds.save_as(path, write_like_original=True, **kwargs)
    return path


def pixels16(values, signed=False):
    return struct.pack("<%d%s" % (len(values), "h" if signed else "H"), *values)


# No preamble: the file starts with "DICM".
ds = base()
ds.PixelData = pixels16([1, 2, 3, 4])
path = save(ds, "preamble.dcm")
with open(path, "rb") as f:
    data = f.read()
with open(os.path.join(out, "dicm_at_zero.dcm"), "wb") as f:
    f.write(data[128:])

# A bare data set: neither preamble nor meta header, implicit VR.
bare = Dataset()
bare.is_little_endian = True
bare.is_implicit_VR = True
bare.Rows = 2
bare.Columns = 2
bare.SamplesPerPixel = 1
bare.BitsAllocated = 16
bare.BitsStored = 16
bare.PixelData = pixels16([5, 6, 7, 8])
bare.save_as(os.path.join(out, "bare.dcm"), write_like_original=True)

# A second Rows inside an undefined-length sequence that comes first.
ds = base(rows=3, columns=2)
item = Dataset()
item.Rows = 7
item.Columns = 9
seq = Sequence([item])
seq.is_undefined_length = True
ds.ReferencedImageSequence = seq
ds["ReferencedImageSequence"].is_undefined_length = True
item.is_undefined_length_sequence_item = True
ds.PixelData = pixels16([1, 2, 3, 4, 5, 6])
save(ds, "rows_in_sequence.dcm")

# A UID whose length counts no padding byte.
ds = base()
ds.SeriesInstanceUID = "1.2.345"
ds.PixelData = pixels16([1, 2, 3, 4])
path = save(ds, "odd_uid.dcm")
with open(path, "rb") as f:
    data = bytearray(f.read())
tag = struct.pack("<HH", 0x0020, 0x000E) + b"UI" + struct.pack("<H", 8)
at = data.index(tag)
data[at + 6:at + 8] = struct.pack("<H", 7)
with open(path, "wb") as f:
    f.write(data)

# Five numbers of orientation; and an AT and a UT element before the pixel data.
ds = base()
ds.ImageOrientationPatient = [1, 0, 0, 0, 1]
ds.FrameIncrementPointer = 0x00540010
ds.add_new(0x0040A160, "UT", "free text " * 7)
ds.PixelData = pixels16([1, 2, 3, 4])
save(ds, "at_ut_orientation.dcm")

# Three frames of ten native samples.
ds = base(rows=1, columns=3)
ds.NumberOfFrames = 3
ds.PixelData = pixels16(list(range(10)))
save(ds, "three_frames.dcm")

# The private compressed element expanding to rows x columns + 1 values:
# 1000, then a run of four +1 differences, +2, and one value more.
ds = base(rows=2, columns=3)
ds.add_new(0x07A1100A, "OB", bytes([0x5A, 0xE8, 0x03, 0xA5, 0x03, 0x01, 0x02, 0x5A, 0x00, 0x00]))
save(ds, "private_rle.dcm")

# A signed 16-bit sample of -1000.
ds = base(rows=1, columns=2, signed=1)
ds.PixelData = pixels16([-1000, 1000], signed=True)
save(ds, "signed.dcm")

# 8-bit native data, every value once.
ds = base(rows=16, columns=16, bits=8)
ds.PixelData = bytes(range(256))
save(ds, "eight_bit.dcm")
