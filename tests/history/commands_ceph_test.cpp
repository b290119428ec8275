// Traced-contour and help-line commands of a cephalometric analysis.
#include "historytestsupport.h"

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometryhelpline.h"
#include "cephalometry/cephalometryitems.h"
#include "cephalometry/cephalometrypoint.h"
#include "cephalometry/historycommandcephalometry.h"
#include "cephalometry/historycommandcephalometrycontour.h"
#include "cephalometry/historycommandcephalometryhelpline.h"
#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "support/scenewithparts.h"

#include <vector>

namespace {

using namespace Mivo;
using Mivo::Cephalometry::CephalometryContour;
using Mivo::Cephalometry::CephalometryHelpLine;
using Mivo::History::Cephalometry::HistoryCommandCephalometryContour;
using Mivo::History::Cephalometry::HistoryCommandCephalometryHelpLine;
using TestSupport::HistoryFixture;

// Edits a contour, a help line or a picture's whole tracing by hand, records the matching command
// in the history, then checks after Undo and Redo which state is in place. The number given to
// each command picks the kind of change, and that kind decides whether it is recorded before or
// after the edit. The scene counts its two change notifications, so tests can tell that an
// exchange was announced. The first fixture keeps its contour by value; the second hands a
// heap-allocated tracing to a picture, because its commands also take over and destroy records.
class CountingScene : public TestUtil::SceneWithParts
{
public:
    CountingScene() : SceneWithParts(nullptr) {}
    void Changed1() override { ++changed1; }
    void Changed2() override { ++changed2; }
    int changed1 = 0;
    int changed2 = 0;
};

class CephalometryCommandTest : public HistoryFixture
{
protected:
    CountingScene scene;
    Mivo::Cephalometry::Cephalometry analysis{&scene};
    CephalometryContour contour;

