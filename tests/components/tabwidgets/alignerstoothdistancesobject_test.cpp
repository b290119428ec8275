// The depths of colliding neighbouring teeth per aligner step and per set-up, measured in a
// real OpenGL context: the rows, their keys and depths, what the run restores, its progress,
// its errors, and the study's refresh of stale set-up rows.
#include "arches/alignersdata.h"
#include "arches/alignersteps.h"
#include "arches/alignerstoothdistancesobject.h"
#include "arches/architems.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/placementfixture.h"
#include "geometry/scenenamedmatrixsets.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "support/scenewithparts.h"

#include <QGLWidget>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using Mivo::Arches::ToothDistanceRow;
using Mivo::Brackets::Bracket;
using Mivo::Components::AlignersToothDistancesObject;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using PlacementTest::Translation;

namespace {

// Tooth indices of 11, 21, 31 and 41.
constexpr int kTooth11 = 7, kTooth21 = 8, kTooth31 = 23, kTooth41 = 24;

// Fixture that gives every test a current OpenGL context and an empty undo history. Scenes are
// locals of the test bodies, so they are destroyed before TearDown runs, while the context still
// exists. Tests build teeth with AddTooth, give them step positions with SetSteps, attach a Run
// with Watch, then call the worker directly and read the rows out of the scene.
class AlignersToothDistances : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        widget.reset(new QGLWidget());
        widget->makeCurrent();
    }
    void TearDown() override
    {
        // The context goes only now, after the scene of the test body has been destroyed, and the
        // history is emptied last so that no undo step reaches the next test.
        widget.reset();
        HistoryManager::Instance().Clear();
    }

    // A 2 mm cube tooth placed through a bracket, so that it follows the aligner steps.
    GeometryObject* AddTooth(Geometry& g, int index)
    {
        // The box gets the type code made from the index, while the bracket and its slot below use
        // the index itself. Row keys are built from GetType(), so the two must not be mixed up.
        GeometryObject* tooth = PlacementTest::AddBox(g, Geometry::GetToothTypeCode(index));
        auto* bracket = new Bracket(&g, index, 0);
        const Point plane[4] = {Point(1, 0, 0), Point(0, 1, 0), Point(-1, 0, 1), Point(0, -1, 0)};
        for (int i = 0; i < 4; ++i) {
            GeometryObjectPoint p;
            p.point = plane[i];
            bracket->GetSettings().SetPlanePoint(p, i);
        }
        // Both mid points lie on the z axis, and the flag set after them marks them as built, so
        // it has to follow the two points it vouches for.
        bracket->GetSettings().SetMidPoint(0, Point(0, 0, 1));
        bracket->GetSettings().SetMidPoint(1, Point(0, 0, 5));
        bracket->GetSettings().SetMidPointsBuilt(true);
        Mivo::Brackets::ItemsOf(g).brackets[index] = bracket;
        return tooth;
    }

    // Steps of a jaw: names 0 .. count - 1; the tooth stands at the x offsets of the steps.
    static void SetSteps(Geometry& g, GeometryObject* tooth, const std::vector<float>& xs, bool upper)
    {
        // Only the chosen jaw's names are touched. The names and the tooth's step matrices share
        // the keys 0 to count - 1, which is how step k of a jaw finds the placement of its teeth.
        auto& names = upper ? Mivo::Arches::ItemsOf(g).alignersData.upperPositions
                            : Mivo::Arches::ItemsOf(g).alignersData.lowerPositions;
        for (size_t k = 0; k < xs.size(); ++k) {
            // Calling this for a second tooth of the same jaw writes the same keys again, so the
            // number of steps stays that of the longest list and does not add up over the teeth.
            names[uint32_t(k)] = L"step";
            tooth->GetParameters().stepMatrices[int32_t(k)] = Translation(xs[k], 0, 0);
        }
    }

    // Everything a worker signals during its runs, in order of arrival. Finishing is counted and
    // not just flagged, so a signal sent twice would show up.
    struct Run
    {
        std::vector<qlonglong> progress;
        QStringList titles;
        QStringList errors;
        int finished = 0;
    };
    // The lambdas keep a reference to the run, so it must still exist whenever the worker
    // calculates. They are connected without a receiver object, which makes Qt call them directly
    // inside the emit: all values are in place when the calculation returns.
    static void Watch(AlignersToothDistancesObject& worker, Run& run)
    {
        QObject::connect(&worker, &AlignersToothDistancesObject::setProgress,
                         [&run](qlonglong v) { run.progress.push_back(v); });
        QObject::connect(&worker, &AlignersToothDistancesObject::setWindowTitle,
                         [&run](const QString& t) { run.titles << t; });
        QObject::connect(&worker, &AlignersToothDistancesObject::returnError,
                         [&run](const QString& t) { run.errors << t; });
        QObject::connect(&worker, &AlignersToothDistancesObject::finished, [&run]() { ++run.finished; });
    }
    // The value 100 may come only as the last one, since a progress dialog could close on it.
    // Everything before it must stay at 99 or below.
    static void ExpectProgressEndsAt100(const Run& run)
    {
        // Guards the back() call below, which is undefined on an empty vector. A failure leaves
        // only this helper, and the calling test goes on.
        ASSERT_FALSE(run.progress.empty());
        EXPECT_EQ(run.progress.back(), 100);
        // Written as i + 1 < size() so that the last value is left out without subtracting from an
        // unsigned size. With a single value the loop does not run.
        for (size_t i = 0; i + 1 < run.progress.size(); ++i)
            EXPECT_LE(run.progress[i], 99) << i;
    }

    // Created in SetUp and released in TearDown, so its context spans the whole test body.
    std::unique_ptr<QGLWidget> widget;
};

