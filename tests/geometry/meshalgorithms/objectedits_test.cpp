/*
 * Checks what the editing methods of GeometryObject change, record and announce. The fixture
 * supplies a plain object and a two-point curve and empties the shared HistoryManager around each
 * test. An edit may add its own undo step, go into a HistorySet passed by the caller, which adds
 * no step until the set is handed to the manager, or leave the history alone. A recording observer
 * and the two redraw flags show the side effects, and the later tests run Undo and Redo to see
 * which state comes back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry/geometryobject.h"
#include "geometry/geometryobjectobserver.h"
#include "geometry/nameandtoothnumber.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "meshfixtures.h"

using Mivo::Geometry::ColorRGBA;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::History::HistorySet;
using Mivo::Math::Point;

namespace {

// Writes down the notifications by their names.
class Recorder : public Mivo::Geometry::GeometryObjectObserver
{
public:
    // The characters do not follow the numbers in the method names: Changed0 writes "4", Changed1
    // "0", Changed2 "5" and Changed3 "1". An expected "M05" therefore means Modified, Changed1,
    // Changed2, in that order.
    void Changed0() override { calls += "4"; }
    void Changed1() override { calls += "0"; }
    void Changed2() override { calls += "5"; }
    void Changed3() override { calls += "1"; }
    void Modified() override { calls += "M"; }
    std::string calls;
};

class ObjectEdits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is shared by the whole process. It is emptied before the objects are
        // replaced, so no recorded step outlives the object it belongs to. SetterTable calls SetUp
        // again for each row and relies on this order.
        HistoryManager::Instance().Clear();
        object.reset(new GeometryObject(nullptr, false));
        curve.reset(new GeometryObject(nullptr, true));
        curve->GetParameters().curvePoints = {{0, 0, 0}, {10, 0, 0}};
        // Writing to the parameters directly does not build the tube, so the mesh is made here.
        curve->RebuildCurveMesh();
    }
    // Runs before the fixture's members are destroyed, so the history is emptied while the objects
    // still exist.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    std::unique_ptr<GeometryObject> object, curve;
};

ColorRGBA Color(float r, float g, float b, float a = 1.0f)
{
    return ColorRGBA{r, g, b, a};
}

} // namespace

// One row per setter: whether it changes anything, how many undo steps it adds, which
// redraw flags it sets and which notifications it sends, in order.
TEST_F(ObjectEdits, SetterTable)
{
    // Receives the records of the "into a set" rows. It is never handed to the manager, so those
    // rows expect no undo step. The rows capture it by reference, so it must stay alive while they
    // run.
    HistorySet outside;
    struct Row
    {
        const char* name;
        bool curveObject;
        // May be null. It runs before the recorder is attached and the redraw flags are cleared,
        // so its own side effects do not count towards the row.
        std::function<void(GeometryObject&)> prepare;
        std::function<void(GeometryObject&)> edit;
        // Tests the state after the edit. Rows for edits that should do nothing use it to show
        // that the old value is still there, or return true when the other columns say enough.
        std::function<bool(const GeometryObject&)> changed;
        int undoSteps;
        bool rebuild, recolour;
        std::string notifications;
    };
    const std::vector<Row> rows = {
        {"SetColor", false, nullptr,
         [](GeometryObject& o) { o.SetColor(Color(0.2f, 0.4f, 0.6f, 0.3f), nullptr); },
         [](const GeometryObject& o) {
             // The edit passes an alpha of 0.3, yet alpha must still be 1: SetColor takes over
             // only red, green and blue. Transparency has its own setters further down.
             return o.GetParameters().color.PackColorRGB() == Color(0.2f, 0.4f, 0.6f).PackColorRGB() &&
                    o.GetParameters().color.alpha == 1.0f;
         },
         1, true, false, "M05"},
        {"SetColor same RGB", false,
         [](GeometryObject& o) { o.GetParameters().color = Color(0.5f, 0.5f, 0.5f); },
         [](GeometryObject& o) { o.SetColor(Color(0.499f, 0.5f, 0.501f, 0.2f), nullptr); },
         [](const GeometryObject& o) {
             // Red must still be exactly 0.5 and not 0.499. A colour this close counts as the same
             // one, so neither the value nor the history changes, and the different alpha does not
             // make it a change either.
             return o.GetParameters().color.red == 0.5f && o.GetParameters().color.alpha == 1.0f;
         },
         0, false, false, ""},
        {"SetColor into a set", false, nullptr,
         [&](GeometryObject& o) { o.SetColor(Color(0, 0, 1), &outside); },
         [](const GeometryObject& o) { return o.GetParameters().color.red == 0.0f; }, 0, true, false, ""},
        {"SetColorWithoutHistory", false, nullptr,
         [](GeometryObject& o) { o.SetColorWithoutHistory(Color(0, 1, 0)); },
         [](const GeometryObject& o) { return o.GetParameters().color.red == 0.0f; }, 0, false, false, ""},
        {"SetColorAndRebuild", false, nullptr,
         [](GeometryObject& o) { o.SetColorAndRebuild(Color(0, 1, 0)); },
         [](const GeometryObject& o) { return o.GetParameters().color.red == 0.0f; }, 0, true, true, ""},
        {"SetTransparency with the current alpha", false, nullptr,
         [](GeometryObject& o) { o.SetTransparency(1.0f, true); }, [](const GeometryObject&) { return true; },
         1, true, false, "M05"},
        {"SetTransparency unrecorded", false, nullptr,
         [](GeometryObject& o) { o.SetTransparency(0.5f, false); },
         [](const GeometryObject& o) { return o.GetParameters().color.alpha == 0.5f; }, 0, true, false,
         "M05"},
        {"SetTransparencyInSet", false, nullptr,
         [&](GeometryObject& o) { o.SetTransparencyInSet(0.25f, &outside); },
         [](const GeometryObject& o) { return o.GetParameters().color.alpha == 0.25f; }, 0, true, false, ""},
        {"SetName", false, nullptr, [](GeometryObject& o) { o.SetName(L"new", true); },
         [](const GeometryObject& o) { return o.GetName() == L"new"; }, 1, false, false, "0M"},
        {"SetName equal", false, [](GeometryObject& o) { o.SetNameWithoutHistory(L"same"); },
         [](GeometryObject& o) { o.SetName(L"same", true); }, [](const GeometryObject&) { return true; }, 0,
         false, false, ""},
        {"SetNameAndToothNumber", false, nullptr,
         [](GeometryObject& o) {
             // Name and type change together. The tooth number goes above the low byte of the
             // type: 11 * 256 = 2816, or 0x0B00.
             o.SetNameAndToothNumber({L"Tooth 11", 11});
         },
         [](const GeometryObject& o) { return o.GetName() == L"Tooth 11" && o.GetType() == 11 * 256; }, 0,
         false, false, ""},
        {"SetFollowsBaseMatrix", false,
         [](GeometryObject& o) { o.GetParameters().followsBaseMatrix = false; },
         [](GeometryObject& o) { o.SetFollowsBaseMatrix(true, nullptr); },
         [](const GeometryObject& o) { return o.GetParameters().followsBaseMatrix; }, 1, false, false, "M50"},
        {"SetFollowsBaseMatrix unchanged", false,
         [](GeometryObject& o) { o.GetParameters().followsBaseMatrix = true; },
         [](GeometryObject& o) { o.SetFollowsBaseMatrix(true, nullptr); },
         [](const GeometryObject&) { return true; }, 0, false, false, ""},
        {"SetBeforeTreatment", false, nullptr,
         [](GeometryObject& o) { o.SetBeforeTreatment(false, nullptr); },
         [](const GeometryObject& o) { return !o.GetParameters().beforeTreatment; }, 1, false, false, "M50"},
        {"SetAfterTreatment into a set", false, nullptr,
         [&](GeometryObject& o) { o.SetAfterTreatment(true, &outside); },
         [](const GeometryObject& o) { return o.GetParameters().afterTreatment; }, 0, false, false, ""},
        {"SetCurveThickness", true, nullptr, [](GeometryObject& o) { o.SetCurveThickness(3.0f); },
         [](const GeometryObject& o) {
             // The two-point curve must have 3 * 36 = 108 faces after the edit. The expected
             // "M410" reads Modified, Changed0, Changed3, Changed1, a different sequence from the
             // "M05" of the colour edits.
             return o.GetParameters().curveThickness == 3.0f && o.GetFaceCount() == 3 * 36;
         },
         1, true, false, "M410"},
        {"SetCurveThickness on a plain object", false, nullptr,
         [](GeometryObject& o) { o.SetCurveThickness(3.0f); },
         [](const GeometryObject& o) { return o.GetParameters().curveThickness == 1.5f; }, 0, false, false,
         ""},
        {"InsertCurvePoint past the end", true, nullptr, [](GeometryObject& o) { o.InsertCurvePoint(2, 1); },
         [](const GeometryObject& o) { return o.GetParameters().curvePoints.size() == 2; }, 0, false, false,
         ""},
        {"ResetPlacement", false,
         [](GeometryObject& o) {
             // Both values are moved away from their defaults first, so the test can tell a real
             // reset from an edit that did nothing.
             o.GetParameters().transform.Translate(1, 2, 3);
             o.GetParameters().centerPoints[0] = Point(1, 1, 1);
         },
         [](GeometryObject& o) { o.ResetPlacement(nullptr); },
         [](const GeometryObject& o) {
             // Expects the identity matrix and a centre point back at the origin. In this row
             // Modified comes last ("05M"), whereas the colour and treatment rows send it first.
             return o.GetParameters().transform == Mivo::Math::Matrix() &&
                    o.GetParameters().centerPoints[0] == Point(0, 0, 0);
         },
         1, false, false, "05M"},
        {"ResetPlacement into a set", false, nullptr, [&](GeometryObject& o) { o.ResetPlacement(&outside); },
         [](const GeometryObject&) { return true; }, 0, false, false, "M"},
        {"SwapSpecialPoints", false,
         [](GeometryObject& o) {
             o.GetParameters().specialPoints.resize(2);
             // Marks the first point, so that finding 7 at index 1 afterwards proves that the two
             // changed places.
             o.GetParameters().specialPoints[0].faceIndex = 7;
         },
         [](GeometryObject& o) { o.SwapSpecialPoints(); },
         [](const GeometryObject& o) { return o.GetParameters().specialPoints[1].faceIndex == 7; }, 1, false,
         false, "M50"},
        {"SwapSpecialPoints with one point", false,
         [](GeometryObject& o) { o.GetParameters().specialPoints.resize(1); },
         [](GeometryObject& o) { o.SwapSpecialPoints(); }, [](const GeometryObject&) { return true; }, 0,
         false, false, ""},
        {"RemoveCollision", false,
         [](GeometryObject& o) {
             // Two entries, so the row shows that removing key 5 leaves key 6 alone.
             o.SetCollision(5, 1, 2);
             o.SetCollision(6, 1, 2);
         },
         [](GeometryObject& o) { o.RemoveCollision(5); },
         [](const GeometryObject& o) { return o.collisions.size() == 1 && o.collisions.count(6); }, 0, false,
         false, ""},
        {"plain flags", false, nullptr,
         [](GeometryObject& o) {
             // These setters only store a value: no undo step, no redraw flag and no notification.
             // They share a row because the expected side effects are the same for all five.
             o.SetPhantom(true);
             o.SetAttachmentsMerged(true);
             o.SetCutWithAttachments(true);
             o.SetType(0x1200);
             o.SetMoveAxis(2);
         },
         [](const GeometryObject& o) {
             return o.IsPhantom() && o.GetParameters().attachmentsMerged && o.IsCutWithAttachments() &&
                    o.GetType() == 0x1200 && o.activeHandle == 2;
         },
         0, false, false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Called by hand because gtest runs it once per test, not once per row. Each row gets new
        // objects and an empty history, so rows do not depend on their order.
        SetUp();
        GeometryObject& o = row.curveObject ? *curve : *object;
        if (row.prepare)
            row.prepare(o);
        Recorder recorder;
        o.AddObserver(&recorder);
        // Cleared directly after the preparation, so a flag found set below was set by the edit
        // itself.
        o.buffersOutOfDate = false;
        o.colorsOutOfDate = false;
        // Compared as a difference, so steps recorded during the preparation would not be counted.
        const int before = HistoryManager::Instance().GetUndoCount();
        row.edit(o);
        EXPECT_TRUE(row.changed(o));
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount() - before, row.undoSteps);
        EXPECT_EQ(o.AreBuffersOutOfDate(), row.rebuild);
        EXPECT_EQ(o.AreColorsOutOfDate(), row.recolour);
        EXPECT_EQ(recorder.calls, row.notifications);
        // The recorder ends with this pass of the loop, but the object lives until the next SetUp,
        // so it must not keep a pointer to it.
        o.ClearObservers();
    }
}

TEST_F(ObjectEdits, RenameUndoRestoresTheWholeRecord)
{
    object->GetParameters().name = L"old";
    object->GetParameters().curveThickness = 2.0f;
    // The undo step made here holds the whole parameter record, not only the name. At this moment
    // that is name "old", thickness 2 and phantom off.
    object->SetName(L"new", true);
    // A later unrecorded change of another field goes back with the undo too.
    object->GetParameters().curveThickness = 4.0f;
    object->GetParameters().phantom = true;
    // Brings back the complete record from before the rename, so the thickness returns from 4 to 2
    // and phantom is off again, though neither change was recorded.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(object->GetName(), L"old");
    EXPECT_EQ(object->GetParameters().curveThickness, 2.0f);
    EXPECT_FALSE(object->IsPhantom());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(object->GetName(), L"new");
    // Redo restores the state as it was when Undo ran, not as it was just after the rename;
    // otherwise the thickness would be 2 here.
    EXPECT_EQ(object->GetParameters().curveThickness, 4.0f);
}

TEST_F(ObjectEdits, SurgicalGuideChoiceIsOneUndoStep)
{
    std::vector<std::unique_ptr<GeometryObject>> objects;
    // Created at full size because the objects keep pointers to the elements. Growing the vector
    // later could move the recorders and leave those pointers dangling.
    std::vector<Recorder> recorders(10);
    // On the heap because AddSet passes it to the history, which still uses it for Undo and Redo
    // below. The test does not delete it.
    auto* set = new HistorySet();
    for (int i = 0; i < 10; ++i) {
        objects.emplace_back(new GeometryObject(nullptr, false));
        objects.back()->GetParameters().followsBaseMatrix = false;
        objects.back()->AddObserver(&recorders[i]);
        // Even objects get true here, the first five are marked before and the last five after
        // treatment. Object 4 ends as follows, before, not after; object 9 as the opposite in all
        // three.
        objects.back()->SetFollowsBaseMatrix(i % 2 == 0, set);
        objects.back()->SetBeforeTreatment(i < 5, set);
        objects.back()->SetAfterTreatment(i >= 5, set);
    }
    HistoryManager::Instance().AddSet(set);
    // Thirty setter calls on ten objects, collected in one set, must be undone by a single step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // With a set given, the setters do not notify observers, and adding the set does not do so
    // either.
    for (const Recorder& r : recorders)
        EXPECT_EQ(r.calls, "");
    HistoryManager::Instance().Undo();
    for (const auto& o : objects) {
        EXPECT_FALSE(o->GetParameters().followsBaseMatrix);
        EXPECT_TRUE(o->GetParameters().beforeTreatment);
        EXPECT_FALSE(o->GetParameters().afterTreatment);
    }
    HistoryManager::Instance().Redo();
    // Objects 4 and 9 together cover both sides of the even/odd rule and of the split at 5.
    EXPECT_TRUE(objects[4]->GetParameters().followsBaseMatrix);
    EXPECT_FALSE(objects[9]->GetParameters().beforeTreatment);
    EXPECT_TRUE(objects[9]->GetParameters().afterTreatment);
    // The recorders are declared after the objects and so are destroyed first; the objects must
    // let go of them before that.
    for (auto& o : objects)
        o->ClearObservers();
}

TEST_F(ObjectEdits, InsertCurvePointModesAndUndo)
{
    const std::vector<Point> start = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    struct Case
    {
        // The expected lists define the modes: 0 removes the point at the index, 1 inserts a point
        // halfway to the previous one, 2 halfway to the next one. For index 1 and mode 1 that is
        // (5, 0, 0), between (0, 0, 0) and (10, 0, 0). Without a neighbour on that side the point
        // itself is repeated, as for index 0 with mode 1 and index 2 with mode 2. Mode 7 changes
        // nothing.
        int index, mode;
        std::vector<Point> expected;
    } cases[] = {
        {1, 0, {{0, 0, 0}, {10, 10, 0}}},
        {1, 1, {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}}},
        {0, 1, {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}}},
        {1, 2, {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {10, 10, 0}}},
        {2, 2, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 10, 0}}},
        {1, 7, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "index " << c.index << " mode " << c.mode);
        HistoryManager::Instance().Clear();
        curve->GetParameters().curvePoints = start;
        curve->RebuildCurveMesh();
        // Remembered for the check after the undo, which must restore the tube as well as the
        // points.
        const uint32_t faces = curve->GetFaceCount();
        curve->InsertCurvePoint(c.index, c.mode);
        // One step in every case, even for mode 7, which leaves the points as they were. Only an
        // index past the end records nothing, as a row of SetterTable shows.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        ASSERT_EQ(curve->GetParameters().curvePoints.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(curve->GetParameters().curvePoints[i], c.expected[i]);
        // Undo brings back the points and the tube that belongs to them.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(curve->GetParameters().curvePoints.size(), start.size());
        EXPECT_EQ(curve->GetFaceCount(), faces);
    }
}

TEST_F(ObjectEdits, StepCountsAndNumbers)
{
    auto& steps = object->GetParameters().stepMatrices;
    EXPECT_EQ(object->GetStepCount(), 0);
    EXPECT_TRUE(object->GetStepNumbers().empty());
    Mivo::Math::Matrix moved;
    moved.Translate(1, 0, 0);
    // Steps 0 and 1 hold the identity, 2 and 5 the moved matrix and 6 the identity again. Keys 3
    // and 4 are left out to show that gaps are not counted.
    steps[0] = Mivo::Math::Matrix();
    steps[1] = Mivo::Math::Matrix();
    steps[2] = moved;
    steps[5] = moved;
    steps[6] = Mivo::Math::Matrix();
    EXPECT_EQ(object->GetStepCount(), 3);
    // One number per stored step, rising by one whenever the matrix differs from that of the step
    // before. Step 6 gets 2 and not 0 although its matrix equals that of step 0, so only
    // neighbours are compared. The three runs match the step count of 3.
    EXPECT_EQ(object->GetStepNumbers(), (std::vector<int32_t>{0, 0, 1, 1, 2}));
}

TEST_F(ObjectEdits, AxisMoveWithoutAnAxisLeavesTheCentrePoints)
{
    object->GetParameters().centerPoints[0] = Point(1, 2, 3);
    // With no axis chosen, even a step of (1, 1, 1) must leave the centre point exactly where it
    // was.
    object->SetMoveAxis(0);
    object->MoveCentrePoints(Mivo::Math::Matrix(), Point(5, 5, 0), Mivo::Math::Vector(1, 1, 1), false);
    EXPECT_EQ(object->GetParameters().centerPoints[0], Point(1, 2, 3));
    // Along the sagittal axis (x) by the step's component along it.
    object->SetMoveAxis(1);
    // The step also has y and z components, so the checks show that only the part along x is used.
    object->MoveCentrePoints(Mivo::Math::Matrix(), Point(5, 5, 0), Mivo::Math::Vector(2, 1, 1), false);
    const Point p = object->GetParameters().centerPoints[0];
    // Needed beside the last check: a NaN is unequal to 1 and would pass EXPECT_NE.
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_EQ(p.y, 2.0f);
    EXPECT_EQ(p.z, 3.0f);
    EXPECT_NE(p.x, 1.0f);
}
