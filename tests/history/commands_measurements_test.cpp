// Measurement, plane, guide-line and note commands: taking items out of their scene
// collections and putting them back at their place, exchanging their records, and who
// destroys an item that is left outside.
#include "historytestsupport.h"

#include "geometry/geometry.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/historycommandanglemeasurement.h"
#include "measurements/historycommandcustomplane.h"
#include "measurements/historycommandguideline.h"
#include "measurements/historycommandoverbitemeasurement.h"
#include "measurements/historycommandoverjetmeasurement.h"
#include "measurements/historycommandplanetoplanemeasurement.h"
#include "measurements/historycommandpointtoplanemeasurement.h"
#include "measurements/historycommandpointtopointmeasurement.h"
#include "measurements/historycommandpointtoptpmeasurement.h"
#include "measurements/historycommandreferencepointmeasurement.h"
#include "measurements/historycommandsegmentareameasurement.h"
#include "measurements/historycommandsegmentmeasurement.h"
#include "measurements/measurementitems.h"
#include "studies/historycommandconsultationnote.h"
#include "studies/historycommandregionnote.h"
#include "studies/regionnote.h"
#include "support/scenewithparts.h"

#include <memory>

namespace {

using namespace Mivo;
using TestSupport::HistoryFixture;

// Global because the destructors that raise it have no access to the fixture; SetUp puts it back
// to zero for each typed test.
int destroyedMeasurements = 0;

// Counts deletions even through a pointer to the base class, since the base destructor is virtual.
// That is how the tests see whether the scene or a command destroyed an item, and how often.
template <class M> struct Counted : M
{
    explicit Counted(Geometry::Geometry* g) : M(g) {}
    ~Counted() override { ++destroyedMeasurements; }
};

class Scene : public TestUtil::SceneWithParts
{
public:
    Scene() : SceneWithParts(nullptr) {}
    // Replaces the real rebuild with a count. Calls with full equal to 0 are let through
    // uncounted.
    void UpdateVertexBuffers(int full) override
    {
        if (full)
            ++fullUpdates;
    }
    int fullUpdates = 0;
};

// Runs the same tests for each command type in the list below. The measurement class comes from
// the command's own Item type, so a new command joins by being added to that list.
template <class Command> class MeasurementCommandTest : public HistoryFixture
{
protected:
    using Item = typename Command::Item;
    void SetUp() override
    {
        HistoryFixture::SetUp();
        destroyedMeasurements = 0;
    }
};

using MeasurementCommands = ::testing::Types<History::Measurements::HistoryCommandAngleMeasurement,
                                             History::Measurements::HistoryCommandOverbiteMeasurement,
                                             History::Measurements::HistoryCommandOverjetMeasurement,
                                             History::Measurements::HistoryCommandPlaneToPlaneMeasurement,
                                             History::Measurements::HistoryCommandPointToPlaneMeasurement,
                                             History::Measurements::HistoryCommandPointToPointMeasurement,
                                             History::Measurements::HistoryCommandReferencePointMeasurement,
                                             History::Measurements::HistoryCommandSegmentAreaMeasurement,
                                             History::Measurements::HistoryCommandSegmentMeasurement>;
TYPED_TEST_SUITE(MeasurementCommandTest, MeasurementCommands);

// Walks one measurement through both owners. While it is listed, the scene destroys it; while it
// is outside, the command that took it out does.
TYPED_TEST(MeasurementCommandTest, RemovedMeasurementReturnsToItsPlaceAndIsDestroyedOnceWhenForgotten)
{
    using Item = typename TypeParam::Item;
    // Held by pointer so that the scene can be destroyed in the middle of the test and its
    // deletions counted.
    std::unique_ptr<Scene> scene(new Scene);
    for (int i = 0; i < 5; ++i)
        Mivo::Measurements::ItemsOf(scene).measurements.push_back(new Counted<Item>(scene.get()));
    Measurements::Measurement* third = Mivo::Measurements::ItemsOf(scene).measurements[2];

    Mivo::Measurements::ItemsOf(scene).measurements.erase(
        Mivo::Measurements::ItemsOf(scene).measurements.begin() + 2);
    // Kind 1 means the item is already out, so the erase has to come first. The 2 is the place it
    // returns to: 5 items become 4, and the undo inserts it between the old second and fourth.
    this->History().AddCommand(new TypeParam(nullptr, 1, scene.get(), static_cast<Item*>(third), 2));
    this->History().Undo();
    ASSERT_EQ(Mivo::Measurements::ItemsOf(scene).measurements.size(), 5u);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).measurements[2], third);
    this->History().Redo();
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).measurements.size(), 4u);
    // The redo took it out again, but the command may still have to put it back, so nothing may be
    // destroyed yet.
    EXPECT_EQ(destroyedMeasurements, 0);

    // Undo, then a new action: the redo list goes, and with it the measurement stays in.
    this->History().Undo();
    // The cast selects the constructor that takes a snapshot rather than a place.
    this->History().AddCommand(new TypeParam(nullptr, 0, scene.get(), static_cast<Item*>(third),
                                             static_cast<const typename TypeParam::Snapshot*>(nullptr)));
    EXPECT_EQ(destroyedMeasurements, 0);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).measurements[2], third);

    // Removed again and the history cleared: destroyed once, by the command.
    Mivo::Measurements::ItemsOf(scene).measurements.erase(
        Mivo::Measurements::ItemsOf(scene).measurements.begin() + 2);
    this->History().AddCommand(new TypeParam(nullptr, 1, scene.get(), static_cast<Item*>(third), 2));
    this->History().Clear();
    EXPECT_EQ(destroyedMeasurements, 1);
    // The command destroyed the third one, and the scene now destroys the four still listed: 1 + 4
    // = 5.
    scene.reset();
    EXPECT_EQ(destroyedMeasurements, 5);
    EXPECT_EQ(0, 0);
}