    void SetUp() override
    {
        HistoryFixture::SetUp();
        // The x values equal the starting indices, so a lost, moved or foreign point shows up in
        // Xs() at once.
        contour.points = {At(0), At(1), At(2)};
    }
    static Math::GeometryObjectPoint At(float x)
    {
        Math::GeometryObjectPoint p;
        p.point = Math::Point(x, 0, 0);
        return p;
    }
    // Reduces the contour to its x values, so one vector comparison checks count, order and
    // position together.
    std::vector<float> Xs() const
    {
        std::vector<float> xs;
        for (const Math::GeometryObjectPoint& p : contour.points)
            xs.push_back(p.point.x);
        return xs;
    }
};

TEST_F(CephalometryCommandTest, UndoOfInsertedPointRemovesItAtTheSameIndexAndRedoPutsItBack)
{
    // The point is inserted first, then recorded as kind 1 (undo takes it out).
    contour.points.insert(contour.points.begin() + 1, At(7));
    // By hand {0, 1, 2} became {0, 7, 1, 2}. Undo erases index 1, and Redo can only bring the 7
    // back if the command kept the point, since the contour no longer holds it.
    History().AddCommand(new HistoryCommandCephalometryContour(nullptr, 1, &analysis, &contour, 1));

    History().Undo();
    EXPECT_EQ(Xs(), (std::vector<float>{0, 1, 2}));
    EXPECT_EQ(scene.changed1, 1);
    EXPECT_EQ(scene.changed2, 1);
    History().Redo();
    EXPECT_EQ(Xs(), (std::vector<float>{0, 7, 1, 2}));
    // A second undo shows that the redo left the command ready to go back again.
    History().Undo();
    EXPECT_EQ(Xs(), (std::vector<float>{0, 1, 2}));
}

TEST_F(CephalometryCommandTest, UndoOfRemovedPointInsertsItBeforeTheIndex)
{
    // Kind 0 is recorded before the erase, while index 2 still names the point to keep. After the
    // erase the list is {0, 1}, so index 2 equals its size and the undo inserts at the end.
    History().AddCommand(new HistoryCommandCephalometryContour(nullptr, 0, &analysis, &contour, 2));
    contour.points.erase(contour.points.begin() + 2);

    History().Undo();
    EXPECT_EQ(Xs(), (std::vector<float>{0, 1, 2}));
    History().Redo();
    EXPECT_EQ(Xs(), (std::vector<float>{0, 1}));
}

TEST_F(CephalometryCommandTest, MovedPointAndParametersAreExchangedAndAStaleIndexIsHarmless)
{
    // Recorded while point 1 still has x = 1. Undo swaps that value with the 5 now in the contour,
    // which leaves the 5 in the command for Redo.
    History().AddCommand(new HistoryCommandCephalometryContour(nullptr, 2, &analysis, &contour, 1));
    contour.points[1] = At(5);
    History().Undo();
    EXPECT_EQ(Xs(), (std::vector<float>{0, 1, 2}));
    History().Redo();
    EXPECT_EQ(Xs(), (std::vector<float>{0, 5, 2}));

    // Kind 3 exchanges the contour's parameters instead of a point. It too must be recorded before
    // the change, as it keeps the values found at that moment.
    History().AddCommand(new HistoryCommandCephalometryContour(nullptr, 3, &analysis, &contour, 0));
    const auto before = contour.parameters;
    contour.parameters.centre = Math::Point(3, 4, 5);
    contour.parameters.placement.m[12] = 6.0;
    History().Undo();
    EXPECT_EQ(contour.parameters, before);
    History().Redo();
    EXPECT_FLOAT_EQ(contour.parameters.centre.y, 4.0f);
    EXPECT_DOUBLE_EQ(contour.parameters.placement.m[12], 6.0);

    // An index outside the list: exchange and removal do nothing, insertion appends.
    for (int kind : {2, 1, 0}) {
        SCOPED_TRACE(kind);
        History().Clear();
        // Taken anew for each kind. The contour has three points here, so index 99 is far outside;
        // only kind 0 changes the size, from 3 to 4.
        const size_t count = contour.points.size();
        History().AddCommand(new HistoryCommandCephalometryContour(nullptr, kind, &analysis, &contour, 99));
        History().Undo();
        EXPECT_EQ(contour.points.size(), kind == 0 ? count + 1 : count);
    }
}

TEST_F(CephalometryCommandTest, HelpLineRecordIsExchangedWithItsNameOnlyByKindZero)
{
    CephalometryHelpLine line(&analysis);
    line.record.name = L"Frankfurt helper";
    line.record.firstEnd = Math::Point(3, 0, 0);
    // One flag is set before recording and the other after it, so the undo has to bring back a
    // true and a false.
    line.record.firstSet = true;
    History().AddCommand(new HistoryCommandCephalometryHelpLine(nullptr, 0, &analysis, &line));
    line.record.name = L"renamed";
    line.record.firstEnd = Math::Point(8, 0, 0);
    line.record.secondSet = true;

    History().Undo();
    EXPECT_EQ(line.record.name, L"Frankfurt helper");
    EXPECT_FLOAT_EQ(line.record.firstEnd.x, 3.0f);
    EXPECT_TRUE(line.record.firstSet);
    EXPECT_FALSE(line.record.secondSet);
    EXPECT_EQ(scene.changed2, 1);
    History().Redo();
    EXPECT_EQ(line.record.name, L"renamed");

    // Recorded while the name is "renamed". Undo still leaves "other" in place, because kind 1
    // does not carry the name.
    History().AddCommand(new HistoryCommandCephalometryHelpLine(nullptr, 1, &analysis, &line));
    line.record.name = L"other";
    History().Undo();
    EXPECT_EQ(line.record.name, L"other");
}

class PictureTracingTest : public HistoryFixture
{
protected:
    void SetUp() override
    {
        HistoryFixture::SetUp();
        analysis = new Mivo::Cephalometry::Cephalometry(&scene);
        picture.SetCephalometry(analysis);
        for (int i = 0; i < 3; ++i) {
            auto* p = new Mivo::Cephalometry::CephalometryPoint;
            p->id = i;
            p->name = L"landmark " + std::to_wstring(i);
            analysis->landmarks.push_back(p);
        }
    }
    void TearDown() override
    {
        // The commands were given the addresses of the picture, the tracing and the scene, so the
        // history is emptied while these members still exist.
        History().Clear();
        HistoryFixture::TearDown();
    }
    // Declared before the picture and therefore destroyed after it, since the picture's tracing
    // was built with a pointer to this scene.
    CountingScene scene;
    Images::InternalImage picture;
    // Only a borrowed pointer: the picture holds the tracing, and a test that replaces it has to
    // point this at the new one.
    Mivo::Cephalometry::Cephalometry* analysis = nullptr;
};

using Mivo::History::Cephalometry::HistoryCommandCephalometry;

// Stacks four commands of different kinds, then undoes them in reverse order and checks one
// restored value after each step.
TEST_F(PictureTracingTest, LandmarkIndexRecordListAndPairAreExchanged)
{
    analysis->SetCurrentPointIndex(4);
    History().AddCommand(new HistoryCommandCephalometry(nullptr, 0, &picture, 4));
    analysis->SetCurrentPointIndex(5);
    // The original landmark objects are deleted further down, so undoing this command has to find
    // the landmark by its index 1, not by its old address.
    History().AddCommand(new HistoryCommandCephalometry(nullptr, 1, &picture, *analysis->landmarks[1], 1));
    analysis->landmarks[1]->name = L"moved";
    analysis->landmarks[1]->position.x = 12.5f;
    // The pair passed in is the one Undo installs; the current pair {8, 0} is set afterwards and
    // comes back with Redo.
    History().AddCommand(new HistoryCommandCephalometry(nullptr, 6, &picture, std::make_pair(1, 1)));
    analysis->SetHelpLinePair({8, 0});
    // Recorded before the landmarks are deleted. The command needs copies of its own, because the
    // pointers in this list are about to dangle.
    History().AddCommand(new HistoryCommandCephalometry(nullptr, 2, &picture, analysis->landmarks));
    for (auto* p : analysis->landmarks)
        delete p;
    analysis->landmarks.clear();

    History().Undo();
    ASSERT_EQ(analysis->landmarks.size(), 3u);
    // The list was recorded after the rename, so its undo brings back "moved". The first name
    // returns two undos later, with the landmark's own command.
    EXPECT_EQ(analysis->landmarks[1]->name, L"moved");
    History().Undo();
    EXPECT_EQ(analysis->GetHelpLinePair(), std::make_pair(1, 1));
    History().Undo();
    EXPECT_EQ(analysis->landmarks[1]->name, L"landmark 1");
    EXPECT_EQ(analysis->landmarks[1]->position.x, 0.0f);
    History().Undo();
    EXPECT_EQ(analysis->GetCurrentPointIndex(), 4);
    // Four undos, each announced once through the second hook.
    EXPECT_EQ(scene.changed2, 4);

    History().Redo();
    EXPECT_EQ(analysis->GetCurrentPointIndex(), 5);
    History().Redo();
    EXPECT_EQ(analysis->landmarks[1]->position.x, 12.5f);
    History().Redo();
    EXPECT_EQ(analysis->GetHelpLinePair(), std::make_pair(8, 0));
    History().Redo();
    EXPECT_TRUE(analysis->landmarks.empty());
}

TEST_F(PictureTracingTest, RemovedContourAndHelpLineComeBackAtTheirIndexAndAreFreedOnce)
{
    for (int i = 0; i < 2; ++i) {
        analysis->contours.push_back(new CephalometryContour);
        analysis->helpLines.push_back(new CephalometryHelpLine(analysis));
    }
    // Keeps the addresses, because undo must return the same objects and not equal copies.
    CephalometryContour* removedContour = analysis->contours[0];
    CephalometryHelpLine* removedLine = analysis->helpLines[1];

    // Removals: recorded with the record still in the list, then taken out by the caller.
    History().AddCommand(new HistoryCommandCephalometry(nullptr, 4, &picture, 0));
    analysis->contours.erase(analysis->contours.begin());
    History().AddCommand(new HistoryCommandCephalometry(nullptr, 7, &picture, 1));
    analysis->helpLines.pop_back();

    // The first undo returns the help line, recorded last, and the second returns the contour.
    History().Undo();
    History().Undo();
    ASSERT_EQ(analysis->contours.size(), 2u);
    EXPECT_EQ(analysis->contours[0], removedContour);
    ASSERT_EQ(analysis->helpLines.size(), 2u);
    EXPECT_EQ(analysis->helpLines[1], removedLine);

    History().Redo();
    History().Redo();
    EXPECT_EQ(analysis->contours.size(), 1u);
    EXPECT_EQ(analysis->helpLines.size(), 1u);
    // Clearing now destroys the two removed records (ASan reports a leak or double free).
    History().Clear();

    // An addition undone and then cleared leaves the record to the analysis.
    analysis->contours.push_back(new CephalometryContour);
    // Kind 5 is recorded after the push. One contour was left, so the new one sits at index 1;
    // Undo takes it out and Redo puts it back.
    History().AddCommand(new HistoryCommandCephalometry(nullptr, 5, &picture, 1));
    History().Undo();
    EXPECT_EQ(analysis->contours.size(), 1u);
    History().Redo();
    EXPECT_EQ(analysis->contours.size(), 2u);
}

TEST_F(PictureTracingTest, ReplacedTracingComesBackAndIsDestroyedOnceWhenCleared)
{
    Mivo::Cephalometry::Cephalometry* old = analysis;
    // Kind 3 takes the picture's tracing out; the caller then puts the new one in place.
    History().AddCommand(new HistoryCommandCephalometry(nullptr, 3, &picture, 0));
    // Checked before the replacement is set: recording kind 3 has already emptied the picture,
    // unlike the kinds where the caller removes the record.
    EXPECT_EQ(picture.GetCephalometry(), nullptr);
    auto* replacement = new Mivo::Cephalometry::Cephalometry(&scene);
    picture.SetCephalometry(replacement);

    History().Undo();
    EXPECT_EQ(picture.GetCephalometry(), old);
    History().Redo();
    EXPECT_EQ(picture.GetCephalometry(), replacement);
    // The replaced tracing is destroyed by the history, exactly once (ASan checks).
    History().Clear();
    // The old tracing no longer exists after the clear, so the fixture's pointer must move to the
    // one the picture now holds.
    analysis = replacement;

    // Removing the tracing (no replacement) and undoing puts it back.
    History().AddCommand(new HistoryCommandCephalometry(nullptr, 3, &picture, 0));
    History().Undo();
    EXPECT_EQ(picture.GetCephalometry(), replacement);
}

TEST_F(PictureTracingTest, SceneActiveTracingIsClearedByUndoAndSetAgainByRedo)
{
    Mivo::Cephalometry::ItemsOf(scene).activeCephalometry = analysis;
    // This kind takes the tracing and the scene instead of the picture. The tracing is made active
    // first, so undo has to reset the scene's pointer to null.
    History().AddCommand(new HistoryCommandCephalometry(nullptr, 9, analysis, &scene));
    History().Undo();
    EXPECT_EQ(Mivo::Cephalometry::ItemsOf(scene).activeCephalometry, nullptr);
    History().Redo();
    EXPECT_EQ(Mivo::Cephalometry::ItemsOf(scene).activeCephalometry, analysis);
    // The scene's tracing is not the command's: clearing leaves it alive for its picture.
    History().Clear();
    EXPECT_EQ(picture.GetCephalometry(), analysis);
    // Reading the scene back through the tracing also shows that the object outlived the clear.
    EXPECT_EQ(analysis->GetGeometry(), &scene);
}

} // namespace
