#pragma once
// Small fixtures of the bracket tests: a fake brackets catalogue and generated tooth meshes.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "brackets/bracket.h"
#include "brackets/bracketcatalog.h"
#include "geometry/geometryobject.h"
#include "math/point.h"

namespace BracketFixtures {

using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

// What the fake catalogue answers, for every library, bracket number and torque.
struct FakeCatalogue
{
    std::vector<Point> contacts;
    float torque = 0.0f;
    bool lingual = false;
    float distanceToEdge = 4.5f;
    const char* catalogNr = "VB-11";
    const char* additionalInfo = nullptr;
    std::vector<Point> meshPoints;
    std::vector<std::array<int, 3>> meshFaces;
    int faceCountOffset = 0; // added to the face count from the second question on
    int faceQuestions = 0;
    // (library, bracket number, tork) of the last contact-point question
    std::tuple<int, int, int> lastContactQuery{-1, -1, -1};
};

inline FakeCatalogue& Catalogue()
{
    static FakeCatalogue catalogue;
    return catalogue;
}

extern "C" {
inline int FakeGetNOCP(int library, int number, int tork)
{
    Catalogue().lastContactQuery = std::make_tuple(library, number, tork);
    return static_cast<int>(Catalogue().contacts.size());
}
inline void FakeGetCP(int, int, int, int i, float* x, float* y, float* z)
{
    const Point& p = Catalogue().contacts.at(static_cast<size_t>(i));
    *x = p.x;
    *y = p.y;
    *z = p.z;
}
inline float FakeGetTorkValue(int, int, int)
{
    return Catalogue().torque;
}
inline bool FakeIsLingual(int, int, int)
{
    return Catalogue().lingual;
}
inline const char* FakeGetCatalogNr(int, int, int)
{
    return Catalogue().catalogNr;
}
inline const char* FakeGetCatalogNrAdditonalInfo(int, int, int)
{
    return Catalogue().additionalInfo;
}
inline float FakeGetDistansToEdge(int, int, int)
{
    return Catalogue().distanceToEdge;
}
inline int FakeGetNOBP(int, int, int)
{
    return static_cast<int>(Catalogue().meshPoints.size());
}
inline int FakeGetNOBF(int, int, int)
{
    const int count = static_cast<int>(Catalogue().meshFaces.size());
    return Catalogue().faceQuestions++ == 0 ? count : count + Catalogue().faceCountOffset;
}
inline void FakeGetBP(int, int, int, int i, float* x, float* y, float* z)
{
    const Point& p = Catalogue().meshPoints.at(static_cast<size_t>(i));
    *x = p.x;
    *y = p.y;
    *z = p.z;
}
inline void FakeGetBF(int, int, int, int i, int* a, int* b, int* c)
{
    const auto& f = Catalogue().meshFaces.at(static_cast<size_t>(i));
    *a = f[0];
    *b = f[1];
    *c = f[2];
}
}

// Installs the fake catalogue for one test and removes it afterwards.
class WithFakeCatalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Catalogue() = FakeCatalogue();
        Mivo::Brackets::BracketCatalogFunctions table;
        table.GetNOCP = FakeGetNOCP;
        table.GetCP = FakeGetCP;
        table.GetTorkValue = FakeGetTorkValue;
        table.IsLingual = FakeIsLingual;
        table.GetCatalogNr = FakeGetCatalogNr;
        table.GetCatalogNrAdditonalInfo = FakeGetCatalogNrAdditonalInfo;
        table.GetDistansToEdge = FakeGetDistansToEdge;
        table.GetNOBP = FakeGetNOBP;
        table.GetNOBF = FakeGetNOBF;
        table.GetBP = FakeGetBP;
        table.GetBF = FakeGetBF;
        Mivo::Brackets::SetBracketCatalog(table);
    }
    void TearDown() override
    {
        Mivo::Brackets::SetBracketCatalog(Mivo::Brackets::BracketCatalogFunctions());
        Catalogue() = FakeCatalogue();
    }
};

inline GeometryObjectPoint Picked(float x, float y, float z)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    return p;
}