TYPED_TEST(MeasurementCommandTest, UndoOfCreationTakesItOutAndClearDestroysItOnce)
{
    using Item = typename TypeParam::Item;
    Scene scene;
    auto* item = new Counted<Item>(&scene);
    Mivo::Measurements::ItemsOf(scene).measurements.push_back(item);
    // Kind 2 means the item is listed at the start, so the undo is what takes it out. No place is
    // given, hence -1.
    this->History().AddCommand(new TypeParam(nullptr, 2, &scene, item, -1));
    this->History().Undo();
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).measurements.empty());
    EXPECT_EQ(destroyedMeasurements, 0);
    // The undo left the item with the command alone. The scene is still alive here, so the one
    // deletion can only come from clearing the history.
    this->History().Clear();
    EXPECT_EQ(destroyedMeasurements, 1);
}

TYPED_TEST(MeasurementCommandTest, RecordExchangeRestoresNameFlagsAndData)
{
    using Item = typename TypeParam::Item;
    Scene scene;
    auto* item = new Item(&scene, L"Before");
    Mivo::Measurements::ItemsOf(scene).measurements.push_back(item);
    item->data.colour.red = 0.25f;
    // Made before the changes below: with a null snapshot, the values the item has at this moment
    // are the ones the undo brings back.
    this->History().AddCommand(
        new TypeParam(nullptr, 0, &scene, item, static_cast<const typename TypeParam::Snapshot*>(nullptr)));
    item->name = L"After";
    item->visible = false;
    item->data.colour.red = 0.75f;

    // The undo is an exchange, not a plain restore: the command takes the changed values in
    // return, and the redo hands them back.
    this->History().Undo();
    EXPECT_EQ(item->name, L"Before");
    EXPECT_TRUE(item->visible);
    EXPECT_FLOAT_EQ(item->data.colour.red, 0.25f);
    // The undo must not leave an update of the scene open.
    EXPECT_EQ(scene.GetUpdateCounter(), 0);
    this->History().Redo();
    EXPECT_EQ(item->name, L"After");
    EXPECT_FALSE(item->visible);
    EXPECT_FLOAT_EQ(item->data.colour.red, 0.75f);
}

class SceneItemCommandTest : public HistoryFixture
{
};

TEST_F(SceneItemCommandTest, NoteEditUndoRestoresHeaderAndTextAndRebuildsLines)
{
    Scene scene;
    auto* note = new Studies::RegionNote(&scene);
    note->header = L"Caries";
    note->text = L"16 distal\n17 mesial";
    // Fields written directly do not refresh the lines, so the test asks for it after each change;
    // after an undo or redo the command has to see to it.
    note->UpdateTextExtent();
    scene.regionNotes[4] = note;
    History().AddCommand(new History::Measurements::HistoryCommandRegionNote(
        nullptr, 0, &scene, note, static_cast<const Studies::RegionNoteRecord*>(nullptr)));
    note->header = L"Checked";
    note->text = L"nothing";
    note->UpdateTextExtent();

    History().Undo();
    EXPECT_EQ(note->header, L"Caries");
    EXPECT_EQ(note->text, L"16 distal\n17 mesial");
    // One line for the header, then the text split at its line break: 1 + 2 = 3 lines.
    EXPECT_EQ(note->lines, (std::vector<std::wstring>{L"Caries", L"16 distal", L"17 mesial"}));
    // Checked before the redo, so it covers the undo alone: one full rebuild, not one for each
    // restored field.
    EXPECT_EQ(scene.fullUpdates, 1);
    History().Redo();
    EXPECT_EQ(note->lines, (std::vector<std::wstring>{L"Checked", L"nothing"}));
}

