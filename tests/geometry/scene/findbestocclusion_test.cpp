// Starting the best-occlusion search from the scene: the search and the occlusion map run
// behind the scene's progress, the target moves in one undo step, and a grid of more than
// a million placements is refused with a warning before anything runs.
#include "geometry/bestocclusionwarning.h"
#include "geometry/face.h"
#include "geometry/latticebox.h"
#include "geometry/geometry.h"
#include "geometry/geometry_recordingobserver.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"
#include "utils/progress.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using Mivo::Geometry::FindBestOcclusionParameters;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;

namespace {

// Hands each call on to the base class, so the scene sees a working progress, and keeps the titles
// and range maxima. The order of titles shows which operations ran, and the first range shows how
// many steps the first of them announced.
class TitleProgress : public Mivo::Utils::Progress
{
public:
    void Execute(const std::wstring& title) override
    {
        titles.push_back(title);
        Mivo::Utils::Progress::Execute(title);
    }
    void SetRange(int32_t minimum, int32_t maximumValue) override
    {
        Mivo::Utils::Progress::SetRange(minimum, maximumValue);
        ranges.push_back(maximumValue);
    }
    void SetValue(int32_t v) override { Mivo::Utils::Progress::SetValue(v); }
    std::vector<std::wstring> titles;
    std::vector<int32_t> ranges;
};

// Two slabs of equal x and y extent, -5 to 5, lie one above the other in z. The lower one has type
// code 0x10000, which Grid names as the target, so the upper one should stay where it is.
class FindBestOcclusion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is one shared instance, so steps left by another test would upset the undo
        // counts.
        HistoryManager::Instance().Clear();
        // The upper slab's bottom 1.05 mm above the lower slab's top.
        upper = Add(0x0, 0.525f, 2.525f);
        lower = Add(0x10000, -2.525f, -0.525f);
        // The observer joins after both slabs are in, so appending them leaves nothing in its
        // calls.
        scene.AddObserver(&observer);
        scene.SetProgress(&progress);
        // The sink is a global that captures this fixture, so TearDown has to reset it before the
        // fixture goes. Title and text are joined with '|' to be checked as one string.
        Mivo::Geometry::bestOcclusionWarningSink = [this](const QString& title, const QString& text) {
            warnings.push_back(title + QLatin1Char('|') + text);
        };
    }
    void TearDown() override
    {
        Mivo::Geometry::bestOcclusionWarningSink = nullptr;
        // Members are destroyed in reverse order, progress before scene, so the scene must let go
        // of the pointer here.
        scene.SetProgress(nullptr);
        HistoryManager::Instance().Clear();
    }
    GeometryObject* Add(int code, float z0, float z1)
    {
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode(code);
        MakeLatticeBox(object, -5, 5, -5, 5, z0, z1);
        scene.AppendGeometryObject(object);
        return object;
    }
    // Without sixAxes just z varies, giving as many placements as steps. With it six axes vary,
    // giving steps to the sixth power. The one step value serves both translation and rotation.
    static FindBestOcclusionParameters Grid(bool sixAxes, int steps, float step)
    {
        FindBestOcclusionParameters p;
        p.useTranslation = p.useRotation = true;
        p.translateX = p.translateY = p.rotateX = p.rotateY = p.rotateZ = sixAxes;
        p.translateZ = true;
        p.useRotation = sixAxes;
        p.translationSteps = p.rotationSteps = steps;
        p.translationStep = step;
        p.rotationStep = step;
        p.targetId = 0x10000;
        return p;
    }

    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* upper = nullptr;
    GeometryObject* lower = nullptr;
    TestSupport::RecordingGeometryObserver observer;
    TitleProgress progress;
    std::vector<QString> warnings;
};

} // namespace

TEST_F(FindBestOcclusion, LowerSlabMovesTowardsTheUpperInOneUndoStep)
{
    scene.FindBestOcclusion(Grid(false, 5, 0.5f));
    EXPECT_TRUE(warnings.empty());
    // The search, then the occlusion map of the new placement, each behind the progress.
    EXPECT_EQ(progress.titles,
              (std::vector<std::wstring>{L"Finding the best occlusion...", L"Calculating occlusion..."}));
    // Five grid placements and the unmoved one.
    EXPECT_EQ(progress.ranges.front(), 6);
    const Mivo::Math::Matrix m = lower->GetMatrix();
    // The gap is 0.525 + 0.525 = 1.05, so two steps of 0.5 bring the slab to 0.05 from the upper
    // one. A third would push it 0.45 into it.
    EXPECT_NEAR(m.m[14], 1.0, 1e-5);
    EXPECT_NEAR(m.m[12], 0.0, 1e-5);
    EXPECT_NEAR(m.m[13], 0.0, 1e-5);
    EXPECT_NEAR(upper->GetMatrix().m[14], 0.0, 1e-6);
    EXPECT_TRUE(scene.IsOcclusionShown());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Modified, then the views repaint, then the actions follow.
    ASSERT_GE(observer.calls.size(), 3u);
    // Just the last three calls are compared, as the run may notify earlier; the size check above
    // keeps end() - 3 valid.
    EXPECT_EQ(std::vector<int>(observer.calls.end() - 3, observer.calls.end()), (std::vector<int>{15, 0, 2}));

    // One undo takes back both the move and the occlusion display.
    HistoryManager::Instance().Undo();
    EXPECT_NEAR(lower->GetMatrix().m[14], 0.0, 1e-6);
    EXPECT_FALSE(scene.IsOcclusionShown());
}

TEST_F(FindBestOcclusion, MoreThanAMillionPlacementsAreRefusedBeforeAnythingRuns)
{
    // The limit itself is allowed: 10^6 = 1000000 passes, while 11^6 = 1771561 is refused.
    const struct
    {
        int steps;
        bool refused;
        const char* count;
    } cases[] = {{11, true, "1771561"}, {10, false, "1000000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        warnings.clear();
        progress.titles.clear();
        progress.ranges.clear();
        observer.calls.clear();
        // A nonzero marker, which a refusal must leave as it was.
        scene.pendingOperation = 3;
        FindBestOcclusionParameters p = Grid(true, c.steps, 0.1f);
        // A target that does not exist: a search that passes the check ends at once.
        p.targetId = 0x12345;
        scene.FindBestOcclusion(p);
        EXPECT_EQ(warnings.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Warning|")));
            EXPECT_TRUE(warnings[0].contains(QLatin1String(c.count))) << warnings[0].toStdString();
            EXPECT_TRUE(progress.titles.empty());
            EXPECT_TRUE(observer.calls.empty());
            EXPECT_EQ(scene.pendingOperation, 3);
        } else {
            ASSERT_FALSE(progress.titles.empty());
            EXPECT_EQ(progress.titles.front(), L"Finding the best occlusion...");
            // A million grid placements plus the unmoved one. The range is announced even though
            // the target is missing.
            EXPECT_EQ(progress.ranges.front(), 1000001);
        }
        // Refused or ended early, neither case may record a step or move the slab.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
        EXPECT_NEAR(lower->GetMatrix().m[14], 0.0, 1e-6);
    }
}
