#pragma once
// Whole boolean runs on generated meshes, and the independent reference: the CGAL check
// program (built beside the tests) and admesh, both run on binary STL files.
#include "geometry/meshboolean/meshbooleanfixtures.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace MeshBooleanRun {

using MeshBooleanFixtures::Mesh;

struct Outcome
{
    bool ok = false;
    bool hasResult = false;
    // The result in file orientation (anticlockwise seen from outside).
    Mesh mesh;
};

// Both meshes are given in file orientation; the job works on them as the scene stores
// them (winding reversed). The operands' meshes are compared before and after.
// How the operands' faces are stored: as the importer leaves a file (reversed), or in the
// file's own order (wound outwards, as other imports and catalogue parts may be).
enum class Winding
{
    Imported,
    AOutward,
    BOutward,
    BothOutward
};
Outcome Run(const Mesh& a, const Mesh& b, int32_t operation, bool* operandsUntouched = nullptr,
            Winding winding = Winding::Imported);

// Enclosed volume of a mesh in file orientation.
double Volume(const Mesh& mesh);
// Edges not shared by exactly two faces, and the number of connected parts.
int BadEdges(const Mesh& mesh);
int Parts(const Mesh& mesh);
bool WriteStl(const Mesh& mesh, const QString& path);

struct Reference
{
    bool ran = false;
    bool closed = false;
    bool selfIntersecting = false;
    double volume = 0.0;
    int faces = -1;
    // "changed" only: the faces not found in the mesh before, and the faces checked.
    int changed = -1;
    int checked = -1;
};
// Path of the check program, empty when it was not built.
QString CgalCheckProgram();
// "union" or "difference" of two STL files into out (an .off file); "info" when b is empty;
// "changed" with b the mesh before (out empty): "info", the crossings looked for only where
// a differs from b, which must not cut into itself.
// Not ran when the program takes longer than timeoutMs.
Reference CgalRun(const QString& command, const QString& a, const QString& b, const QString& out,
                  int timeoutMs = 120000);
double CgalHausdorff(const QString& a, const QString& b);
// The check program run with the arguments as given (options included): what it printed on
// stdout and on stderr, apart. ran is false when it was not built, did not finish within
// timeoutMs or did not exit normally.
struct ProgramOutput
{
    bool ran = false;
    int exitCode = -1;
    QString out;
    QString err;
};
ProgramOutput CgalRunArguments(const QStringList& arguments, int timeoutMs = 120000);

struct AdmeshReport
{
    bool ran = false;
    int facets = -1;
    int parts = -1;
    int edgesFixed = -1;
    int facetsRemoved = -1;
    int facetsAdded = -1;
};
AdmeshReport Admesh(const QString& path);

// Writes both operands and our result, runs the reference on them and compares: the result
// closes, does not cut itself, and its volume (relative) and Hausdorff distance lie within
// the limits of the reference's. command is "union" or "difference". Skips (or fails under
// CI) when the check program was not built.
void CompareWithReference(const Mesh& a, const Mesh& b, const Outcome& ours, const QString& command,
                          double volumeTolerance, double hausdorffLimit);

} // namespace MeshBooleanRun
