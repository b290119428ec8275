// Set-ups computed from the Fiorelli arch, from the wire arches and from the brackets on
// their wires, each one named matrix set made current in one undo step.
#include "arches/archscenesetup.h"

#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/archscenepart.h"
#include "arches/archtoothlayout.h"
#include "arches/fiorelliarch.h"
#include "arches/historycommandfiorelliarch.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "brackets/toothprescriptionroth.h"
#include "geometry/geometry.h"
#include "geometry/geometryinterproximalcontacts.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "math/vector.h"

#include <QCoreApplication>

#include <new>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

// The bracket of a tooth code, or null (attachments and other codes have none).
Brackets::Bracket* ToothBracket(const Geometry& scene, int32_t code)
{
    const int index = ToothIndexOfTypeCode(code);
    return index < 0 ? nullptr : Brackets::ItemsOf(scene).GetToothBracketByIndex(index);
}

// The prescription's turn and in-out offset after the arch placement m; the prescription
// is written for the lower jaw's view, the upper jaw turns the other way.
void ApplyPrescription(Math::Matrix& m, const Geometry& scene,
                       const Brackets::ToothPrescriptionRoth& prescription, int32_t code)
{
    // The prescription is looked up by tooth number, the type code divided by 256 (code 2816 gives
    // 11), while the wire layouts and parameter tables go by tooth index.
    const int32_t number = code / 256;
    const float sign = GeometryObjectTypes::IsUpperJawObject(code) ? -1.0f : 1.0f;
    const bool torqueOnly = scene.GetSetupOptionFlag();
    // The turns and the offset do not commute, so angulation, torque and offset must keep this
    // order. With a torque of 5 an upper tooth is turned by -5 and a lower one by 5.
    if (!torqueOnly)
        m.RotateY(sign * prescription.GetAngulation(number));
    m.RotateX(sign * prescription.GetTorque(number));
    if (!torqueOnly)
        m.Translate(0.0f, 0.0f, sign * prescription.GetVerticalOffset(number));
}

} // namespace

// Wire points and frame values are copied, so a capture taken before a spacing edit still holds
// the old layout and can be compared with a later one. The arches are only pointed at and must
// outlive the capture.
WireArchData CaptureWireArchData(const Geometry& scene)
{
    WireArchData data;
    data.upperArch = scene.GetArchMaxilla();
    data.lowerArch = scene.GetArchMandible();
    if (data.upperArch)
        data.upperPoints = data.upperArch->GetToothLayout().GetWirePoints();
    if (data.lowerArch)
        data.lowerPoints = data.lowerArch->GetToothLayout().GetWirePoints();
    // A missing arch has left its points empty, so the inner loop never reaches a null arch. Both
    // jaws write into one map, which relies on upper and lower teeth having different indices.
    for (const Arches::TeethPositions* points : {&data.upperPoints, &data.lowerPoints}) {
        const Arches::Arch* arch = points == &data.upperPoints ? data.upperArch : data.lowerArch;
        for (const auto& entry : *points)
            data.frameValues[entry.first] = arch->GetToothLayout().GetFrameValues(entry.first);
    }
    return data;
}

void CalculateToothSetupMatrixFrom3DArch(Math::Matrix& out, const Geometry& scene,
                                         const WireToothSetupRecord& record)
{
    // Set first, so that each early return below leaves the identity instead of whatever the
    // caller had in out.
    out = Math::Matrix();
    if (!record.tooth || !record.arch || !record.prescription)
        return;
    const int32_t code = record.tooth->GetType();
    if (!GeometryObjectTypes::IsToothOrAttachment(code))
        return;
    const Brackets::Bracket* bracket = ToothBracket(scene, code);
    if (!bracket)
        return;
    const int index = ToothIndexOfTypeCode(code);
    const bool upper = GeometryObjectTypes::IsUpperJawObject(code);
    const WireArchData& data = *record.arch;
    const Arches::Arch* arch = upper ? data.upperArch : data.lowerArch;
    const Arches::TeethPositions& points = upper ? data.upperPoints : data.lowerPoints;
    const auto pair = points.find(index);
    if (!arch || pair == points.end())
        return;
    Math::Matrix m = arch->GetMatrixAtPoints(pair->second);
    ApplyPrescription(m, scene, *record.prescription, code);
    // A tooth without stored frame values is treated as having two zero values, so it still gets
    // its place on the wire.
    const auto values = data.frameValues.find(index);
    const std::pair<float, float> extensions =
        values != data.frameValues.end() ? values->second : std::pair<float, float>(0.0f, 0.0f);
    // The bracket's frame comes last, after placement and prescription: those two place the
    // bracket, and this step leads from the bracket to the tooth that carries it.
    m.Multiply(bracket->GetSetupFrameMatrix(scene.GetSetupOptionFlag(), extensions.first, extensions.second));
    out = m;
}

