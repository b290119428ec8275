// Attachments on a tooth with a bracket record: added from the user's choices (codes, kinds
// and colours, one undo step each, nine at most), and dragged over the tooth: the attachment
// goes where the pointer's ray meets the tooth, through the view and the tooth's own
// placement, while a ray that misses the tooth or a drag that never grabbed a handle
// leaves it where it was.
#include "applicationsettings/applicationsettings.h"
#include "brackets/attachmentcatalog.h"
#include "brackets/attachmentchooser.h"
#include "brackets/bracket.h"
#include "brackets/bracketfixtures.h"
#include "brackets/bracketscenepart.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/placementfixture.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using Mivo::Brackets::Bracket;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using PlacementTest::Translation;

namespace {

constexpr int kIncisor12 = 12 << 8;

// Four critical points of a flat-based stand-in shape (base on x = 0, the tooth towards +x).
int StandInNOCP(int, int)
{
    return 4;
}

void StandInCP(int, int, int i, float* x, float* y, float* z)
{
    static const float points[4][3] = {{0.5f, -1, 0}, {0.5f, 1, 0}, {0.5f, 0, 1}, {0.5f, 0, -1}};
    *x = points[i][0];
    *y = points[i][1];
    *z = points[i][2];
}

// The front tooth box (-4, 10, -5)..(4, 18, 5) of the bracket tests, labial face y = 18,
// with an attachment seated on it from the tooth's bracket record and selected.
class AttachmentDrag : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        Mivo::Brackets::AttachmentCatalogFunctions functions;
        functions.A_GetNOCP = StandInNOCP;
        functions.A_GetCP = StandInCP;
        Mivo::Brackets::SetAttachmentCatalog(functions);

        tooth = BracketFixtures::MakeBox(Point(-4, 10, -5), Point(4, 18, 5), 5).release();
        tooth->SetTypeCode(kIncisor12);
        tooth->SetGeometry(&scene);
        scene.AppendGeometryObject(tooth);
        auto* record = new Bracket(BracketFixtures::MakeFrontToothBracket());
        record->SetGeometry(&scene);
        Mivo::Brackets::PartOf(scene).brackets[1] = record;
        attachment = new GeometryObject(&scene, false);
        attachment->MakeAttachment(-kIncisor12 * 10 - 1, tooth);
        scene.AppendGeometryObject(attachment);
        Mivo::Brackets::PartOf(scene).FitAttachmentOnTooth(tooth, attachment, true, true, false);
        ASSERT_TRUE(Record().GetSettings().IsComplete());
        scene.parameters.selectionIsObject = true;
        scene.parameters.selectedObjectType = attachment->GetType();
    }
    void TearDown() override
    {
        Mivo::Brackets::AttachmentChooser::Install(nullptr);
        Mivo::Brackets::BracketScenePart::libraryMessageSink = nullptr;
        Mivo::Brackets::SetAttachmentCatalog(Mivo::Brackets::AttachmentCatalogFunctions());
        Mivo::History::HistoryManager::Instance().Clear();
    }
    Bracket& Record() { return attachment->GetParameters().appliance; }
    Point Seat() { return Record().GetSettings().GetAxisFramePoint(0); }

    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* tooth = nullptr;
    GeometryObject* attachment = nullptr;
};

Matrix Scaled(float s, const Matrix& then)
{
    Matrix m = then;
    m.Scale(s, s, s);
    return m;
}

