// Gluing does not depend on how a tooth was imported: the same tooth read with and without
// "Invert" gets its bracket at the same place; and the walk of the near faces through the
// bound-box grid gives what the walk over all of them gives.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "brackets/bracket.h"
#include "brackets/bracketfixtures.h"
#include "brackets/nearfacewalk.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/scenefiles.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

using BracketFixtures::Catalogue;
using BracketFixtures::MakeBox;
using BracketFixtures::Picked;
using Mivo::Brackets::Bracket;
using Mivo::Brackets::NearFaceWalk;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

namespace {

using BracketFixtures::MakeFrontToothBracket;

// Base and object points after gluing, in one list.
std::vector<Point> Glued(GeometryObject* tooth, bool placeOnly)
{
    Bracket bracket = MakeFrontToothBracket();
    bracket.GlueBracket(tooth, placeOnly);
    EXPECT_TRUE(bracket.IsGlued());
    std::vector<Point> points;
    for (unsigned j = 0; j < 4; ++j)
        points.push_back(bracket.GetSettings().GetBasePoint(j).point);
    for (unsigned j = 0; j < 4; ++j)
        points.push_back(bracket.GetSettings().GetObjectPoint(j).point);
    return points;
}

void ExpectSame(const std::vector<Point>& a, const std::vector<Point>& b, float tolerance)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, tolerance) << i;
        EXPECT_NEAR(a[i].y, b[i].y, tolerance) << i;
        EXPECT_NEAR(a[i].z, b[i].z, tolerance) << i;
    }
}

// The mesh as a binary STL written with outward faces, as scanners write teeth: the
// importers mirror x, so the file holds -x.
QByteArray OutwardStl(const GeometryObject& mesh)
{
    QByteArray bytes(80, '\0');
    const uint32_t count = mesh.GetFaceCount();
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    for (uint32_t i = 0; i < count; ++i) {
        const Mivo::Geometry::Face& f = mesh.GetFaces()[i];
        const float normal[3] = {0.0f, 0.0f, 0.0f};
        bytes.append(reinterpret_cast<const char*>(normal), 12);
        for (uint32_t index : {f.a, f.b, f.c}) {
            const Point& p = mesh.GetVertices()[index].position;
            const float corner[3] = {-p.x, p.y, p.z};
            bytes.append(reinterpret_cast<const char*>(corner), 12);
        }
        bytes.append(2, '\0');
    }
    return bytes;
}

class BracketWinding : public BracketFixtures::WithFakeCatalogue
{
protected:
    void TearDown() override
    {
        NearFaceWalk::gridWalk = true;
        Mivo::History::HistoryManager::Instance().Clear();
        WithFakeCatalogue::TearDown();
    }
};

TEST_F(BracketWinding, NormalAndInvertedImportsOfOneToothGlueToTheSamePlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tooth.stl");
    const std::unique_ptr<GeometryObject> source = MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 5);
    ASSERT_TRUE(TestUtil::WriteAll(path, OutwardStl(*source)));

    TestUtil::SceneWithParts scene(nullptr);
    Mivo::Geometry::Importers::MeshImportSettings options;
    options.center = false;
    ASSERT_TRUE(
        scene.Files().ImportGeometryObject(path.toStdWString(), options, nullptr, 11, L"", nullptr, false));
    options.invert = true;
    ASSERT_TRUE(
        scene.Files().ImportGeometryObject(path.toStdWString(), options, nullptr, 21, L"", nullptr, false));
    ASSERT_EQ(scene.objects.size(), 2u);
    GeometryObject* normal = scene.GetGeometryObjectOfType(11 << 8);
    GeometryObject* inverted = scene.GetGeometryObjectOfType(21 << 8);
    ASSERT_TRUE(normal && inverted);
    // The two really differ in their winding.
    ASSERT_LT(normal->GetSignedVolume() * inverted->GetSignedVolume(), 0.0);

    struct Case
    {
        const char* what;
        std::vector<Point> contacts;
        bool placeOnly;
    };
    const Case cases[] = {
        {"pushed only", {Point(0, 1, 0)}, true},
        {"two contacts rocked and hinged", {Point(0, 1, 0.5f), Point(0, 1, -0.5f)}, false},
        {"three contacts at rest", {Point(0, 1, 0), Point(0.5f, -1, 1), Point(0.5f, -1, -1)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Catalogue().contacts = c.contacts;
        const std::vector<Point> fromNormal = Glued(normal, c.placeOnly);
        const std::vector<Point> fromInverted = Glued(inverted, c.placeOnly);
        ExpectSame(fromInverted, fromNormal, 1e-4f);
        // On the labial face, not pushed through the tooth to the far side.
        Bracket bracket = MakeFrontToothBracket();
        bracket.GlueBracket(inverted, c.placeOnly);
        const Mivo::Math::Matrix base = bracket.GetBaseMatrix();
        float nearest = 1e9f;
        for (const Point& contact : c.contacts)
            nearest = std::min(nearest, contact.Transform(base).y);
        EXPECT_NEAR(nearest, 18.0f, 0.01f);
    }
}

TEST_F(BracketWinding, GridWalkGivesWhatTheFullWalkGives)
{
    // A finely cut tooth, inside out as well, so that every face lookup goes through cells
    // holding many faces.
    struct Case
    {
        const char* what;
        bool reversed;
        std::vector<Point> contacts;
    };
    const Case cases[] = {
        {"three contacts", false, {Point(0, 1, 0), Point(0.5f, -1, 1), Point(0.5f, -1, -1)}},
        {"three contacts, reversed faces", true, {Point(0, 1, 0), Point(0.5f, -1, 1), Point(0.5f, -1, -1)}},
        {"two contacts", false, {Point(0, 1, 0.5f), Point(0, 1, -0.5f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<GeometryObject> tooth = MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 40);
        if (c.reversed) {
            for (uint32_t i = 0; i < tooth->GetFaceCount(); ++i)
                std::swap(tooth->GetFaces()[i].a, tooth->GetFaces()[i].c);
            tooth->CalculateNormals();
        }
        Catalogue().contacts = c.contacts;
        NearFaceWalk::gridWalk = false;
        const std::vector<Point> full = Glued(tooth.get(), false);
        NearFaceWalk::gridWalk = true;
        const std::vector<Point> grid = Glued(tooth.get(), false);
        ASSERT_FALSE(tooth->GetBoundBoxGrid().children.empty());
        ExpectSame(grid, full, 0.0f);
    }
}

} // namespace
