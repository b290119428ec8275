// Attachments from the user's choices (a scripted chooser over a stand-in catalogue): the
// limit per tooth, catalogue meshes, edits that rebuild or delete undoably, and drags.
#include "applicationsettings/applicationsettings.h"
#include "arches/alignerdataquestion.h"
#include "brackets/attachmentcatalog.h"
#include "brackets/attachmentchooser.h"
#include "brackets/bracket.h"
#include "brackets/bracketscenepart.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/placementfixture.h"
#include "history/historymanager.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Brackets::AttachmentCatalogFunctions;
using Mivo::Brackets::AttachmentChoice;
using Mivo::Brackets::AttachmentChooser;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using PlacementTest::AddBox;
using PlacementTest::Translation;

namespace {

// 0xB00 is 11 * 256 = 2816. The attachment codes in the tests are derived from it as ~(kTooth *
// 10) - i, so the first is ~28160 = -28161, the literal used further down, and the ninth is
// -28169.
constexpr int kTooth = 0xB00;

// Library l, attachment n: a tetrahedron of edge n millimetres (4 vertices, 4 faces).
AttachmentCatalogFunctions StandInCatalogue()
{
    AttachmentCatalogFunctions f;
    f.A_GetNOBP = [](int, int) { return 4; };
    f.A_GetNOBF = [](int, int) { return 4; };
    // Vertex 0 meets none of the three conditions and stays at the origin; vertices 1 to 3 lie n
    // along x, y and z. The x of vertex 1 therefore reads back the size a mesh was built with,
    // which the tests use to tell sizes apart.
    f.A_GetBP = [](int, int n, int i, float* x, float* y, float* z) {
        *x = i == 1 ? float(n) : 0.0f;
        *y = i == 2 ? float(n) : 0.0f;
        *z = i == 3 ? float(n) : 0.0f;
    };
    f.A_GetBF = [](int, int, int j, int* a, int* b, int* c) {
        // Zero-based vertex indices, counter-clockwise seen from outside. Row 3 is the slanted
        // face, the one that does not touch the origin.
        static const int faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
        *a = faces[j][0];
        *b = faces[j][1];
        *c = faces[j][2];
    };
    return f;
}

// Stands in for the user: it records what it was asked and replies at once with the prepared
// answer or a cancel. Because calls counts cancelled questions too, an unchanged count proves that
// a request was turned down before anything was asked.
class ScriptedChooser : public AttachmentChooser
{
public:
    bool Choose(GeometryObject* tooth, bool editing, AttachmentChoice& choice) override
    {
        ++calls;
        shownTooth = tooth;
        shownEditing = editing;
        // choice carries data both ways: on entry it holds the values offered to the user, so it
        // has to be copied before the answer overwrites it.
        shown = choice;
        // A cancel leaves choice as the caller filled it.
        if (!accept)
            return false;
        choice = answer;
        return true;
    }
    bool accept = true;
    AttachmentChoice answer;
    AttachmentChoice shown;
    GeometryObject* shownTooth = nullptr;
    bool shownEditing = false;
    int calls = 0;
};

class SceneAttachments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Steps left by an earlier test would falsify the undo counts checked here.
        HistoryManager::Instance().Clear();
        // Has to be read before the next line replaces it, as TearDown reinstalls this value.
        saved = Mivo::Brackets::GetAttachmentCatalog();
        Mivo::Brackets::SetAttachmentCatalog(StandInCatalogue());
        AttachmentChooser::Install(&chooser);
        Mivo::Brackets::BracketScenePart::libraryMessageSink =
            [this](const QString& title, const QString& text) { messages.push_back(title + ": " + text); };
        tooth = AddBox(scene, kTooth);
        tooth->GetParameters().name = L"Tooth 11";
        scene.setupTabVisible = 1;
    }
    void TearDown() override
    {
        AttachmentChooser::Install(nullptr);
        // The sink's lambda captured this fixture, so it must not outlive it.
        Mivo::Brackets::BracketScenePart::libraryMessageSink = nullptr;
        Mivo::Brackets::SetAttachmentCatalog(saved);
        // The scene is a member and is destroyed only after TearDown, so the history is emptied
        // while the scene's objects still exist.
        HistoryManager::Instance().Clear();
    }
    // An attachment of the kind on the tooth, as a placement leaves it.
    GeometryObject* Attach(int code, int kind, int shape = 1, int size = 2)
    {
        GeometryObject* attachment = Mivo::Brackets::PartOf(scene).CreateAttachmentObject(&shape, &size);
        attachment->GetParameters().name = L"Attachment";
        // Kinds count from 1 while the chooser's type counts from 0: type 0 goes with kind 1, and
        // type 1 gives kind 2, the recessed one.
        attachment->GetParameters().attachmentKind = kind;
        // Shape and size are stored again in the settings, because an edit offers the chooser the
        // values found there and refuses an attachment where either is 0.
        attachment->GetParameters().appliance.GetSettings().SetLibraryID(shape);
        attachment->GetParameters().appliance.GetSettings().SetBracketNr(size);
        attachment->GetParameters().appliance.SetFreeMovementAllowed(true);
        attachment->MakeAttachment(code, tooth);
        // An offset other than the identity, so that a rebuild that lost the matrix would show.
        attachment->SetMatrix(Translation(0, 0, 3));
        attachment->AddObserver(&scene);
        scene.AppendGeometryObject(attachment);
        return attachment;
    }

    TestUtil::SceneWithParts scene{nullptr};
    GeometryObject* tooth = nullptr;
    ScriptedChooser chooser;
    std::vector<QString> messages;
    AttachmentCatalogFunctions saved;
};