void CalculateToothSetupMatrixFromArch(Math::Matrix& out, const Geometry& scene,
                                       const ToothSetupRecord& record)
{
    out = Math::Matrix();
    if (!record.tooth || !record.arch || !record.prescription)
        return;
    const int32_t code = record.tooth->GetType();
    if (!GeometryObjectTypes::IsToothOrAttachment(code))
        return;
    const Brackets::Bracket* bracket = ToothBracket(scene, code);
    if (!bracket)
        return;
    const int32_t number = code / 256;
    const int index = ToothIndexOfTypeCode(code);
    const Arches::FiorelliArch& arch = *record.arch;
    // Plane and points are taken from the record's arch, not from the scene's current one. The
    // stripping code depends on this when it computes the same tooth on a saved copy of the arch
    // and on the changed arch.
    Math::Matrix m = arch.GetToothFrame(number, arch.GetOcclusalPlane(), arch.m_vArchPoints);

    ApplyPrescription(m, scene, *record.prescription, code);
    const bool torqueOnly = scene.GetSetupOptionFlag();

    // The two bracket-frame values come from the parameter table of the tooth's own jaw and are
    // read by index, unlike the frame above, which is asked for by number.
    const Arches::ArchToothParameters& table =
        GeometryObjectTypes::IsUpperJawObject(code) ? arch.m_UpperParameters : arch.m_LowerParameters;
    m.Multiply(bracket->GetSetupFrameMatrix(torqueOnly, table.GetStripping1(index), table.GetSpace(index)));
    out = m;
}

} // namespace Geometry

namespace Arches {

// Lays the Fiorelli arch out again, fills a new named matrix set from it and makes that set
// current. The arch must be recalculated before the loop, because every tooth matrix is read from
// its present state.
void ArchScenePart::SetSetupFromToothArch()
{
    using namespace Geometry;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    // The scene's snapshot enters the set before the first change, so that undo has the earlier
    // state to return to.
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr));
    const Brackets::ToothPrescriptionRoth prescription;

    // The arch laid out again from the teeth's measured points, recorded for undo.
    set->Add(new (std::nothrow)
                 History::Arches::HistoryCommandFiorelliArch(set, 0, &Arches::PartOf(scene).fiorelliArch, nullptr));
    Arches::PartOf(scene).fiorelliArch.Calculate();

    const uint32_t id = scene.CreateNamedMatrix(L"Setup from arch", set);
    // The loop walks a copy of the object list, so its iterators stay valid even if the scene's
    // own list changes meanwhile.
    const std::vector<GeometryObject*> list = scene.objects;
    for (GeometryObject* object : list) {
        if (!object)
            continue;
        const int32_t code = object->GetType();
        // Wisdom teeth and objects that are no teeth are not placed on the arch; their present
        // matrix is carried into the new set, so they stay where they are.
        if (!GeometryObjectTypes::IsToothOrAttachment(code) || GeometryObjectTypes::IsWisdomTooth(code)) {
            scene.SetOwnerMatrix(object, id, object->GetMatrix(), set);
            object->CalculateAxes();
            continue;
        }
        // Without this test a tooth lacking a bracket would be given the identity that the
        // calculation returns for it, and would lose its position.
        if (!ToothBracket(scene, code))
            continue;
        ToothSetupRecord record;
        record.tooth = object;
        record.prescription = &prescription;
        record.arch = &Arches::PartOf(scene).fiorelliArch;
        Math::Matrix m;
        CalculateToothSetupMatrixFromArch(m, scene, record);
        scene.SetOwnerMatrix(object, id, m, set);
        object->CalculateAxes();
    }
    // The set is made current only once its matrices are filled in. The soft tissue then follows
    // the teeth within the same history set, so one undo takes back both.
    scene.NamedMatricesManager::SetActiveId(id, set);
    scene.Placement().CalculateSoftTissueMovement(true, true, set, true);
    // The set is handed over after the last recorded change. The contacts are measured afterwards,
    // on the final tooth positions, and are given no history set.
    History::HistoryManager::Instance().AddSet(set);
    FindInterproximalContacts(&scene);
    scene.Changed0();
    scene.Changed1();
}

