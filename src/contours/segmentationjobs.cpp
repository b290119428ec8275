// The segmentation operations that run the contour job: contours rebuilt from the brackets,
// the jaws cut into closed teeth, the whole semi-automatic set-up.
#include "arches/archscenepart.h"
#include "brackets/bracketscenepart.h"
#include "contours/segmentationscene.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <unordered_map>

#include "contours/contourjobrequest.h"
#include "contours/historycommandtoothcontourpoint.h"
#include "contours/toothcontour.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenevisibility.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "measurements/measurementitems.h"

namespace Mivo {
namespace Contours {

using Geometry::ContourJobRequest;
using Geometry::GeometryObject;

namespace {

std::wstring Translated(const char* text)
{
    return QCoreApplication::translate("Geometry", text).toStdWString();
}

History::Geometry::HistoryCommandGeometry* Snapshot(Geometry::Geometry& scene, History::HistorySet* set)
{
    return new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr);
}

// The job's worker thread has ended; let the windows catch up before the next step.
void ProcessPendingEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Every failing tooth's name followed by one blank, then what to mend, a line a tooth.
std::wstring FailureReport(const std::vector<std::wstring>& errors, const std::vector<std::wstring>& reasons)
{
    std::wstring text;
    for (const std::wstring& name : errors) {
        text += name;
        text += L' ';
    }
    for (const std::wstring& reason : reasons)
        if (!reason.empty())
            text += L'\n' + reason;
    return text;
}

std::wstring FdiNumber(int tooth)
{
    return std::to_wstring((tooth / 8 + 1) * 10 + tooth % 8 + 1);
}

// Whether the contour's path runs along the open edge of the scan it lies on: three of its
// points or more on an edge that only one face of the scan holds.
bool RunsAlongScanEdge(const Geometry::Geometry& scene, const Contours::ToothContour& contour)
{
    if (contour.points.empty())
        return false;
    const Geometry::GeometryObject* jaw = scene.GetGeometryObjectOfType(contour.points.front().typeCode);
    if (!jaw || !jaw->GetFaces() || !jaw->GetVertices())
        return false;
    const uint32_t faceCount = jaw->GetFaceCount(), vertexCount = jaw->GetVertexCount();
    const Geometry::Face* faces = jaw->GetFaces();
    std::unordered_map<uint64_t, uint32_t> uses;
    uses.reserve(size_t(faceCount) * 2);
    const auto key = [](uint32_t a, uint32_t b) { return (uint64_t(std::min(a, b)) << 32) | std::max(a, b); };
    for (uint32_t f = 0; f < faceCount; ++f) {
        const uint32_t c[3] = {faces[f].a, faces[f].b, faces[f].c};
        for (int k = 0; k < 3; ++k)
            ++uses[key(c[k], c[(k + 1) % 3])];
    }
    int along = 0;
    for (const Math::GeometryObjectPoint& p : contour.points) {
        if (p.typeCode != contour.points.front().typeCode || p.faceIndex >= faceCount)
            continue;
        const Geometry::Face& face = faces[p.faceIndex];
        const uint32_t c[3] = {face.a, face.b, face.c};
        for (int k = 0; k < 3; ++k) {
            if (c[k] >= vertexCount || c[(k + 1) % 3] >= vertexCount || uses[key(c[k], c[(k + 1) % 3])] != 1)
                continue;
            const Math::Point& a = jaw->GetVertices()[c[k]].position;
            const Math::Point& b = jaw->GetVertices()[c[(k + 1) % 3]].position;
            const double ex = double(b.x) - a.x, ey = double(b.y) - a.y, ez = double(b.z) - a.z;
            const double l2 = ex * ex + ey * ey + ez * ez;
            double t = l2 > 0.0 ? ((double(p.point.x) - a.x) * ex + (double(p.point.y) - a.y) * ey +
                                   (double(p.point.z) - a.z) * ez) /
                                      l2
                                : 0.0;
            t = std::max(0.0, std::min(1.0, t));
            const double dx = a.x + t * ex - p.point.x, dy = a.y + t * ey - p.point.y,
                         dz = a.z + t * ez - p.point.z;
            if (dx * dx + dy * dy + dz * dz < 0.05 * 0.05) {
                ++along;
                break;
            }
        }
    }
    return along >= 3;
}

void SwitchColourMapOff(Geometry::GeometryParameters& parameters)
{
    if (!parameters.colourMapOn)
        return;
    parameters.colourMapOn = false;
    parameters.colourMapMode = 0;
}

} // namespace

bool RecreateToothContours(Geometry::Geometry& scene, History::HistorySet* set, bool commit)
{
    Geometry::GeometryParameters& parameters = scene.GetParameters();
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
    const bool ok = request.Run(scene);
    if (!ok && own) {
        // A failed job has undone its records in the set; what follows starts a fresh one.
        delete own;
        own = new (std::nothrow) History::HistorySet();
        target = own;
    }

    if (target)
        target->Add(Snapshot(scene, target));
    parameters.segmentationStage = 2;
    parameters.segmentationStep = 0;
    // Without any set (none could be made) the step still happens, as its own undo step.
    SetSegmentationStep(scene, 3, target);
    if (own) {
        if (commit)
            History::HistoryManager::Instance().AddSet(own);
        else
            delete own;
    }
    scene.Changed2();
    scene.Changed1();
    scene.Notify16();
    return ok;
}

bool ToothSegmentation(Geometry::Geometry& scene, std::wstring& errorText, History::HistorySet* set)
{
    Geometry::GeometryParameters& parameters = scene.GetParameters();
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (!target)
        return false;
    const bool madeHere = own != nullptr;

    const bool wiresShown = parameters.wirePlacementFlag;
    const bool checkPending = parameters.secondWireFlag;
    target->Add(Snapshot(scene, target));
    // The teeth change shape: the next switch-on of the wire display resolves collisions.
    parameters.wirePlacementFlag = false;
    parameters.secondWireFlag = true;
    scene.AddOcclusionRefreshCommand(target);

    // A contour built from fewer than four picked points cannot tell the crown's foot: it is
    // refused before anything is cut.
    std::vector<std::wstring> fewNames, fewReasons;
    std::vector<int> fewTeeth;
    for (const auto& entry : scene.toothContours) {
        const Contours::ToothContour* contour = entry.second;
        if (!contour || !contour->IsFinished() || contour->pickedPoints.empty() ||
            contour->pickedPoints.size() >= 4)
            continue;
        fewNames.push_back(contour->GetName());
        fewTeeth.push_back(entry.first);
        fewReasons.push_back(
            QCoreApplication::translate("Geometry", "only %2 points were picked round %1; pick at least 4")
                .arg(QString::fromStdWString(FdiNumber(entry.first)))
                .arg(int(contour->pickedPoints.size()))
                .toStdWString());
    }

    ContourJobRequest cut;
    cut.title = Translated(QT_TRANSLATE_NOOP("Geometry", "Teeth segmentation..."));
    cut.clipTeeth = true;
    cut.set = target;
    cut.commit = true;
    bool ok = fewTeeth.empty() && cut.Run(scene);
    std::vector<std::wstring> errors = fewTeeth.empty() ? cut.errors : fewNames;
    std::vector<int> failedTeeth = fewTeeth.empty() ? cut.failedTeeth : fewTeeth;
    std::vector<std::wstring> reasons = fewTeeth.empty() ? cut.reasons : fewReasons;

    if (ok) {
        ProcessPendingEvents();
        ContourJobRequest cones;
        cones.title = Translated(QT_TRANSLATE_NOOP("Geometry", "Adding cones..."));
        cones.addCones = true;
        cones.set = target;
        cones.commit = true;
        // The cut judged the winding from the whole jaw; the rest alone can be too flat to.
        cones.jawWinding[0] = cut.jawWinding[0];
        cones.jawWinding[1] = cut.jawWinding[1];
        ok = cones.Run(scene);
        if (!ok) {
            errors = cones.errors;
            failedTeeth = cones.failedTeeth;
            reasons = cones.reasons;
        }
    }

    if (ok) {
        // The teeth are cut and closed; a rest that folds through itself only where the scan
        // itself did is told apart, by the teeth whose holes it lies at, without refusing them.
        errorText.clear();
        for (const auto& fault : cut.restFaults) {
            QStringList numbers;
            for (int32_t tooth : fault.second)
                numbers << QString::fromStdWString(FdiNumber(tooth));
            if (!errorText.empty())
                errorText += L'\n';
            errorText += QCoreApplication::translate("Geometry", "the scan of the %1 jaw folds through itself at "
                                                                 "%2, and the gum left after the cut with it; the "
                                                                 "teeth are cut")
                             .arg(fault.first == 1 ? QCoreApplication::translate("Geometry", "upper")
                                                   : QCoreApplication::translate("Geometry", "lower"))
                             .arg(numbers.join(QStringLiteral(", ")))
                             .toStdWString();
        }
        ProcessPendingEvents();
        SwitchColourMapOff(parameters);
        target->Add(Snapshot(scene, target));
        parameters.segmentationStep = 7;
        scene.mode = 3;
        SetSegmentationStage(scene, 5, target);
        scene.SetActiveViewJaws(true, true, target);
        scene.SetActiveViewCamera(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(90.0f, 180.0f, 0.0f), 0.7f,
                                  target);
        PrepareContourTeethOrder(scene);
        if (!scene.contourTeethOrder.empty())
            SetActiveTooth(scene, scene.contourTeethOrder.front(), target);
        History::HistoryManager::Instance().AddSet(target);
    } else {
        // A tooth the cut itself could not make: no more is known than its contour.
        for (size_t i = reasons.size(); i < failedTeeth.size(); ++i)
            reasons.push_back(std::wstring());
        for (size_t i = 0; i < failedTeeth.size(); ++i) {
            if (!reasons[i].empty())
                continue;
            const Contours::ToothContour* contour = scene.GetToothContour(failedTeeth[i]);
            const QString number = QString::fromStdWString(FdiNumber(failedTeeth[i]));
            if (contour && RunsAlongScanEdge(scene, *contour))
                reasons[i] =
                    QCoreApplication::translate("Geometry", "the contour of %1 runs along the end of the "
                                                            "scan; pick it on the gum inside the scan")
                        .arg(number)
                        .toStdWString();
            else
                reasons[i] =
                    QCoreApplication::translate("Geometry", "the jaw could not be cut along the contour of "
                                                            "%1; check that it runs round the crown's foot")
                        .arg(number)
                        .toStdWString();
        }
        errorText = FailureReport(errors, reasons);
        if (own) {
            // A job that stopped before recording has not rolled the set back: the two wire
            // flags set above are put back by hand (a rolled-back set restored them already).
            parameters.wirePlacementFlag = wiresShown;
            parameters.secondWireFlag = checkPending;
            delete own;
            own = nullptr;
        }
        if (!failedTeeth.empty()) {
            // Back to contour editing on the first failing tooth. Every failing tooth gets the
            // points the user picked round it back (its contour emptied where none are known),
            // so that each can be mended and created again.
            const int tooth = failedTeeth.front();
            History::HistorySet* edit = new (std::nothrow) History::HistorySet();
            SetSegmentationStep(scene, tooth <= 15 ? 3 : 4, edit);
            for (int failed : failedTeeth) {
                Contours::ToothContour* contour = scene.GetToothContour(failed);
                if (!contour)
                    continue;
                const std::vector<Math::GeometryObjectPoint> picked = contour->pickedPoints;
                contour->RemoveAllPoints(edit);
                for (const Math::GeometryObjectPoint& p : picked) {
                    contour->points.push_back(p);
                    if (edit)
                        edit->Add(new (std::nothrow) History::Contours::HistoryCommandToothContourPoint(
                            edit, 2, contour, int(contour->points.size()) - 1));
                }
            }
            if (scene.GetToothContour(tooth)) {
                SetToothContourMode(scene, tooth, edit);
                SetActiveTooth(scene, tooth, edit);
            }
            if (madeHere)
                History::HistoryManager::Instance().AddSet(edit);
            else
                delete edit;
        }
    }

    ProcessPendingEvents();
    if (madeHere) {
        scene.Changed1();
        scene.Changed0();
    }
    return ok;
}

void StartSemiAutomaticSetup(Geometry::Geometry& scene, int upperLibrary, int lowerLibrary)
{
    Geometry::GeometryParameters& parameters = scene.GetParameters();
    History::HistoryManager& history = History::HistoryManager::Instance();
    history.AddCommand(Snapshot(scene, nullptr));
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;

    parameters.segmentationStepFlag = false;
    scene.Modified();

    // The set-up goes on whatever these two report.
    RecreateToothContours(scene, set, true);
    std::wstring report;
    const bool segmented = ToothSegmentation(scene, report, set);

    set->Add(Snapshot(scene, set));
    parameters.segmentationStep = 8;
    scene.mode = 3;
    scene.setupTabVisible = 1;
    scene.RemoveAllNamedMatrices();
    scene.CreateInitialMatrices(set);

    PrepareContourTeethOrder(scene);
    if (!scene.contourTeethOrder.empty())
        SetActiveTooth(scene, scene.contourTeethOrder.front(), set);

    Measurements::ItemsOf(scene).InitToothMeasurementsFromTeeth();
    scene.Visibility().UpdateStoredVisibility();

    // Every bracket of each jaw on its chosen library, at the library's default position.
    Brackets::PartOf(scene).ApplyBracketLibraryToAllTeeth(upperLibrary, true, false, true, set);
    Brackets::PartOf(scene).ApplyBracketLibraryToAllTeeth(lowerLibrary, false, true, true, set);

    const auto showBrackets = [&scene, &parameters]() {
        const int step = parameters.segmentationStep;
        if (parameters.segmentationStage != 5 || (step >= 1 && step <= 7))
            return;
        scene.bracketsShown = 1;
        parameters.selectionIsObject = true;
        parameters.selectedObjectType = -1;
    };
    showBrackets();

    // The brackets along the arch, every spacing grown until neighbouring teeth are free.
    scene.SetTitle(Translated(QT_TRANSLATE_NOOP("Geometry", "Checking collisions\nbetween teeth")));
    Arches::PartOf(scene).PlaceBracketsOnArch(true, true, set);
    Arches::PartOf(scene).ShowBracketsOnWires(true, set);

    Arches::PartOf(scene).bracketsOnArchShown = 1;
    showBrackets();

    // The jaw remainders are hidden whatever the views' jaw switches say.
    for (GeometryObject* object : scene.objects) {
        if (!object || !object->GetVisibleFlag())
            continue;
        const int code = object->GetType();
        if (!Geometry::GeometryObjectTypes::IsMaxillaBase(code) &&
            !Geometry::GeometryObjectTypes::IsMandibleBase(code))
            continue;
        object->CreateHistoryCommand(set);
        object->GetParameters().visible = false;
    }

    Arches::PartOf(scene).SetUpperArchReferencePoints();

    scene.showArches = 0;
    scene.curvesShown = 0;
    scene.curvesGlobalScope = 0;
    scene.setupCurvesShown = 0;

    // A successful cut put the set on the undo list already; the list is emptied anyway:
    // the semi-automatic set-up cannot be undone, nor anything done before it.
    if (!segmented)
        history.AddSet(set);
    history.Clear();
}

} // namespace Contours
} // namespace Mivo
