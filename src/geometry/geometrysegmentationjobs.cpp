// The segmentation operations that run the contour job: contours rebuilt from the brackets,
// the jaws cut into closed teeth, the whole semi-automatic set-up; and two small steps that
// live beside them (stored visibility, the previous required set-up step).
#include "geometry/geometry.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <new>
#include <utility>

#include "contours/toothcontour.h"
#include "geometry/contourjobrequest.h"
#include "geometry/geometryjob/geometryjobcontour.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"

namespace Mivo {
namespace Geometry {

namespace {

ContourJobRequest::Runner& TestRunner()
{
    static ContourJobRequest::Runner runner;
    return runner;
}

std::wstring Translated(const char* text)
{
    return QCoreApplication::translate("Geometry", text).toStdWString();
}

History::Geometry::HistoryCommandGeometry* Snapshot(Geometry* scene, History::HistorySet* set)
{
    return new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr);
}

// The job's worker thread has ended; let the windows catch up before the next step.
void ProcessPendingEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Every failing tooth's name followed by one blank.
std::wstring FailureReport(const std::vector<std::wstring>& errors)
{
    std::wstring text;
    for (const std::wstring& name : errors) {
        text += name;
        text += L' ';
    }
    return text;
}

void SwitchColourMapOff(GeometryParameters& parameters)
{
    if (!parameters.colourMapOn)
        return;
    parameters.colourMapOn = false;
    parameters.colourMapMode = 0;
}

} // namespace

void ContourJobRequest::SetRunnerForTests(Runner runner)
{
    TestRunner() = std::move(runner);
}

bool ContourJobRequest::Run(Geometry& scene)
{
    ok = false;
    errors.clear();
    failedTeeth.clear();
    if (TestRunner()) {
        TestRunner()(scene, *this);
        return ok;
    }
    std::unique_ptr<GeometryJobContour> job(new (std::nothrow) GeometryJobContour(&scene));
    if (!job)
        return false;
    job->SetParams(searchContours, clipTeeth, addCones, manualContour, checkBrackets, useBrackets,
                   contourAllTeeth, set, commit);
    job->Run(scene.GetProgress(), title);
    ok = job->IsOk();
    errors = job->errors;
    failedTeeth = job->failedTeeth;
    return ok;
}

bool Geometry::RecreateToothContours(History::HistorySet* set, bool commit)
{
    // Without a set of the caller the whole rebuild is one undo step of its own (none when
    // not committed), not the job's step followed by a second one for the wizard step.
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;

    ContourJobRequest request;
    request.title = Translated(QT_TRANSLATE_NOOP("Geometry", "Conturing..."));
    request.useBrackets = true;
    request.contourAllTeeth = true;
    request.set = target;
    request.commit = commit;
    const bool ok = request.Run(*this);
    if (!ok && own) {
        // A failed job has undone its records in the set; what follows starts a fresh one.
        delete own;
        own = new (std::nothrow) History::HistorySet();
        target = own;
    }

    if (target)
        target->Add(Snapshot(this, target));
    parameters.segmentationStage = 2;
    parameters.segmentationStep = 0;
    // Without any set (none could be made) the step still happens, as its own undo step.
    SetSegmentationStep(3, target);
    if (own) {
        if (commit)
            History::HistoryManager::Instance().AddSet(own);
        else
            delete own;
    }
    Changed2();
    Changed1();
    Notify16();
    return ok;
}

bool Geometry::ToothSegmentation(std::wstring& errorText, History::HistorySet* set)
{
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (!target)
        return false;
    const bool madeHere = own != nullptr;

    const bool wiresShown = parameters.wirePlacementFlag;
    const bool checkPending = parameters.secondWireFlag;
    target->Add(Snapshot(this, target));
    // The teeth change shape: the next switch-on of the wire display resolves collisions.
    parameters.wirePlacementFlag = false;
    parameters.secondWireFlag = true;
    AddOcclusionRefreshCommand(target);

    ContourJobRequest cut;
    cut.title = Translated(QT_TRANSLATE_NOOP("Geometry", "Teeth segmentation..."));
    cut.clipTeeth = true;
    cut.set = target;
    cut.commit = true;
    bool ok = cut.Run(*this);
    std::vector<std::wstring> errors = cut.errors;
    std::vector<int> failedTeeth = cut.failedTeeth;

    if (ok) {
        ProcessPendingEvents();
        ContourJobRequest cones;
        cones.title = Translated(QT_TRANSLATE_NOOP("Geometry", "Adding cones..."));
        cones.addCones = true;
        cones.set = target;
        cones.commit = true;
        ok = cones.Run(*this);
        if (!ok) {
            errors = cones.errors;
            failedTeeth = cones.failedTeeth;
        }
    }

    if (ok) {
        ProcessPendingEvents();
        SwitchColourMapOff(parameters);
        target->Add(Snapshot(this, target));
        parameters.segmentationStep = 7;
        mode = 3;
        SetSegmentationStage(5, target);
        SetActiveViewJaws(true, true, target);
        SetActiveViewCamera(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(90.0f, 180.0f, 0.0f), 0.7f, target);
        PrepareContourTeethOrder();
        if (!contourTeethOrder.empty())
            SetActiveTooth(contourTeethOrder.front(), target);
        History::HistoryManager::Instance().AddSet(target);
    } else {
        errorText = FailureReport(errors);
        if (own) {
            // A job that stopped before recording has not rolled the set back: the two wire
            // flags set above are put back by hand (a rolled-back set restored them already).
            parameters.wirePlacementFlag = wiresShown;
            parameters.secondWireFlag = checkPending;
            delete own;
            own = nullptr;
        }
        if (!failedTeeth.empty()) {
            // Back to contour editing on the first failing tooth, its contour emptied so that
            // it is picked again.
            const int tooth = failedTeeth.front();
            History::HistorySet* edit = new (std::nothrow) History::HistorySet();
            SetSegmentationStep(tooth <= 15 ? 3 : 4, edit);
            if (Contours::ToothContour* contour = GetToothContour(tooth)) {
                contour->RemoveAllPoints(edit);
                SetToothContourMode(tooth, edit);
                SetActiveTooth(tooth, edit);
            }
            if (madeHere)
                History::HistoryManager::Instance().AddSet(edit);
            else
                delete edit;
        }
    }

    ProcessPendingEvents();
    if (madeHere) {
        Changed1();
        Changed0();
    }
    return ok;
}

void Geometry::StartSemiAutomaticSetup(int upperLibrary, int lowerLibrary)
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    history.AddCommand(Snapshot(this, nullptr));
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;