// Tooth 21 is added before tooth 11 on purpose of the key check: the expected key is sorted by
// type code, so it must not depend on the order in which the teeth entered the scene.
TEST_F(AlignersToothDistances, OverlappingIncisorsGiveOneEntryWithTheirDepth)
{
    TestUtil::SceneWithParts g(nullptr);
    GeometryObject* t21 = AddTooth(g, kTooth21);
    GeometryObject* t11 = AddTooth(g, kTooth11);
    // Step 0 apart (3 mm between the centres), step 1 overlapping by 0.5 mm.
    SetSteps(g, t11, {0, 0}, true);
    // The cubes are 2 mm wide, so two centres touch at a distance of 2. At step 0 the distance 3
    // leaves a gap of 1 mm; at step 1 the distance 1.5 gives 1.5 - 2 = -0.5, the depth expected
    // below.
    SetSteps(g, t21, {3, 1.5f}, true);
    // The lower jaw has a single named step and no teeth. The longer jaw sets the number of rows,
    // so two are still expected.
    Mivo::Arches::ItemsOf(g).alignersData.lowerPositions = {{0, L"low"}};
    g.CreateInitialMatrices(nullptr);
    g.Placement().alignerStepsOn = 0;
    // Step 7 exists in neither jaw, so finding it again after the run shows a real restore and not
    // a value the loop over steps 0 and 1 happened to leave.
    g.Placement().commonAlignerStep = 7;
    g.initialNamedMatrix = 350;
    const uint32_t current = g.GetActiveId();

    AlignersToothDistancesObject worker(&g);
    Run run;
    Watch(worker, run);
    worker.calculateAlignersDistances();
    EXPECT_TRUE(run.errors.isEmpty());
    EXPECT_EQ(run.finished, 1);
    ExpectProgressEndsAt100(run);
    // Titles count from 1 while row numbers count from 0: row 0 belongs to "Calculating step 1".
    EXPECT_EQ(run.titles, QStringList({"Calculating step 1", "Calculating step 2"}));
    const auto& rows = Mivo::Arches::ItemsOf(g).alignersData.alignerDistances;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rowNumber, 0);
    // A step without a collision still gets its row, with an empty map. The number of rows
    // therefore tells how many steps were measured, not how many collide.
    EXPECT_TRUE(rows[0].distances.empty());
    EXPECT_EQ(rows[1].rowNumber, 1);
    ASSERT_EQ(rows[1].distances.size(), 1u);
    // A pair is stored once, with the smaller type code first, so a lookup has to sort the two
    // codes the same way.
    const auto key = std::make_pair(uint32_t(std::min(t11->GetType(), t21->GetType())),
                                    uint32_t(std::max(t11->GetType(), t21->GetType())));
    ASSERT_EQ(rows[1].distances.count(key), 1u);
    // The depth is measured and not calculated from the cube sizes, hence the tolerance of 0.02.
    // Overlap is negative.
    EXPECT_NEAR(rows[1].distances.at(key), -0.5f, 0.02f);
    // Everything the run changed is back.
    EXPECT_EQ(g.Placement().alignerStepsOn, 0);
    EXPECT_EQ(g.Placement().commonAlignerStep, 7);
    EXPECT_EQ(g.initialNamedMatrix, 350);
    EXPECT_EQ(g.GetActiveId(), current);
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.upperPositions.size(), 2u);
}

