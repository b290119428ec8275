// The scene's state tests, the three study locks and the movement restriction.
#include "arches/archmaxilla.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "measurements/analyse.h"
#include "measurements/customplane.h"
#include "measurements/measurementitems.h"
#include "measurements/symetryanalyse.h"
#include "studies/study.h"

#include "arches/architems.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenelocks.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "placementfixture.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;
using Mivo::Studies::Study;

namespace {

// Holds one scene per test. The undo history is a process-wide singleton, so it is emptied on both
// sides of a test; otherwise steps recorded by one test would still be there for the next.
class SceneState : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    // Runs before the fixture's members are destroyed, so the history is emptied while the scene
    // still exists.
    void TearDown() override { HistoryManager::Instance().Clear(); }
    TestUtil::SceneWithParts scene{nullptr};
};

// Runs the case table once per lock and then asks all three locks, so a pass shows both that the
// chosen lock follows the table and that the other two stay unaffected by its strings.
TEST_F(SceneState, LockTruthTableOverItsThreeConditions)
{
    // Stored digest set / entered digest equals it / the shared unlock digest equals the
    // lock's copy of it: closed only when set and opened by neither.
    struct Case
    {
        // When this is empty the lock is neither locked nor closed, whatever the other three
        // strings hold; the second case checks that with unequal texts in the rest.
        const char* stored;
        // Opens the lock when equal to the stored digest: "AB" against "AB" opens, while "AC" or
        // the prefix "A" does not.
        const char* entered;
        const char* shared;
        // Compared with the shared digest as plain text. Two empty texts count as equal, so the
        // last case is open although nothing was entered.
        const char* copy;
        // Depends on the stored digest alone and therefore stays true for a lock that has been
        // opened; the closed flag is the one that takes the opening into account.
        bool locked;
        bool closed;
    } cases[] = {
        {"", "", "", "", false, false},      {"", "X", "R", "S", false, false},
        {"AB", "", "", "R", true, true},     {"AB", "AB", "", "R", true, false},
        {"AB", "AC", "R", "R", true, false}, {"AB", "A", "S", "R", true, true},
        {"AB", "AB", "R", "R", true, false}, {"AB", "", "", "", true, false},
    };
    // These constants serve as base positions in lockTexts and also as the loop index compared in
    // "other == lock" below. That comparison holds only while they number the locks 0, 1 and 2 in
    // this order.
    const int locks[3] = {Mivo::Geometry::SceneLocks::kImplantsLock,
                          Mivo::Geometry::SceneLocks::kObjectMovementsLock,
                          Mivo::Geometry::SceneLocks::kObjectGroupingLock};
    for (const Case& c : cases) {
        for (int lock : locks) {
            // All slots are emptied on each pass. A stored "AB" left from the previous lock would
            // make that lock report locked while the next one is under test.
            for (std::string& text : scene.lockTexts)
                text.clear();
            scene.lockTexts[lock] = c.stored;
            scene.lockTexts[Mivo::Geometry::SceneLocks::kLockEnteredDigests + lock] = c.entered;
            // The copy has a slot per lock, whereas the shared digest set on the next line is a
            // single slot that all three locks are compared with.
            scene.lockTexts[Mivo::Geometry::SceneLocks::kLockRunDigests + lock] = c.copy;
            scene.lockTexts[Mivo::Geometry::SceneLocks::kSharedUnlockDigest] = c.shared;
            // The order of the three calls must match the order of the locks array, because the
            // results are looked up by the lock's number.
            const bool locked[3] = {scene.Locks().IsImplantsLocked(), scene.Locks().IsObjectMovementsLocked(),
                                    scene.Locks().IsObjectGroupingLocked()};
            const bool closed[3] = {scene.Locks().IsImplantsLockClosed(),
                                    scene.Locks().IsObjectMovementsLockClosed(),
                                    scene.Locks().IsObjectGroupingLockClosed()};
            for (int other = 0; other < 3; ++other) {
                // Each lock reads its own strings only.
                EXPECT_EQ(locked[other], other == lock && c.locked)
                    << c.stored << " " << lock << " " << other;
                EXPECT_EQ(closed[other], other == lock && c.closed)
                    << c.stored << "/" << c.entered << "/" << c.shared << "/" << c.copy << " " << lock;
            }
        }
    }
    // Equal texts need equal lengths: a prefix is a different digest.
    scene.lockTexts[0] = "ABC";
    // Slot 6 holds a text that matches the first two characters of slot 0. Slots 3 and 9 are then
    // made different from each other, so the comparison with the shared digest cannot open the
    // lock and mask the length check.
    scene.lockTexts[6] = "AB";
    scene.lockTexts[3] = "R";
    scene.lockTexts[9] = "";
    EXPECT_TRUE(scene.Locks().IsImplantsLockClosed());
}

