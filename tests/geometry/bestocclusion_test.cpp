// The best-occlusion search: a lower slab tried in a grid of placements against an upper
// one, the best placement applied as one undo step, trial scores against a k-d tree
// reference, and the refusal of grids too large to search.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/latticebox.h"
#include "geometry/scenejobs.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"
#include "utils/progress.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

using Mivo::Geometry::BestOcclusionCandidate;
using Mivo::Geometry::Face;
using Mivo::Geometry::FindBestOcclusionParameters;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::Vertex;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

// Builds a 10 by 10 box between z0 and z1 and adds it to the scene. The tests keep the returned
// pointer to read the placement and the vertices after a search.
GeometryObject* AddSlab(Geometry& scene, int code, float z0, float z1)
{
    auto* object = new GeometryObject(&scene, false);
    object->SetTypeCode(code);
    MakeLatticeBox(object, -5, 5, -5, 5, z0, z1);
    scene.AppendGeometryObject(object);
    return object;
}

// Passes each call on to the base class and also records it, so a test can compare the whole
// sequence of reports and not just the last state.
class RecordingProgress : public Mivo::Utils::Progress
{
public:
    void SetRange(int32_t minimum, int32_t maximum) override
    {
        Mivo::Utils::Progress::SetRange(minimum, maximum);
        ranges.push_back(maximum);
    }
    void SetValue(int32_t v) override
    {
        Mivo::Utils::Progress::SetValue(v);
        values.push_back(v);
    }
    std::vector<int32_t> ranges, values;
};

// A copy of what the search reports for one placement. The matrix is relative to where the target
// started, and a lower score is better.
struct Trial
{
    Matrix matrix;
    float score;
    float translation[3];
};

