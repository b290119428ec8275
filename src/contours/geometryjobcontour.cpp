#include "contours/geometryjobcontour.h"

#include <algorithm>
#include <memory>
#include <new>

#include <QCoreApplication>
#include <QString>

#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "contours/contourscenepart.h"
#include "contours/geometryobjecthelperdata.h"
#include "contours/historycommandtoothcontourpoint.h"
#include "contours/meshcheck.h"
#include "contours/toothcontour.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "mesh/vertexconnections.h"
#include "utils/log.h"
#include "utils/progress.h"
#include "utils/progressguard.h"

namespace Mivo {
namespace Geometry {

using History::Contours::HistoryCommandToothContourPoint;
using Math::GeometryObjectPoint;

GeometryJobContour::GeometryJobContour(Geometry* owner_) : GeometryJob(owner_) {}

GeometryJobContour::~GeometryJobContour()
{
    for (auto& entry : pathData)
        delete entry.second;
    // A run that stopped early never handed its own set on.
    if (!bSetGiven)
        delete pSet;
}

void GeometryJobContour::SetParams(bool searchContours, bool clipTeeth, bool addCones, bool manualContour,
                                   bool checkBrackets, bool useBrackets, bool contourAllTeeth,
                                   History::HistorySet* set, bool commit)
{
    bSearchContours = searchContours;
    bClipTeeth = clipTeeth;
    bAddCones = addCones;
    bManualContour = manualContour;
    bCheckBrackets = checkBrackets;
    bUseBrackets = useBrackets;
    bContourAllTeeth = contourAllTeeth;
    bCommit = commit;
    bSetGiven = set != nullptr;
    pSet = set ? set : new (std::nothrow) History::HistorySet();
}

void GeometryJobContour::Step()
{
    if (progress)
        progress->Step();
}

void GeometryJobContour::DoThreadJob()
{
    errors.clear();
    failedTeeth.clear();
    reasons.clear();
    restFaults.clear();
    clippedTeeth.clear();
    // A run that cuts finds the winding again; one that only closes keeps what its caller
    // handed in from the cut before it.
    if (bClipTeeth)
        jawWinding[0] = jawWinding[1] = 0;
    if (!owner || (!bUseBrackets && !bCheckBrackets && owner->toothContours.empty())) {
        ok = false;
        return;
    }
    if (!pSet)
        return;
    // The search step belongs to the wizard's first pass, never to a cut with cones.
    if (bClipTeeth && bAddCones)
        bSearchContours = false;
    int32_t pointCount = 0;
    if (bManualContour) {
        const Contours::ToothContour* contour = owner->GetToothContour(owner->GetParameters().activeTooth);
        if (!contour) {
            ok = false;
            return;
        }
        pointCount = static_cast<int32_t>(contour->points.size());
    }
    const int32_t range = (bSearchContours ? 100 : 0) + (bClipTeeth ? 140 : 0) + (bAddCones ? 103 : 0) +
                          (bManualContour ? pointCount + 10 : 0) + (bCheckBrackets ? 32 : 0) +
                          (bContourAllTeeth ? 448 : 0);
    if (progress) {
        progress->SetRange(0, range);
        progress->SetValue(0);
    }
    Utils::ProgressGuard guard(progress, range);

    // Snapshot for undo: the scene's parameters and every point as it is now.
    pSet->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(pSet, 0, owner, nullptr));
    for (const auto& entry : owner->toothContours) {
        if (!entry.second)
            continue;
        for (size_t i = 0; i < entry.second->points.size(); ++i)
            pSet->Add(new (std::nothrow) HistoryCommandToothContourPoint(pSet, 0, entry.second, int(i)));
    }

