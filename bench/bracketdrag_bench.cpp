// Turning a bracket on its angulation ring: one pointer event (with its quick glue) on each
// bracket of a set-up of 28 teeth, in milliseconds per mouse move, against one full gluing
// of the same bracket measured in the same run. Moves slower than about 30 ms are felt.
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "brackets/bracket.h"
#include "brackets/bracketcatalog.h"
#include "geometry/geometryobject.h"
#include "math/matrix.h"

using Mivo::Brackets::Bracket;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

// Contact reads this table by index with no range check, so its length and the count that Contacts
// returns have to change together. The three points share x = 0.
const Point kContacts[3] = {Point(0, 1, 0), Point(0, -1, 1), Point(0, -1, -1)};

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
    return 5.0f;
}
bool NotLingual(int, int, int)
{
    return false;
}
}

// A tooth crown stand-in: the box (-4, 10, -5)..(4, 18, 5) with every side cut into
// n x n squares of two triangles.
std::unique_ptr<GeometryObject> MakeTooth(int n)
{
    const Point lo(-4, 10, -5), hi(4, 18, 5);
    std::vector<Point> points;
    std::vector<uint32_t> corners;
    // Vertices are looked up by their whole-number lattice position, so squares on two sides that
    // meet along a box edge get the same id. Without this the sides would be six loose sheets. For
    // n = 70 it leaves 6 * 70 * 70 + 2 = 29,402 vertices.
    std::map<std::array<int, 3>, uint32_t> index;
    auto vertex = [&](int i, int j, int k) {
        const std::array<int, 3> key{i, j, k};
        auto found = index.find(key);
        if (found != index.end())
            return found->second;
        const uint32_t id = static_cast<uint32_t>(points.size());
        // Multiplying before dividing lands i = n exactly on the far side: 8 * 70 / 70 = 8, and -4
        // + 8 = 4.
        points.emplace_back(lo.x + (hi.x - lo.x) * i / n, lo.y + (hi.y - lo.y) * j / n,
                            lo.z + (hi.z - lo.z) * k / n);
        index[key] = id;
        return id;
    };
    // A row holds the fixed axis, its lattice value, and the two axes that a and b run along. The
    // order of those two matters: their cross product points out of the box in all six rows, for
    // example z x y = -x for the side at x = -4.
    const int sides[6][4] = {{0, 0, 2, 1}, {0, n, 1, 2}, {1, 0, 0, 2},
                             {1, n, 2, 0}, {2, 0, 1, 0}, {2, n, 0, 1}};
    for (const auto& side : sides)
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b) {
                auto at = [&](int du, int dv) {
                    int c[3] = {0, 0, 0};
                    c[side[0]] = side[1];
                    c[side[2]] = a + du;
                    c[side[3]] = b + dv;
                    return vertex(c[0], c[1], c[2]);
                };
                const uint32_t p00 = at(0, 0), p10 = at(1, 0), p11 = at(1, 1), p01 = at(0, 1);
                // Both triangles use the diagonal p00-p11 and turn the same way, against the row's
                // cross product, so their right-hand normals point into the box. Swapping two
                // corners in one of them would break the common winding.
                corners.insert(corners.end(), {p00, p11, p10, p00, p01, p11});
            }
    std::unique_ptr<GeometryObject> tooth(new GeometryObject(nullptr, false));
    tooth->CreateVertices(static_cast<uint32_t>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        tooth->GetVertices()[i].position = points[i];
    tooth->CreateFaces(static_cast<uint32_t>(corners.size() / 3));
    for (uint32_t i = 0; i < tooth->GetFaceCount(); ++i) {
        tooth->GetFaces()[i].a = corners[3 * i];
        tooth->GetFaces()[i].b = corners[3 * i + 1];
        tooth->GetFaces()[i].c = corners[3 * i + 2];
        tooth->GetFaces()[i].flags = 1;
    }
    // Normals and bound box are derived from the positions and faces, so they come after both are
    // filled in.
    tooth->CalculateNormals();
    tooth->UpdateBoundBox();
    return tooth;
}

GeometryObjectPoint Picked(float x, float y, float z)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    return p;
}

