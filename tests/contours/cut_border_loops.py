#!/usr/bin/env python3
"""Number of boundary loops of a triangle mesh: VTK's boundary feature edges, split into
connected pieces. Prints the loop count and the boundary edge count.

Input (little-endian): int32 vertex count, int32 face count, float32 x, y, z per vertex,
int32 a, b, c per face."""
import struct
import sys

import numpy as np
import vtk
from vtk.util import numpy_support


def main():
    data = open(sys.argv[1], "rb").read()
    nv, nf = struct.unpack_from("<ii", data, 0)
    points = np.frombuffer(data, dtype="<f4", count=nv * 3, offset=8).reshape(nv, 3)
    faces = np.frombuffer(data, dtype="<i4", count=nf * 3, offset=8 + nv * 12).reshape(nf, 3)
    vtk_points = vtk.vtkPoints()
    vtk_points.SetData(numpy_support.numpy_to_vtk(np.ascontiguousarray(points), deep=True))
    cells = np.hstack([np.full((nf, 1), 3, dtype=np.int64), faces.astype(np.int64)]).ravel()
    cell_array = vtk.vtkCellArray()
    cell_array.SetCells(nf, numpy_support.numpy_to_vtkIdTypeArray(cells, deep=True))
    mesh = vtk.vtkPolyData()
    mesh.SetPoints(vtk_points)
    mesh.SetPolys(cell_array)
    edges = vtk.vtkFeatureEdges()
    edges.SetInputData(mesh)
    edges.BoundaryEdgesOn()
    edges.FeatureEdgesOff()
    edges.ManifoldEdgesOff()
    edges.NonManifoldEdgesOff()
    edges.Update()
    lines = edges.GetOutput()
    connectivity = vtk.vtkPolyDataConnectivityFilter()
    connectivity.SetInputData(lines)
    connectivity.SetExtractionModeToAllRegions()
    connectivity.Update()
    sys.stdout.write("%d %d\n" % (connectivity.GetNumberOfExtractedRegions(), lines.GetNumberOfLines()))


if __name__ == "__main__":
    main()