// Goes through all eight combinations of three switches. The first switch is required and either
// of the other two completes it, so the restriction holds for 3, 5 and 7, while 6 has both helpers
// without the first switch and stays free.
TEST_F(SceneState, MovementRestrictionNeedsItsSwitchAndOneOfTheOthers)
{
    // Bit 0 is the required switch, bit 1 the second parameter and bit 2 the override kept on the
    // scene itself.
    for (int bits = 0; bits < 8; ++bits) {
        scene.GetParameters().movementLock[0] = (bits & 1) != 0;
        scene.GetParameters().movementLock[1] = (bits & 2) != 0;
        scene.movementRestrictionOverride = (bits & 4) ? 1 : 0;
        EXPECT_EQ(scene.Picking().AreObjectMovementsLocked(), (bits & 1) && (bits & 6)) << bits;
    }
}

// Checks each table row twice: with its panel shown the mode must accept a point, and with the
// panels that do not admit it shown it must refuse. Modes whose answer also depends on the current
// analysis or on points already stored follow after the table.
TEST_F(SceneState, CurrentModeCompleteForEveryToolMode)
{
    // The symmetry analysis is found by its dynamic type, so the test does not depend on its place
    // in the list. The assertion below stops the test if there is none.
    Mivo::Measurements::Analyse* symmetry = nullptr;
    for (Mivo::Measurements::Analyse* analyse : Mivo::Measurements::ItemsOf(scene).GetAnalyses())
        if (dynamic_cast<Mivo::Measurements::SymetryAnalyse*>(analyse))
            symmetry = analyse;
    ASSERT_NE(symmetry, nullptr);
    Mivo::Measurements::Analyse* bolton = Mivo::Measurements::ItemsOf(scene).GetAnalyses().front();
    // A precondition for the table: the row for mode 15 expects the analysis panel to admit it,
    // which holds with this analysis current and fails with the symmetry one, as the end of the
    // test shows.
    ASSERT_EQ(scene.GetParameters().currentAnalysis, bolton);

    // The values are single bits so that panels can be combined and removed with masks; all five
    // together give 1 + 2 + 4 + 8 + 16 = 31.
    enum Panel
    {
        None = 0,
        Measurements = 1,
        Measurements2 = 2,
        Analysis = 4,
        Setup = 8,
        Notes = 16
    };
    // The panels under which each mode accepts a point (None: always); -1 never.
    struct Row
    {
        int mode;
        int panels;
    } rows[] = {
        {2, None},
        {3, None},
        {4, None},
        {6, None},
        {31, None},
        // The objects panel's nerve and intraoral points: only its buttons enter these modes.
        {27, None},
        {30, None},
        {7, Measurements},
        {8, Measurements},
        {9, Measurements},
        {10, Measurements},
        {11, Measurements},
        {12, Measurements},
        {13, Measurements},
        {14, Measurements},
        {25, Measurements},
        {17, Measurements},
        {17, Analysis},
        {18, Measurements},
        {18, Analysis},
        {19, Setup},
        {23, Setup},
        {21, Notes},
        {22, Measurements},
        {22, Measurements2},
        {24, Measurements2},
        {15, Analysis},
        {0, -1},
        {5, -1},
        {20, -1},
        {32, -1},
        {33, -1},
    };
    // Writes all five flags on each call, so a call replaces the previous combination instead of
    // adding to it.
    auto show = [this](int panels) {
        scene.measurementsTabVisible = (panels & Measurements) ? 1 : 0;
        scene.measurementsTabVisible2 = (panels & Measurements2) ? 1 : 0;
        scene.analysisTabVisible = (panels & Analysis) ? 1 : 0;
        scene.setupTabVisible = (panels & Setup) ? 1 : 0;
        scene.notesTabVisible = (panels & Notes) ? 1 : 0;
    };
    // Modes 17, 18 and 22 have two rows each because either of two panels is enough on its own.
    for (const Row& row : rows) {
        scene.GetParameters().toolMode = row.mode;
        // A mode marked -1 is tried with all five panels shown, the most favourable setting, so
        // its refusal cannot be put down to a missing panel. A None row is tried with no panel at
        // all.
        show(row.panels < 0 ? 31 : row.panels);
        EXPECT_EQ(scene.Picking().IsCurrentModeComplete(), row.panels >= 0) << row.mode;
        // For mode 7 the mask is 31 & ~1 = 30, all panels but its own. Modes with two admitting
        // panels must lose both: 17 gets 31 & ~5 = 26 and 22 gets 31 & ~3 = 28; otherwise the
        // second panel would still admit them.
        if (row.panels > 0) {
            // Every other panel alone leaves the mode waiting.
            show(31 & ~row.panels & ~(row.mode == 17 || row.mode == 18 ? Measurements | Analysis : 0) &
                 ~(row.mode == 22 ? Measurements | Measurements2 : 0));
            EXPECT_FALSE(scene.Picking().IsCurrentModeComplete()) << row.mode;
        }
    }
    // Tooth measurement against symmetry point under the analysis panel.
    show(Analysis);
    // The panel stays the same from here on and only the analysis and mode change. Mode 15 is
    // refused and 16 accepted with the symmetry analysis, and the reverse holds with the first
    // one.
    scene.GetParameters().currentAnalysis = symmetry;
    scene.GetParameters().toolMode = 15;
    EXPECT_FALSE(scene.Picking().IsCurrentModeComplete());
    scene.GetParameters().toolMode = 16;
    EXPECT_TRUE(scene.Picking().IsCurrentModeComplete());
    scene.GetParameters().currentAnalysis = bolton;
    EXPECT_FALSE(scene.Picking().IsCurrentModeComplete());
    scene.GetParameters().toolMode = 15;
    EXPECT_TRUE(scene.Picking().IsCurrentModeComplete());

    // View lines wait for their first line.
    scene.GetParameters().toolMode = 1;
    EXPECT_FALSE(scene.Picking().IsCurrentModeComplete());
    // The panel flags are untouched between the two checks, so the added point alone turns the
    // answer for mode 1.
    scene.GetParameters().viewLinePoints.push_back(Point(0, 0, 0));
    EXPECT_TRUE(scene.Picking().IsCurrentModeComplete());
}