    if (bSearchContours) {
        // The search itself is the user's work in the wizard; the step only shows progress.
        for (int i = 0; i < 100; ++i)
            Step();
        Contours::PartOf(owner).SetSegmentationStage(3, pSet);
        ok = true;
    }
    if (bContourAllTeeth) {
        // Each tooth on its own: one that cannot be built keeps its state.
        for (int tooth = 0; tooth < 32; ++tooth)
            CreateToothContour(pSet, tooth);
        ok = true;
    }
    bool clipped = false;
    if (bClipTeeth) {
        // The jaw models as the cut finds them: it takes them out of the scene, and their undo
        // records keep them until the run is over.
        std::vector<const GeometryObject*> jawModels[2];
        for (const GeometryObject* object : owner->GetGeometryObjects()) {
            const int32_t code = object ? object->GetType() : -1;
            if (code >= 0x0000 && code <= 0x00FF)
                jawModels[1].push_back(object);
            else if (code >= 0x10000 && code <= 0x100FF)
                jawModels[0].push_back(object);
        }
        clipped = ClipTeethByTeethContour(pSet);
        if (!clipped) {
            Utils::Log("GeometryJobContour::ClipTeethByTeethContour() failed");
            ok = false;
        } else if (!restFaults.empty() && RefuseTeethAtRestFaults(jawModels)) {
            // A rest whose gum folds through itself is no sound model: the merge and any
            // boolean on it would fail later, far from the cause. The teeth whose holes the
            // fold lies at are refused instead, each with what to mend.
            clipped = false;
            ok = false;
        }
    }
    // Smoothing the borders of teeth this run did not cut would change them unrecorded.
    if (clipped)
        SmoothToothBorders();
    if (bAddCones && ok && !AddCones(pSet)) {
        Utils::Log("GeometryJobContour::AddCones() failed");
        ok = false;
    }
    if (bManualContour && !CreateToothContour(pSet, -1)) {
        Utils::Log("GeometryJobContour::CreateToothContourManualMode() failed");
        ok = false;
    }
    if (bCheckBrackets) {
        bool found = false;
        for (int tooth = 0; tooth < 32 && !found; ++tooth) {
            const Brackets::Bracket* bracket = Brackets::ItemsOf(owner).GetToothBracket(tooth);
            if (bracket && bracket->IsComplete() && bracket->IsMidPointDefined())
                found = true;
            else
                Step();
        }
        ok = found;
    }

