#!/usr/bin/env python3
"""Writes synthetic DICOM series for the volume loader tests, and the volume the loader
should build from each, placed independently of the program from the written rules:
layer index from the slice counter along the normal, rows and columns along the column
and row directions, values (sample * slope + intercept) offset by 32768.

usage: layers_series.py VARIANT FOLDER
The expected volume goes to FOLDER/../expected.raw (little-endian uint16, layer after
layer) with FOLDER/../expected.txt holding "width height depth".
"""
import os
import sys

import numpy as np
import pydicom
from pydicom.dataset import FileDataset, FileMetaDataset
from pydicom.uid import ExplicitVRLittleEndian, generate_uid

W, H, N = 64, 48, 20
SERIES = "1.2.826.0.1.3680043.8.498.1"


def pattern(index, w=W, h=H):
    y, x = np.mgrid[0:h, 0:w]
    return ((x * 7 + y * 13 + index * 101) % 3000 - 1000).astype(np.int16)


def write(path, pixels, instance=None, position=None, series=SERIES, spacing=("0.25", "0.3"),
          orientation=(1, 0, 0, 0, 1, 0), slope=None, intercept=None, unsigned=False, frames=1,
          thickness=None, texts=True):
    meta = FileMetaDataset()
    meta.MediaStorageSOPClassUID = "1.2.840.10008.5.1.4.1.1.2"
    meta.MediaStorageSOPInstanceUID = generate_uid()
    meta.TransferSyntaxUID = ExplicitVRLittleEndian
    ds = FileDataset(path, {}, file_meta=meta, preamble=b"\0" * 128)
    ds.is_little_endian = True
    ds.is_implicit_VR = False
    ds.SOPClassUID = meta.MediaStorageSOPClassUID
    ds.SOPInstanceUID = meta.MediaStorageSOPInstanceUID
    ds.Modality = "CT"
    if texts:
        ds.PatientName = "Kowalski,Jan"
        ds.PatientBirthDate = "19800102"
        ds.StudyDate = "20240315"
        ds.StudyTime = "093015"
    if series is not None:
        ds.SeriesInstanceUID = series
    if instance is not None:
        ds.InstanceNumber = instance
    if position is not None:
        ds.ImagePositionPatient = [float(v) for v in position]
    ds.ImageOrientationPatient = [float(v) for v in orientation]
    if spacing is not None:
        ds.PixelSpacing = list(spacing)
    if thickness is not None:
        ds.SliceThickness = thickness
    if slope is not None:
        ds.RescaleSlope = slope
    if intercept is not None:
        ds.RescaleIntercept = intercept
    ds.SamplesPerPixel = 1
    ds.PhotometricInterpretation = "MONOCHROME2"
    h, w = pixels.shape[-2], pixels.shape[-1]
    ds.Rows = h
    ds.Columns = w
    ds.BitsAllocated = 16
    ds.BitsStored = 16
    ds.HighBit = 15
    ds.PixelRepresentation = 0 if unsigned else 1
    if frames != 1:
        ds.NumberOfFrames = frames
    data = pixels.astype(np.uint16 if unsigned else np.int16)
    ds.PixelData = data.tobytes()
    ds.save_as(path, write_like_original=False)


def place(volume, frame, s, normal, col_dir, row_dir, slope=1.0, intercept=0.0, unsigned=False):
    """One slice into the volume (depth, height, width) by the written placement rules."""
    d, h, w = volume.shape
    size = {0: w, 1: h, 2: d}

    def axis_of(v):
        return [k for k in range(3) if abs(v[k]) > 0.5][0], [v[k] for k in range(3) if abs(v[k]) > 0.5][0] > 0.5

    def index(axis, positive, counter):
        if axis == 2:
            return size[2] - 1 - counter if positive else counter
        return counter if positive else size[axis] - 1 - counter

    an, pn = axis_of(normal)
    ac, pc = axis_of(col_dir)
    ar, pr = axis_of(row_dir)
    raw = frame.astype(np.int64)
    if unsigned:
        raw = frame.astype(np.uint16).astype(np.int64)
    values = np.clip(np.trunc(raw * slope + intercept + 32768), 0, 65535).astype(np.uint16)
    rows, cols = frame.shape
    for r in range(rows):
        for c in range(cols):
            coord = [0, 0, 0]
            coord[an] = index(an, pn, s)
            coord[ac] = index(ac, pc, r)
            coord[ar] = index(ar, pr, c)
            volume[coord[2], coord[1], coord[0]] = values[r, c]


def save_expected(folder, volume):
    base = os.path.dirname(os.path.abspath(folder))
    volume.astype("<u2").tofile(os.path.join(base, "expected.raw"))
    with open(os.path.join(base, "expected.txt"), "w") as out:
        out.write("%d %d %d\n" % (volume.shape[2], volume.shape[1], volume.shape[0]))