// Follows mode 26 as points accumulate. Up to two stored points the mode itself takes the pick;
// from the third on it stops and general point picking answers instead, so the two queries are
// never both true in the loop.
TEST_F(SceneState, ThreePointModeHandsOverToPointPickingAfterTwoPoints)
{
    // A reference into the scene's parameters, so each push below changes what the next queries
    // see.
    auto& points = scene.GetParameters().drillGuideSettings.points;
    scene.GetParameters().toolMode = 26;
    EXPECT_FALSE(scene.Picking().IsCurrentModeComplete());
    // The drill-guide panel admits the plane picks; the point-picking flag hands over.
    scene.Panels().drillGuideTabVisible = 1;
    scene.pointPickingFlag = 1;
    // The checks come before the push, so count equals the number of stored points at that moment:
    // 0, 1 and 2 belong to the mode, 3 and 4 to point picking.
    for (int count = 0; count <= 4; ++count) {
        EXPECT_EQ(scene.Picking().IsCurrentModeComplete(), count <= 2) << count;
        EXPECT_EQ(scene.Picking().IsPointPickingActive(), count > 2) << count;
        // The points lie on a parabola, (0,0), (1,1), (2,4) and so on, so no three of them fall on
        // one line.
        points.push_back(Point(float(count), float(count * count), 0));
    }
    // Without the flag neither; modes 33-35 and the two panels pick points on their own.
    scene.pointPickingFlag = 0;
    // Mode 26 is still set and five points are stored, so the flag is the only thing missing.
    EXPECT_FALSE(scene.Picking().IsPointPickingActive());
    for (int mode : {33, 34, 35}) {
        scene.GetParameters().toolMode = mode;
        EXPECT_TRUE(scene.Picking().IsPointPickingActive()) << mode;
    }
    // Mode 0 with the flag off is the neutral state; without it the two panel checks below would
    // pass for the wrong reason.
    scene.GetParameters().toolMode = 0;
    EXPECT_FALSE(scene.Picking().IsPointPickingActive());
    scene.cephalometryTabVisible = 1;
    EXPECT_TRUE(scene.Picking().IsPointPickingActive());
    // Switched off again so that the next flag is shown to be enough by itself.
    scene.cephalometryTabVisible = 0;
    scene.bracketToothMeasurementFlag = 1;
    EXPECT_TRUE(scene.Picking().IsPointPickingActive());
}