TEST_F(SceneAttachments, CatalogueMeshHasTheEntrysVerticesAndFaces)
{
    const int shape = 1;
    const int size = 3;
    GeometryObject* object = Mivo::Brackets::PartOf(scene).CreateAttachmentObject(&shape, &size);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetVertexCount(), 4u);
    ASSERT_EQ(object->GetFaceCount(), 4u);
    EXPECT_EQ(object->GetVertices()[1].position.x, 3.0f);
    EXPECT_EQ(object->GetFaces()[3].c, 3u);
    EXPECT_EQ(object->GetFaces()[0].flags, 1);
    // Creating the object does not put it into the scene, so the test still owns it and has to
    // release it itself.
    EXPECT_EQ(scene.GetGeometryObjectOfType(object->GetType()) == object, false);
    if (object->Release())
        delete object;
}

TEST_F(SceneAttachments, AddingIsRefusedWithoutTheSetupPanelAtTheLimitOrWhenCancelled)
{
    // Set-up panel hidden: nothing is asked.
    scene.setupTabVisible = 0;
    EXPECT_FALSE(Mivo::Brackets::PartOf(scene).AddAttachment(tooth));
    EXPECT_EQ(chooser.calls, 0);
    scene.setupTabVisible = 1;

    // Cancelled: nothing added.
    chooser.accept = false;
    EXPECT_FALSE(Mivo::Brackets::PartOf(scene).AddAttachment(tooth));
    EXPECT_EQ(chooser.calls, 1);
    EXPECT_EQ(chooser.shownTooth, tooth);
    EXPECT_FALSE(chooser.shownEditing);
    EXPECT_TRUE(tooth->GetAttachments().empty());
    EXPECT_EQ(scene.objects.size(), 1u);

    // Nine attachments are the limit: the tenth is refused, naming the tooth.
    for (int i = 0; i < 9; ++i)
        Attach(~(kTooth * 10) - i, 1);
    // With the chooser willing again, only the limit can cause the refusal; the count staying at 1
    // shows that the limit is checked before the question.
    chooser.accept = true;
    EXPECT_FALSE(Mivo::Brackets::PartOf(scene).AddAttachment(tooth));
    EXPECT_EQ(chooser.calls, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QString("Error: Maximum number of attachments has beed reached for Tooth 11"));
    // The tooth and its nine attachments.
    EXPECT_EQ(scene.objects.size(), 10u);
}

TEST_F(SceneAttachments, UnchangedEditRecordsNothingAndInvalidAttachmentsAreNotEdited)
{
    GeometryObject* attachment = Attach(-28161, 1);
    // The answer repeats what Attach stored (kind 1 is type 0, shape 1, size 2, free movement), so
    // the edit succeeds without an undo step and the same object stays in the scene.
    chooser.answer.type = 0;
    chooser.answer.shape = 1;
    chooser.answer.size = 2;
    chooser.answer.freeMovement = true;
    EXPECT_TRUE(Mivo::Brackets::PartOf(scene).EditAttachment(attachment));
    EXPECT_TRUE(chooser.shownEditing);
    EXPECT_EQ(chooser.shown.shape, 1);
    EXPECT_EQ(chooser.shown.size, 2);
    EXPECT_TRUE(chooser.shown.freeMovement);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(scene.GetGeometryObjectOfType(-28161), attachment);

    struct Case
    {
        int kind;
        int shape;
        int size;
    };
    // Each row spoils one value: kind below the range, kind above it, shape 0, size 0. The call
    // count after the loop shows that these are refused without asking.
    for (const Case& c : {Case{0, 1, 2}, Case{4, 1, 2}, Case{1, 0, 2}, Case{1, 1, 0}}) {
        attachment->GetParameters().attachmentKind = c.kind;
        attachment->GetParameters().appliance.GetSettings().SetLibraryID(c.shape);
        attachment->GetParameters().appliance.GetSettings().SetBracketNr(c.size);
        EXPECT_FALSE(Mivo::Brackets::PartOf(scene).EditAttachment(attachment))
            << c.kind << " " << c.shape << " " << c.size;
    }
    EXPECT_EQ(chooser.calls, 1);
}

