// The two confirmations that protect the per-step matrices of computed aligners: after an
// attachment change and before a set-up change is applied. Both work on the change the
// caller has just committed as the newest undo set.
#include "arches/alignersteps.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <new>

#include "arches/alignerdataquestion.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/sceneowner.h"
#include "history/historymanager.h"
#include "history/historyset.h"

namespace Mivo {
namespace Arches {

using Geometry::GeometryObject;

namespace {

// Having step matrices is the one test here for aligner data; null objects count as having none,
// so the lists may contain them.
bool HasAlignerData(const GeometryObject* object)
{
    return object && !object->GetParameters().stepMatrices.empty();
}

bool AnyAlignerData(const std::vector<GeometryObject*>& objects)
{
    return std::any_of(objects.begin(), objects.end(), HasAlignerData);
}

// Adds the command to the set, or commits it as a step of its own without one.
void AddTo(History::HistorySet* set, History::HistoryCommand* command)
{
    // The nothrow allocations below can yield null, and then there is nothing to add.
    if (!command)
        return;
    if (set)
        set->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

} // namespace

// The change is already in the history when the question comes, so a refusal has to take it back.
// The user is asked only if the owner still has the warning on, the set-up tab is visible and at
// least one object has step matrices.
bool ConfirmAttachmentChange(Geometry::Geometry& scene)
{
    Geometry::SceneOwner* owner = scene.GetOwner();
    if (!owner || !owner->IsAttachmentWarningOn())
        return true;
    if (!AnyAlignerData(scene.objects) || !scene.setupTabVisible)
        return true;
    AlignerDataQuestion* question = AlignerDataQuestion::Installed();
    bool dontShowAgain = false;
    // With no question installed the answer counts as no, and the change is undone.
    const bool keep =
        question &&
        question->AskAttachmentChange(
            QCoreApplication::translate("QObject", "Attachment modified"),
            QCoreApplication::translate("QObject", "Modifying attachment may influence existing "
                                                   "aligners treatment"),
            QCoreApplication::translate("QObject", "Don't show this warning again"), dontShowAgain);
    // Handled apart from the answer, so the warning goes off whether the change is kept or undone.
    if (dontShowAgain)
        owner->TurnAttachmentWarningOff();
    // This takes back the newest history entry, so nothing may be committed between the caller's
    // change and this call.
    if (!keep)
        History::HistoryManager::Instance().UndoAndForget();
    return true;
}

// Returns true when the change may stand: at once and with nothing recorded if no object has step
// matrices, otherwise after the matrices are removed. On refusal the change is undone and the
// result is false.
bool ConfirmSetupChange(Geometry::Geometry& scene)
{
    if (!AnyAlignerData(scene.objects))
        return true;
    AlignerDataQuestion* question = AlignerDataQuestion::Installed();
    const bool apply =
        question && question->AskSetupChange(
                        QCoreApplication::translate("QObject", "Setup changed"),
                        QCoreApplication::translate("QObject", "Setup has been modified. Applying changes will "
                                                               "remove existing aligners data. Do you want to "
                                                               "continue?"));
    History::HistoryManager& history = History::HistoryManager::Instance();
    if (!apply) {
        history.UndoAndForget();
        return false;
    }
    // The aligner data leave with the newest set, so one undo restores both.
    History::HistorySet* set = history.GetTopUndoSet();
    // Stays null while the newest set is used; it marks a set made here that still has to be
    // handed to the history.
    History::HistorySet* own = nullptr;
    if (!set)
        set = own = new (std::nothrow) History::HistorySet();
    // The scene's command is created before the fields below are reset, since undo needs their old
    // values.
    AddTo(set, new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr));
    Geometry::GeometryParameters& parameters = scene.GetParameters();
    parameters.setupPairs.clear();
    parameters.selectedAlignerStep = -1;
    parameters.shownAlignerSteps[0] = 0;
    parameters.shownAlignerSteps[1] = 0;
    parameters.setupMaps1.clear();
    parameters.setupMaps2.clear();
    for (GeometryObject* object : scene.objects) {
        // Objects without matrices get no command: with two of five objects holding matrices, the
        // set gains two object commands beside the scene's.
        if (!HasAlignerData(object))
            continue;
        AddTo(set, new (std::nothrow)
                       History::Geometry::HistoryCommandGeometryObject(set, 0, &scene, object, nullptr));
        object->GetParameters().stepMatrices.clear();
    }
    // Handed over only once it holds its commands, so that they form a single undo step.
    if (own)
        history.AddSet(own);
    return true;
}

} // namespace Arches
} // namespace Mivo