// Starts from a fresh scene where plane points may be picked, then takes each query through the
// states that change it. The drag check relies on a neutral start, so leftovers of the earlier
// steps have to be removed first.
TEST_F(SceneState, PlanePointsAndPickingFlags)
{
    auto& planePoints = scene.GetParameters().planePoints;
    EXPECT_TRUE(scene.IsPickingPlanePoints());
    // This flag vetoes the picking even though no plane point has been stored yet.
    scene.pickingAllowed = 0;
    EXPECT_FALSE(scene.IsPickingPlanePoints());
    scene.pickingAllowed = 1;
    // The three points lie on one line, which shows that the queries below go by the number of
    // points and not by whether they span a plane.
    for (int i = 0; i < 3; ++i)
        planePoints.push_back(Point(float(i), 0, 0));
    EXPECT_FALSE(scene.IsPickingPlanePoints());
    EXPECT_TRUE(scene.HasThreePlanePoints());
    EXPECT_TRUE(scene.IsObjectDraggingBlocked());
    planePoints.clear();
    // Proves the neutral state before the table: if dragging were still blocked here, each blocker
    // would seem to work.
    EXPECT_FALSE(scene.IsObjectDraggingBlocked());

    // Each condition alone blocks the drags.
    struct Blocker
    {
        const char* name;
        // Takes the wanted state, so one function both sets and undoes its condition.
        std::function<void(bool)> set;
    } blockers[] = {
        {"articulator", [this](bool on) { scene.Articulator().articulatorChanged = on; }},
        {"notes", [this](bool on) { scene.notesTabVisible = on; }},
        {"arches", [this](bool on) { scene.archesTabVisible = on; }},
        {"ipa", [this](bool on) { scene.ipaTabVisible = on; }},
        {"cephalometry", [this](bool on) { scene.cephalometryTabVisible = on; }},
        {"point picking", [this](bool on) { scene.pointPickingFlag = on; }},
        {"segmented", [this](bool on) { scene.GetParameters().segmentationStage = on ? 5 : 0; }},
        {"motion", [this](bool on) { scene.motionTabVisible = on; }},
        {"restricted",
         [this](bool on) {
             // Both entries are needed, since the first switch alone does not restrict movement.
             scene.GetParameters().movementLock[0] = on;
             scene.GetParameters().movementLock[1] = on;
         }},
    };
    for (const Blocker& b : blockers) {
        b.set(true);
        EXPECT_TRUE(scene.IsObjectDraggingBlocked()) << b.name;
        // The condition is undone and the result checked again, so a blocker that lingered would
        // be caught here instead of making the following ones pass.
        b.set(false);
        EXPECT_FALSE(scene.IsObjectDraggingBlocked()) << b.name;
    }

    EXPECT_FALSE(scene.IsAnyPickingPanelShown());
    scene.GetParameters().toolMode = 31;
    EXPECT_TRUE(scene.IsAnyPickingPanelShown());
    // Back to a mode that does not count, so the setup panel is tested without help from mode 31.
    scene.GetParameters().toolMode = 0;
    scene.setupTabVisible = 1;
    EXPECT_TRUE(scene.IsAnyPickingPanelShown());

    // Runs past the last member on purpose: 2 to 4 and 7 to 10 belong to the set, while 0, 1, 5,
    // 6, 11 and 12 must be refused.
    for (int mode = 0; mode <= 12; ++mode) {
        scene.GetParameters().toolMode = mode;
        const bool second = mode == 2 || mode == 3 || mode == 4 || (mode >= 7 && mode <= 10);
        EXPECT_EQ(scene.IsToolModeInSecondSet(), second) << mode;
    }
}

TEST_F(SceneState, CustomPlanesAndTheCurrentArch)
{
    // Built from the same arguments as the plane that is put in front of it in the list. Finding
    // it at index 1 therefore proves that the lookup goes by address and not by content.
    auto* inScene = new Mivo::Measurements::CustomPlane(&scene, L"P", Point(0, 0, 0), 0);
    Mivo::Measurements::ItemsOf(scene).planes.push_back(
        new Mivo::Measurements::CustomPlane(&scene, L"P", Point(0, 0, 0), 0));
    Mivo::Measurements::ItemsOf(scene).planes.push_back(inScene);
    Mivo::Measurements::CustomPlane outside(&scene, L"Q", Point(0, 0, 0), 0);
    // Neither 1 nor -1, so both results below must have been written by the call. A failed lookup
    // writes -1 and does not leave the old value.
    int index = 7;
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).FindCustomPlaneIndex(inScene, &index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).IsCustomPlaneInScene(inScene));
    EXPECT_FALSE(Mivo::Measurements::ItemsOf(scene).FindCustomPlaneIndex(&outside, &index));
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(Mivo::Measurements::ItemsOf(scene).IsCustomPlaneInScene(&outside));

    EXPECT_FALSE(Mivo::Arches::ItemsOf(scene).IsCurrentArchMaxilla());
    // A fresh scene has no maxilla as current arch, hence the false answer before this assignment.
    scene.GetParameters().currentArch = scene.GetArchMaxilla();
    EXPECT_TRUE(Mivo::Arches::ItemsOf(scene).IsCurrentArchMaxilla());
}

