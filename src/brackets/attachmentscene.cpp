// Attachments on the scene: adding one to a tooth from the user's choices, its mesh from the
// attachment catalogue, editing (rebuild or delete), and the brackets' part dragging it
// over its tooth.
#include "brackets/bracketscenepart.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <new>

#include "applicationsettings/applicationsettings.h"
#include "brackets/attachmentcatalog.h"
#include "brackets/attachmentchooser.h"
#include "brackets/attachmentfit.h"
#include "brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/scenejobs.h"
#include "geometry/scenepart.h"
#include "history/historymanager.h"
#include "history/historyset.h"

namespace Mivo {
namespace Geometry {

namespace {

constexpr int kMaximumAttachments = 9;
// Given to the tooth when an edit turns its attachment into a recessed one, and compared exactly
// when a recessed one is deleted, so both places must use this constant.
constexpr float kRecessedToothAlpha = 0.4f;

// Attachment kind of a chooser type: Classic 1, Recessed 2, Other 3, anything else none.
int KindOfType(int type)
{
    // Type 1 gives kind 2, for example. EditAttachment refuses kind 0, since it accepts only 1 to
    // 3.
    return type >= 0 && type <= 2 ? type + 1 : 0;
}

ColorRGBA ColourOfKind(int kind)
{
    // Kinds 1, 2 and 3 read the colour settings 30, 31 and 32; any other kind gets the fixed light
    // blue below.
    if (kind >= 1 && kind <= 3)
        return ApplicationSettings::ApplicationSettings::Instance().GetColor(29 + kind);
    return ColorRGBA(135.0f / 255.0f, 206.0f / 255.0f, 250.0f / 255.0f, 1.0f);
}

// Overwrites only the chosen fields of the bracket record. When a record is copied in from another
// attachment, this must run after the copy, or the old library and size would come back.
void StoreChoice(GeometryObject* attachment, const Brackets::AttachmentChoice& choice)
{
    GeometryObjectParameters& p = attachment->GetParameters();
    p.attachmentKind = KindOfType(choice.type);
    p.appliance.SetLingual(choice.lingual);
    p.appliance.SetFreeMovementAllowed(choice.freeMovement);
    p.appliance.GetSettings().SetLibraryID(choice.shape);
    p.appliance.GetSettings().SetBracketNr(choice.size);
}

// Seats the attachment on its tooth again; a rebuild seats and turns the shape anew,
// otherwise it is only pushed onto the tooth.
void GlueAttachment(Geometry& scene, GeometryObject* tooth, GeometryObject* attachment, bool copySettings,
                    bool commit, bool rebuild)
{
    if (!tooth || !attachment)
        return;
    // The last argument is noTurn, hence the negation: with rebuild set the two turning searches
    // may follow the push, without it the fit stops after the push.
    Brackets::PartOf(scene).FitAttachmentOnTooth(tooth, attachment, copySettings, commit, !rebuild);
    attachment->buffersOutOfDate = true;
    scene.Changed2();
}

void ShowError(const QString& text)
{
    // Without a sink the message is dropped and the caller carries on as usual.
    if (Brackets::BracketScenePart::libraryMessageSink)
        Brackets::BracketScenePart::libraryMessageSink(QCoreApplication::translate("QObject", "Error"), text);
}

} // namespace

} // namespace Geometry

namespace Brackets {

// Builds a mesh from the catalogue's points and faces. Null pointers count as 0, and with no
// catalogue installed the counts are 0, so the result is an empty object; null comes back only
// when the allocation fails. The object belongs to the caller until the scene takes it.
Geometry::GeometryObject* BracketScenePart::CreateAttachmentObject(const int* libraryId, const int* index)
{
    const int library = libraryId ? *libraryId : 0;
    const int number = index ? *index : 0;
    // A negative count must not reach the casts below: -1 as uint32_t would ask for 4294967295
    // vertices.
    const int vertexCount = std::max(0, Brackets::A_GetNOBP(library, number));
    const int faceCount = std::max(0, Brackets::A_GetNOBF(library, number));
    auto* object = new (std::nothrow) Geometry::GeometryObject(&scene, false);
    if (!object)
        return nullptr;
    object->CreateVertices(static_cast<uint32_t>(vertexCount));
    object->CreateFaces(static_cast<uint32_t>(faceCount));
    Geometry::Vertex* vertices = object->GetVertices();
    for (int i = 0; vertices && i < vertexCount; ++i) {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        Brackets::A_GetBP(library, number, i, &x, &y, &z);
        vertices[i].position = Math::Point(x, y, z);
    }
    Geometry::Face* faces = object->GetFaces();
    for (int j = 0; faces && j < faceCount; ++j) {
        int a = 0;
        int b = 0;
        int c = 0;
        Brackets::A_GetBF(library, number, j, &a, &b, &c);
        // An index outside the vertices would be read when drawing: it becomes vertex 0.
        auto checked = [vertexCount](int v) {
            // With 8 vertices index 7 is kept, while 8 and -1 both become 0.
            return static_cast<uint32_t>(v >= 0 && v < vertexCount ? v : 0);
        };
        faces[j].a = checked(a);
        faces[j].b = checked(b);
        faces[j].c = checked(c);
        faces[j].flags = Geometry::Face::SmoothFlag;
    }
    // Normals and topology depend on the finished vertices and faces, so they come after both
    // loops.
    object->CalculateNormals();
    object->CreateMeshTopology();
    return object;
}

void BracketScenePart::FitAttachmentOnTooth(Geometry::GeometryObject* tooth,
                                            Geometry::GeometryObject* attachment, bool copy, bool store,
                                            bool noTurn)
{
    // The tooth's own bracket record is looked up by the tooth's type. A missing record or a null
    // attachment is caught by the called function, which then changes nothing.
    if (tooth)
        Brackets::FitAttachmentOnTooth(scene.GetBracketOfType(tooth->GetType()), tooth, attachment, copy,
                                       store, noTurn);
}

// Asks the chooser, builds the mesh, stores the choice and lets the scene's jobs place the result.
// It answers true only when the attachment was placed; a cancelled dialog and a full tooth both
// give false.
bool BracketScenePart::AddAttachment(Geometry::GeometryObject* tooth)
{
    if (!tooth || !scene.setupTabVisible)
        return false;
    // The limit is tested before the dialog opens, so with 9 attachments present the user is told
    // at once and makes no choice in vain.
    if (tooth->GetAttachments().size() >= static_cast<size_t>(Geometry::kMaximumAttachments)) {
        Geometry::ShowError(
            QCoreApplication::translate("QObject", "Maximum number of attachments has beed reached for %1")
                .arg(QString::fromStdWString(tooth->GetParameters().name)));
        return false;
    }
    Brackets::AttachmentChooser* chooser = Brackets::AttachmentChooser::Installed();
    Brackets::AttachmentChoice choice;
    if (!chooser || !chooser->Choose(tooth, false, choice))
        return false;
    Geometry::GeometryObject* attachment = CreateAttachmentObject(&choice.shape, &choice.size);
    if (!attachment)
        return false;
    // The colour on the next line is picked by the kind stored here, so the order of the two
    // matters.
    Geometry::StoreChoice(attachment, choice);
    attachment->GetParameters().color = Geometry::ColourOfKind(attachment->GetParameters().attachmentKind);
    if (!scene.Jobs().CreateAttachment(tooth, attachment)) {
        // Not placed: the scene never saw it.
        if (attachment->Release())
            delete attachment;
        return false;
    }
    scene.Changed1();
    scene.Changed0();
    return true;
}

// False means the attachment cannot be edited: no chooser, a kind outside 1 to 3, or a library id
// or number below 1. True means the dialog was shown, even when it was cancelled. Accepting
// without a change makes no history set but still notifies the scene.
bool BracketScenePart::EditAttachment(Geometry::GeometryObject* attachment)
{
    if (!attachment)
        return false;
    Geometry::GeometryObjectParameters& old = attachment->GetParameters();
    const int oldKind = old.attachmentKind;
    if (oldKind < 1 || oldKind > 3 || old.appliance.GetLibraryID() < 1 || old.appliance.GetBracketNr() < 1)
        return false;
    Brackets::AttachmentChooser* chooser = Brackets::AttachmentChooser::Installed();
    if (!chooser)
        return false;
    Brackets::AttachmentChoice initial;
    // The inverse of KindOfType: kind 2 becomes type 1 again.
    initial.type = oldKind - 1;
    initial.shape = old.appliance.GetLibraryID();
    initial.size = old.appliance.GetBracketNr();
    initial.lingual = old.appliance.GetLingualFlag();
    initial.freeMovement = old.appliance.IsFreeMovementAllowed();
    // The dialog works on a copy, so initial stays untouched and the comparison further down can
    // tell whether anything really changed.
    Brackets::AttachmentChoice choice = initial;
    Geometry::GeometryObject* tooth = attachment->GetAttachmentTooth();
    if (!chooser->Choose(tooth, true, choice))
        return true;

    auto takeOffTooth = [&](History::HistorySet* set) {
        // The tooth's list would keep pointing at the removed attachment otherwise.
        if (!tooth)
            return;
        std::vector<Geometry::GeometryObject*>& list = tooth->GetAttachments();
        if (std::find(list.begin(), list.end(), attachment) == list.end())
            return;
        // The history command is created before the erase, while the list still holds the
        // attachment. The return above avoids recording a tooth whose list would not change.
        tooth->CreateHistoryCommand(set);
        list.erase(std::remove(list.begin(), list.end(), attachment), list.end());
    };

    if (choice.remove) {
        auto* set = new History::HistorySet;
        // Only a tooth still at exactly the recessed alpha is made opaque; one that has since been
        // given another transparency keeps it.
        if (oldKind == 2 && tooth && tooth->GetParameters().color.alpha == Geometry::kRecessedToothAlpha)
            tooth->SetTransparencyInSet(1.0f, set);
        takeOffTooth(set);
        scene.RemoveGeometryObjectOfType(attachment->GetType(), set, true);
        // The tooth's changes and the removal share one set, so they are undone together.
        History::HistoryManager::Instance().AddSet(set);
        Geometry::ConfirmAttachmentChange(scene);
    } else if (choice.type != initial.type || choice.shape != initial.shape || choice.size != initial.size ||
               choice.lingual != initial.lingual || choice.freeMovement != initial.freeMovement) {
        // A changed choice replaces the object instead of altering its mesh: the old one is
        // removed and a new one is built under the same type code. Removal, insertion and
        // transparency change all go into this one set.
        auto* set = new History::HistorySet;
        // old refers into the attachment that is about to be removed, so everything the new object
        // needs is copied by value first.
        const std::wstring name = old.name;
        const Brackets::Bracket record = old.appliance;
        const int code = attachment->GetType();
        const Math::Matrix placement = old.transform;
        const Math::Matrix support = old.supportMatrix;
        takeOffTooth(set);
        scene.RemoveGeometryObjectOfType(code, set, true);

        Geometry::GeometryObject* rebuilt = CreateAttachmentObject(&choice.shape, &choice.size);
        if (rebuilt) {
            Geometry::GeometryObjectParameters& p = rebuilt->GetParameters();
            p.name = name;
            // The whole old record comes first, which keeps its position on the tooth; StoreChoice
            // then replaces only side, free movement, library and number.
            p.appliance = record;
            Geometry::StoreChoice(rebuilt, choice);
            p.color = Geometry::ColourOfKind(p.attachmentKind);
            rebuilt->MakeAttachment(code, tooth);
            // Written after MakeAttachment, so that the old placement and support matrix are the
            // values that remain.
            p.transform = placement;
            p.supportMatrix = support;
            set->Add(new History::Geometry::HistoryCommandGeometryObject(set, 2, &scene, rebuilt, nullptr));
            rebuilt->AddObserver(&scene);
            scene.AppendGeometryObject(rebuilt);
            // Merging changes the vertices, so the bound box, normals and axes are calculated
            // after it.
            rebuilt->MergeDuplicateVertices();
            rebuilt->UpdateBoundBox();
            rebuilt->CalculateNormals();
            rebuilt->CalculateAxes();
            // Its reference position: the centre of its bound box.
            p.furtherPoint = rebuilt->GetBoundBox().GetBoundBoxCenter();
            // From kind 2 to 1 or 3 the tooth becomes opaque, from 1 or 3 to 2 it becomes
            // translucent, and in the other cases, such as 1 to 3, it is left alone.
            const int newKind = p.attachmentKind;
            if (tooth && oldKind == 2 && newKind != 2)
                tooth->SetTransparencyInSet(1.0f, set);
            else if (tooth && oldKind != 2 && newKind == 2)
                tooth->SetTransparencyInSet(Geometry::kRecessedToothAlpha, set);
            if (!choice.freeMovement)
                Geometry::GlueAttachment(scene, tooth, rebuilt, false, true, false);
            // An empty drag seats it again.
            const bool wasObject = scene.parameters.selectionIsObject;
            const int wasSelected = scene.parameters.selectedObjectType;
            // The drag methods find their attachment through the selection, so it points at the
            // rebuilt one for these two calls and is then put back.
            scene.parameters.selectionIsObject = true;
            scene.parameters.selectedObjectType = code;
            StartAttachmentMove(Math::Matrix(), Math::Point(0.0f, 0.0f, 0.0f));
            EndAttachmentMove();
            scene.parameters.selectionIsObject = wasObject;
            scene.parameters.selectedObjectType = wasSelected;
        }
        History::HistoryManager::Instance().AddSet(set);
        Geometry::ConfirmAttachmentChange(scene);
    }
    scene.Changed1();
    scene.Changed2();
    return true;
}

// ---------------------------------------------------------------- dragging

namespace {

using Geometry::Face;
using Geometry::GeometryObject;
using Geometry::GeometryObjectIndirectMatrix;
using Geometry::Vertex;

// Section-position step of the finite difference that tells how the placement moves
// across the tooth; the placement follows the target in a few corrections.
constexpr float kSectionProbe = 0.05f;
constexpr int kPlacementCorrections = 4;

// A result other than null has a tooth, which is why the drag methods use the tooth without
// testing it.
GeometryObject* SelectedAttachment(const Geometry::Geometry& scene)
{
    if (!scene.parameters.selectionIsObject)
        return nullptr;
    GeometryObject* object = scene.GetGeometryObjectOfType(scene.parameters.selectedObjectType);
    return object && object->IsAttachment() && object->GetAttachmentTooth() ? object : nullptr;
}

// The view matrix times the tooth's whole placement: scene points of the tooth's mesh to
// the pointer's coordinates.
Math::Matrix ToothWorldMatrix(Geometry::Geometry& scene, GeometryObject* tooth, const Math::Matrix& view)
{
    // Each Multiply adds a factor on the right, so a mesh point passes through the tooth's own
    // matrix first and the view last. MoveAttachment inverts this product to go the other way.
    Math::Matrix m = view;
    m.Multiply(GeometryObjectIndirectMatrix(&scene, 255).GetObjectMatrix(tooth));
    m.Multiply(scene.GetSceneMatrix());
    m.Multiply(tooth->GetMatrix());
    return m;
}

// The nearest crossing of the line start..end with the mesh, beyond start; false when the
// line misses every face.
bool CastRay(const GeometryObject* mesh, const Math::Point& start, const Math::Point& end, Math::Point& hit)
{
    // The direction is not normalised, so t below is a fraction of the line: 0.5 lies halfway
    // between start and end. There is no upper limit, so a crossing past end (t above 1) counts
    // too.
    const Math::Vector d(end - start);
    const Vertex* vertices = mesh->GetVertices();
    const Face* faces = mesh->GetFaces();
    if (!vertices || !faces)
        return false;
    const uint32_t vertexCount = mesh->GetVertexCount();
    double best = -1.0;
    for (uint32_t i = 0; i < mesh->GetFaceCount(); ++i) {
        const Face& f = faces[i];
        // A face with an index outside the vertex array is skipped, as reading its corners would
        // run past the end.
        if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            continue;
        const Math::Point& a = vertices[f.a].position;
        const Math::Vector e1(vertices[f.b].position - a);
        const Math::Vector e2(vertices[f.c].position - a);
        const Math::Vector p = d.CrossProduct(e2);
        const double det = e1.DotProduct(p);
        // A determinant near zero means that the line runs parallel to the face or the face has no
        // area, and the divisions below would blow up. Its sign is ignored, so faces are hit from
        // either side.
        if (std::fabs(det) < 1e-12)
            continue;
        const Math::Vector s(start - a);
        const double u = s.DotProduct(p) / det;
        if (u < 0.0 || u > 1.0)
            continue;
        const Math::Vector q = s.CrossProduct(e1);
        const double v = d.DotProduct(q) / det;
        // u and v are the weights of corners b and c; u = 0.7 with v = 0.5 sums to 1.2 and lies
        // outside the triangle.
        if (v < 0.0 || u + v > 1.0)
            continue;
        const double t = e2.DotProduct(q) / det;
        // A negative best means no hit yet. Crossings at 0.8 and then 0.3 leave 0.3, and one
        // behind the start is ignored.
        if (t >= 0.0 && (best < 0.0 || t < best))
            best = t;
    }
    if (best < 0.0)
        return false;
    hit = start + d * static_cast<float>(best);
    return true;
}

// The record's reference geometry on the tooth, and the surface point it gives.
Math::Point PlaceRecord(Bracket& record, GeometryObject* tooth)
{
    // Recalculates the record from its current section position and edge distance. Callers that
    // change either value must come through here before they read the axis frame again.
    if (record.GetSettings().IsMidPointDefined())
        record.CalculatePosition(tooth, true);
    else
        record.CalculateSectionPosition(tooth, true, false);
    return record.GetSettings().GetAxisFramePoint(0);
}

// Moves the record's section position (across the tooth) and edge distance (along the
// section contour) so that its surface point comes to the target on the tooth surface.
// The contour direction at the surface point is kept by the record's axis frame; the way
// a change of section position moves the point is measured by a small probe.
void MoveRecordTo(Bracket& record, GeometryObject* tooth, const Math::Point& target)
{
    BracketSettings& s = record.GetSettings();
    for (int i = 0; i < kPlacementCorrections; ++i) {
        const Math::Point at = PlaceRecord(record, tooth);
        // The dot product with this vector is added to the edge distance as a length, so it has to
        // be of unit length; the division relies on frame points 0 and 2 lying 10 apart.
        const Math::Vector along = Math::Vector(at - s.GetAxisFramePoint(2)) / 10.0f;
        const Math::Vector miss(target - at);
        // The surface is curved and each step is linear, so the loop repeats until the miss is
        // under 0.001 or the corrections are used up.
        if (miss.Length() < 1e-3f)
            break;
        const float section = s.GetSectionPosition();
        // The probe steps backwards near the upper end: from 0.98 it goes to 0.93, since 1.03
        // would leave the range 0 to 1.
        const float probe = section + kSectionProbe <= 1.0f ? kSectionProbe : -kSectionProbe;
        s.SetSectionPosition(section + probe);
        const Math::Vector across(PlaceRecord(record, tooth) - at);
        const double acrossLength2 = across.DotProduct(across);
        float next = section;
        // A probe that barely moves the point would mean dividing by almost zero, so the section
        // is then kept. Otherwise, with section 0.5, probe 0.05, a probe movement of 0.4 and a
        // miss of 0.8 the same way, the ratio is 0.32 / 0.16 = 2 and next becomes 0.6.
        if (acrossLength2 > 1e-8)
            next = section + probe * static_cast<float>(miss.DotProduct(across) / acrossLength2);
        // Also takes back the probe's value, which is still in the record when next equals
        // section.
        s.SetSectionPosition(std::max(0.0f, std::min(1.0f, next)));
        s.SetEdgeDistance(std::max(0.0f, s.GetEdgeDistance() + static_cast<float>(miss.DotProduct(along))));
    }
    // The last correction only sets the two numbers; this call brings the record's geometry in
    // line with them.
    PlaceRecord(record, tooth);
}

} // namespace

// Begins a drag by storing what was grabbed and the grab offset for MoveAttachment. All three drag
// methods look the attachment up through the selection, so it must stay the same until
// EndAttachmentMove.
void BracketScenePart::StartAttachmentMove(const Math::Matrix& view, const Math::Point& mouse)
{
    GeometryObject* attachment = SelectedAttachment(scene);
    if (!attachment)
        return;
    // Zero means that nothing was grabbed; MoveAttachment then returns at once and
    // EndAttachmentMove does not seat the attachment again.
    attachmentDragKind = attachment->HitTestManipulator(view, mouse, true);
    attachment->activeHandle = attachmentDragKind;
    if (attachmentDragKind == 16)
        attachment->rotating = false;
    else if (attachmentDragKind == 1 || attachmentDragKind == 4)
        attachment->translating = false;
    if (attachmentDragKind == 1 || attachmentDragKind == 4 || attachmentDragKind == 16) {
        // The whole drag is undone in one step.
        attachment->CreateHistoryCommand(nullptr);
    }
    // The start value: where the pointer grabbed the attachment, relative to the point its
    // record sits at on the tooth (pointer coordinates), so that the grabbed spot rather
    // than the attachment's own point follows the pointer.
    GeometryObject* tooth = attachment->GetAttachmentTooth();
    const Math::Point seat = attachment->GetParameters().appliance.GetSettings().GetAxisFramePoint(0);
    const Math::Point onScreen = seat.Transform(ToothWorldMatrix(scene, tooth, view));
    // With the pointer at x = 120 and the seat at 100 the offset is 20. MoveAttachment takes 20
    // off the ray again, so a pointer that has not moved still aims at the seat.
    attachmentDragStart[0] = attachmentDragKind != 0 ? mouse.x - onScreen.x : 0.0f;
    attachmentDragStart[1] = attachmentDragKind != 0 ? mouse.y - onScreen.y : 0.0f;
    attachmentDragStart[2] = 0.0f;
}

void BracketScenePart::MoveAttachment(const Math::Matrix& view, const Math::Point& rayStart,
                                      const Math::Point& rayEnd)
{
    GeometryObject* attachment = SelectedAttachment(scene);
    if (!attachment || attachmentDragKind == 0)
        return;
    GeometryObject* tooth = attachment->GetAttachmentTooth();
    Bracket& record = attachment->GetParameters().appliance;
    // An incomplete record has no base points to seat the shape by, so it is not moved.
    if (!record.GetSettings().IsComplete())
        return;
    // The ray in the pointer's coordinates, less the grab offset, then into the tooth's mesh.
    const Math::Matrix world = ToothWorldMatrix(scene, tooth, view);
    Math::Matrix toTooth = world;
    if (!toTooth.Invert())
        return;
    // The grab offset was measured after the view matrix, so the ray is brought there before it is
    // subtracted. Both ends shift alike, which keeps the ray's direction.
    Math::Point start = rayStart.Transform(view);
    Math::Point end = rayEnd.Transform(view);
    for (Math::Point* p : {&start, &end}) {
        p->x -= attachmentDragStart[0];
        p->y -= attachmentDragStart[1];
    }
    Math::Point hit;
    // When the pointer leaves the tooth, the attachment stays where the last hit put it.
    if (!CastRay(tooth, start.Transform(toTooth), end.Transform(toTooth), hit))
        return;
    MoveRecordTo(record, tooth, hit);
    // With rebuild set, a single pointer move can run both turning searches of 90 angles each, so
    // the shape keeps turning to the surface as it is dragged.
    Geometry::GlueAttachment(scene, tooth, attachment, false, false, true);
}

void BracketScenePart::EndAttachmentMove()
{
    GeometryObject* attachment = SelectedAttachment(scene);
    if (!attachment)
        return;
    // Read before the reset on the next line, because the decision to seat the attachment again
    // depends on it.
    const bool dragged = attachmentDragKind != 0;
    attachmentDragKind = 0;
    attachment->activeHandle = 0;
    attachment->ClearMoveFlags();
    attachmentDragStart[0] = attachmentDragStart[1] = attachmentDragStart[2] = 0.0f;
    if (dragged)
        Geometry::GlueAttachment(scene, attachment->GetAttachmentTooth(), attachment, false, true, false);
}

} // namespace Brackets
} // namespace Mivo