TEST_F(AttachmentDrag, TheAttachmentGoesWhereThePointersRayMeetsTheTooth)
{
    struct Case
    {
        const char* what;
        Matrix view;
        Matrix toothPlacement;
        Point step;         // on the labial face, from where the attachment sits
        float grabOnScreen; // the pointer's x offset from the seat when the drag began
        Point grab;         // that offset on the tooth
    };
    const Case cases[] = {
        {"plain view", Matrix(), Matrix(), Point(1.5f, 0, 1.0f), 0.0f, Point()},
        {"scaled view, moved tooth", Scaled(0.1f, Translation(0.2f, -0.3f, 0)), Translation(10, 0, 2),
         Point(-2.0f, 0, -0.5f), 0.0f, Point()},
        // Grabbed 1 mm right of its seat: the attachment stays 1 mm left of the pointer.
        {"grabbed off its seat", Scaled(0.1f, Matrix()), Translation(0, 0, 1), Point(0.5f, 0, 0.5f), 0.1f,
         Point(1.0f, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tooth->SetMatrix(c.toothPlacement);
        const Point seat = Seat();
        ASSERT_NEAR(seat.y, 18.0f, 1e-3f);
        const Matrix placedBefore = attachment->GetMatrix();
        const Point target = seat + c.step;

        // The pointer's ray in scene coordinates, straight at the labial face through the
        // target; the view carries it to the pointer's coordinates and back.
        Matrix placement = c.toothPlacement;
        const Point from = Point(target.x + c.grab.x, 40.0f, target.z).Transform(placement);
        const Point to = Point(target.x + c.grab.x, 30.0f, target.z).Transform(placement);
        Mivo::Brackets::PartOf(scene).attachmentDragKind = 1;
        Mivo::Brackets::PartOf(scene).attachmentDragStart[0] = c.grabOnScreen;
        Mivo::Brackets::PartOf(scene).MoveAttachment(c.view, from, to);

        const Point moved = Seat();
        EXPECT_NEAR(moved.x, target.x, 0.05f);
        EXPECT_NEAR(moved.y, 18.0f, 1e-3f);
        EXPECT_NEAR(moved.z, target.z, 0.05f);
        // On the flat face the rebuilt attachment is the old one moved by the step.
        const Matrix placedAfter = attachment->GetMatrix();
        EXPECT_NEAR(placedAfter[12] - placedBefore[12], c.step.x, 0.05f);
        EXPECT_NEAR(placedAfter[14] - placedBefore[14], c.step.z, 0.05f);

        Mivo::Brackets::PartOf(scene).EndAttachmentMove();
        EXPECT_EQ(Mivo::Brackets::PartOf(scene).attachmentDragKind, 0);
    }
}

TEST_F(AttachmentDrag, AMissedToothOrNoGrabbedHandleLeavesTheAttachment)
{
    const Point seat = Seat();
    const Matrix placed = attachment->GetMatrix();
    // Beside the tooth.
    Mivo::Brackets::PartOf(scene).attachmentDragKind = 1;
    Mivo::Brackets::PartOf(scene).MoveAttachment(Matrix(), Point(20, 40, 0), Point(20, 30, 0));
    PlacementTest::ExpectPointNear(Seat(), seat);
    PlacementTest::ExpectMatrixNear(attachment->GetMatrix(), placed);
    // A press far from every handle grabs nothing: the move that follows does nothing.
    Mivo::Brackets::PartOf(scene).StartAttachmentMove(Matrix(), Point(50.0f, 50.0f, 0.0f));
    ASSERT_EQ(Mivo::Brackets::PartOf(scene).attachmentDragKind, 0);
    Mivo::Brackets::PartOf(scene).MoveAttachment(Matrix(), Point(seat.x + 1, 40, seat.z),
                                                 Point(seat.x + 1, 30, seat.z));
    PlacementTest::ExpectPointNear(Seat(), seat);
    // Nothing selected: nothing moves.
    Mivo::Brackets::PartOf(scene).attachmentDragKind = 1;
    scene.parameters.selectionIsObject = false;
    Mivo::Brackets::PartOf(scene).MoveAttachment(Matrix(), Point(seat.x + 1, 40, seat.z),
                                                 Point(seat.x + 1, 30, seat.z));
    PlacementTest::ExpectPointNear(Seat(), seat);
}

// Answers every question with the next choice of its list.
class ListedChooser : public Mivo::Brackets::AttachmentChooser
{
public:
    bool Choose(GeometryObject*, bool, Mivo::Brackets::AttachmentChoice& choice) override
    {
        if (next >= answers.size())
            return false;
        choice = answers[next++];
        return true;
    }
    std::vector<Mivo::Brackets::AttachmentChoice> answers;
    size_t next = 0;
};

TEST_F(AttachmentDrag, AddedAttachmentsAreCodedBelowTheToothAndColouredByKind)
{
    static ListedChooser chooser;
    chooser = ListedChooser();
    Mivo::Brackets::AttachmentChooser::Install(&chooser);
    static std::vector<QString> messages;
    messages.clear();
    Mivo::Brackets::BracketScenePart::libraryMessageSink = [](const QString& title, const QString& text) {
        messages.push_back(title + ": " + text);
    };
    tooth->GetParameters().name = L"Tooth 12";
    scene.setupTabVisible = 1;
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    struct Case
    {
        int type;
        int kind;
        int colour;
        int32_t code;
    };
    // The fixture's own attachment is not on the tooth's list: the first added one takes
    // the tooth's first code.
    tooth->GetAttachments().clear();
    const Case cases[] = {{0, 1, 30, ~(kIncisor12 * 10)},
                          {2, 3, 32, ~(kIncisor12 * 10) - 1},
                          {1, 2, 31, ~(kIncisor12 * 10) - 2},
                          {7, 0, -1, ~(kIncisor12 * 10) - 3}};
    for (const Case& c : cases) {
        Mivo::Brackets::AttachmentChoice choice;
        choice.type = c.type;
        choice.shape = 1;
        choice.size = 2;
        chooser.answers.push_back(choice);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const size_t objects = scene.objects.size();
        const int undo = Mivo::History::HistoryManager::Instance().GetUndoCount();
        ASSERT_TRUE(Mivo::Brackets::PartOf(scene).AddAttachment(tooth));
        ASSERT_EQ(scene.objects.size(), objects + 1);
        GeometryObject* added = tooth->GetAttachments().back();
        EXPECT_TRUE(added->IsAttachment());
        EXPECT_EQ(added->GetAttachmentTooth(), tooth);
        EXPECT_EQ(added->GetType(), c.code);
        EXPECT_EQ(added->GetParameters().attachmentKind, c.kind);
        const Mivo::Geometry::ColorRGBA expected =
            c.colour < 0 ? Mivo::Geometry::ColorRGBA(135.0f / 255.0f, 206.0f / 255.0f, 250.0f / 255.0f, 1.0f)
                         : settings.GetColor(c.colour);
        EXPECT_FLOAT_EQ(added->GetParameters().color.red, expected.red);
        EXPECT_FLOAT_EQ(added->GetParameters().color.green, expected.green);
        EXPECT_FLOAT_EQ(added->GetParameters().color.blue, expected.blue);
        EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), undo + 1);
    }
    // One undo takes the last one off the scene again.
    Mivo::History::HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetGeometryObjectOfType(~(kIncisor12 * 10) - 3), nullptr);
    EXPECT_EQ(tooth->GetAttachments().size(), 3u);

    // Up to nine; the tenth is refused with a message naming the tooth, and nothing is asked.
    while (tooth->GetAttachments().size() < 9) {
        Mivo::Brackets::AttachmentChoice choice;
        choice.shape = 1;
        choice.size = 2;
        chooser.answers.push_back(choice);
        ASSERT_TRUE(Mivo::Brackets::PartOf(scene).AddAttachment(tooth));
    }
    const size_t asked = chooser.next;
    chooser.answers.push_back(Mivo::Brackets::AttachmentChoice());
    EXPECT_FALSE(Mivo::Brackets::PartOf(scene).AddAttachment(tooth));
    EXPECT_EQ(chooser.next, asked);
    EXPECT_EQ(tooth->GetAttachments().size(), 9u);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), QString("Error: Maximum number of attachments has beed reached for Tooth 12"));
}

} // namespace