TEST_F(SceneAttachments, RebuildingAsRecessedKeepsIdentityAndMakesTheToothTransparent)
{
    GeometryObject* attachment = Attach(-28161, 1);
    chooser.answer.type = 1;
    chooser.answer.shape = 1;
    chooser.answer.size = 4;
    chooser.answer.freeMovement = true;
    EXPECT_TRUE(Mivo::Brackets::PartOf(scene).EditAttachment(attachment));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The code, name, tooth and matrix carry over, but the object is a new one, so a pointer taken
    // before the edit no longer refers to what the scene shows.
    GeometryObject* rebuilt = scene.GetGeometryObjectOfType(-28161);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, attachment);
    EXPECT_EQ(rebuilt->GetParameters().name, L"Attachment");
    EXPECT_EQ(rebuilt->GetAttachmentTooth(), tooth);
    EXPECT_EQ(rebuilt->GetParameters().attachmentKind, 2);
    EXPECT_EQ(rebuilt->GetParameters().appliance.GetBracketNr(), 4);
    EXPECT_EQ(rebuilt->GetVertices()[1].position.x, 4.0f);
    EXPECT_EQ(rebuilt->GetParameters().color.red, ApplicationSettings::Instance().GetColor(31).red);
    PlacementTest::ExpectMatrixNear(rebuilt->GetMatrix(), Translation(0, 0, 3), 0);
    ASSERT_EQ(tooth->GetAttachments().size(), 1u);
    // The new object takes the old one's place in the tooth's list instead of being added beside
    // it.
    EXPECT_EQ(tooth->GetAttachments()[0], rebuilt);
    EXPECT_FLOAT_EQ(tooth->GetParameters().color.alpha, 0.4f);

    HistoryManager::Instance().Undo();
    // Undo brings back the very same object, not a copy, so a replaced attachment has to stay
    // alive as long as its undo step can be used.
    EXPECT_EQ(scene.GetGeometryObjectOfType(-28161), attachment);
    EXPECT_FLOAT_EQ(tooth->GetParameters().color.alpha, 1.0f);
    ASSERT_EQ(tooth->GetAttachments().size(), 1u);
    EXPECT_EQ(tooth->GetAttachments()[0], attachment);
}

TEST_F(SceneAttachments, DeletingARecessedAttachmentRestoresOnlyTheRecessedTransparency)
{
    struct Case
    {
        float alpha;
        float after;
    };
    // 0.4 is the alpha that a recessed rebuild gives the tooth, so deleting resets it to 1. An
    // alpha of 0.7 came from elsewhere and has to survive the deletion.
    for (const Case& c : {Case{0.4f, 1.0f}, Case{0.7f, 0.7f}}) {
        SCOPED_TRACE(c.alpha);
        HistoryManager::Instance().Clear();
        GeometryObject* attachment = Attach(-28161, 2);
        tooth->GetParameters().color.alpha = c.alpha;
        chooser.answer.remove = true;
        EXPECT_TRUE(Mivo::Brackets::PartOf(scene).EditAttachment(attachment));
        EXPECT_EQ(scene.GetGeometryObjectOfType(-28161), nullptr);
        EXPECT_TRUE(tooth->GetAttachments().empty());
        EXPECT_FLOAT_EQ(tooth->GetParameters().color.alpha, c.after);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.GetGeometryObjectOfType(-28161), attachment);
        EXPECT_FLOAT_EQ(tooth->GetParameters().color.alpha, c.alpha);
        // Out again for the next case.
        HistoryManager::Instance().Redo();
    }
}

TEST_F(SceneAttachments, APressOnNoHandleThenAReleaseGluesNothing)
{
    GeometryObject* attachment = Attach(-28161, 1);
    // The move works on the scene's selection, so the attachment is selected by its code before
    // the press.
    scene.parameters.selectionIsObject = true;
    scene.parameters.selectedObjectType = -28161;
    // Far outside every handle.
    Mivo::Brackets::PartOf(scene).StartAttachmentMove(Matrix(), Point(50.0f, 50.0f, 0.0f));
    EXPECT_EQ(Mivo::Brackets::PartOf(scene).attachmentDragKind, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // Taken after the press, so the comparison below covers the release alone: with no handle
    // held, it must neither move the attachment nor record a step.
    const Matrix before = attachment->GetMatrix();
    Mivo::Brackets::PartOf(scene).EndAttachmentMove();
    PlacementTest::ExpectMatrixNear(attachment->GetMatrix(), before, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

} // namespace
