// Teeth cut out of a generated upper jaw, their brackets glued facing a wire along the arch:
// showing them on the wire moves the gingiva left by the cut near the teeth that moved, and
// one undo puts every gingiva vertex back where it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "arches/arch.h"
#include "arches/archmaxilla.h"
#include "arches/archscenepart.h"
#include "arches/archshape.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "contours/geometryjobcontour.h"
#include "contours/jawclipfixture.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "jobs/cutscenefixture.h"
#include "support/testutil.h"

using namespace ContourTest;
using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::History::HistoryManager;

namespace {

// Arch order of the upper teeth from the 18 side to the 28 side, as the wire runs.
constexpr int kUpperArch[] = {17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27};

Point Horizontal(const Point& p)
{
    const float length = std::hypot(p.x, p.y);
    return length > 0.0f ? Point(p.x / length, p.y / length, 0.0f) : Point(0, 0, 0);
}

// Glues the tooth's bracket on its buccal tooth point, facing out, its wire slot running along
// the arch, and returns where the wire passes it (the bracket's 0.4 mm in front of the point).
Point GlueFacingTheWire(Mivo::Brackets::Bracket* bracket)
{
    auto& settings = bracket->GetSettings();
    const Point lingual = bracket->GetToothPoint(2), buccal = bracket->GetToothPoint(3);
    const Point out = Horizontal(buccal - lingual);
    const Point along(-out.y, out.x, 0.0f); // up x out: from the 18 side towards the 28 side
    // The base frame: x out, y along the wire, z up (see Bracket::GetBaseMatrix).
    const Point base[4] = {buccal, buccal + along, buccal, buccal + along - Point(0, 0, 1)};
    for (unsigned i = 0; i < 4; ++i) {
        GeometryObjectPoint p;
        p.point = base[i];
        settings.SetBasePoint(i, p);
    }
    settings.SetUsed(true);
    settings.SetGlued(true);
    settings.SetOnWire(true);
    return buccal + out * 0.4f;
}

// Effective gingiva positions: the mesh moved by its vertex offsets.
std::vector<Point> Drawn(const GeometryObject& gum)
{
    std::vector<Point> out;
    for (uint32_t i = 0; i < gum.GetVertexCount(); ++i) {
        const auto& v = gum.GetVertices()[i];
        out.push_back(Point(v.position.x + v.offset.x, v.position.y + v.offset.y, v.position.z + v.offset.z));
    }
    return out;
}

size_t Moved(const std::vector<Point>& a, const std::vector<Point>& b)
{
    size_t count = 0;
    for (size_t i = 0; i < a.size(); ++i)
        count += a[i].DistanceTo(b[i]) > 1e-4f ? 1 : 0;
    return count;
}

class SoftTissueOnWires : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        multiplier = ApplicationSettings::Instance().softTissueMovementMultiplier;
        ApplicationSettings::Instance().softTissueMovementMultiplier = 1.0f;
    }
    void TearDown() override
    {
        ApplicationSettings::Instance().softTissueMovementMultiplier = multiplier;
        HistoryManager::Instance().Clear();
    }

    // The loaded upper jaw cut by the contour job into 14 teeth over the remainder; the
    // brackets glued and a wire through them.
    bool CutAndWire(CutScene& cut)
    {
        for (int fdi : kUpperArch)
            cut.AddTooth(fdi)->SetRandomSeed(uint32_t(ToothIndexOfFdi(fdi)) + 1);
        if (!RemakeContoursByJob(cut.scene, *cut.jaws[0], false))
            return false;
        Mivo::Geometry::GeometryJobContour job(&cut.scene);
        job.SetParams(false, true, false, false, false, false, false, nullptr, true);
        job.Run(nullptr, L"Teeth segmentation...");
        if (!job.IsOk())
            return false;
        auto* shape = new Mivo::Arches::ArchShape();
        for (int fdi : kUpperArch)
            shape->m_vPoints.push_back(
                GlueFacingTheWire(Mivo::Brackets::ItemsOf(cut.scene).GetToothBracket(ToothIndexOfFdi(fdi))));
        // Past the last molars so that the outer teeth stay on the wire.
        const auto extend = [](const Point& end, const Point& before) { return end + (end - before) * 0.8f; };
        auto& p = shape->m_vPoints;
        p.insert(p.begin(), extend(p[0], p[1]));
        p.push_back(extend(p[p.size() - 1], p[p.size() - 2]));
        Mivo::Arches::Arch* arch = cut.scene.GetArchMaxilla();
        arch->m_vShapes.push_back(shape);
        arch->m_pCurrentShape = shape;
        return true;
    }

    float multiplier = 0.0f;
};

} // namespace