// The picked points lie on the surface of the box from MakeTooth: the tooth points on its sides x
// = -4 and x = 4, the plane points at x = 0 on the bottom, the back and the top. Changing the box
// means moving them too. The three plane points are set before the planes are completed.
Bracket MakeBracket(int index)
{
    Bracket bracket(nullptr, index, 0);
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
    s.SetEdgeDistance(3.0f);
    s.SetUsed(true);
    return bracket;
}

Vector Unit(const Mivo::Math::FloatTriple& v)
{
    Vector u(v);
    u.Normalize();
    return u;
}

} // namespace

int main()
{
    // The catalogue is installed before the first bracket is made or glued.
    Mivo::Brackets::BracketCatalogFunctions table;
    table.GetNOCP = Contacts;
    table.GetCP = Contact;
    table.GetTorkValue = Torque;
    table.IsLingual = NotLingual;
    Mivo::Brackets::SetBracketCatalog(table);

    // 28 teeth of about 60,000 triangles each.
    std::vector<std::unique_ptr<GeometryObject>> teeth;
    std::vector<Bracket> brackets;
    for (int i = 0; i < 28; ++i) {
        teeth.push_back(MakeTooth(70));
        brackets.push_back(MakeBracket(i));
        brackets.back().GlueBracket(teeth.back().get(), false);
    }
    std::printf("set-up: 28 teeth of %u triangles\n", teeth[0]->GetFaceCount());

    // The labial view: model x to pointer x, z to pointer y, depth along -y.
    double m[16] = {0};
    // The index is 4 * model axis + view axis, so m[9] sends z to pointer y and m[6] sends y to
    // negative depth. The point (4, 18, 5) becomes (4, 5, -18).
    m[0] = 1;
    m[9] = 1;
    m[6] = -1;
    m[15] = 1;
    const Matrix view(m);
    double dragTotal = 0.0, glueTotal = 0.0;
    int moves = 0;
    for (size_t i = 0; i < brackets.size(); ++i) {
        Bracket& bracket = brackets[i];
        GeometryObject* tooth = teeth[i].get();
        const auto& s = bracket.GetSettings();
        // These are copies taken before the drag, so the circle of pointer targets stays put while
        // the bracket turns.
        const Point s0 = s.GetObjectPoint(0).point, s1 = s.GetObjectPoint(1).point,
                    s3 = s.GetObjectPoint(3).point;
        // Gives the pointer position on a circle of radius 5 about s1. At 0 degrees it lies
        // towards s0, and growing angles turn it towards the side away from s3.
        auto onRing = [&](float degrees) {
            const float r = degrees * 3.1415f / 180.0f;
            return (s1 + (Unit(s1 - s3) * std::sin(r) + Unit(s0 - s1) * std::cos(r)) * 5.0f).Transform(view);
        };
        bracket.dragHandle = 16;
        // The opening event differs from the later ones in its first flag and is sent before the
        // timer starts, so its cost is not in the average.
        bracket.Drag(tooth, view, Point(), onRing(0.0f), true, false);
        QElapsedTimer timer;
        timer.start();
        // Twenty events of half a degree sweep the pointer from 0.5 to 10 degrees.
        for (int step = 1; step <= 20; ++step) {
            bracket.Drag(tooth, view, Point(), onRing(0.5f * step), false, false);
            ++moves;
        }
        dragTotal += timer.nsecsElapsed() / 1e6;
        bracket.fullGluePending = false;
        timer.restart();
        bracket.GlueBracket(tooth, false);
        glueTotal += timer.nsecsElapsed() / 1e6;
    }
    // The two averages have different divisors: 28 * 20 = 560 moves, but one full gluing per
    // bracket, so 28.
    const double perMove = dragTotal / moves;
    const double perGlue = glueTotal / static_cast<double>(brackets.size());
    std::printf("ring drag, one mouse move (quick glue): %.3f ms\n", perMove);
    std::printf("full gluing of the same bracket: %.3f ms\n", perGlue);
    std::printf("ratio full gluing / mouse move: %.1f\n", perGlue / perMove);
    if (perMove > 30.0)
        std::printf("a mouse move takes longer than the 30 ms a user feels\n");
    return 0;
}