class BestOcclusion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is shared by the whole process, and the tests compare absolute undo counts,
        // so each one has to begin with it empty.
        HistoryManager::Instance().Clear();
        // The upper slab's bottom 1.05 mm above the lower slab's top.
        upper = AddSlab(scene, 0x0, 0.525f, 2.525f);
        lower = AddSlab(scene, 0x10000, -2.525f, -0.525f);
        // The observer captures this fixture and outlives it unless removed, which is why TearDown
        // resets it.
        Mivo::Geometry::SceneJobs::SetBestOcclusionTrialObserverForTests(
            [this](const BestOcclusionCandidate& record) {
                Trial t{record.trialMatrix, record.score, {}};
                std::copy(record.translation, record.translation + 3, t.translation);
                trials.push_back(t);
            });
    }
    void TearDown() override
    {
        Mivo::Geometry::SceneJobs::SetBestOcclusionTrialObserverForTests(nullptr);
        // The worker count is static too; resetting it keeps a count forced by one test out of the
        // next.
        Mivo::Geometry::SceneJobs::SetBestOcclusionWorkerCountForTests(0);
        HistoryManager::Instance().Clear();
    }

    // Only translation along Z, the lower slab the target.
    static FindBestOcclusionParameters ZOnly(int steps, float step)
    {
        // The steps lie evenly around zero: 5 steps of 1.0 try the offsets -2, -1, 0, 1 and 2.
        FindBestOcclusionParameters p;
        p.useTranslation = true;
        p.translateX = p.translateY = false;
        p.translateZ = true;
        p.translationSteps = steps;
        p.translationStep = step;
        p.useRotation = false;
        p.targetId = 0x10000;
        p.targetIsGroup = false;
        return p;
    }

    // The scores the scipy script gives the recorded trials of the lower slab; empty when
    // it cannot run.
    std::vector<float> ReferenceScores(const Matrix& lowerBefore)
    {
        // The file is raw binary, and the script has to read it in the same order: three 32-bit
        // counts (trials, lower vertices, upper vertices), six floats for each upper vertex, six
        // for each lower vertex, then sixteen doubles for each trial. The upper rows come first
        // although the lower count does.
        QByteArray input;
        auto put = [&input](const void* p, size_t n) { input.append(static_cast<const char*>(p), int(n)); };
        const int32_t counts[3] = {int32_t(trials.size()), int32_t(lower->GetVertexCount()),
                                   int32_t(upper->GetVertexCount())};
        put(counts, sizeof(counts));
        const Matrix fixed = upper->GetCurrentMatrix();
        for (uint32_t i = 0; i < upper->GetVertexCount(); ++i) {
            const Vertex& v = upper->GetVertices()[i];
            // The upper slab stays where it is during the search, so its points are written with
            // its matrix already applied. Its normals are written as stored, which fits tests that
            // never turn it.
            const Point p = v.position.Transform(fixed);
            const float row[6] = {p.x, p.y, p.z, v.normal.x, v.normal.y, v.normal.z};
            put(row, sizeof(row));
        }
        for (uint32_t i = 0; i < lower->GetVertexCount(); ++i) {
            // The lower points stay in the slab's own coordinates, because each trial matrix
            // written below places them anew. A move already applied to the slab therefore does
            // not disturb the reference.
            const Vertex& v = lower->GetVertices()[i];
            const float row[6] = {v.position.x, v.position.y, v.position.z,
                                  v.normal.x,   v.normal.y,   v.normal.z};
            put(row, sizeof(row));
        }
        for (const Trial& t : trials) {
            // A trial matrix alone describes only the change, so it is combined with the placement
            // before the search to give the full one.
            Matrix m = t.matrix;
            m.Multiply(lowerBefore);
            put(m.Data(), 16 * sizeof(double));
        }
        const QString path = dir.filePath("trials.bin");
        if (!TestUtil::WriteAll(path, input))
            return {};
        QProcess python;
        python.start("/usr/bin/python3",
                     {TestUtil::DataPath("../geometry/bestocclusion_reference.py"), path});
        // A script that cannot start, fails or needs more than a minute gives an empty result,
        // which the callers turn into a skip or a failure.
        if (!python.waitForFinished(60000) || python.exitCode() != 0)
            return {};
        const QByteArray out = python.readAllStandardOutput();
        // The output is one raw float for each trial. Leftover bytes are dropped by the division,
        // so callers compare the number of scores with the number of trials before using them.
        std::vector<float> scores(size_t(out.size()) / sizeof(float));
        std::memcpy(scores.data(), out.constData(), scores.size() * sizeof(float));
        return scores;
    }

    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* upper = nullptr;
    GeometryObject* lower = nullptr;
    std::vector<Trial> trials;
    QTemporaryDir dir;
};