// Jaws of different length are measured in one run. The rows follow the longer jaw, max(3, 5) = 5,
// and a jaw that has run out of steps adds no pairs to the remaining rows.
TEST_F(AlignersToothDistances, ThreeUpperAndFiveLowerStepsGiveFiveRows)
{
    TestUtil::SceneWithParts g(nullptr);
    GeometryObject* t11 = AddTooth(g, kTooth11);
    GeometryObject* t21 = AddTooth(g, kTooth21);
    GeometryObject* t31 = AddTooth(g, kTooth31);
    GeometryObject* t41 = AddTooth(g, kTooth41);
    SetSteps(g, t11, {0, 0, 0}, true);
    SetSteps(g, t21, {1.5f, 1.5f, 1.5f}, true);
    SetSteps(g, t31, {0, 0, 0, 0, 0}, false);
    SetSteps(g, t41, {1.6f, 1.6f, 1.6f, 1.6f, 1.6f}, false);
    // Both jaws stand at their last step. The values are compared once, at the end of the test,
    // and so cover the run over both jaws as well as the run over one.
    g.Placement().upperAlignerStep = 2;
    g.Placement().lowerAlignerStep = 4;

    AlignersToothDistancesObject both(&g);
    both.calculateAlignersDistances();
    // This key is written without sorting and relies on the type code of tooth 11 being below that
    // of tooth 21. The lower key sorts its codes explicitly.
    const auto upperKey = std::make_pair(uint32_t(t11->GetType()), uint32_t(t21->GetType()));
    const auto lowerKey = std::make_pair(uint32_t(std::min(t31->GetType(), t41->GetType())),
                                         uint32_t(std::max(t31->GetType(), t41->GetType())));
    // A copy, so the checks do not depend on the store, which the second run replaces. It has to
    // be read again after that run.
    auto rows = Mivo::Arches::ItemsOf(g).alignersData.alignerDistances;
    ASSERT_EQ(rows.size(), 5u);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(rows[size_t(r)].rowNumber, r);
        // The upper jaw has steps 0 to 2, so its pair is expected in rows 0, 1 and 2 and is absent
        // from rows 3 and 4.
        EXPECT_EQ(rows[size_t(r)].distances.count(upperKey), r < 3 ? 1u : 0u) << r;
        EXPECT_EQ(rows[size_t(r)].distances.count(lowerKey), 1u) << r;
    }

    // One jaw replaces all rows with its own.
    AlignersToothDistancesObject lower(&g);
    Run run;
    Watch(lower, run);
    lower.calculateOnePart(false);
    ExpectProgressEndsAt100(run);
    // The text is compared exactly, including the two spaces before "lower".
    EXPECT_EQ(run.titles.front(), QStringLiteral("Calculating  lower step 1"));
    rows = Mivo::Arches::ItemsOf(g).alignersData.alignerDistances;
    ASSERT_EQ(rows.size(), 5u);
    for (const ToothDistanceRow& row : rows) {
        // Rows 0 to 2 held two pairs after the first run. One pair now shows that they were
        // replaced and not merged with the new measurement.
        EXPECT_EQ(row.distances.size(), 1u);
        EXPECT_EQ(row.distances.count(lowerKey), 1u);
    }
    EXPECT_EQ(g.Placement().upperAlignerStep, 2);
    EXPECT_EQ(g.Placement().lowerAlignerStep, 4);
}