// With the simulation on, the teeth's move onto the wire carries the gingiva within each
// moved tooth's reach and nothing beyond every reach; one undo puts every vertex back and
// redo moves it again. With the simulation off the gingiva stays although the teeth move.
TEST_F(SoftTissueOnWires, GingivaFollowsTheTeethOntoTheWireAndOneUndoPutsItBack)
{
    for (const bool simulate : {true, false}) {
        SCOPED_TRACE(simulate ? "simulation on" : "simulation off");
        HistoryManager::Instance().Clear();
        CutScene scene;
        if (!scene.LoadJaw(0, 30000)) {
            SKIP_OR_FAIL("make-sample-jaws did not run");
        }
        ASSERT_TRUE(CutAndWire(scene));
        Geometry& s = scene.scene;
        GeometryObject* gum = s.GetGeometryObjectOfType(0x0700);
        ASSERT_NE(gum, nullptr);
        s.SimulateSoftTissueMovement(simulate);
        HistoryManager::Instance().Clear();

        struct Reach
        {
            Point centre;
            float radius;
            int32_t code;
        };
        std::vector<Reach> reaches;
        for (int fdi : kUpperArch) {
            const int32_t tooth = ToothIndexOfFdi(fdi);
            const auto* bracket = Mivo::Brackets::ItemsOf(s).GetToothBracket(tooth);
            const int32_t code = Geometry::GetToothTypeCode(tooth);
            ASSERT_NE(s.GetGeometryObjectOfType(code), nullptr) << fdi;
            reaches.push_back({(bracket->GetToothPoint(2) + bracket->GetToothPoint(3)) * 0.5f,
                               bracket->GetToothPoint(0).DistanceTo(bracket->GetToothPoint(1)), code});
        }
        const std::vector<Point> before = Drawn(*gum);
        EXPECT_EQ(Moved(before, Drawn(*gum)), 0u);

        Mivo::Arches::PartOf(s).ShowBracketsOnWires(true, nullptr);
        ASSERT_TRUE(s.AreBracketsShownOnWires());
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        // How far each tooth's centre went.
        std::vector<float> travel;
        for (const Reach& r : reaches)
            travel.push_back(
                r.centre.Transform(s.Picking().GetGeometryObjectMatrix(r.code)).DistanceTo(r.centre));
        EXPECT_GT(*std::max_element(travel.begin(), travel.end()), 0.5f) << "the teeth did not move";
        const std::vector<Point> after = Drawn(*gum);

        if (!simulate) {
            EXPECT_EQ(Moved(before, after), 0u);
            continue;
        }
        // Every moved vertex lies within the reach of a tooth that moved; vertices beyond
        // every reach stay.
        size_t moved = 0, nearMoved = 0;
        for (size_t i = 0; i < before.size(); ++i) {
            bool reached = false;
            for (size_t t = 0; t < reaches.size(); ++t)
                reached = reached ||
                          (travel[t] > 1e-3f && gum->GetVertices()[i].position.DistanceTo(reaches[t].centre) <
                                                    reaches[t].radius);
            const bool vertexMoved = before[i].DistanceTo(after[i]) > 1e-4f;
            moved += vertexMoved ? 1 : 0;
            nearMoved += reached ? 1 : 0;
            if (vertexMoved) {
                EXPECT_TRUE(reached) << "vertex " << i << " moved out of every moved tooth's reach";
            }
        }
        EXPECT_GT(moved, 200u);
        EXPECT_GT(moved, nearMoved / 2) << "most vertices within a moved tooth's reach follow it";

        HistoryManager::Instance().Undo();
        EXPECT_FALSE(s.AreBracketsShownOnWires());
        const std::vector<Point> undone = Drawn(*gum);
        for (size_t i = 0; i < before.size(); ++i) {
            ASSERT_EQ(undone[i].x, before[i].x) << i;
            ASSERT_EQ(undone[i].y, before[i].y) << i;
            ASSERT_EQ(undone[i].z, before[i].z) << i;
        }
        HistoryManager::Instance().Redo();
        EXPECT_EQ(Moved(after, Drawn(*gum)), 0u);
    }
}