TEST_F(SceneState, VisibilityOfTheSelectionAttachmentsAndBases)
{
    GeometryObject* tooth = PlacementTest::AddBox(scene, 0x0B00);
    // The attachment's code is the complement of ten times the tooth's: 0x0B00 * 10 is 28160, and
    // its complement is -28161.
    GeometryObject* attachment = PlacementTest::AddBox(scene, ~(0x0B00 * 10));
    attachment->GetParameters().attachment = true;
    attachment->GetParameters().attachmentKind = 2;
    scene.GetParameters().selectionIsObject = true;
    // The selection holds a type code and no pointer, so the tooth's own flags can change below
    // without selecting it again.
    scene.GetParameters().selectedObjectType = 0x0B00;
    EXPECT_TRUE(scene.IsSelectedItemVisible());
    tooth->GetParameters().visible = false;
    EXPECT_FALSE(scene.IsSelectedItemVisible());
    tooth->GetParameters().visible = true;
    // The tooth is visible again but now belongs to a group, and a grouped object does not count
    // for a selection of a single object.
    tooth->GetParameters().groupId = 4;
    EXPECT_FALSE(scene.IsSelectedItemVisible());

    EXPECT_FALSE(scene.IsAttachmentVisible(attachment));
    // Kind 2 is governed by slot 1. The tooth and a null pointer stay refused with the slot on,
    // because neither is an attachment.
    scene.attachmentDisplayFlags[1] = 1;
    EXPECT_TRUE(scene.IsAttachmentVisible(attachment));
    EXPECT_FALSE(scene.IsAttachmentVisible(tooth));
    EXPECT_FALSE(scene.IsAttachmentVisible(nullptr));

    EXPECT_FALSE(scene.IsFirstObjectIndexOne());
    // The tooth was added before the other boxes, so its pivot index is the one the query reads.
    tooth->GetParameters().pivotIndex = 1;
    EXPECT_TRUE(scene.IsFirstObjectIndexOne());

    // A missing base leaves its output as it was.
    float lower = -1.0f, upper = -1.0f;
    GeometryObject* upperBase = PlacementTest::AddBox(scene, 0x0700);
    // Exactly representable as a float, which allows the exact comparison below. The start value
    // -1 lies outside the range of an alpha, so an untouched output is easy to tell from a written
    // one.
    upperBase->GetParameters().color.alpha = 0.25f;
    scene.GetBasesTransparency(&lower, &upper);
    EXPECT_EQ(lower, -1.0f);
    EXPECT_EQ(upper, 0.25f);
}

// A study of two model sets; the second holds the models and is active unless a test
// makes the first active.
class SelectionMoveable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        study.reset(new Study(false));
        // The first set takes index 0 and is not kept here; it exists so that a test can make a
        // set active that is not the one under test.
        study->CreateGeometry();
        scene = study->CreateGeometry().get();
        study->activeGeometryIndex = 1;
    }
    void TearDown() override
    {
        // The study goes first and the history is cleared last, so anything recorded while the
        // study is torn down is dropped too.
        study.reset();
        HistoryManager::Instance().Clear();
    }
    void SelectObject(int code)
    {
        scene->GetParameters().selectionIsObject = true;
        scene->GetParameters().selectedObjectType = code;
    }
    std::unique_ptr<Study> study;
    // Borrowed from the study, which must outlive each use; it dangles once TearDown has reset the
    // study.
    Geometry* scene = nullptr;
};