// The same search runs with one worker and with four from the same start, and both must give the
// same trials and the same move. The undo and redo checks then use the result of the last run.
TEST_F(BestOcclusion, LowerSlabMovesUpToTouchInOneUndoStep)
{
    // Normals point into the slabs: down on the lower slab's top.
    for (uint32_t i = 0; i < lower->GetVertexCount(); ++i) {
        const Vertex& v = lower->GetVertices()[i];
        // Picks the vertex in the middle of the lower slab's top face, at (0, 0, -0.525), with a
        // small tolerance for rounding.
        if (std::fabs(v.position.x) < 1e-4f && std::fabs(v.position.y) < 1e-4f &&
            std::fabs(v.position.z + 0.525f) < 1e-4f) {
            EXPECT_NEAR(v.normal.z, -1.0f, 1e-5);
        }
    }
    for (int workers : {1, 4}) {
        SCOPED_TRACE(workers);
        trials.clear();
        // The previous round moved the slab, switched the colour map on and left an undo step, so
        // all of that is put back before the next search.
        lower->SetMatrix(Matrix());
        scene.GetParameters().colourMapOn = false;
        scene.GetParameters().colourMapMode = 0;
        HistoryManager::Instance().Clear();
        Mivo::Geometry::SceneJobs::SetBestOcclusionWorkerCountForTests(workers);
        RecordingProgress progress;
        scene.SetProgress(&progress);
        scene.Jobs().findBestOcclusionParameters = ZOnly(5, 1.0f);
        scene.Jobs().ThreadFindBestOcclusion();
        // The recorder goes out of scope at the end of this round, so the scene must let go of it
        // first.
        scene.SetProgress(nullptr);

        EXPECT_EQ(scene.Jobs().bestOcclusionWorkersStarted, workers);
        // Trials at -2, -1, 0, 1 and 2 mm plus the unmoved baseline.
        ASSERT_EQ(trials.size(), 6u);
        EXPECT_EQ(progress.ranges, std::vector<int32_t>{6});
        // Five values are reported, 0 to 4, so the last one stays below the maximum of 6.
        EXPECT_EQ(progress.values, (std::vector<int32_t>{0, 1, 2, 3, 4}));
        std::vector<float> offsets;
        for (const Trial& t : trials)
            offsets.push_back(t.translation[2]);
        // Sorted so that the check does not depend on the order in which the trials are reported.
        // Zero appears twice: once as the middle step of the grid and once as the baseline.
        std::sort(offsets.begin(), offsets.end());
        EXPECT_EQ(offsets, (std::vector<float>{-2, -1, 0, 0, 1, 2}));

        // Moved up by 1 mm: 0.05 mm below the upper slab.
        const Matrix m = lower->GetMatrix();
        // Elements 12, 13 and 14 hold the shift along X, Y and Z. Unmoved, the gap is 1.05; a
        // shift of 1 leaves 0.05, and a shift of 2 would push the slabs 0.95 into each other, so 1
        // wins.
        EXPECT_NEAR(m[14], 1.0, 1e-6);
        EXPECT_NEAR(m[12], 0.0, 1e-6);
        EXPECT_NEAR(m[13], 0.0, 1e-6);
        EXPECT_EQ(upper->GetMatrix()[14], 0.0);
        // The move and the switch to the colour map share one step, which is why a single undo
        // further down reverts both.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        EXPECT_TRUE(scene.GetParameters().colourMapOn);
        EXPECT_EQ(scene.GetParameters().colourMapMode, 1);

        // The slab has already been moved, so the reference is given the identity matrix it
        // started from and not its present one.
        const std::vector<float> expected = ReferenceScores(Matrix());
        if (expected.empty()) {
            SKIP_OR_FAIL("python3 with scipy is not available");
        }
        ASSERT_EQ(expected.size(), trials.size());
        // The tolerance grows with the score: an expected 0.2 allows 0.001, and an expected 50
        // allows 0.05.
        for (size_t i = 0; i < trials.size(); ++i)
            EXPECT_NEAR(trials[i].score, expected[i], 1e-3 * std::max(1.0f, std::fabs(expected[i])))
                << "trial at " << trials[i].translation[2];
    }

    // Undo puts the slab back and recomputes the shown map for that placement: the lower
    // slab's top lies 1.05 mm from the upper slab again.
    HistoryManager::Instance().Undo();
    EXPECT_NEAR(lower->GetMatrix()[14], 0.0, 1e-9);
    EXPECT_FALSE(scene.GetParameters().colourMapOn);
    HistoryManager::Instance().Redo();
    EXPECT_NEAR(lower->GetMatrix()[14], 1.0, 1e-6);
    // Starts at a value no check expects, so the test fails if no vertex matches.
    float topAlpha = 100.0f;
    for (uint32_t i = 0; i < lower->GetVertexCount(); ++i) {
        const Vertex& v = lower->GetVertices()[i];
        if (std::fabs(v.position.x) < 1e-4f && std::fabs(v.position.y) < 1e-4f &&
            std::fabs(v.position.z + 0.525f) < 1e-4f)
            topAlpha = v.color.alpha;
    }
    EXPECT_NEAR(topAlpha, 0.05f, 1e-4);
    HistoryManager::Instance().Undo();
    for (uint32_t i = 0; i < lower->GetVertexCount(); ++i) {
        const Vertex& v = lower->GetVertices()[i];
        if (std::fabs(v.position.x) < 1e-4f && std::fabs(v.position.y) < 1e-4f &&
            std::fabs(v.position.z + 0.525f) < 1e-4f)
            topAlpha = v.color.alpha;
    }
    // The variable still holds 0.05 from the redo, so this passes only if the undo really
    // refreshed the vertex.
    EXPECT_NEAR(topAlpha, 1.05f, 1e-4);
}

