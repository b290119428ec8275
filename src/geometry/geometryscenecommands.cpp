// Scene commands the panels and the main window call: attachments created on a tooth from
// its bracket, per-step tooth movements, the next set-up step, the bracket set XML, implant
// rebuilds and the lower-jaw nudge.
#include "geometry/geometry.h"

#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/scenejobs.h"
#include "geometry/scenepart.h"
#include "geometry/scenetoothrelations.h"
#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/vector.h"
#include "utils/log.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

// Attachment kind of a negative attachment (a recess instead of a bump).
constexpr int32_t kNegativeAttachment = 2;
// Translucency of a tooth that shows a negative attachment inside it.
constexpr float kNegativeAttachmentToothAlpha = 0.4f;
// The smallest float step: anything above it is a real movement.
constexpr float kNoMovement = 1.1920929e-07f;
// The angle conversion of the step table keeps the four-digit pi it was shown with.
constexpr double kStepTablePi = 3.1415;

// Cuts a step value to hundredths with a small allowance, so that 0.1296 shows as 0.13
// while 0.1249 and 0.1251 both show as 0.12.
float StepTableValue(double v)
{
    const double whole = std::floor(v);
    return float(whole + std::floor((v - whole) * 100.0 + 0.05) / 100.0);
}

// The matrix of a set-up step of the object; its initial placement when the step has none.
Math::Matrix StepMatrix(const GeometryObject& object, int32_t step)
{
    const auto& steps = object.GetParameters().stepMatrices;
    const auto found = steps.find(step);
    return found != steps.end() ? found->second : object.GetInitialMatrix();
}

// Keeps the tooth's attachment list in step with the undo and redo of the attachment's
// creation: the object command only takes the attachment out of the scene's list, and a
// tooth must never list an attachment that the history may delete.
class AttachmentLinkCommand : public History::HistoryCommand
{
public:
    AttachmentLinkCommand(History::HistorySet* set, GeometryObject* tooth, GeometryObject* attachment)
        : History::HistoryCommand(set), tooth(tooth), attachment(attachment)
    {
    }
    void BeforeSwap() override {}
    void Swap() override
    {
        if (!tooth || !attachment)
            return;
        std::vector<GeometryObject*>& list = tooth->GetAttachments();
        const auto found = std::find(list.begin(), list.end(), attachment);
        if (found != list.end())
            list.erase(found);
        else
            list.push_back(attachment);
    }
    void AfterSwap() override {}
    void Release() override {}

private:
    GeometryObject* tooth;
    GeometryObject* attachment;
};

void AddCommand(History::HistorySet* set, History::HistoryCommand* command)
{
    if (set && command)
        set->Add(command);
    else
        delete command;
}

// Seats the attachment on its tooth by the part that keeps its appliance record.
void SeatAttachment(Geometry& scene, GeometryObject* tooth, GeometryObject* attachment, bool copyRecord,
                    bool keepSeat, bool storePoints)
{
    for (const auto& part : scene.GetSceneParts())
        if (part->SeatAttachment(tooth, attachment, copyRecord, keepSeat, storePoints))
            return;
}

} // namespace

// ---------------------------------------------------------------- attachments

bool SceneJobs::CreateAttachment(GeometryObject* tooth, GeometryObject* attachment)
{
    if (!tooth || !attachment || tooth == attachment)
        return false;
    // The tooth's bracket is the template; without one there is nowhere to bond.
    const Brackets::Bracket* toothBracket = Self().GetBracketOfType(tooth->GetType());
    if (!toothBracket)
        return false;

    // 1. to 3. The attachment's record bonded like a pad on this tooth.
    for (const auto& part : Self().GetSceneParts())
        if (part->BondAttachment(tooth, attachment))
            break;

    // 4. Placed, out of any group, part of this scene.
    SeatAttachment(Self(), tooth, attachment, false, true, false);
    attachment->ClearGroupId();
    attachment->SetGeometry(&Self());
    attachment->AddObserver(&Self());

    // 5. and 6. Code and name from the tooth's attachments so far.
    std::vector<GeometryObject*>& list = tooth->GetAttachments();
    int32_t code = ~(tooth->GetType() * 10);
    bool any = false;
    for (const GeometryObject* other : list) {
        if (!other || other == attachment)
            continue;
        code = any ? std::min(code, other->GetType()) : other->GetType();
        any = true;
    }
    if (any)
        code -= 1;
    const size_t count = size_t(std::count_if(list.begin(), list.end(),
                                              [&](const GeometryObject* o) { return o && o != attachment; }));
    const std::wstring name = tooth->GetName() + L" - " +
                              QCoreApplication::translate("Geometry", "Attachment").toStdWString() + L" " +
                              std::to_wstring(count + 1);

    // 7. Made an attachment of the tooth, its mesh cleaned and its frame computed.
    tooth->CalculateAxes();
    attachment->SetNameWithoutHistory(name);
    attachment->MakeAttachment(code, tooth);
    attachment->MergeDuplicateVertices();
    attachment->UpdateBoundBox();
    attachment->CalculateNormals();
    attachment->CalculateAxes();
    GeometryObjectParameters& p = attachment->GetParameters();
    p.centerPoints[p.pivotIndex == 1 ? 1 : 0] = attachment->GetCenter();

    // 8. One undo step adds it to the scene and to the tooth.
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    AddCommand(set, new (std::nothrow) History::Geometry::HistoryCommandGeometryObject(set, 2, &Self(),
                                                                                       attachment, nullptr));
    AddCommand(set, new (std::nothrow) AttachmentLinkCommand(set, tooth, attachment));
    Self().AppendGeometryObject(attachment);
    if (std::find(list.begin(), list.end(), attachment) == list.end())
        list.push_back(attachment);

    // 9. A negative attachment is seen through its tooth.
    GeometryObject* selected = Self().GetSelectedGeometryObject();
    if (selected && selected != attachment && selected->IsAttachment() &&
        selected->GetParameters().attachmentKind == kNegativeAttachment) {
        if (GeometryObject* selectedTooth = selected->GetAttachmentTooth())
            selectedTooth->SetTransparencyInSet(1.0f, set);
    }
    if (p.attachmentKind == kNegativeAttachment && !Self().parameters.negativeAttachmentsDisabled)
        tooth->SetTransparencyInSet(kNegativeAttachmentToothAlpha, set);

    // 10. Placed again with its final frame; the selected attachment re-seated.
    SeatAttachment(Self(), tooth, attachment, false, true, false);
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    if (selected && selected != attachment && selected->IsAttachment()) {
        // Re-seated from its record with no drag offset; a freely placed attachment keeps
        // its own placement.
        if (GeometryObject* selectedTooth = selected->GetAttachmentTooth())
            SeatAttachment(Self(), selectedTooth, selected, false, false, false);
        ConfirmAttachmentChange(Self());
    }
    Self().Modified();
    Self().Changed2();
    Self().Changed1();
    return true;
}