TEST_F(SelectionMoveable, ObjectsByKind)
{
    struct Case
    {
        int code;
        bool moveable;
    } cases[] = {
        {0x0000, false}, {0x10000, true}, {0x10700, true}, {0x0700, false}, {0x10600, true},
        {0x0600, false}, {0x20001, true}, {0x20101, true}, {0x3000, false}, {0x1F500, false},
    };
    // The boxes pile up in the scene, which is why each code in the table is different: the
    // selection finds its object by code. The pairs 0x0000/0x10000, 0x0700/0x10700 and
    // 0x0600/0x10600 differ in one bit and only the code with it moves, yet 0x1F500 has that bit
    // and stays fixed.
    for (const Case& c : cases) {
        PlacementTest::AddBox(*scene, c.code);
        SelectObject(c.code);
        EXPECT_EQ(scene->IsSelectionMoveable(), c.moveable) << std::hex << c.code;
    }
    // An attachment moves whatever its code says.
    GeometryObject* attachment = PlacementTest::AddBox(*scene, 0x5000);
    attachment->GetParameters().attachment = true;
    SelectObject(0x5000);
    EXPECT_TRUE(scene->IsSelectionMoveable());
    // Nothing moves in the first model set.
    SelectObject(0x10000);
    // The table has just shown this object to be moveable with index 1, so the active index alone
    // turns the answer.
    study->activeGeometryIndex = 0;
    EXPECT_FALSE(scene->IsSelectionMoveable());
}

TEST_F(SelectionMoveable, ToothOnlyWhileNoSetupPositionIsShown)
{
    PlacementTest::AddBox(*scene, 0x0B00);
    SelectObject(0x0B00);
    struct Case
    {
        // A tooth is free only with both values at 1000. A value of 500 or 0 in either one is
        // enough to hold it.
        int32_t initial, final;
        // Holds the tooth by itself, as the last case shows with both positions at 1000.
        bool wires;
        bool moveable;
    } cases[] = {
        {1000, 1000, false, true}, {0, 1000, false, false},   {1000, 0, false, false},
        {0, 0, false, false},      {500, 1000, false, false}, {1000, 1000, true, false},
    };
    for (const Case& c : cases) {
        scene->initialNamedMatrix = c.initial;
        scene->finalNamedMatrix = c.final;
        scene->GetParameters().wirePlacementFlag = c.wires;
        EXPECT_EQ(scene->IsSelectionMoveable(), c.moveable) << c.initial << " " << c.final << " " << c.wires;
    }
    // Both named-matrix ids at 1 hold the teeth too.
    scene->initialNamedMatrix = scene->finalNamedMatrix = 1000;
    scene->GetParameters().wirePlacementFlag = false;
    // Equal ids of 1 hold the tooth although both positions are at 1000. Changing just the active
    // id to 2 frees it again.
    scene->GetNamedMatricesRecord().initialId = 1;
    scene->GetNamedMatricesRecord().activeId = 1;
    EXPECT_FALSE(scene->IsSelectionMoveable());
    scene->GetNamedMatricesRecord().activeId = 2;
    EXPECT_TRUE(scene->IsSelectionMoveable());
}

TEST_F(SelectionMoveable, GroupByItsFirstMember)
{
    auto* group = new Mivo::Geometry::GeometryGroup(scene);
    // The number 12 ties three things together: the group, the selection and the groupId of each
    // member.
    group->SetId(12);
    scene->groups.push_back(group);
    scene->GetParameters().selectionIsObject = false;
    scene->GetParameters().selectedGroupId = 12;
    // A group without members has no first member to decide by, and the answer is no.
    EXPECT_FALSE(scene->IsSelectionMoveable());
    GeometryObject* tooth = PlacementTest::AddBox(*scene, 0x0C00);
    tooth->GetParameters().groupId = 12;
    scene->initialNamedMatrix = 0;
    scene->finalNamedMatrix = 0;
    EXPECT_FALSE(scene->IsSelectionMoveable());
    // Only the initial index decides for a group of teeth.
    scene->initialNamedMatrix = 1000;
    // The final value is still 0 here. A single tooth in that state, {1000, 0} in the test above,
    // would be held.
    EXPECT_TRUE(scene->IsSelectionMoveable());
    tooth->GetParameters().groupId = -1;
    GeometryObject* upper = PlacementTest::AddBox(*scene, 0x0000);
    upper->GetParameters().groupId = 12;
    EXPECT_FALSE(scene->IsSelectionMoveable());
    GeometryObject* lower = PlacementTest::AddBox(*scene, 0x10000);
    // The upper model has to leave the group, or it would remain the first member and keep the
    // group fixed.
    upper->GetParameters().groupId = -1;
    lower->GetParameters().groupId = 12;
    EXPECT_TRUE(scene->IsSelectionMoveable());
}

} // namespace