TEST_F(BestOcclusion, RotationsAndTranslationsScoreAsTheReference)
{
    // Turns about X and Z around the lower slab's pivot and shifts along X and Z: every
    // trial's score against the k-d tree, and the best one applied.
    Matrix start;
    // With a start other than the identity, the result also depends on how the trial is combined
    // with the earlier placement, which the first test cannot show.
    start.Translate(0.3f, -0.2f, 0.4f);
    lower->SetMatrix(start);
    // The pivot is the middle of the lower slab's top face, given in the slab's own coordinates.
    lower->GetParameters().centerPoints[0] = Point(0, 0, -0.525f);
    FindBestOcclusionParameters p;
    p.translationSteps = 3;
    p.translationStep = 0.5f;
    p.rotationSteps = 3;
    p.rotationStep = 4.0f;
    p.targetId = 0x10000;
    Mivo::Geometry::SceneJobs::SetBestOcclusionWorkerCountForTests(3);
    scene.Jobs().findBestOcclusionParameters = p;
    scene.Jobs().ThreadFindBestOcclusion();
    // Four axes with 3 steps each give 81 placements, and the baseline makes 82. The switches for
    // the single axes are left at their defaults, so a change to those defaults would change this
    // count.
    ASSERT_EQ(trials.size(), 3u * 3u * 3u * 3u + 1u);
    const std::vector<float> expected = ReferenceScores(start);
    if (expected.empty()) {
        SKIP_OR_FAIL("python3 with scipy is not available");
    }
    ASSERT_EQ(expected.size(), trials.size());
    size_t best = 0;
    for (size_t i = 0; i < trials.size(); ++i) {
        EXPECT_NEAR(trials[i].score, expected[i], 1e-3 * std::max(1.0f, std::fabs(expected[i]))) << i;
        // The lowest score wins, and the strict comparison keeps the earlier trial when two are
        // equal.
        if (trials[i].score < trials[best].score)
            best = i;
    }
    // The slab must end up at the best trial combined with its start, and all sixteen elements are
    // compared so that the rotation is covered as well as the shift.
    Matrix applied = trials[best].matrix;
    applied.Multiply(start);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(lower->GetMatrix()[i], applied[i], 1e-9) << i;
}

TEST_F(BestOcclusion, RefusedOrMissingTargetChangesNothing)
{
    FindBestOcclusionParameters all;
    all.translateX = all.translateY = all.translateZ = true;
    all.rotateX = all.rotateY = all.rotateZ = true;
    all.translationSteps = all.rotationSteps = 20;
    all.targetId = 0x10000;
    // Six axes with 20 steps each: 20 to the sixth power is 64,000,000.
    EXPECT_EQ(all.GetTrialCount(), 64000000);
    FindBestOcclusionParameters missing = ZOnly(3, 1.0f);
    // No object in the scene has this type code, and the group id 77 below has no group either.
    missing.targetId = 0x1F00;
    FindBestOcclusionParameters missingGroup = ZOnly(3, 1.0f);
    missingGroup.targetIsGroup = true;
    missingGroup.targetId = 77;

    for (const FindBestOcclusionParameters& p : {all, missing, missingGroup}) {
        trials.clear();
        // A marker value that a recomputed colour map would overwrite; finding it intact below
        // shows that the refused search did not touch the vertices.
        for (uint32_t i = 0; i < lower->GetVertexCount(); ++i)
            lower->GetVertices()[i].color.alpha = -3.0f;
        RecordingProgress progress;
        scene.SetProgress(&progress);
        scene.Jobs().findBestOcclusionParameters = p;
        // Set to a value the search would not leave, so the 0 expected below shows that this call
        // wrote it and that it is not left over from earlier.
        scene.Jobs().bestOcclusionWorkersStarted = -1;
        scene.Jobs().ThreadFindBestOcclusion();
        scene.SetProgress(nullptr);
        EXPECT_EQ(scene.Jobs().bestOcclusionWorkersStarted, 0);
        EXPECT_TRUE(trials.empty());
        EXPECT_EQ(lower->GetMatrix()[14], 0.0);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
        EXPECT_FALSE(scene.GetParameters().colourMapOn);
        EXPECT_EQ(lower->GetVertices()[0].color.alpha, -3.0f);
        EXPECT_TRUE(progress.values.empty());
    }
    // The limit itself is searched: 10 x 10 x 10 x 10 x 10 x 10 trials are allowed.
    all.translationSteps = all.rotationSteps = 10;
    EXPECT_FALSE(all.IsTooLarge());
    // One more rotation step gives 10 x 10 x 10 x 11 x 11 x 11 = 1,331,000 trials, above the
    // 1,000,000 just accepted.
    all.rotationSteps = 11;
    EXPECT_TRUE(all.IsTooLarge());
}

