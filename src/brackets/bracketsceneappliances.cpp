// The appliances on the teeth as a whole: one catalogue library applied to every tooth,
// a bracket or motion appliance placed anew on its tooth, the active motion appliance's
// changes, and a bracket made outside the scene taken over.
#include "brackets/bracketscenepart.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <new>

#include "brackets/bracket.h"
#include "brackets/bracketlibrarytoallteethjob.h"
#include "brackets/motion.h"
#include "brackets/motionlibrarytoallteethjob.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"

namespace Mivo {
namespace Brackets {

using Geometry::GeometryObject;

// Takes a title and a text. It is an empty function until someone sets it, and calling an empty
// std::function throws, hence the test before each use.
std::function<void(const QString&, const QString&)> BracketItems::libraryMessageSink;

// Runs the job to its end, then refreshes the scene, then reports. The result is true on every
// path, even when the job could not be allocated or refused something, so a caller learns of
// trouble through the message sink alone.
bool BracketScenePart::ApplyBracketLibraryToAllTeeth(int library, bool upperJaw, bool lowerJaw, bool option,
                                                     History::HistorySet* set)
{
    std::unique_ptr<Geometry::GeometryJobOnSelectedLibraryToAllBrackets> job(
        new (std::nothrow) Geometry::GeometryJobOnSelectedLibraryToAllBrackets(&scene));
    if (!job)
        return true;
    job->SetParams(library, upperJaw, lowerJaw, option, set);
    job->Run(scene.progress,
             QCoreApplication::translate("QLabel", "Creating brackets set...").toStdWString());
    scene.Changed0();
    scene.Changed1();
    scene.Modified();
    // Read after the run, because the job gathers the refusals while it works; the job is still
    // alive here and is freed on return.
    const std::wstring refused = job->RefusedText();
    if (!refused.empty() && libraryMessageSink)
        libraryMessageSink(QCoreApplication::translate("QMessageBox", "Error"),
                           QString::fromStdWString(refused));
    return true;
}

// Motion counterpart of ApplyBracketLibraryToAllTeeth, with the same order of steps and the same
// constant true; its messages come from the job's errorText.
bool BracketScenePart::ApplyMotionLibraryToAllTeeth(int library, bool upperJaw, bool lowerJaw, bool option,
                                                    History::HistorySet* set)
{
    std::unique_ptr<Geometry::GeometryJobOnSelectedLibraryToAllMotion> job(
        new (std::nothrow) Geometry::GeometryJobOnSelectedLibraryToAllMotion(&scene));
    if (!job)
        return true;
    job->SetParams(library, upperJaw, lowerJaw, option, set);
    job->Run(scene.progress, QCoreApplication::translate("QLabel", "Creating motion set...").toStdWString());
    scene.Changed0();
    scene.Changed1();
    scene.Modified();
    if (!job->errorText.empty() && libraryMessageSink)
        libraryMessageSink(QCoreApplication::translate("QMessageBox", "Error"),
                           QString::fromStdWString(job->errorText));
    return true;
}

// Hidden or absent teeth and teeth without a bracket are passed over, yet the scene is told of a
// change in each case. Any option other than 0 counts as true.
void BracketScenePart::RepositionBracket(int tooth, double value, int option)
{
    GeometryObject* object = scene.GetToothObject(tooth);
    if (object && object->IsVisible()) {
        // Looked up without inserting: readers of the map expect a bracket in every entry.
        const auto found = brackets.find(tooth);
        if (found != brackets.end() && found->second)
            found->second->RepositionAndGlue(object, value, option != 0, nullptr, true);
    }
    scene.Changed1();
    scene.Changed0();
    scene.Modified();
}

// Works like RepositionBracket, except that the option reaches the appliance as a number and is
// not reduced to yes or no.
void BracketScenePart::RepositionMotion(int tooth, double value, int option)
{
    GeometryObject* object = scene.GetToothObject(tooth);
    if (object && object->IsVisible()) {
        const auto found = motions.find(tooth);
        if (found != motions.end() && found->second)
            found->second->RepositionAndGlue(object, value, option, nullptr, true);
    }
    scene.Changed1();
    scene.Changed0();
    scene.Modified();
}

// The active motion appliance is followed through activeMotion, separately from the active bracket
// tooth. A missing or null entry ends the call without effect.
void BracketScenePart::SetActiveMotionAngulation(float degrees, bool record)
{
    const int tooth = scene.parameters.activeMotion;
    const auto found = motions.find(tooth);
    if (found == motions.end() || !found->second)
        return;
    found->second->SetAngulationAndGlue(scene.GetToothObject(tooth), degrees, record);
}

// The number selects a length: it goes to SetLengthAndGlue, which also gets the tooth object to
// glue to.
void BracketScenePart::SetActiveMotionNr(int number)
{
    const int tooth = scene.parameters.activeMotion;
    const auto found = motions.find(tooth);
    if (found == motions.end() || !found->second)
        return;
    found->second->SetLengthAndGlue(number, scene.GetToothObject(tooth));
    scene.Changed0();
    scene.Changed1();
    scene.Modified();
}

// Takes ownership: the bracket that held the slot is deleted, and the new one is later deleted by
// Clear. The caller must not delete it after this call.
void BracketScenePart::AdoptToothBracket(int index, Bracket* bracket)
{
    // Tested before the map is touched, so a null bracket neither adds an entry nor removes the
    // present one.
    if (!bracket)
        return;
    bracket->SetGeometry(&scene);
    Bracket*& slot = brackets[index];
    // Adopting the bracket that is already in the slot must not delete it. A new index gives a
    // null slot, and deleting null does nothing.
    if (slot != bracket)
        delete slot;
    slot = bracket;
}

} // namespace Brackets
} // namespace Mivo
