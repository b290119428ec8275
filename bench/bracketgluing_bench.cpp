// Gluing a bracket on a whole jaw of about a million triangles (a jaw standing in for a
// missing tooth): the walk of the near faces through the bound-box grid against the walk
// over every near face, both measured in this run on the same mesh, with the same answer.
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "brackets/bracket.h"
#include "brackets/bracketcatalog.h"
#include "brackets/nearfacewalk.h"
#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"

using Mivo::Brackets::Bracket;
using Mivo::Brackets::NearFaceWalk;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

namespace {

// Unlike the first point, the other two sit at x = 0.5. The index passed to Contact must stay
// below the count returned by Contacts.
const Point kContacts[3] = {Point(0, 1, 0), Point(0.5f, -1, 1), Point(0.5f, -1, -1)};

extern "C" {
int Contacts(int, int, int)
{
    return 3;
}
void Contact(int, int, int, int i, float* x, float* y, float* z)
{
    *x = kContacts[i].x;
    *y = kContacts[i].y;
    *z = kContacts[i].z;
}
float Torque(int, int, int)
{
    return 0.0f;
}
bool NotLingual(int, int, int)
{
    return false;
}
float EdgeDistance(int, int, int)
{
    return 4.5f;
}
}

// A closed block of the jaw's size (60 x 48 x 10 mm) with every side cut into n x n squares
// of two triangles each, wound as the importers leave a jaw (stored normals pointing in);
// its front face y = 18 carries the bracket.
std::unique_ptr<GeometryObject> MakeJaw(int n)
{
    const Point lo(-30, -30, -5), hi(30, 18, 5);
    std::vector<Point> points;
    std::vector<uint32_t> corners;
    std::map<long long, uint32_t> index;
    auto vertex = [&](int i, int j, int k) {
        // The key is a number in base n + 1, which is unique because i, j and k each run from 0 to
        // n. With n = 289, (1, 2, 3) gives (1 * 290 + 2) * 290 + 3 = 84,683. The cast comes before
        // the first multiplication, so the whole product is computed in 64 bits.
        const long long key = (static_cast<long long>(i) * (n + 1) + j) * (n + 1) + k;
        auto found = index.find(key);
        if (found != index.end())
            return found->second;
        const uint32_t id = static_cast<uint32_t>(points.size());
        points.emplace_back(lo.x + (hi.x - lo.x) * i / n, lo.y + (hi.y - lo.y) * j / n,
                            lo.z + (hi.z - lo.z) * k / n);
        index[key] = id;
        return id;
    };
    struct Side
    {
        int axis, value, u, v;
    };
    // The fields u and v are ordered so that their cross product points out of the block on all
    // six sides. The winding below relies on this, so swapping them in one row would flip that
    // side alone.
    const Side sides[6] = {{0, 0, 2, 1}, {0, n, 1, 2}, {1, 0, 0, 2},
                           {1, n, 2, 0}, {2, 0, 1, 0}, {2, n, 0, 1}};
    for (const Side& side : sides)
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b) {
                auto at = [&](int du, int dv) {
                    int c[3] = {0, 0, 0};
                    c[side.axis] = side.value;
                    c[side.u] = a + du;
                    c[side.v] = b + dv;
                    return vertex(c[0], c[1], c[2]);
                };
                const uint32_t p00 = at(0, 0), p10 = at(1, 0), p11 = at(1, 1), p01 = at(0, 1);
                // Going p00, p11, p10 and p00, p01, p11 turns against u x v, which gives the
                // inward normals on all sides. With n = 289 the loops make 6 * 289 * 289 * 2 =
                // 1,002,252 triangles.
                corners.insert(corners.end(), {p00, p11, p10, p00, p01, p11});
            }
    std::unique_ptr<GeometryObject> jaw(new GeometryObject(nullptr, false));
    jaw->CreateVertices(static_cast<uint32_t>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        jaw->GetVertices()[i].position = points[i];
    jaw->CreateFaces(static_cast<uint32_t>(corners.size() / 3));
    for (uint32_t i = 0; i < jaw->GetFaceCount(); ++i) {
        jaw->GetFaces()[i].a = corners[3 * i];
        jaw->GetFaces()[i].b = corners[3 * i + 1];
        jaw->GetFaces()[i].c = corners[3 * i + 2];
        jaw->GetFaces()[i].flags = 1;
    }
    // This needs the finished positions and corner indices, so it cannot move above the loops.
    jaw->CalculateNormals();
    jaw->UpdateBoundBox();
    return jaw;
}

GeometryObjectPoint Picked(float x, float y, float z)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    return p;
}