// ---------------------------------------------------------------- set-up steps

void SceneJobs::GetStepMovement(GeometryObject* object, int32_t fromStep, int32_t toStep, float& distance,
                                float& cosine)
{
    distance = 0.0f;
    cosine = 1.0f;
    if (!object)
        return;
    const Math::Matrix a = StepMatrix(*object, fromStep);
    const Math::Matrix b = StepMatrix(*object, toStep);
    // The translation: how far the middle of the object moved.
    const Math::Point c = object->GetCenter();
    distance = (c.Transform(b) - c.Transform(a)).Length();
    // The rotation from a to b: its angle's cosine is (trace(Rb . Ra^T) - 1) / 2, and the
    // trace is the element-wise product sum of the two rotation blocks.
    double trace = 0.0;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            trace += a[4 * column + row] * b[4 * column + row];
    cosine = float((trace - 1.0) / 2.0);
}

void SceneJobs::CalculateStepMovements(GeometryObject* object)
{
    if (!object)
        return;
    const int32_t position = Self().initialNamedMatrix;
    object->stepDistances.clear();
    object->stepAngles.clear();
    std::vector<int32_t> steps;
    for (const auto& entry : object->GetParameters().stepMatrices)
        steps.push_back(entry.first);
    if (steps.size() > 1) {
        object->stepDistances[0] = 0.0f;
        object->stepAngles[0] = 0.0f;
        for (size_t b = 1; b < steps.size(); ++b) {
            float d = 0.0f;
            float c = 1.0f;
            GetStepMovement(object, steps[b - 1], steps[b], d, c);
            const double angle = c >= -1.0f && c <= 1.0f ? std::acos(double(c)) * 180.0 / kStepTablePi : 0.0;
            object->stepDistances[int32_t(b)] = StepTableValue(d);
            object->stepAngles[int32_t(b)] = StepTableValue(angle);
        }
    }
    Self().initialNamedMatrix = position;
    Self().finalNamedMatrix = position;
}

bool SceneJobs::HasLowerTeethMovementInStep(const int& step) const
{
    if (step < 0)
        return false;
    for (const GeometryObject* object : Self().objects) {
        if (!object)
            continue;
        const int code = object->GetType();
        if (!GeometryObjectTypes::IsLowerJawObject(code) || !GeometryObjectTypes::IsToothOrAttachment(code) ||
            object->IsAttachment())
            continue;
        if (static_cast<size_t>(step) >= object->stepDistances.size())
            continue;
        const auto distance = object->stepDistances.find(step);
        const auto angle = object->stepAngles.find(step);
        if ((distance != object->stepDistances.end() && distance->second > kNoMovement) ||
            (angle != object->stepAngles.end() && angle->second > kNoMovement))
            return true;
    }
    return false;
}

void SceneJobs::NextSetupStep()
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    // The occlusion map goes off with its own undo records; the step shown is recorded
    // too, so that undo brings back the step as well.
    CalculateOcclusion(false, set);
    AddCommand(set, new (std::nothrow)
                        History::Geometry::HistoryCommandGeometry(set, 3, &Self(), nullptr, nullptr));
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    const std::vector<int32_t>& steps = Self().parameters.setupSteps;
    int32_t next = 0;
    if (!steps.empty()) {
        next = steps.back();
        for (int32_t position : steps) {
            if (position > Self().initialNamedMatrix) {
                next = position;
                break;
            }
        }
    }
    Self().initialNamedMatrix = next;
    Self().Modified();
    Self().Changed0();
    Self().Changed1();
}

// ---------------------------------------------------------------- exports and rebuilds

// ---------------------------------------------------------------- lower jaw

void SceneJobs::NudgeLowerJaw()
{
    GeometryObject* upper = Self().GetGeometryObjectOfType(0x0000);
    GeometryObject* lower = Self().GetGeometryObjectOfType(0x10000);
    if (!upper || !lower || upper == lower)
        return;
    if (Self().ToothRelations().IsCollisionBetween(upper, lower))
        return;
    lower->Translate(Math::Vector(1.0f, 0.0f, 0.0f), false, nullptr, false);
}

} // namespace Geometry
} // namespace Mivo