// Three runs over set-ups: an initial and a manual one, a lone set-up with id 2, and the initial
// position alone. Each run uses a new worker and a new Run, so signals of one cannot count for
// another.
TEST_F(AlignersToothDistances, SetupRowsPerNamedMatrixAndTheLoneSetup)
{
    TestUtil::SceneWithParts g(nullptr);
    GeometryObject* t11 = AddTooth(g, kTooth11);
    GeometryObject* t21 = AddTooth(g, kTooth21);
    // At distance 3 the teeth are apart when the initial matrices are made. They are then moved to
    // 1.5 and stored, so the overlap of 0.5 mm is in the active set-up, 2, and not in set-up 1.
    t21->SetMatrix(Translation(3, 0, 0));
    g.CreateInitialMatrices(nullptr); // 1 initial, 2 manual
    t21->SetMatrix(Translation(1.5f, 0, 0));
    g.NamedMatrixSets().StoreNamedMatrices();
    g.Placement().alignerStepsOn = 1;
    g.Placement().commonAlignerStep = 0;
    AlignersToothDistancesObject worker(&g);
    Run run;
    Watch(worker, run);
    worker.calculateSetupDistances();
    ExpectProgressEndsAt100(run);
    ASSERT_EQ(run.titles.size(), 1);
    EXPECT_TRUE(run.titles.front().startsWith(QStringLiteral("Calculating stripping for \n")));
    ASSERT_EQ(Mivo::Arches::ItemsOf(g).alignersData.setupDistances.size(), 1u);
    // Two set-ups give one row: the initial position is not measured, and the row number is the id
    // of the set-up, not its place in the list.
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.setupDistances[0].rowNumber, 2);
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.setupDistances[0].distances.size(), 1u);
    EXPECT_EQ(g.GetActiveId(), 2u);
    EXPECT_EQ(g.Placement().alignerStepsOn, 1);
    (void)t11;

    // Only a set-up with id 2: one row and a finite progress.
    g.GetNamedMatricesRecord().names.erase(1);
    // Set-up 2 is now the initial id as well and is still expected to get a row. With one name
    // left, a progress share taken from the count of names minus one would divide by zero, which
    // is why the progress is checked again.
    g.GetNamedMatricesRecord().initialId = 2;
    AlignersToothDistancesObject lone(&g);
    Run loneRun;
    Watch(lone, loneRun);
    lone.calculateSetupDistances();
    EXPECT_EQ(loneRun.finished, 1);
    ExpectProgressEndsAt100(loneRun);
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.setupDistances.size(), 1u);

    // Only the initial position: no row, and still finished.
    g.GetNamedMatricesRecord().names = {{1, L"Initial position"}};
    AlignersToothDistancesObject initial(&g);
    Run initialRun;
    Watch(initial, initialRun);
    initial.calculateSetupDistances();
    EXPECT_EQ(initialRun.finished, 1);
    // The row of the previous run has to go even though nothing was measured, so the store always
    // mirrors the set-ups of the last successful run.
    EXPECT_TRUE(Mivo::Arches::ItemsOf(g).alignersData.setupDistances.empty());
}

// Each case takes away one precondition and expects one error text, no finish, no progress and
// both stores unchanged. A caller that waits for the finish has to listen for the error too.
TEST_F(AlignersToothDistances, ErrorsLeaveTheStoresAsTheyWere)
{
    // Row number 42 cannot come from a run here, as the scenes have at most one aligner step and
    // the set-up ids 1 and 2.
    const ToothDistanceRow sentinel{42, {{{1u, 2u}, -0.3f}}};
    struct Case
    {
        const char* what;
        bool scene;
        bool teeth;
        bool aligners;
        bool setup;
        int slot; // 0 both jaws, 1 upper, 2 setup
        QString error;
    };
    // The missing items are tried one at a time, so the table fixes the text for each of them but
    // not which error wins when several are missing.
    const Case cases[] = {
        {"no scene", false, true, true, true, 0, "No geometry loaded"},
        {"no scene, one jaw", false, true, true, true, 1, "No geometry loaded"},
        {"no scene, setup", false, true, true, true, 2, "No geometry loaded"},
        {"no aligners", true, true, false, true, 0, "No aligners"},
        {"no upper aligners", true, true, false, true, 1, "No aligners"},
        {"no setup", true, true, true, false, 2, "No setup"},
        {"no teeth", true, false, true, true, 0, "No teeth"},
        {"no upper teeth", true, false, true, true, 1, "No teeth"},
        {"no teeth, setup", true, false, true, true, 2, "No teeth"},
    };
    for (const Case& c : cases) {
        // A new scene for each case, so neither names nor teeth carry over from the case before.
        TestUtil::SceneWithParts g(nullptr);
        if (c.teeth)
            AddTooth(g, kTooth11);
        else
            PlacementTest::AddBox(g, 0); // a jaw, no tooth
        // Naming upper steps only is enough for the run over both jaws: its "no teeth" case gets
        // past the check for aligners and fails on the teeth.
        if (c.aligners)
            Mivo::Arches::ItemsOf(g).alignersData.upperPositions = {{0, L"a"}};
        if (c.setup)
            g.CreateInitialMatrices(nullptr);
        Mivo::Arches::ItemsOf(g).alignersData.alignerDistances = {sentinel};
        Mivo::Arches::ItemsOf(g).alignersData.setupDistances = {sentinel};
        // Without a scene the worker gets null, while g is still built and its stores are checked
        // like those of the other cases.
        AlignersToothDistancesObject worker(c.scene ? &g : nullptr);
        Run run;
        Watch(worker, run);
        if (c.slot == 0)
            worker.calculateAlignersDistances();
        else if (c.slot == 1)
            worker.calculateOnePart(true);
        else
            worker.calculateSetupDistances();
        EXPECT_EQ(run.errors, QStringList({c.error})) << c.what;
        // An error takes the place of the finish. The empty progress shows that the checks come
        // before the first measured step.
        EXPECT_EQ(run.finished, 0) << c.what;
        EXPECT_TRUE(run.progress.empty()) << c.what;
        ASSERT_EQ(Mivo::Arches::ItemsOf(g).alignersData.alignerDistances.size(), 1u) << c.what;
        EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.alignerDistances[0].rowNumber, 42) << c.what;
        ASSERT_EQ(Mivo::Arches::ItemsOf(g).alignersData.setupDistances.size(), 1u) << c.what;
        EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.setupDistances[0].rowNumber, 42) << c.what;
    }
}