    parameters.segmentationStepFlag = false;
    Modified();

    // The set-up goes on whatever these two report.
    RecreateToothContours(set, true);
    std::wstring report;
    const bool segmented = ToothSegmentation(report, set);

    set->Add(Snapshot(this, set));
    parameters.segmentationStep = 8;
    mode = 3;
    setupTabVisible = 1;
    RemoveAllNamedMatrices();
    CreateInitialMatrices(set);

    PrepareContourTeethOrder();
    if (!contourTeethOrder.empty())
        SetActiveTooth(contourTeethOrder.front(), set);

    InitToothMeasurementsFromTeeth();
    UpdateStoredVisibility();

    // Every bracket of each jaw on its chosen library, at the library's default position.
    ApplyBracketLibraryToAllTeeth(upperLibrary, true, false, true, set);
    ApplyBracketLibraryToAllTeeth(lowerLibrary, false, true, true, set);

    const auto showBrackets = [this]() {
        const int step = parameters.segmentationStep;
        if (parameters.segmentationStage != 5 || (step >= 1 && step <= 7))
            return;
        bracketsShown = 1;
        parameters.selectionIsObject = true;
        parameters.selectedObjectType = -1;
    };
    showBrackets();

    // The brackets along the arch, every spacing grown until neighbouring teeth are free.
    SetTitle(Translated(QT_TRANSLATE_NOOP("Geometry", "Checking collisions\nbetween teeth")));
    PlaceBracketsOnArch(true, true, set);
    ShowBracketsOnWires(true, set);

    bracketsOnArchShown = 1;
    showBrackets();

    // The jaw remainders are hidden whatever the views' jaw switches say.
    for (GeometryObject* object : objects) {
        if (!object || !object->GetVisibleFlag())
            continue;
        const int code = object->GetType();
        if (!GeometryObjectTypes::IsMaxillaBase(code) && !GeometryObjectTypes::IsMandibleBase(code))
            continue;
        object->CreateHistoryCommand(set);
        object->GetParameters().visible = false;
    }

    SetUpperArchReferencePoints();

    showArches = 0;
    curvesShown = 0;
    curvesGlobalScope = 0;
    setupCurvesShown = 0;

    // A successful cut put the set on the undo list already; the list is emptied anyway:
    // the semi-automatic set-up cannot be undone, nor anything done before it.
    if (!segmented)
        history.AddSet(set);
    history.Clear();
}

void Geometry::UpdateStoredVisibility()
{
    // The object keeps the visibility to return to in the first flag of its record.
    for (GeometryObject* object : objects) {
        if (object)
            object->GetParameters().spareFlag = object->GetVisibleFlag();
    }
}

void Geometry::PreviousRequiredStep()
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (set) {
        AddOcclusionRefreshCommand(set);
        set->Add(Snapshot(this, set));
        // The shown set-up position lies outside the scene record.
        set->Add(new (std::nothrow)
                     History::Geometry::HistoryCommandGeometry(set, 3, this, nullptr, nullptr));
    }
    SwitchColourMapOff(parameters);
    History::HistoryManager::Instance().AddSet(set);

    int32_t previous = 0;
    for (const int32_t step : parameters.setupSteps) {
        if (step >= initialNamedMatrix)
            break;
        previous = step;
    }
    initialNamedMatrix = previous;
    finalNamedMatrix = previous;

    Modified();
    Changed0();
    Changed1();
}

} // namespace Geometry
} // namespace Mivo