// Returns a new unglued bracket with the same settings at each call, so repeated glues start from
// equal conditions. The picked points lie on the block's region round the front face, with y from
// 10 to 18.
Bracket MakeBracket()
{
    Bracket bracket(nullptr, 1, 0);
    auto& s = bracket.GetSettings();
    s.SetBracketNr(1);
    s.SetToothPoint(Picked(-4, 14, -3.5f), 0);
    s.SetToothPoint(Picked(4, 14, -3.5f), 1);
    s.SetPlanePoint(Picked(0, 10, -0.5f), 0);
    s.SetPlanePoint(Picked(0, 14, -5), 1);
    s.SetPlanePoint(Picked(0, 18, -0.5f), 2);
    s.CompleteAnteriorPlane();
    s.CompletePosteriorPlane();
    s.SetSectionPosition(0.5f);
    s.SetEdgeDistance(1.0f);
    s.SetUsed(true);
    return bracket;
}

// Milliseconds of the fastest of a few glues, and where the last one put the bracket.
double TimeGlue(GeometryObject* jaw, int runs, std::vector<Point>& placed, size_t& nearFaces)
{
    // Any real time is below this start value. With runs = 0 it would be returned as it is and the
    // outputs left untouched, so callers pass at least 1.
    double best = 1e30;
    for (int r = 0; r < runs; ++r) {
        // Each run glues its own bracket, made before the timer starts, so no run begins from a
        // position an earlier one reached.
        Bracket bracket = MakeBracket();
        QElapsedTimer timer;
        timer.start();
        bracket.GlueBracket(jaw, false);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        // Emptied in each run, so the list ends with the four points of the last run and not with
        // four per run.
        placed.clear();
        for (unsigned j = 0; j < 4; ++j)
            placed.push_back(bracket.GetSettings().GetObjectPoint(j).point);
        nearFaces = bracket.nearFaces.size();
        // A failed glue is reported but still counts towards the fastest time.
        if (!bracket.IsGlued())
            std::printf("warning: the bracket was not glued\n");
    }
    return best;
}

} // namespace

int main()
{
    Mivo::Brackets::BracketCatalogFunctions table;
    table.GetNOCP = Contacts;
    table.GetCP = Contact;
    table.GetTorkValue = Torque;
    table.IsLingual = NotLingual;
    table.GetDistansToEdge = EdgeDistance;
    Mivo::Brackets::SetBracketCatalog(table);

    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<GeometryObject> jaw = MakeJaw(289);
    std::printf("jaw: %u triangles, %u vertices, made in %.0f ms\n", jaw->GetFaceCount(),
                jaw->GetVertexCount(), timer.nsecsElapsed() / 1e6);

    timer.restart();
    // Built ahead of both measurements and timed by itself, so neither glue time includes it.
    jaw->CalculateBoundBoxGrid();
    const double gridBuild = timer.nsecsElapsed() / 1e6;

    std::vector<Point> full, grid;
    size_t nearFull = 0, nearGrid = 0;
    // The switch is static and holds for all brackets, so it is set before each group of glues.
    // The mesh and its grid are the same for both groups.
    NearFaceWalk::gridWalk = false;
    const double fullWalk = TimeGlue(jaw.get(), 2, full, nearFull);
    NearFaceWalk::gridWalk = true;
    const double gridWalk = TimeGlue(jaw.get(), 5, grid, nearGrid);

    // Keeps the largest distance between matching points of the two walks. Both lists hold four
    // points, since each call makes at least one run.
    float difference = 0.0f;
    for (size_t i = 0; i < full.size() && i < grid.size(); ++i)
        difference = std::max(difference, full[i].DistanceTo(grid[i]));
    std::printf("near faces: %zu\n", nearGrid);
    std::printf("grid build (once per mesh): %.1f ms\n", gridBuild);
    std::printf("glue, full walk: %.1f ms\n", fullWalk);
    std::printf("glue, grid walk: %.1f ms\n", gridWalk);
    std::printf("speed-up: %.1fx; largest difference of the glued points: %g mm\n", fullWalk / gridWalk,
                double(difference));
    // The exit code judges the answer and not the speed: the near face counts must match and the
    // glued points must agree exactly, with no tolerance.
    return nearFull == nearGrid && difference == 0.0f ? 0 : 1;
}