TEST_F(SceneItemCommandTest, RemovedNoteGoesBackUnderItsKeyWithoutDroppingAnotherNote)
{
    Scene scene;
    auto* note = new Studies::RegionNote(&scene);
    // The note was never put into the map, which matches kind 1: the command starts with the item
    // outside and 7 as the key to use.
    History().AddCommand(new History::Measurements::HistoryCommandRegionNote(nullptr, 1, &scene, note, 7));
    // Meanwhile another note took key 7; putting the first back must not lose it.
    auto* other = new Studies::RegionNote(&scene);
    scene.regionNotes[7] = other;
    // Both notes want key 7, so they change places: the command keeps the other note while the
    // first is listed, and the redo turns this round. Simply overwriting the entry would lose the
    // only pointer to the other note.
    History().Undo();
    EXPECT_EQ(scene.regionNotes[7], note);
    History().Redo();
    EXPECT_EQ(scene.regionNotes[7], other);
    History().Clear(); // destroys the removed note; the scene destroys the other
}

TEST_F(SceneItemCommandTest, ConsultationNoteLeftOutsideIsDestroyedByItsCommand)
{
    Scene scene;
    auto* note = new Studies::RegionNote(&scene);
    scene.consultationNotes[2] = note;
    History().AddCommand(
        new History::Measurements::HistoryCommandConsultationNote(nullptr, 2, &scene, note, 2));
    History().Undo();
    // An empty map shows that the key itself is gone, not just that its pointer became null.
    EXPECT_TRUE(scene.consultationNotes.empty());
    History().Clear(); // a leak here would be reported by the sanitizer run
}

TEST_F(SceneItemCommandTest, PlanesAndGuideLinesExchangeTheirRecords)
{
    Scene scene;
    auto* plane = new Measurements::CustomPlane(&scene, L"Sagittal plane", Math::Point(1, 2, 3), 0);
    Mivo::Measurements::ItemsOf(scene).planes.push_back(plane);
    auto* line = new Measurements::GuideLine(&scene, L"Guide", Math::Point(0, 0, 0));
    Mivo::Measurements::ItemsOf(scene).guideLines.push_back(line);
    // Two commands in one set, so one Undo has to bring back the plane and the line together.
    auto* set = new History::HistorySet;
    set->Add(new History::Measurements::HistoryCommandCustomPlane(
        nullptr, 0, &scene, plane, static_cast<const Measurements::CustomPlaneRecord*>(nullptr)));
    set->Add(new History::Measurements::HistoryCommandGuideLine(
        nullptr, 0, &scene, line, static_cast<const Measurements::GuideLineRecord*>(nullptr)));
    History().AddSet(set);
    plane->name = L"Moved";
    plane->measurementsProjectionPlane = !plane->measurementsProjectionPlane;
    line->name = L"Renamed";

    History().Undo();
    EXPECT_EQ(plane->name, L"Sagittal plane");
    EXPECT_EQ(line->name, L"Guide");
    History().Redo();
    EXPECT_EQ(plane->name, L"Moved");
    EXPECT_EQ(line->name, L"Renamed");

    // Removed and forgotten: the command destroys the plane.
    Mivo::Measurements::ItemsOf(scene).planes.clear();
    // Clearing the vector dropped the pointer without deleting the plane, so this command becomes
    // its owner; 0 is the place it had.
    History().AddCommand(new History::Measurements::HistoryCommandCustomPlane(nullptr, 1, &scene, plane, 0));
    History().Clear();
}

TEST_F(SceneItemCommandTest, PointToPtpMeasurementHasOnlyTheRecordExchange)
{
    Scene scene;
    // Lives on the stack, so a command that deleted it would break the run. This is why the kind 1
    // command further down must leave it alone.
    Measurements::PointToPTPMeasurement item(&scene, L"A");
    History().AddCommand(new History::Measurements::HistoryCommandPointToPTPMeasurement(
        nullptr, 0, &scene, &item,
        static_cast<const History::Measurements::PointToPTPMeasurementCommandTraits::Snapshot*>(nullptr)));
    item.name = L"B";
    History().Undo();
    EXPECT_EQ(item.name, L"A");
    // Kind 1 has no list to go to: nothing happens and nothing is destroyed.
    History().AddCommand(
        new History::Measurements::HistoryCommandPointToPTPMeasurement(nullptr, 1, &scene, &item, -1));
    // Takes back the kind 1 command only. The rename was already undone, so the name has to stay
    // A.
    History().Undo();
    History().Clear();
    EXPECT_EQ(item.name, L"A");
}

} // namespace
