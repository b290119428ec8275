// The motion appliance on its tooth: the cross-section chain, the frame found on it, the
// placement by distance and the gluing with its turns and arm sweep.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "motionfixtures.h"

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

#include "brackets/bracketsettings.h"
#include "math/matrix.h"
#include "math/vector.h"
#include "support/scenewithparts.h"

namespace {

using namespace MotionFixtures;
using Mivo::Brackets::BracketSettings;
using Mivo::Math::Matrix;
using Mivo::Math::Vector;

// The crown with its occlusal face bent down towards the buccal and lingual walls (the
// cusps), so that each side has one lowest point: the corners at z = -7.8.
void BendOcclusalFace(GeometryObject& tooth)
{
    for (uint32_t i = 0; i < tooth.GetVertexCount(); ++i) {
        Point& p = tooth.GetVertices()[i].position;
        if (p.z < -6.99f)
            p.z -= 0.05f * (p.x - 25.0f) * (p.x - 25.0f);
    }
    tooth.CalculateNormals();
}

struct BentMolar : MolarScene
{
    explicit BentMolar(int subdivisions = 8) : MolarScene(subdivisions) { BendOcclusalFace(*tooth); }
};

bool StrictlyInsideCrown(const Point& p, float margin)
{
    return p.x > kCrownLow.x + margin && p.x < kCrownHigh.x - margin && p.y > kCrownLow.y + margin &&
           p.y < kCrownHigh.y - margin && p.z > -7.8f + margin && p.z < kCrownHigh.z - margin;
}

// The chain's points in walking order, from the start extreme point to the buccal end.
std::vector<Point> BuccalWalk(const Motion& motion)
{
    std::vector<Point> points;
    for (const auto& s : motion.SectionChain)
        points.push_back(motion.SectionVertices[size_t(s.first)]);
    points.push_back(motion.SectionVertices[size_t(motion.SectionChain.back().second)]);
    if (points.front().x > points.back().x)
        std::reverse(points.begin(), points.end());
    return points;
}

TEST(MotionSection, ChainIsOneOrderedPieceOfTheCrownInTheSectionPlane)
{
    BentMolar m;
    Motion& motion = *m.motion;
    motion.CalculatePosition(m.tooth, true, false);
    ASSERT_FALSE(motion.SectionChain.empty());
    int32_t previous = -1;
    for (const auto& s : motion.SectionChain) {
        if (previous >= 0) {
            EXPECT_EQ(s.first, previous);
        }
        previous = s.second;
    }
    for (const Point& v : motion.SectionVertices) {
        EXPECT_NEAR(v.y, 0.0f, 1e-5f);
        // The neck side of the cut plane (one unit past the neck points) is left out.
        EXPECT_LE(v.z, 1.0f);
    }
    const Point first = motion.SectionVertices[size_t(motion.SectionChain.front().first)];
    const Point last = motion.SectionVertices[size_t(motion.SectionChain.back().second)];
    EXPECT_NEAR(std::min(first.x, last.x), 21.0f, 1e-5f);
    EXPECT_NEAR(std::max(first.x, last.x), 29.0f, 1e-5f);
    EXPECT_NEAR(first.z, 0.875f, 1e-5f);
    EXPECT_NEAR(last.z, 0.875f, 1e-5f);
    for (uint32_t f : motion.CandidateFaces) {
        const auto& face = m.tooth->GetFaces()[f];
        for (uint32_t v : {face.a, face.b, face.c})
            EXPECT_LE(m.tooth->GetVertices()[v].position.z, 1.0f);
    }
    // Every cut edge gave one vertex: the chain visits each vertex once.
    EXPECT_EQ(motion.SectionVertices.size(), motion.SectionChain.size() + 1);

    // A computed section stays as it is without force.
    const size_t vertices = motion.SectionVertices.size();
    motion.GetSettings().SetVerticalPosition(0.2f);
    motion.CalculatePosition(m.tooth, false, false);
    EXPECT_EQ(motion.SectionVertices.size(), vertices);
}

TEST(MotionSection, ChainEqualsVtkCutterAndStripperOnTheKeptFaces)
{
    // Seven subdivisions keep every mesh vertex off the section plane y = 0.
    BentMolar m(7);
    Motion& motion = *m.motion;
    motion.CalculatePosition(m.tooth, true, false);
    ASSERT_FALSE(motion.SectionChain.empty());

    QByteArray input;
    const float plane[6] = {25.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f};
    input.append(reinterpret_cast<const char*>(plane), sizeof(plane));
    const int32_t counts[2] = {int32_t(m.tooth->GetVertexCount()), int32_t(motion.CandidateFaces.size())};
    input.append(reinterpret_cast<const char*>(counts), sizeof(counts));
    for (uint32_t i = 0; i < m.tooth->GetVertexCount(); ++i)
        input.append(reinterpret_cast<const char*>(&m.tooth->GetVertices()[i].position.x), 3 * sizeof(float));
    for (uint32_t f : motion.CandidateFaces) {
        const auto& face = m.tooth->GetFaces()[f];
        const int32_t abc[3] = {int32_t(face.a), int32_t(face.b), int32_t(face.c)};
        input.append(reinterpret_cast<const char*>(abc), sizeof(abc));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("cut.bin");
    ASSERT_TRUE(TestUtil::WriteAll(path, input));
    QProcess python;
    python.start("/usr/bin/python3", {TestUtil::DataPath("../brackets/motion_section.py"), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        SKIP_OR_FAIL("python3 with VTK (python3-vtk9) is not available");
    }
    std::vector<std::vector<Point>> polylines(1);
    for (const QByteArray& line : python.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> v = line.trimmed().split(' ');
        if (v.size() == 3)
            polylines.back().emplace_back(v[0].toFloat(), v[1].toFloat(), v[2].toFloat());
        else if (!polylines.back().empty())
            polylines.emplace_back();
    }
    if (polylines.back().empty())
        polylines.pop_back();
    ASSERT_EQ(polylines.size(), 1u);
    std::vector<Point> chain;
    for (const auto& s : motion.SectionChain)
        chain.push_back(motion.SectionVertices[size_t(s.first)]);
    chain.push_back(motion.SectionVertices[size_t(motion.SectionChain.back().second)]);
    // The cutter makes a point per triangle edge; the chain one per mesh edge.
    std::vector<Point> expected;
    for (const Point& p : polylines.front())
        if (expected.empty() || expected.back().DistanceTo(p) > 1e-5f)
            expected.push_back(p);
    ASSERT_EQ(expected.size(), chain.size());
    if (expected.front().DistanceTo(chain.front()) > expected.back().DistanceTo(chain.front()))
        std::reverse(expected.begin(), expected.end());
    for (size_t i = 0; i < chain.size(); ++i) {
        EXPECT_NEAR(chain[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(chain[i].y, expected[i].y, 1e-5f) << i;
        EXPECT_NEAR(chain[i].z, expected[i].z, 1e-5f) << i;
    }
}

TEST(MotionSection, OnlyThePieceOfTheStartSegmentStaysAndAShortChainIsRetriedFromTheFourthPoint)
{
    struct Case
    {
        const char* what;
        std::array<Point, 3> extra; // listed before the crown's faces
    };
    const Case cases[] = {
        // A separate piece nearer the lingual neck point than the crown's far corner.
        {"second piece", {Point(15, -1, -2), Point(16, 1, -2), Point(15, 1, -1)}},
        // A piece within 3 of the lingual neck point: the scan stops at it, its chain is
        // too short, and the second scan from the buccal neck point finds the crown.
        {"short first piece", {Point(19.5f, -0.3f, -0.5f), Point(20.5f, 0.3f, -0.5f), Point(20, 0.3f, 0.5f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestUtil::SceneWithParts scene(nullptr);
        const std::unique_ptr<GeometryObject> crown = MakeBox(kCrownLow, kCrownHigh, 8, {c.extra});
        GeometryObject* tooth = scene.AddGeometryObject(kMolarCode, L"16");
        tooth->CopyMesh(crown.get(), 0);
        BendOcclusalFace(*tooth);
        Motion motion(&scene, kMolar, nullptr);
        SetMolarToothPoints(motion.GetSettings());
        motion.CalculatePosition(tooth, true, false);
        ASSERT_FALSE(motion.SectionChain.empty());
        for (const auto& s : motion.SectionChain)
            EXPECT_GE(motion.SectionVertices[size_t(s.first)].x, 21.0f - 1e-5f);
        EXPECT_GT(motion.GetSectionChainLength(), 20.0f);
    }
}

TEST(MotionFrame, PlacementOnTheBuccalWallAndTheBaseFrame)
{
    BentMolar m;
    Motion& motion = *m.motion;
    BracketSettings& s = motion.GetSettings();
    s.SetArcPosition(2.5f);
    motion.CalculatePosition(m.tooth, true, false);
    // The walk starts at the buccal cusp and runs up the buccal wall.
    const Point start = motion.ExtremePoints[motion.StartExtreme];
    EXPECT_NEAR(start.x, 29.0f, 1e-5f);
    EXPECT_NEAR(start.z, -7.8f, 1e-5f);
    const Point other = motion.ExtremePoints[1 - motion.StartExtreme];
    EXPECT_NEAR(other.x, 21.0f, 1e-5f);
    EXPECT_NEAR(motion.PlacementPoint.x, 29.0f, 1e-5f);
    EXPECT_NEAR(motion.PlacementPoint.y, 0.0f, 1e-5f);
    EXPECT_NEAR(motion.PlacementPoint.z, -5.3f, 1e-5f);
    EXPECT_NEAR(motion.SectionHeight, 2.5f, 1e-5f);
    EXPECT_NEAR(motion.ArcLengthLimit, 0.875f + 7.8f, 1e-4f);
    // Handle points: the Y handle back along the walk, the X handle along the placement
    // plane's normal.
    EXPECT_NEAR(s.GetHandlePoint(2).z, -15.3f, 1e-4f);
    EXPECT_NEAR(std::fabs(s.GetHandlePoint(1).y), 10.0f, 1e-4f);
    // Base frame 3 off the surface; with angulation 0 its long direction is H2 - H0.
    const Point b1 = s.GetBasePoint(1).point;
    EXPECT_NEAR(b1.x, 32.0f, 1e-4f);
    const Vector d = Vector(s.GetBasePoint(3).point - b1);
    EXPECT_NEAR(d.z, -1.0f, 1e-5f);
    EXPECT_NEAR(s.GetBasePoint(0).point.DistanceTo(s.GetBasePoint(2).point), 6.0f, 1e-4f);

    // The arc position at the end of the chain puts the point on its last vertex.
    s.SetArcPosition(motion.ArcLengthLimit);
    motion.CalculatePosition(m.tooth, true, false);
    EXPECT_NEAR(motion.PlacementPoint.z, 0.875f, 1e-4f);
    // Beyond it the handle points stay; the base frame is rebuilt with the angulation:
    // at 90 degrees the long direction turns to very nearly -t.
    const Point handle = s.GetHandlePoint(0);
    s.SetArcPosition(motion.ArcLengthLimit + 3.0f);
    s.SetAngulation(90.0f);
    motion.CalculatePosition(m.tooth, true, false);
    EXPECT_NEAR(s.GetHandlePoint(0).z, handle.z, 1e-6f);
    const Vector t = Vector(s.GetHandlePoint(1) - s.GetHandlePoint(0)) * 0.1f;
    const Vector turned = Vector(s.GetBasePoint(3).point - s.GetBasePoint(1).point);
    EXPECT_NEAR(turned.DotProduct(t), -1.0, 1e-4);
}

TEST(MotionFrame, DegenerateToothPointsLeaveTheApplianceUngluedWithoutNaN)
{
    BentMolar m;
    BracketSettings& s = m.motion->GetSettings();
    for (unsigned i = 0; i < 4; ++i)
        s.RestoreToothPoint(i, Picked(25, 0, 0), true);
    m.motion->GlueBracket(m.tooth, false, true);
    EXPECT_FALSE(s.IsGlued());
    for (unsigned i = 0; i < 4; ++i) {
        const Point p = s.GetBasePoint(i).point;
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        const Point h = s.GetHandlePoint(i < 3 ? i : 0);
        EXPECT_TRUE(std::isfinite(h.x) && std::isfinite(h.y) && std::isfinite(h.z));
    }
    EXPECT_TRUE(std::isfinite(m.motion->SectionHeight));
}

class MotionGluing : public WithMotionCatalogue
{
};

TEST_F(MotionGluing, ApplyLibraryGluesTheHeadOnTheCrownAndSweepsTheArmOutside)
{
    BentMolar m;
    Motion& motion = *m.motion;
    motion.ApplyLibrary(kMolar, 0, 20, 0, true, true, m.tooth);
    const BracketSettings& s = motion.GetSettings();
    ASSERT_TRUE(s.IsGlued());
    EXPECT_TRUE(s.IsOnWire());
    EXPECT_FALSE(motion.AlignWithCanine);
    EXPECT_NEAR(s.GetArcPosition(), 2.5f, 1e-4f);

    // The head's critical points rest on the buccal wall.
    const Matrix head = motion.GetHeadMatrix();
    for (const Point& c : motion.GetHeadCriticalPoints())
        EXPECT_NEAR(c.Transform(head).x, 29.0f, 1e-3f);
    for (unsigned k = 0; k < 3; ++k)
        EXPECT_EQ(s.GetObjectPoint(k).point.DistanceTo(s.GetBasePoint(k).point), 0.0f);
    EXPECT_NEAR(s.GetObjectPoint(3).point.DistanceTo(s.GetObjectPoint(1).point), 1.0f, 1e-5f);

    // Every arm point is on or outside the crown at the chosen arm angle.
    Matrix arm = head;
    arm.RotateZ(s.GetArmAngleZ());
    arm.RotateX(s.GetArmAngleX());
    const std::vector<Point> armPoints = motion.GetArmCriticalPoints();
    ASSERT_FALSE(armPoints.empty());
    bool anyOverCrown = false;
    for (const Point& a : armPoints) {
        const Point w = a.Transform(arm);
        EXPECT_FALSE(StrictlyInsideCrown(w, 1e-4f)) << w.x << " " << w.y << " " << w.z;
        anyOverCrown = anyOverCrown || std::fabs(w.y) < 4.5f;
    }
    EXPECT_TRUE(anyOverCrown);
    EXPECT_GE(s.GetArmAngleZ(), -15.0f);
    EXPECT_LT(s.GetArmAngleZ(), 30.0f);

    // Quick mode: pressed only, the object points and the on-wire flag stay.
    const Point object3 = s.GetObjectPoint(3).point;
    motion.GetSettings().SetArcPosition(3.0f);
    motion.GlueBracket(m.tooth, true, true);
    EXPECT_TRUE(s.IsGlued());
    EXPECT_FALSE(s.IsOnWire());
    EXPECT_EQ(s.GetObjectPoint(3).point.DistanceTo(object3), 0.0f);
    EXPECT_EQ(s.GetArmAngleZ(), 30.0f);
}

TEST_F(MotionGluing, PlaceAtDistanceStoresTheArcLengthOfTheFirstPointAtThatDistance)
{
    BentMolar m;
    Motion& motion = *m.motion;
    motion.ApplyLibrary(kMolar, 0, 20, 0, true, true, m.tooth);
    const BracketSettings& s = motion.GetSettings();
    struct Case
    {
        double distance;
        float arc; // expected, -1 = the one before
    };
    // Along the buccal wall straight and arc distances agree; beyond the wall's top the
    // distance is never reached; a short one is stored as 1.
    const Case cases[] = {{4.0, 4.0f}, {8.0, 8.0f}, {9.5, -1.0f}, {0.5, 1.0f}, {2.5, 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        const float before = s.GetArcPosition();
        motion.PlaceAtDistance(m.tooth, c.distance, false, nullptr, true);
        EXPECT_NEAR(s.GetArcPosition(), c.arc < 0 ? before : c.arc, 1e-4f);
        EXPECT_TRUE(s.IsGlued());
    }
    // Computed on the chain: the arc length to the first chain point at the distance.
    const std::vector<Point> walk = BuccalWalk(motion);
    const Point reference = motion.ExtremePoints[motion.StartExtreme];
    size_t i = 0;
    while (i < walk.size() && walk[i].DistanceTo(reference) > 1e-5f)
        ++i;
    ASSERT_LT(i, walk.size());
    double arc = 0.0;
    for (; i + 1 < walk.size(); ++i) {
        const double dN = walk[i].DistanceTo(reference), dE = walk[i + 1].DistanceTo(reference);
        if (dN <= 6.0 && 6.0 <= dE) {
            arc += (6.0 - dN) / (dE - dN) * walk[i].DistanceTo(walk[i + 1]);
            break;
        }
        arc += walk[i].DistanceTo(walk[i + 1]);
    }
    motion.PlaceAtDistance(m.tooth, 6.0, false, nullptr, true);
    EXPECT_NEAR(s.GetArcPosition(), arc, 1e-4);

    // Incomplete tooth points: nothing happens, the handle switches included.
    motion.GetSettings().SetSagittalHandle(true);
    motion.GetSettings().ClearToothPointFlags();
    motion.PlaceAtDistance(m.tooth, 3.0, false, nullptr, true);
    EXPECT_TRUE(s.GetSagittalHandle());
}

// Bit patterns of everything gluing writes.
std::vector<uint32_t> MotionFingerprint(const Motion& motion)
{
    std::vector<float> values;
    const BracketSettings& s = motion.GetSettings();
    for (unsigned k = 0; k < 4; ++k)
        for (const Point& p : {s.GetBasePoint(k).point, s.GetObjectPoint(k).point})
            values.insert(values.end(), {p.x, p.y, p.z});
    values.insert(values.end(), {s.GetArmAngleZ(), s.GetArmAngleX(), s.GetAngulation(), s.GetArcPosition(),
                                 motion.SectionHeight, float(s.IsGlued())});
    std::vector<uint32_t> bits(values.size());
    std::memcpy(bits.data(), values.data(), values.size() * sizeof(float));
    return bits;
}

TEST_F(MotionGluing, FourMolarsOnFourThreadsEqualASequentialRun)
{
    const int counts[4] = {6, 7, 8, 9};
    std::vector<std::vector<uint32_t>> sequential;
    for (int n : counts) {
        BentMolar m(n);
        m.motion->ApplyLibrary(kMolar, 0, 20 + n, 0, true, true, m.tooth);
        sequential.push_back(MotionFingerprint(*m.motion));
    }
    std::vector<std::unique_ptr<BentMolar>> scenes;
    for (int n : counts)
        scenes.emplace_back(new BentMolar(n));
    std::vector<std::thread> threads;
    for (size_t i = 0; i < scenes.size(); ++i)
        threads.emplace_back([&, i] {
            BentMolar& m = *scenes[i];
            m.motion->ApplyLibrary(kMolar, 0, 20 + counts[i], 0, true, true, m.tooth);
        });
    for (std::thread& t : threads)
        t.join();
    for (size_t i = 0; i < scenes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(MotionFingerprint(*scenes[i]->motion), sequential[i]);
    }
}

} // namespace