// Whether the rows are stale is decided by their number against the number of set-ups, not by
// their contents. The test plants a row no measurement could produce and sees whether it survives.
TEST_F(AlignersToothDistances, StudyRefreshMeasuresOnlyScenesWithStaleRows)
{
    Mivo::Studies::Study study(true);
    Geometry* g = study.GetSetupGeometry();
    ASSERT_NE(g, nullptr);
    g->setupScene = 1;
    AddTooth(*g, kTooth11);
    GeometryObject* t21 = AddTooth(*g, kTooth21);
    t21->SetMatrix(Translation(3, 0, 0));
    g->CreateInitialMatrices(nullptr);
    t21->SetMatrix(Translation(1.5f, 0, 0));
    g->NamedMatrixSets().StoreNamedMatrices();

    // One row for two set-ups: up to date, left alone.
    const ToothDistanceRow kept{2, {{{1u, 2u}, -9.0f}}};
    Mivo::Arches::ItemsOf(g).alignersData.setupDistances = {kept};
    // Two set-ups need one row, because the initial position has none. One is present, so nothing
    // is measured.
    study.UpdateSetupDistances(nullptr);
    ASSERT_EQ(Mivo::Arches::ItemsOf(g).alignersData.setupDistances.size(), 1u);
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.setupDistances[0].distances.count({1u, 2u}), 1u);

    // No row: measured.
    Mivo::Arches::ItemsOf(g).alignersData.setupDistances.clear();
    // With no rows against the one needed, the same call now measures and fills in the row for
    // set-up 2.
    study.UpdateSetupDistances(nullptr);
    ASSERT_EQ(Mivo::Arches::ItemsOf(g).alignersData.setupDistances.size(), 1u);
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.setupDistances[0].rowNumber, 2);
    EXPECT_EQ(Mivo::Arches::ItemsOf(g).alignersData.setupDistances[0].distances.size(), 1u);
}