def main():
    variant, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    normal, col_dir, row_dir = (0, 0, 1), (0, 1, 0), (1, 0, 0)
    volume = np.zeros((N, H, W), dtype=np.uint16)
    if variant in ("axial", "reversed", "noinstance"):
        order = list(range(N))
        for i in order:
            z = i * 0.5 if variant != "reversed" else (N - 1 - i) * 0.5
            instance = None if variant == "noinstance" else i + 1
            # Without instance numbers the names do not follow the positions.
            name = "slice_%02d.dcm" % (i if variant != "noinstance" else (i * 7) % N)
            write(os.path.join(folder, name), pattern(i), instance=instance, position=(-8.0, -6.0, z))
        if variant == "axial":
            # Same instance as slice 5, later by name: not used.
            write(os.path.join(folder, "slice_05b.dcm"), pattern(99), instance=6, position=(-8.0, -6.0, 2.5))
            # Another series, another size, and a file that is no DICOM at all.
            write(os.path.join(folder, "zz_other.dcm"), pattern(98), instance=30, position=(-8.0, -6.0, 30),
                  series="1.2.3.4")
            write(os.path.join(folder, "zz_small.dcm"), pattern(97, 32, 32), instance=31, position=(-8.0, -6.0, 31))
            with open(os.path.join(folder, "readme.txt"), "w") as out:
                out.write("not a DICOM file\n")
        # The slice counter runs in instance (or position) order; a decreasing position
        # reverses the normal.
        n = normal if variant != "reversed" else (0, 0, -1)
        for s in range(N):
            place(volume, pattern(s), s, n, col_dir, row_dir)
        save_expected(folder, volume)
    elif variant == "neither":
        for i in range(3):
            write(os.path.join(folder, "slice_%02d.dcm" % i), pattern(i))
    elif variant == "nospacing":
        for i in range(3):
            write(os.path.join(folder, "slice_%02d.dcm" % i), pattern(i), instance=i + 1)
    elif variant == "multiframe":
        for i in range(4):
            write(os.path.join(folder, "slice_%02d.dcm" % i), pattern(i), instance=i + 1, position=(0, 0, i * 0.5),
                  thickness="0.7")
        frames = np.stack([pattern(50 + f) for f in range(3)])
        write(os.path.join(folder, "slice_02m.dcm"), frames, instance=9, position=(0, 0, 0), frames=3,
              thickness="0.7")
        # One image position only: the slices are taken as running towards -z, so the
        # normal is reversed and the first frame goes into the first layer.
        volume = np.zeros((3, H, W), dtype=np.uint16)
        for s in range(3):
            place(volume, pattern(50 + s), s, (0, 0, -1), col_dir, row_dir)
        save_expected(folder, volume)
    elif variant == "rescale":
        frame = np.full((H, W), 2000, dtype=np.int16)
        frame[0, 0] = -32768
        for i in range(2):
            write(os.path.join(folder, "slice_%02d.dcm" % i), frame, instance=i + 1, position=(0, 0, i * 0.5),
                  slope="0.5", intercept="-1024")
    elif variant == "unsigned":
        frame = np.zeros((H, W), dtype=np.uint16)
        frame[0, 0] = 65535
        frame[0, 1] = 1000
        frame[0, 2] = 32767
        for i in range(2):
            write(os.path.join(folder, "slice_%02d.dcm" % i), frame, instance=i + 1, position=(0, 0, i * 0.5),
                  unsigned=True)
    elif variant == "big":
        # usage: big FOLDER COUNT SIZE (benchmarks)
        count, size = int(sys.argv[3]), int(sys.argv[4])
        y, x = np.mgrid[0:size, 0:size]
        for i in range(count):
            pixels = ((x * 3 + y * 5 + i * 11) % 4000 - 1000).astype(np.int16)
            write(os.path.join(folder, "slice_%04d.dcm" % i), pixels, instance=i + 1, position=(0, 0, i * 0.3))
    elif variant == "marker":
        # Axial slices 0.5 mm apart, the patient's z (towards the head) growing with the
        # instance number, in a dark volume with three bright blocks: at the top of the head
        # (the last slices, in the middle of the slice), at the patient's left (the larger
        # patient x, DICOM's rows run towards it) and at the front (the smaller patient y)
        # halfway up.
        n = 60
        for i in range(n):
            pixels = np.zeros((H, W), dtype=np.int16)
            if i >= n - 4:
                pixels[20:28, 28:36] = 3000
            if 26 <= i < 34:
                pixels[20:28, W - 8:W] = 3000
                pixels[0:6, 28:36] = 3000
            write(os.path.join(folder, "slice_%02d.dcm" % i), pixels, instance=i + 1, position=(-8.0, -6.0, i * 0.5),
                  spacing=("0.25", "0.25"))
    elif variant in ("sphere", "box"):
        # Phantoms for the surface tests: 1000 inside, 0 outside, in 40 x 36 slices of
        # 0.5 x 0.4 mm, 30 slices 0.6 mm apart. The sphere (radius 6 mm) is sampled at the
        # voxel centres; the box (5 x 4 x 6 mm) starts on voxel borders.
        w, h, n = 40, 36, 30
        vx, vy, vz = 0.5, 0.4, 0.6
        for i in range(n):
            y, x = np.mgrid[0:h, 0:w]
            cx, cy, cz = (x + 0.5) * vx, (y + 0.5) * vy, (i + 0.5) * vz
            if variant == "sphere":
                inside = (cx - 10.0) ** 2 + (cy - 7.2) ** 2 + (cz - 9.0) ** 2 <= 36.0
            else:
                inside = (cx > 4.0) & (cx < 9.0) & (cy > 2.0) & (cy < 6.0) & (cz > 3.0) & (cz < 9.0)
            pixels = np.where(inside, 1000, 0).astype(np.int16)
            write(os.path.join(folder, "slice_%02d.dcm" % i), pixels, instance=i + 1, position=(0, 0, i * vz),
                  spacing=("%g" % vy, "%g" % vx))
    else:
        sys.exit("unknown variant " + variant)


if __name__ == "__main__":
    main()
