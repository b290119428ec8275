// The check of a refined bracket's manual values, which runs on every drag event of the
// bracket (felt above about 30 ms), on a crown of about 20,000 faces, against one full
// gluing of the same bracket (position calculation, contact search, rocking and hinge),
// both measured in this run on the same mesh.
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "brackets/bracket.h"
#include "brackets/bracketcatalog.h"
#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"

using Mivo::Brackets::Bracket;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

namespace {

// Six contacts, as the wide pads of the bracket catalogue have.
const Point kContacts[6] = {Point(0, -1.5f, -1.2f), Point(0, 1.5f, -1.2f), Point(0, 1.5f, 1.2f),
                            Point(0, -1.5f, 1.2f),  Point(0, 0, -1.2f),    Point(0, 0, 1.2f)};

extern "C" {
int Contacts(int, int, int)
{
    return 6;
}
void Contact(int, int, int, int i, float* x, float* y, float* z)
{
    *x = kContacts[i].x;
    *y = kContacts[i].y;
    *z = kContacts[i].z;
}
float Torque(int, int, int)
{
    return 12.0f;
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

// A closed crown block (-4, 10, -5)..(4, 18, 5) with every side cut into n x n squares of two
// triangles each, wound as the importers leave a mesh (stored normals pointing in); its
// labial face y = 18 carries the bracket.
std::unique_ptr<GeometryObject> MakeCrown(int n)
{
    const Point lo(-4, 10, -5), hi(4, 18, 5);
    std::vector<Point> points;
    std::vector<uint32_t> corners;
    std::map<long long, uint32_t> index;
    auto vertex = [&](int i, int j, int k) {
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
                corners.insert(corners.end(), {p00, p11, p10, p00, p01, p11});
            }
    std::unique_ptr<GeometryObject> crown(new GeometryObject(nullptr, false));
    crown->CreateVertices(static_cast<uint32_t>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        crown->GetVertices()[i].position = points[i];
    crown->CreateFaces(static_cast<uint32_t>(corners.size() / 3));
    for (size_t f = 0; f < corners.size() / 3; ++f) {
        crown->GetFaces()[f].a = corners[3 * f];
        crown->GetFaces()[f].b = corners[3 * f + 1];
        crown->GetFaces()[f].c = corners[3 * f + 2];
        crown->GetFaces()[f].flags = 1;
    }
    crown->CalculateNormals();
    return crown;
}

GeometryObjectPoint Picked(float x, float y, float z)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    return p;
}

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

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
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

    const std::unique_ptr<GeometryObject> crown = MakeCrown(41);
    std::printf("crown: %u vertices, %u faces\n", crown->GetVertexCount(), crown->GetFaceCount());

    const int runs = 41;
    std::vector<double> glue, check;
    Bracket bracket = MakeBracket();
    int passed = 0;
    for (int i = 0; i < runs; ++i) {
        bracket.GetSettings().SetRefined(false);
        QElapsedTimer timer;
        timer.start();
        bracket.GlueBracket(crown.get(), false);
        glue.push_back(timer.nsecsElapsed() / 1e6);

        // A drag step: the refined values change a little each time.
        bracket.GetSettings().SetRefined(true);
        bracket.GetSettings().SetAngulation(static_cast<float>(i % 7) - 3.0f);
        bracket.GetSettings().SetOffset(0.05f * (i % 3));
        timer.start();
        passed += bracket.ApplyRefinedValues(crown.get()) ? 1 : 0;
        check.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("median of %d: refined check %.3f ms, full gluing %.3f ms (%d of the checks passed)\n", runs,
                Median(check), Median(glue), passed);
    std::printf("ratio refined check / full gluing: %.3f\n", Median(check) / Median(glue));
    return 0;
}
