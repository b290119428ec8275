#!/usr/bin/env python3
"""The cut of a triangle mesh by a plane, by VTK's cutter joined into polylines by its
stripper: one polyline per block of "x y z" lines, blocks separated by an empty line.

Input (little-endian): float32 plane origin x, y, z and normal x, y, z, int32 vertex count,
int32 face count, float32 x, y, z per vertex, int32 a, b, c per face."""
import struct
import sys

import numpy as np
import vtk
from vtk.util import numpy_support


def main():
    data = open(sys.argv[1], "rb").read()
    plane_values = struct.unpack_from("<6f", data, 0)
    nv, nf = struct.unpack_from("<ii", data, 24)
    offset = 32
    points = np.frombuffer(data, dtype="<f4", count=nv * 3, offset=offset).reshape(nv, 3)
    faces = np.frombuffer(data, dtype="<i4", count=nf * 3, offset=offset + nv * 12).reshape(nf, 3)
    vtk_points = vtk.vtkPoints()
    vtk_points.SetData(numpy_support.numpy_to_vtk(np.ascontiguousarray(points, dtype=np.float64), deep=True))
    cells = np.hstack([np.full((nf, 1), 3, dtype=np.int64), faces.astype(np.int64)]).ravel()
    cell_array = vtk.vtkCellArray()
    cell_array.SetCells(nf, numpy_support.numpy_to_vtkIdTypeArray(cells, deep=True))
    mesh = vtk.vtkPolyData()
    mesh.SetPoints(vtk_points)
    mesh.SetPolys(cell_array)
    plane = vtk.vtkPlane()
    plane.SetOrigin(*plane_values[0:3])
    plane.SetNormal(*plane_values[3:6])
    cutter = vtk.vtkCutter()
    cutter.SetCutFunction(plane)
    cutter.SetInputData(mesh)
    stripper = vtk.vtkStripper()
    stripper.SetInputConnection(cutter.GetOutputPort())
    stripper.JoinContiguousSegmentsOn()
    stripper.Update()
    out = stripper.GetOutput()
    lines = out.GetLines()
    lines.InitTraversal()
    ids = vtk.vtkIdList()
    blocks = []
    while lines.GetNextCell(ids):
        block = []
        for i in range(ids.GetNumberOfIds()):
            x, y, z = out.GetPoint(ids.GetId(i))
            block.append("%.9g %.9g %.9g" % (x, y, z))
        blocks.append("\n".join(block))
    sys.stdout.write("\n\n".join(blocks) + "\n")


if __name__ == "__main__":
    main()