// The bracket of the gluing tests on the front tooth box (-4, 10, -5)..(4, 18, 5): labial
// face y = 18, incisal edge z = -5; the mid points are left undefined (the section variant).
inline Mivo::Brackets::Bracket MakeFrontToothBracket(int bracketNr = 1)
{
    Mivo::Brackets::Bracket bracket(nullptr, 1, 0);
    auto& s = bracket.GetSettings();
    s.SetBracketNr(bracketNr);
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

// A closed box [lo, hi] with every side cut into n x n squares of two triangles each,
// vertices shared along the box edges. The corners of a face run so that the plane
// through them (in order) has its normal pointing out of the box, which is the outer side
// of the bracket code's surface tests; the stored face normals (CalculateNormals) then
// point into the box. Extra triangles (listed first) may be given as point triples.
inline std::unique_ptr<GeometryObject> MakeBox(const Point& lo, const Point& hi, int n,
                                               const std::vector<std::array<Point, 3>>& extraFirst = {})
{
    std::vector<Point> points;
    std::vector<std::array<uint32_t, 3>> faces;
    for (const auto& t : extraFirst) {
        const uint32_t base = static_cast<uint32_t>(points.size());
        points.insert(points.end(), t.begin(), t.end());
        faces.push_back({base, base + 1, base + 2});
    }
    std::map<std::array<int, 3>, uint32_t> index;
    auto vertex = [&](int i, int j, int k) {
        const std::array<int, 3> key{i, j, k};
        auto found = index.find(key);
        if (found != index.end())
            return found->second;
        const uint32_t id = static_cast<uint32_t>(points.size());
        points.emplace_back(lo.x + (hi.x - lo.x) * i / n, lo.y + (hi.y - lo.y) * j / n,
                            lo.z + (hi.z - lo.z) * k / n);
        index[key] = id;
        return id;
    };
    // Each side: the fixed axis and its value, then two running axes (u, v) with u x v
    // pointing outwards.
    struct Side
    {
        int axis;
        int value;
        int u;
        int v;
    };
    const Side sides[6] = {{0, 0, 2, 1}, {0, n, 1, 2}, {1, 0, 0, 2},
                           {1, n, 2, 0}, {2, 0, 1, 0}, {2, n, 0, 1}};
    for (const Side& side : sides) {
        for (int a = 0; a < n; ++a) {
            for (int b = 0; b < n; ++b) {
                auto at = [&](int du, int dv) {
                    std::array<int, 3> c{0, 0, 0};
                    c[side.axis] = side.value;
                    c[side.u] = a + du;
                    c[side.v] = b + dv;
                    return vertex(c[0], c[1], c[2]);
                };
                const uint32_t p00 = at(0, 0), p10 = at(1, 0), p11 = at(1, 1), p01 = at(0, 1);
                faces.push_back({p00, p11, p10});
                faces.push_back({p00, p01, p11});
            }
        }
    }
    std::unique_ptr<GeometryObject> object(new GeometryObject(nullptr, false));
    object->CreateVertices(static_cast<uint32_t>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        object->GetVertices()[i].position = points[i];
    object->CreateFaces(static_cast<uint32_t>(faces.size()));
    for (size_t i = 0; i < faces.size(); ++i) {
        object->GetFaces()[i].a = faces[i][0];
        object->GetFaces()[i].b = faces[i][1];
        object->GetFaces()[i].c = faces[i][2];
        object->GetFaces()[i].flags = 1;
    }
    object->CalculateNormals();
    return object;
}

// Switches a glued bracket to refined placement, lifted off the tooth by the refined
// offset so that the placement check passes (a glued bracket's contacts touch the tooth).
// The offset used; 0 when neither direction passed.
inline float MakeRefinedOffTheTooth(Mivo::Brackets::Bracket& bracket, GeometryObject* tooth)
{
    bracket.GetSettings().SetRefined(true);
    for (float offset : {0.5f, -0.5f}) {
        bracket.GetSettings().SetOffset(offset);
        if (bracket.ApplyRefinedValues(tooth))
            return offset;
    }
    bracket.GetSettings().SetOffset(0.0f);
    return 0.0f;
}

} // namespace BracketFixtures