TEST_F(BestOcclusion, EveryAxisOffRunsOneTrialBesideTheBaseline)
{
    FindBestOcclusionParameters p = ZOnly(4, 1.0f);
    // Switches off the whole group of translations although translateZ is still true. Rotation is
    // already off, so no axis is left.
    p.useTranslation = false;
    EXPECT_EQ(p.GetTrialCount(), 0);
    RecordingProgress progress;
    scene.SetProgress(&progress);
    scene.Jobs().findBestOcclusionParameters = p;
    scene.Jobs().ThreadFindBestOcclusion();
    scene.SetProgress(nullptr);
    // The maximum is the trial count plus one, here 0 + 1, even though two trials are reported:
    // the unmoved placement and the baseline.
    EXPECT_EQ(progress.ranges, std::vector<int32_t>{1});
    ASSERT_EQ(trials.size(), 2u);
    // Equal scores: the baseline, harvested first, stays best; nothing moves.
    EXPECT_EQ(trials[0].score, trials[1].score);
    EXPECT_EQ(lower->GetMatrix()[14], 0.0);
    // An undo step is recorded even when the best placement is the one the slab already had.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(BestOcclusion, GroupTargetMovesEveryMemberTogether)
{
    // The lower slab and a second lower object beside it under one group: both move by the
    // same best placement and each has its own undo record.
    auto* beside = new GeometryObject(&scene, false);
    beside->SetTypeCode(0x10700);
    // Has the same height range as the lower slab, so the same upward shift suits it. It begins at
    // x = 6, beyond the upper slab's edge at x = 5.
    MakeLatticeBox(beside, 6, 8, -5, 5, -2.525f, -0.525f);
    scene.AppendGeometryObject(beside);
    auto* group = new GeometryGroup(&scene);
    group->SetId(5);
    scene.groups.push_back(group);
    // Membership is decided by this id, which matches the group's own id and the target id below.
    // With targetIsGroup set, targetId names a group and not a type code.
    lower->GetParameters().groupId = 5;
    beside->GetParameters().groupId = 5;
    FindBestOcclusionParameters p = ZOnly(5, 1.0f);
    p.targetIsGroup = true;
    p.targetId = 5;
    scene.Jobs().findBestOcclusionParameters = p;
    scene.Jobs().ThreadFindBestOcclusion();
    EXPECT_NEAR(lower->GetMatrix()[14], 1.0, 1e-6);
    EXPECT_NEAR(beside->GetMatrix()[14], 1.0, 1e-6);
    EXPECT_EQ(upper->GetMatrix()[14], 0.0);
    // Both moves sit in one undo step, so the single undo below has to bring back both objects.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(lower->GetMatrix()[14], 0.0);
    EXPECT_EQ(beside->GetMatrix()[14], 0.0);
}

} // namespace