// Uses the wire arches as they stand, without laying them out again. Wisdom teeth are not excepted
// here: one with a bracket is placed like the other teeth.
void ArchScenePart::SetSetupFromWireArch()
{
    using namespace Geometry;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr));
    const Brackets::ToothPrescriptionRoth prescription;

    const uint32_t id = scene.CreateNamedMatrix(L"Setup from arch", set);
    // Captured once before the loop, so that all teeth are computed from the same wire state.
    const WireArchData wire = CaptureWireArchData(scene);
    const std::vector<GeometryObject*> list = scene.objects;
    for (GeometryObject* object : list) {
        if (!object)
            continue;
        const int32_t code = object->GetType();
        if (!GeometryObjectTypes::IsToothOrAttachment(code)) {
            scene.SetOwnerMatrix(object, id, object->GetMatrix(), set);
            continue;
        }
        const Brackets::Bracket* bracket = scene.GetBracketOfType(code);
        if (!bracket)
            continue;
        WireToothSetupRecord record;
        record.tooth = object;
        record.prescription = &prescription;
        record.arch = &wire;
        Math::Matrix v;
        CalculateToothSetupMatrixFrom3DArch(v, scene, record);
        scene.SetOwnerMatrix(object, id, v, set);

        // Attachments stand off the set-up tooth between its bracket's first two plane
        // points, one unit along its coronal axis.
        const Math::Point origin = Math::Point(0.0f, 0.0f, 0.0f).Transform(v);
        // Both plane points are taken to the tooth's new place before averaging. With the origin
        // at (10, 0, 0), points at (10, 2, 0) and (10, 4, 0) and axis (0, 0, 1), middle is (10, 3,
        // 0) and w is (0, 3, 1).
        const Math::Point middle =
            (bracket->GetPlanePoint(1).Transform(v) + bracket->GetPlanePoint(0).Transform(v)) / 2.0f;
        Math::Vector axis = object->GetAxis(ManipulatorCoronalAxis);
        axis.Normalize();
        const Math::Point w = middle - origin + axis;
        // The attachment gets the tooth's set-up matrix combined with the shift w. The order of
        // the two steps matters, since w is already measured at the placed tooth. Attachments of
        // one tooth all share this matrix.
        Math::Matrix attachmentMatrix;
        attachmentMatrix.Translate(w.x, w.y, w.z);
        attachmentMatrix.Multiply(v);
        for (GeometryObject* attachment : object->GetAttachments()) {
            if (!attachment)
                continue;
            attachment->CalculateAxes();
            scene.SetOwnerMatrix(attachment, id, attachmentMatrix, nullptr);
        }
    }
    scene.NamedMatricesManager::SetActiveId(id, set);
    scene.Placement().CalculateSoftTissueMovement(true, true, set, true);
    History::HistoryManager::Instance().AddSet(set);
    FindInterproximalContacts(&scene);
    scene.Changed0();
    scene.Changed1();
}

void ArchScenePart::SetSetupFromBrackets()
{
    using namespace Geometry;
    // The collisions are resolved once after segmentation, and only with a front or
    // side tooth bracket in use on the wire.
    bool onWire = false;
    // Stops at the first bracket that exists, is used and sits on the wire; one is enough to call
    // for the collision check.
    for (int index = 0; index <= 6 && !onWire; ++index) {
        const Brackets::Bracket* bracket = Brackets::ItemsOf(scene).GetToothBracket(index);
        onWire = bracket && bracket->IsUsed() && bracket->IsOnWire();
    }
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr));
    // Raised only around the collision placement and cleared below whether or not that ran. The
    // return for a failed allocation comes earlier, so it cannot leave the flag set.
    scene.parameters.wirePlacementFlag = true;
    if (onWire && scene.IsWireCollisionCheckPending()) {
        // Cleared before the placement starts, so later calls skip this branch until something
        // marks the check as pending again.
        scene.SetWireCollisionCheckPending(false);
        scene.SetTitle(
            QCoreApplication::translate("Geometry", "Checking collisions between teeth").toStdWString());
        PlaceBracketsOnArch(true, true, set);
        scene.Changed2();
        scene.Changed1();
    }
    scene.parameters.wirePlacementFlag = false;

    const uint32_t id = scene.CreateNamedMatrix(L"Setup from brackets", set);
    // Built after the brackets may have been moved by the collision placement, so that the teeth
    // are derived from the final bracket positions.
    const GeometryObjectIndirectMatrix placements(&scene, 255);
    const std::vector<GeometryObject*> list = scene.objects;
    for (GeometryObject* object : list) {
        if (!object)
            continue;
        if (GeometryObjectTypes::IsToothOrAttachment(object->GetType())) {
            scene.SetOwnerMatrix(object, id, placements.GetToothOnWire(object), set);
        } else {
            scene.SetOwnerMatrix(object, id, object->GetMatrix(), set);
            object->CalculateAxes();
        }
    }
    scene.NamedMatricesManager::SetActiveId(id, set);
    History::HistoryManager::Instance().AddSet(set);

    // An optional hook, skipped when none is installed. It runs after the set is handed over, with
    // the new matrices already current.
    if (Geometry::Geometry::setupDistancesCalculator)
        Geometry::Geometry::setupDistancesCalculator(scene);
    FindInterproximalContacts(&scene);
    scene.Changed0();
    scene.Changed1();
}

} // namespace Arches
} // namespace Mivo