// Steps and distances computed on a loaded study go through a file and must come back equal. The
// refresh is then tried on the reloaded scene, first with a current row and then with none.
TEST_F(AlignersToothDistances, ComputedStepsAndDistancesSurviveSaveAndLoad)
{
    std::unique_ptr<Mivo::Studies::Study> study = RoundTrip::MakeBaseStudy();
    ASSERT_NE(study, nullptr);
    Geometry* g = study->GetGeometry(1);
    ASSERT_NE(g, nullptr);
    g->setupScene = 1;
    AddTooth(*g, kTooth11);
    GeometryObject* t21 = AddTooth(*g, kTooth21);
    GeometryObject* t31 = AddTooth(*g, kTooth31);
    t21->SetMatrix(Translation(3, 0, 0));
    // Drops the set-ups that came with the base study, so that the two made next are the only ones
    // and one set-up row can be expected.
    g->RemoveAllNamedMatrices();
    g->CreateInitialMatrices(nullptr);
    t21->SetMatrix(Translation(1.5f, 0, 0));
    // The movements of the two jaws differ, 1.5 mm for tooth 21 and 0.6 mm for tooth 31, so that
    // the jaws end up with different numbers of steps.
    t31->SetMatrix(Translation(0, 0.6f, 0));
    g->NamedMatrixSets().StoreNamedMatrices();
    g->initialNamedMatrix = 1000;
    g->finalNamedMatrix = 1000;
    // Once through a file, so that the hand-made teeth carry what a loaded tooth carries.
    QTemporaryDir first;
    std::unique_ptr<Mivo::Studies::Study> loaded;
    RoundTrip::SaveLoadSave(*study, first.path(), &loaded);
    ASSERT_NE(loaded, nullptr);
    // Destroys the study built by hand, and its scene with it. g is fetched again below; t21 and
    // t31 must not be used from here on.
    study = std::move(loaded);
    g = study->GetGeometry(1);
    ASSERT_NE(g, nullptr);
    g->initialNamedMatrix = 1000;
    g->finalNamedMatrix = 1000;
    Mivo::Arches::CreateAlignerSteps(*g, Mivo::Arches::AlignersBothJaws, 0.5f, 2.0f);
    // With 0.5 mm a step, 1.5 mm takes 3 movements and, with the start, 4 positions. The lower 0.6
    // mm takes 1.2, rounded up to 2, and so 3 positions.
    ASSERT_EQ(Mivo::Arches::ItemsOf(g).alignersData.upperPositions.size(), 4u);
    ASSERT_EQ(Mivo::Arches::ItemsOf(g).alignersData.lowerPositions.size(), 3u);
    AlignersToothDistancesObject steps(g);
    steps.calculateAlignersDistances();
    AlignersToothDistancesObject setups(g);
    setups.calculateSetupDistances();
    ASSERT_EQ(Mivo::Arches::ItemsOf(g).alignersData.alignerDistances.size(), 4u);
    ASSERT_EQ(Mivo::Arches::ItemsOf(g).alignersData.setupDistances.size(), 1u);
    // The last step holds the full movement and therefore the overlap. Without this check the
    // comparison after loading could pass on two empty maps.
    ASSERT_FALSE(Mivo::Arches::ItemsOf(g).alignersData.alignerDistances.back().distances.empty());

    QTemporaryDir dir;
    std::unique_ptr<Mivo::Studies::Study> reloaded;
    EXPECT_EQ(RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded), "");
    ASSERT_NE(reloaded, nullptr);
    Geometry* back = reloaded->GetGeometry(1);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Mivo::Arches::ItemsOf(back).alignersData.upperPositions,
              Mivo::Arches::ItemsOf(g).alignersData.upperPositions);
    ASSERT_EQ(Mivo::Arches::ItemsOf(back).alignersData.alignerDistances.size(), 4u);
    // The depths are compared exactly, without a tolerance, so the file has to keep the floats in
    // full.
    EXPECT_EQ(Mivo::Arches::ItemsOf(back).alignersData.alignerDistances.back().distances,
              Mivo::Arches::ItemsOf(g).alignersData.alignerDistances.back().distances);

    // The rows are current: the refresh after loading leaves them; stale rows are measured.
    Mivo::Arches::ItemsOf(back).alignersData.setupDistances[0].distances.clear();
    // The row is still there and only its pairs were removed, so the count is right and the
    // refresh must leave it empty.
    reloaded->UpdateSetupDistances(nullptr);
    EXPECT_TRUE(Mivo::Arches::ItemsOf(back).alignersData.setupDistances[0].distances.empty());
    Mivo::Arches::ItemsOf(back).alignersData.setupDistances.clear();
    reloaded->UpdateSetupDistances(nullptr);
    ASSERT_EQ(Mivo::Arches::ItemsOf(back).alignersData.setupDistances.size(), 1u);
    // Measuring the reloaded scene gives exactly the depths of the first one, so shapes and
    // placements came back unchanged too.
    EXPECT_EQ(Mivo::Arches::ItemsOf(back).alignersData.setupDistances[0].distances,
              Mivo::Arches::ItemsOf(g).alignersData.setupDistances[0].distances);
}

} // namespace