    if (ok) {
        owner->CheckSelectedItem(pSet);
        if (!bSetGiven) {
            if (pSet->GetCount() > 0 && bCommit)
                History::HistoryManager::Instance().AddSet(pSet);
            else
                delete pSet;
            pSet = nullptr;
        }
    } else {
        pSet->SetSilent(true);
        pSet->Toggle();
        if (!bSetGiven) {
            delete pSet;
            pSet = nullptr;
        }
    }
}

bool GeometryJobContour::RefuseTeethAtRestFaults(const std::vector<const GeometryObject*> jawModels[2])
{
    // How far from a tooth's contour the scan's own crossings excuse the fold of the rest there.
    constexpr float kScanFoldReach = 3.0f;
    bool refused = false;
    for (RestFault& fault : restFaults) {
        std::vector<int32_t> excused;
        for (int32_t tooth : fault.teeth) {
            const Contours::ToothContour* contour = owner ? owner->GetToothContour(tooth) : nullptr;
            // Where the scan itself cuts into itself by the tooth (a wall folded over at the
            // scan's end), no fill can leave a rest that does not: the teeth are cut and the
            // fold is told apart.
            bool scanFolds = false;
            if (contour && !contour->points.empty() && fault.jaw >= 0 && fault.jaw < 2) {
                Math::Point lo = contour->points.front().point, hi = lo;
                for (const GeometryObjectPoint& p : contour->points) {
                    lo = Math::Point(std::min(lo.x, p.point.x), std::min(lo.y, p.point.y), std::min(lo.z, p.point.z));
                    hi = Math::Point(std::max(hi.x, p.point.x), std::max(hi.y, p.point.y), std::max(hi.z, p.point.z));
                }
                const std::vector<Math::Point> box = {
                    Math::Point(lo.x - kScanFoldReach, lo.y - kScanFoldReach, lo.z - kScanFoldReach),
                    Math::Point(hi.x + kScanFoldReach, hi.y + kScanFoldReach, hi.z + kScanFoldReach)};
                for (const GeometryObject* model : jawModels[fault.jaw])
                    scanFolds = scanFolds || Contours::MeshCheck::Inspect(*model, true, &box).crossings > 0;
            }
            if (scanFolds) {
                excused.push_back(tooth);
                continue;
            }
            if (std::find(failedTeeth.begin(), failedTeeth.end(), tooth) != failedTeeth.end())
                continue;
            const QString number = QString::number((tooth / 8 + 1) * 10 + tooth % 8 + 1);
            errors.push_back(contour ? contour->GetName() : number.toStdWString());
            failedTeeth.push_back(tooth);
            reasons.push_back(QCoreApplication::translate("Geometry",
                                                          "the gum left where the hole of %1 meets its neighbour's "
                                                          "folds through itself; pick the points of %1 between the "
                                                          "teeth a little further from the neighbour's")
                                  .arg(number)
                                  .toStdWString());
            refused = true;
        }
        fault.teeth = excused;
    }
    restFaults.erase(std::remove_if(restFaults.begin(), restFaults.end(),
                                    [](const RestFault& fault) { return fault.teeth.empty(); }),
                     restFaults.end());
    return refused;
}

void GeometryJobContour::ExtendRegionAlongPath(Geometry& scene, int32_t typeCode,
                                               std::vector<int32_t>& region)
{
    const auto found = pathData.find(typeCode);
    const GeometryObject* object = scene.GetGeometryObjectOfType(typeCode);
    if (found == pathData.end() || !found->second || !object || !object->GetFaces())
        return;
    Contours::GeometryObjectHelperData& data = *found->second;
    const uint32_t vertexCount = object->GetVertexCount();
    const uint32_t faceCount = object->GetFaceCount();
    if (data.foundVertices.empty() || data.connections.size() < vertexCount)
        return;
    const Face* faces = object->GetFaces();
    std::vector<uint8_t> inRegion(faceCount, 0);
    std::vector<uint8_t> regionCorner(vertexCount, 0);
    for (int32_t f : region)
        if (f >= 0 && uint32_t(f) < faceCount) {
            inRegion[size_t(f)] = 1;
            for (uint32_t v : {faces[f].a, faces[f].b, faces[f].c})
                if (v < vertexCount)
                    regionCorner[v] = 1;
        }
    // The path's vertices off the region and two rings of neighbours round them; the faces
    // with all three corners among them. A path inside the region leaves it as it is.
    std::vector<uint8_t> near(vertexCount, 0);
    std::vector<uint32_t> ring;
    for (uint32_t v : data.foundVertices)
        if (v < vertexCount && !regionCorner[v] && !near[v]) {
            near[v] = 1;
            ring.push_back(v);
        }
    if (ring.empty())
        return;
    for (int k = 0; k < 2; ++k) {
        std::vector<uint32_t> next;
        for (uint32_t u : ring) {
            const VertexConnections& list = data.connections[u];
            for (uint32_t j = 0; j < list.count; ++j) {
                const uint32_t v = uint32_t(list.items[j]);
                if (v < vertexCount && !near[v]) {
                    near[v] = 1;
                    next.push_back(v);
                }
            }
        }
        ring.swap(next);
    }
    for (uint32_t f = 0; f < faceCount; ++f) {
        const Face& face = faces[f];
        if (!inRegion[f] && face.a < vertexCount && face.b < vertexCount && face.c < vertexCount &&
            near[face.a] && near[face.b] && near[face.c])
            region.push_back(int32_t(f));
    }
}

bool GeometryJobContour::CreateToothContour(History::HistorySet* set, int toothIndex)
{
    Geometry& scene = *owner;
    const int t = toothIndex == -1 ? scene.GetParameters().activeTooth : toothIndex;
    Math::Point toothPoints[4];
    Math::Point r0, r1;
    bool guided = false;
    std::vector<GeometryObjectPoint> guide;

    if (bUseBrackets) {
        Brackets::Bracket* bracket = Brackets::ItemsOf(scene).GetToothBracket(t);
        Contours::ToothContour* existing = scene.GetToothContour(t);
        // A finished contour keeps its path, and a tooth without a complete bracket keeps
        // its picked points: neither is seeded.
        if (existing && existing->IsFinished())
            return true;
        if (!bracket || !bracket->GetSettings().IsComplete())
            return false;
        Contours::ToothContour* contour = existing;
        if (!contour) {
            contour = new (std::nothrow) Contours::ToothContour(&scene, t);
            if (!contour)
                return false;
            contour->SetNameFromToothIndex(unsigned(t));
            scene.toothContours[t] = contour;
        }
        contour->RemoveAllPoints(nullptr);
        contour->AppendPoint(bracket->GetToothObjectPoint(2), false, nullptr);
        contour->AppendPoint(bracket->GetToothObjectPoint(3), false, nullptr);
        for (unsigned i = 0; i < 4; ++i) {
            guide.push_back(bracket->GetToothObjectPoint(i));
            toothPoints[i] = bracket->GetToothPoint(i);
        }
        const auto mid = [](const Math::Point& a, const Math::Point& b) {
            return Math::Point((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f);
        };
        if (!bracket->IsMidPointDefined()) {
            r0 = mid(toothPoints[2], toothPoints[3]);
            r1 = mid(toothPoints[0], toothPoints[1]);
        } else if (Brackets::Bracket::IsAnterior(bracket->GetBracketNr())) {
            r0 = mid(bracket->GetPlanePoint(0), bracket->GetPlanePoint(2));
            r1 = bracket->GetPlanePoint(1);
        } else {
            r0 = mid(bracket->GetPlanePoint(0), bracket->GetPlanePoint(3));
            r1 = mid(bracket->GetPlanePoint(1), bracket->GetPlanePoint(2));
        }
        guided = true;
    }

    Contours::ToothContour* contour = scene.GetToothContour(t);
    if (!contour)
        return false;
    if (contour->IsFinished())
        return true;
    if (contour->points.empty())
        return false;

    std::vector<int32_t> region;
    if (guided)
        contour->SelectRegionAroundPoints(region, guide, false);
    else
        contour->SelectRegionAroundContour(region, false);
    // The picked points go onto the region's faces; those that find none are dropped. A
    // copy is projected, so that a creation that fails leaves the user's points as picked.
    std::vector<GeometryObjectPoint> picked = contour->points;
    contour->ProjectPath(region, picked);
    Step();

    std::vector<GeometryObjectPoint> path;
    const size_t n = picked.size();
    for (auto& entry : pathData)
        if (entry.second)
            entry.second->foundVertices.clear();
    for (size_t i = 0; i < n; ++i) {
        const GeometryObjectPoint& a = picked[i];
        const GeometryObjectPoint& b = picked[(i + 1) % n];
        Contours::GeometryObjectHelperData*& data = pathData[a.typeCode];
        if (!data)
            data = new (std::nothrow)
                Contours::GeometryObjectHelperData(scene.GetGeometryObjectOfType(a.typeCode));
        if (!data || !data->ClearShortestPathVertexDat(region))
            return false;
        // A closed scan's base lies within the region of a tall crown on a thin jaw; the way
        // round the crown never runs over it.
        data->ExcludeFacesTurnedAway(region, false);
        if (guided) {
            data->ExcludeBelowPointsPlane(r0, r1, a.point, b.point);
            data->ExcludeBracketArea(r0, r1, toothPoints);
        }
        contour->FindPathOnAllModel(region, path, data, a, b);
        Step();
    }
    if (path.empty())
        return false;
    // Where the way left the region (over a contact that climbs above it), the faces round
    // it join the region, so that the refinement below projects those points onto the
    // surface they lie on instead of dropping them or pulling them across the crown.
    ExtendRegionAlongPath(scene, picked.front().typeCode, region);

    contour->ResamplePath(path);
    Step();
    if (path.empty())
        return false;
    if (guided)
        contour->SmoothPathNearBracket(path, toothPoints);
    else
        contour->SmoothPath(path);
    Step();
    if (path.empty())
        return false;
    contour->ProjectPath(region, path);
    Step();
    if (path.empty())
        return false;
    Contours::ToothContour::RemovePointsWithoutFace(path);
    Step();
    if (path.empty())
        return false;
    if (guided)
        contour->SmoothPathOnSurfaceNearBracket(path, toothPoints);
    else
        contour->SmoothPathOnSurface(path);
    Step();
    if (path.empty() || picked.empty())
        return false;

    // The points picked are kept beside the path, to judge the cut by what the user asked.
    if (!guided)
        contour->pickedPoints = contour->points;
    else
        contour->pickedPoints.clear();
    // The path replaces the points, every step recorded.
    for (int i = static_cast<int>(contour->points.size()) - 1; i >= 0; --i)
        set->Add(new (std::nothrow) HistoryCommandToothContourPoint(set, 1, contour, i));
    contour->points = path;
    for (size_t i = 0; i < contour->points.size(); ++i)
        set->Add(new (std::nothrow) HistoryCommandToothContourPoint(set, 2, contour, int(i)));
    set->Add(new (std::nothrow) HistoryCommandToothContourPoint(set, contour, 3, contour->state));
    contour->SetFinished(true);
    // The jaw's winding is found once a run (the search data of its object keep it), not
    // from the whole jaw again for every tooth.
    int jawWinding = 0;
    {
        const int32_t typeCode = contour->points.front().typeCode;
        const auto found = pathData.find(typeCode);
        if (found != pathData.end() && found->second && found->second->object &&
            found->second->object == scene.GetGeometryObjectOfType(typeCode))
            jawWinding = found->second->Winding();
    }
    contour->occlusalDirection = contour->IntoJawDirection(jawWinding) * -1.0;

    scene.GetParameters().toolMode = 0;
    Brackets::Bracket* bracket = Brackets::ItemsOf(scene).GetToothBracket(t);
    if (!bracket) {
        bracket = new (std::nothrow) Brackets::Bracket(&scene, 0, 0);
        if (bracket)
            Brackets::ItemsOf(scene).brackets[t] = bracket;
    }
    contour->SetToothAxisFromContour(bracket, jawWinding);
    Step();
    return true;
}

} // namespace Geometry
} // namespace Mivo
