// Cutting both jaws into tooth objects along the tooth contours, and what follows the cut:
// the jaw models give way to the remainders and teeth, the measurements move onto them,
// and the new teeth's cut borders are evened out.
#include "brackets/bracketitems.h"
#include "contours/geometryjobcontour.h"

#include <algorithm>
#include <memory>
#include <new>
#include <set>

#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "contours/contourscenepart.h"
#include "contours/meshcheck.h"
#include "contours/meshwinding.h"
#include "contours/toothcontour.h"
#include "contours/workface.h"
#include "contours/workmeshhelpers.h"
#include "contours/workvertex.h"
#include "geometry/geometry.h"
#include "geometry/geometryinterproximalcontacts.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectparameters.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/segmentrecord.h"
#include "history/historyset.h"
#include "math/meshtopology.h"
#include "measurements/anglemeasurement.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/historycommandanglemeasurement.h"
#include "measurements/historycommandcustomplane.h"
#include "measurements/historycommandguideline.h"
#include "measurements/historycommandmeasurementtraits.h"
#include "measurements/historycommandoverbitemeasurement.h"
#include "measurements/historycommandoverjetmeasurement.h"
#include "measurements/historycommandpointtoplanemeasurement.h"
#include "measurements/historycommandpointtopointmeasurement.h"
#include "measurements/historycommandpointtoptpmeasurement.h"
#include "measurements/historycommandreferencepointmeasurement.h"
#include "measurements/historycommandsegmentareameasurement.h"
#include "measurements/historycommandsegmentmeasurement.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/overjetmeasurement.h"
#include "measurements/pointtolinemeasurement.h"
#include "measurements/pointtoplanemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/pointtoptpmeasurement.h"
#include "measurements/referencepointmeasurement.h"
#include "measurements/segmentareameasurement.h"
#include "measurements/segmentmeasurement.h"
#include "utils/log.h"
#include "utils/progress.h"

namespace Mivo {
namespace Geometry {

using Contours::ToothContour;
using Math::GeometryObjectPoint;

namespace {

constexpr int32_t kUpperRemainderType = 0x0700;
constexpr int32_t kLowerRemainderType = 0x10700;
constexpr int32_t kGingivaColour = 29;
// Pieces of the remainder this small are fragments the cuts left, not gum.
constexpr uint32_t kSmallestRemainderPiece = 5000;

bool IsUpperJawModel(int32_t code)
{
    return code >= 0x0000 && code <= 0x00FF;
}

bool IsLowerJawModel(int32_t code)
{
    return code >= 0x10000 && code <= 0x100FF;
}

// What differs between the two jaws.
struct JawClipTraits
{
    int jawFlag;
    bool (*isJawModel)(int32_t);
    int32_t firstTooth;
    // Along the arch from one end to the other.
    int32_t archOrder[16];
    int32_t remainderType;
    const char* failureText;
};

const JawClipTraits kUpperJaw = {1,
                                 IsUpperJawModel,
                                 0,
                                 {15, 14, 13, 12, 11, 10, 9, 8, 0, 1, 2, 3, 4, 5, 6, 7},
                                 kUpperRemainderType,
                                 "GeometryJobContour::ClipUpperJawByTeethContour failed for %ls "};
const JawClipTraits kLowerJaw = {0,
                                 IsLowerJawModel,
                                 16,
                                 {23, 22, 21, 20, 19, 18, 17, 16, 24, 25, 26, 27, 28, 29, 30, 31},
                                 kLowerRemainderType,
                                 "GeometryJobContour::ClipLowerJawByTeethContour failed for %ls "};

// A point on an object of this study's upper (lower) jaw goes onto the upper (lower) code;
// points on compared studies stay where they are.
void Recode(GeometryObjectPoint& p, int32_t lowerCode, int32_t upperCode)
{
    if (p.typeCode >= GeometryObjectTypes::GetComparedTypesBegin())
        return;
    if (GeometryObjectTypes::IsUpperJawObject(p.typeCode))
        p.typeCode = upperCode;
    else if (GeometryObjectTypes::IsLowerJawObject(p.typeCode))
        p.typeCode = lowerCode;
}

template <size_t N> void Recode(GeometryObjectPoint (&points)[N], int32_t lowerCode, int32_t upperCode)
{
    for (GeometryObjectPoint& p : points)
        Recode(p, lowerCode, upperCode);
}

void Recode(std::vector<Measurements::SegmentMeasurement::Entry>& entries, int32_t lowerCode,
            int32_t upperCode)
{
    for (auto& entry : entries)
        Recode(entry.point, lowerCode, upperCode);
}

// Rebinds the measurement when it is of kind M: its record goes into the set first, so
// that undo puts the old codes back.
template <class M, class Command, class Points>
bool RebindAs(Measurements::Measurement* measurement, Points M::Data::*points, Geometry& scene,
              int32_t lowerCode, int32_t upperCode, History::HistorySet* set)
{
    M* item = dynamic_cast<M*>(measurement);
    if (!item)
        return false;
    if (set)
        set->Add(new (std::nothrow) Command(set, 0, &scene, item, nullptr));
    Recode(item->data.*points, lowerCode, upperCode);
    return true;
}

void Rebind(Measurements::Measurement* m, Geometry& scene, int32_t lowerCode, int32_t upperCode,
            History::HistorySet* set)
{
    namespace M = Measurements;
    namespace H = History::Measurements;
    if (!m)
        return;
    // Derived kinds before their bases: each has an undo record of its own.
    RebindAs<M::PointToPointMeasurement, H::HistoryCommandPointToPointMeasurement>(
        m, &M::PointToPointMeasurement::Data::points, scene, lowerCode, upperCode, set) ||
        RebindAs<M::OverbiteMeasurement, H::HistoryCommandOverbiteMeasurement>(
            m, &M::AngleMeasurement::Data::points, scene, lowerCode, upperCode, set) ||
        RebindAs<M::OverjetMeasurement, H::HistoryCommandOverjetMeasurement>(
            m, &M::AngleMeasurement::Data::points, scene, lowerCode, upperCode, set) ||
        RebindAs<M::AngleMeasurement, H::HistoryCommandAngleMeasurement>(
            m, &M::AngleMeasurement::Data::points, scene, lowerCode, upperCode, set) ||
        RebindAs<M::SegmentAreaMeasurement, H::HistoryCommandSegmentAreaMeasurement>(
            m, &M::SegmentMeasurement::Data::points, scene, lowerCode, upperCode, set) ||
        RebindAs<M::SegmentMeasurement, H::HistoryCommandSegmentMeasurement>(
            m, &M::SegmentMeasurement::Data::points, scene, lowerCode, upperCode, set) ||
        RebindAs<M::PointToPTPMeasurement, H::HistoryCommandPointToPTPMeasurement>(
            m, &M::PointToPTPMeasurement::Data::point, scene, lowerCode, upperCode, set) ||
        RebindAs<M::PointToPlaneMeasurement, H::HistoryCommandPointToPlaneMeasurement>(
            m, &M::PointToPlaneMeasurement::Data::point, scene, lowerCode, upperCode, set) ||
        RebindAs<M::ReferencePointMeasurement, H::HistoryCommandReferencePointMeasurement>(
            m, &M::ReferencePointMeasurement::Data::point, scene, lowerCode, upperCode, set) ||
        // The point-to-line kind has no named record; the generic one copies its data.
        RebindAs<M::PointToLineMeasurement,
                 History::HistoryCommandSceneItem<H::MeasurementCommandTraits<M::PointToLineMeasurement>>>(
            m, &M::PointToLineMeasurement::Data::points, scene, lowerCode, upperCode, set);
}

void Rebind(Measurements::CustomPlane* plane, Geometry& scene, int32_t lowerCode, int32_t upperCode,
            History::HistorySet* set)
{
    if (!plane)
        return;
    if (set)
        set->Add(new (std::nothrow)
                     History::Measurements::HistoryCommandCustomPlane(set, 0, &scene, plane, nullptr));
    Recode(plane->points, lowerCode, upperCode);
}

void Rebind(Measurements::GuideLine* line, Geometry& scene, int32_t lowerCode, int32_t upperCode,
            History::HistorySet* set)
{
    if (!line)
        return;
    if (set)
        set->Add(new (std::nothrow)
                     History::Measurements::HistoryCommandGuideLine(set, 0, &scene, line, nullptr));
    Recode(line->points, lowerCode, upperCode);
}

// A tooth takes part in the cut when its contour has points and it has a bracket.
ToothContour* ClipContour(Geometry& scene, int32_t tooth)
{
    ToothContour* contour = scene.GetToothContour(tooth);
    if (!contour || contour->points.empty() || !Brackets::ItemsOf(scene).GetToothBracket(tooth))
        return nullptr;
    return contour;
}

// The teeth whose holes the defects of the rest lie at: those whose contour's box, grown by
// 1.5 mm, holds one of the points; the first tooth cut when none does, so that a failure
// always names a tooth.
std::vector<int32_t> TeethAtDefects(Geometry& scene, const JawClipTraits& jaw,
                                    const std::vector<Math::Point>& where)
{
    std::vector<int32_t> blamed;
    int32_t first = -1;
    for (int32_t t = jaw.firstTooth; t < jaw.firstTooth + 16; ++t) {
        const ToothContour* contour = ClipContour(scene, t);
        if (!contour)
            continue;
        if (first < 0)
            first = t;
        Math::Point lo = contour->points.front().point, hi = lo;
        for (const GeometryObjectPoint& p : contour->points) {
            lo = Math::Point(std::min(lo.x, p.point.x), std::min(lo.y, p.point.y), std::min(lo.z, p.point.z));
            hi = Math::Point(std::max(hi.x, p.point.x), std::max(hi.y, p.point.y), std::max(hi.z, p.point.z));
        }
        constexpr float kNear = 1.5f;
        for (const Math::Point& p : where) {
            if (p.x >= lo.x - kNear && p.x <= hi.x + kNear && p.y >= lo.y - kNear && p.y <= hi.y + kNear &&
                p.z >= lo.z - kNear && p.z <= hi.z + kNear) {
                blamed.push_back(t);
                break;
            }
        }
    }
    if (blamed.empty() && first >= 0)
        blamed.push_back(first);
    return blamed;
}

// The cut of the teeth blamed fails.
void FailTeeth(GeometryJobContour& job, Geometry& scene, const std::vector<int32_t>& teeth)
{
    for (int32_t t : teeth) {
        job.errors.push_back(ClipContour(scene, t)->GetName());
        job.failedTeeth.push_back(t);
    }
}

void StepOf(Utils::Progress* progress)
{
    if (progress)
        progress->Step();
}

// Whether the piece cut for the contour's tooth holds less than the least mean height of a
// crown over the area the contour encloses (its open border capped; wound as its jaw).
bool CutPieceIsSliver(const GeometryObject& piece, const ToothContour& contour, bool inward)
{
    std::vector<Math::Point> outline;
    for (const GeometryObjectPoint& p : contour.points)
        outline.push_back(p.point);
    if (outline.size() < 3)
        return false;
    const double volume = Contours::MeshWinding::EnclosedVolume(piece) * (inward ? -1.0 : 1.0);
    const double area = Contours::MeshCheck::EnclosedArea(outline);
    if (volume >= Contours::MeshCheck::kLeastCrownHeight * area)
        return false;
    Utils::Log("GeometryJobContour: the cut of %ls holds a sliver of its crown (%.1f mm3 over %.1f mm2)",
               contour.GetName().c_str(), volume, area);
    return true;
}

// The open edges of the jaw as it was scanned (a scan without base is open along the edge of
// its gum), as sorted keys of their two corners, the smaller in the high half: the rest of
// the jaw stays open there, where the teeth's holes are closed.
std::vector<uint64_t> ScanBorder(const std::vector<Contours::WorkFace>& faces)
{
    std::vector<uint64_t> edges;
    for (const Contours::WorkFace& f : faces) {
        if (f.removed || f.excluded)
            continue;
        for (const auto& e : {std::make_pair(f.a, f.b), std::make_pair(f.b, f.c), std::make_pair(f.c, f.a)})
            edges.push_back(Contours::MeshCheck::Detail::EdgeKey(e.first, e.second));
    }
    std::vector<uint64_t> border;
    Contours::MeshCheck::Detail::VisitUnpairedEdges(edges, [&border](uint64_t edge, size_t uses) {
        if (uses == 1)
            border.push_back(edge);
    });
    return border;
}

// The open edges of the rest that no hole closing accounts for: those on a run of open
// edges (joined corner to corner) without any edge of the scan's own open border. A tooth
// whose hole reaches the scan's edge, as a last molar at the end of a scan does, leaves the
// rest open along the scan's loop, as the scan was; any other open run is a hole left open.
// Gives the middle of each such edge.
std::vector<Math::Point> OpenEdgesAwayFromScanBorder(const std::vector<Contours::WorkFace>& faces,
                                                     const std::vector<Contours::WorkVertex>& vertices,
                                                     const std::vector<uint64_t>& scanBorder)
{
    std::vector<uint64_t> open = ScanBorder(faces);
    if (open.empty())
        return {};
    std::vector<uint32_t> parent(vertices.size());
    for (uint32_t v = 0; v < parent.size(); ++v)
        parent[v] = v;
    const auto find = [&parent](uint32_t v) {
        while (parent[v] != v)
            v = parent[v] = parent[parent[v]];
        return v;
    };
    for (uint64_t e : open) {
        const uint32_t a = find(uint32_t(e >> 32)), b = find(uint32_t(e & 0xFFFFFFFFu));
        if (a != b)
            parent[a] = b;
    }
    std::vector<uint8_t> reachesScan(vertices.size(), 0);
    for (uint64_t e : open)
        if (std::binary_search(scanBorder.begin(), scanBorder.end(), e))
            reachesScan[find(uint32_t(e >> 32))] = 1;
    std::vector<Math::Point> away;
    for (uint64_t e : open) {
        const uint32_t a = uint32_t(e >> 32), b = uint32_t(e & 0xFFFFFFFFu);
        if (reachesScan[find(a)])
            continue;
        const Math::DoublePoint m = (vertices[a].position + vertices[b].position) * 0.5;
        away.push_back(Math::Point(float(m.x), float(m.y), float(m.z)));
    }
    return away;
}

// Cuts one jaw's working mesh into its teeth and the remainder (see the two callers).
bool ClipJaw(GeometryJobContour& job, const JawClipTraits& jaw, History::HistorySet* set,
             GeometryObject** remainder, std::vector<GeometryObject*>& teeth)
{
    Geometry& scene = *job.GetOwner();
    Utils::Progress* progress = job.GetProgress();
    if (remainder)
        *remainder = nullptr;

    GeometryObjectParameters jawRecord;
    size_t jawBorder = 0; // open edges of the jaw before the cut (a scan without base has some)
    for (const GeometryObject* object : scene.GetGeometryObjects())
        if (object && jaw.isJawModel(object->GetType()))
            jawBorder += Contours::MeshCheck::Inspect(*object, false).borderEdges;
    const std::list<SegmentRecord> pairs;
    std::vector<Contours::WorkFace> faces;
    std::vector<Contours::WorkVertex> vertices;
    Contours::PartOf(scene).PrepareJawWorkMesh(jaw.jawFlag, faces, vertices);
    for (const GeometryObject* object : scene.GetGeometryObjects()) {
        if (object && jaw.isJawModel(object->GetType())) {
            jawRecord = object->GetParameters();
            break;
        }
    }
    // Without a model of this jaw nothing is cut and no remainder is made.
    if (faces.empty())
        return true;
    // The cut works on faces wound outwards; a jaw stored the other way round (as the
    // importer leaves a mirrored scan) is turned for the work and its pieces turned back,
    // so that teeth and remainder keep the jaw's own winding.
    const bool inward = Contours::MeshWinding::Sign(faces, vertices) < 0;
    job.jawWinding[jaw.jawFlag] = inward ? -1 : 1;
    if (inward)
        Contours::MeshWinding::Reverse(faces, vertices);
    const auto buildPiece = [&](int32_t label, const GeometryObjectParameters& record) {
        if (inward)
            Contours::MeshWinding::Reverse(faces, vertices);
        GeometryObject* piece = GeometryObject::CreateFromWorkingMesh(faces, vertices, label, record, pairs, &scene);
        if (inward)
            Contours::MeshWinding::Reverse(faces, vertices);
        return piece;
    };
    for (Contours::WorkFace& f : faces)
        f.removed = 0;
    const std::vector<uint64_t> scanBorder = ScanBorder(faces);
    StepOf(progress);

    std::vector<int32_t> region;
    bool slivers = false;
    for (int32_t t = jaw.firstTooth; t < jaw.firstTooth + 16; ++t) {
        StepOf(progress);
        StepOf(progress);
        ToothContour* contour = ClipContour(scene, t);
        if (!contour)
            continue;
        Brackets::Bracket* bracket = Brackets::ItemsOf(scene).GetToothBracket(t);
        contour->FindNeighbourTeeth(t);
        contour->OrientAgainstBracket(t, set);
        contour->DropFoldBacks(set);
        contour->AttachPointsToFaces(faces, vertices, set);
        contour->SelectToothRegion(faces, vertices, region, bracket, false);
        // Where this contour runs within a hair of a neighbour's cut, a few of its points can
        // lie over on the neighbour's crown, and the cut between two of them may find no
        // plane among the slivers of the neighbour's cut. The cut is recorded so that it can
        // be taken back and made again without those points (a longer stretch over the
        // neighbour's crown still cuts as it is, so they stay on the first try).
        Contours::WorkMesh::CutRecord kept;
        const bool onNeighbour = contour->CountPointsOnEarlierTeeth(faces) > 0;
        if (onNeighbour)
            kept.Take(faces, vertices, region);
        bool clipped = contour->ClipToothByToothContour(faces, vertices, region);
        if (!clipped && onNeighbour) {
            kept.Restore(faces, vertices);
            contour->AttachPointsToFaces(faces, vertices, set, true);
            contour->SelectToothRegion(faces, vertices, region, bracket, false);
            clipped = contour->points.size() >= 3 && contour->ClipToothByToothContour(faces, vertices, region);
        }
        const char* failure = nullptr;
        if (!clipped) {
            failure = jaw.failureText;
        } else {
            ToothContour::RemoveMarkedFaces(faces);
            if (!contour->FindClipedTeeth(faces, vertices, t + 11))
                failure = "GeometryJobContour::FindClipedTeeth failed for %ls ";
        }
        if (failure) {
            Utils::Log(failure, contour->GetName().c_str());
            job.errors.push_back(contour->GetName());
            job.failedTeeth.push_back(t);
            return false;
        }

        GeometryObjectParameters toothRecord = jawRecord;
        toothRecord.name = contour->GetName();
        const int pivot = toothRecord.pivotIndex == 1 ? 1 : 0;
        if (bracket->GetSettings().IsComplete()) {
            toothRecord.centerPoints[pivot] = bracket->GetSettings().GetSidePointsCenter();
        } else {
            const Math::DoublePoint centre = ToothContour::GetPointsCenter(contour->points);
            toothRecord.centerPoints[pivot] = Math::Point(float(centre.x), float(centre.y), float(centre.z));
        }
        GeometryObject* tooth = buildPiece(t + 11, toothRecord);
        if (!tooth)
            continue;
        // A piece that holds a sliver of the crown, not the crown, fails the cut as the check
        // of the closed teeth would fail it; known now, it is refused before the rest of the
        // jaw and the teeth are closed, which takes the most time of the cut. The other teeth
        // are still cut, so that every such tooth is named at once.
        if (CutPieceIsSliver(*tooth, *contour, inward)) {
            job.errors.push_back(contour->GetName());
            job.failedTeeth.push_back(t);
            slivers = true;
        }
        tooth->SetTypeCode(Geometry::GetToothTypeCode(t));
        // The frame follows the tooth's bracket once the object carries the tooth's code.
        tooth->CalculateAxes();
        tooth->AddObserver(&scene);
        teeth.push_back(tooth);
    }

    if (slivers)
        return false;

    // The teeth, and the loose fragments the cuts took with them, leave the jaw.
    ToothContour::RemoveLabelledFaces(faces);
    for (int32_t t = jaw.firstTooth; t < jaw.firstTooth + 16; ++t) {
        StepOf(progress);
        ToothContour* contour = ClipContour(scene, t);
        if (!contour)
            continue;
        contour->SelectToothRegion(faces, vertices, region, Brackets::ItemsOf(scene).GetToothBracket(t),
                                   false);
        contour->FindContactWithPrevTooth();
        contour->RemoveContactZoneFaces(faces, vertices, region, t, false);
        // What is left of the gum between two teeth after the contact zone went can hang into
        // the hole by one edge or as a thin spike; the rings that close the hole would fold
        // round it.
        Contours::WorkMesh::RemoveHangingFaces(faces, vertices, region);
        ToothContour::RemoveMarkedFaces(faces);
    }
    ToothContour::RemoveSmallShells(faces, vertices, kSmallestRemainderPiece);
    StepOf(progress);
    for (int32_t t = jaw.firstTooth; t < jaw.firstTooth + 16; ++t) {
        ToothContour* contour = ClipContour(scene, t);
        if (!contour)
            continue;
        contour->SelectToothRegion(faces, vertices, region, Brackets::ItemsOf(scene).GetToothBracket(t),
                                   false);
        contour->FindContactVertices(faces, vertices, region);
    }
    StepOf(progress);

    // The gaps under the removed teeth are closed along the arch; the fills after them
    // count from the faces the jaw has now.
    const uint32_t firstFilledFace = uint32_t(faces.size());
    ToothContour* filler = nullptr;
    for (int32_t t : jaw.archOrder) {
        StepOf(progress);
        ToothContour* contour = ClipContour(scene, t);
        if (!contour)
            continue;
        if (!filler)
            filler = contour;
        if (contour->m_pContactVertices)
            contour->CloseGapUnderTooth(faces, vertices, &scanBorder);
    }
    std::unique_ptr<ToothContour> scratch;
    if (!filler) {
        scratch.reset(new (std::nothrow) ToothContour(&scene));
        filler = scratch.get();
    }
    if (filler)
        filler->FillAllBorderLoops(faces, vertices, &scanBorder);
    ToothContour::CollapseShortEdges(faces, vertices, 0.15f, 5);
    ToothContour::SmoothFilledRegions(faces, vertices, firstFilledFace, 6, 5.0f, 5.0f, 5.0f, 8);
    // Fills that fold through each other or the jaw where two holes meet are pulled apart.
    ToothContour::UntangleMadeFaces(faces, vertices, firstFilledFace, 40);
    ToothContour::RemoveMarkedFaces(faces);
    // The scan never moves: where it folds over a hole's rim the fill runs through it, and
    // the fold is cut away and the hole filled again.
    size_t firstMade = firstFilledFace;
    // On a closed jaw a fold that comes back after a refill lies deeper in the scan: each
    // refill there cuts the scan a ring farther round the crossing than the one before. A
    // crossing that remains fails the cut of the teeth whose holes it lies at; only pairs
    // with a face the cut made count, so a fold the scan had of its own blames no tooth.
    // A crossing that remains lies in the gum the holes were closed with, not in a tooth:
    // the teeth were cut before and are judged on their own. The rest is kept (closed, its
    // fill folded through the gum there) and the fault reported apart, so that good teeth
    // are not refused for the gum between them.
    if (filler && !filler->RefillWhereScanCrosses(faces, vertices, firstMade, jawBorder == 0 ? 12 : 8,
                                                  jawBorder == 0 ? 1 : 0, &scanBorder)) {
        const std::vector<std::pair<uint32_t, uint32_t>> crossing =
            Contours::MeshCheck::CrossingFaces(faces, vertices, firstMade);
        if (!crossing.empty()) {
            Utils::Log(
                "GeometryJobContour: the fills of the jaw rest still cross the jaw (%d pairs of faces)",
                int(crossing.size()));
            std::vector<Math::Point> where;
            for (const auto& pair : crossing) {
                const Contours::WorkFace& made = faces[pair.second];
                const Math::DoublePoint& p = vertices[made.a].position;
                where.push_back(Math::Point(float(p.x), float(p.y), float(p.z)));
            }
            job.restFaults.push_back({jaw.jawFlag, TeethAtDefects(scene, jaw, where)});
        }
    }
    StepOf(progress);

    for (Contours::WorkFace& f : faces)
        f.label = f.excluded != 0 ? 1 : 0;
    if (!faces.empty()) {
        GeometryObject* rest = buildPiece(0, jawRecord);
        if (!rest)
            return false;
        // The holes the teeth left must be closed: a rest with more open edges than the jaw
        // had, or an edge with three faces, fails the cut of the teeth whose holes those
        // edges lie at.
        const Contours::MeshCheck::Findings found = Contours::MeshCheck::Inspect(*rest, false);
        const std::vector<Math::Point> unclosed = OpenEdgesAwayFromScanBorder(faces, vertices, scanBorder);
        if (!unclosed.empty() || found.overusedEdges > 0) {
            Utils::Log("GeometryJobContour: the rest of the jaw is not closed (%d open edges away from the "
                       "scan's edge, %d edges with three faces)",
                       int(unclosed.size()), int(found.overusedEdges));
            std::vector<Math::Point> where = unclosed;
            if (found.overusedEdges > 0)
                where.insert(where.end(), found.where.begin(), found.where.end());
            FailTeeth(job, scene, TeethAtDefects(scene, jaw, where));
            rest->ClearObservers();
            delete rest;
            return false;
        }
        rest->SetTypeCode(jaw.remainderType);
        rest->AddObserver(&scene);
        rest->GetParameters().color =
            ApplicationSettings::ApplicationSettings::Instance().GetColor(kGingivaColour);
        if (remainder)
            *remainder = rest;
        else
            delete rest;
    }
    StepOf(progress);
    return true;
}

// Objects that a failed cut made never reached the scene.
void DestroyUnplaced(GeometryObject*& remainder, std::vector<GeometryObject*>& teeth)
{
    for (GeometryObject* tooth : teeth) {
        tooth->ClearObservers();
        delete tooth;
    }
    teeth.clear();
    if (remainder) {
        remainder->ClearObservers();
        delete remainder;
        remainder = nullptr;
    }
}

} // namespace

bool GeometryJobContour::ClipUpperJawByTeethContour(History::HistorySet* set, GeometryObject** remainder,
                                                    std::vector<GeometryObject*>& teeth)
{
    return ClipJaw(*this, kUpperJaw, set, remainder, teeth);
}

bool GeometryJobContour::ClipLowerJawByTeethContour(History::HistorySet* set, GeometryObject** remainder,
                                                    std::vector<GeometryObject*>& teeth)
{
    return ClipJaw(*this, kLowerJaw, set, remainder, teeth);
}

bool GeometryJobContour::ClipTeethByTeethContour(History::HistorySet* set)
{
    clippedTeeth.clear();
    if (!set)
        return true;
    Geometry& scene = *owner;
    GeometryObject* upperRest = nullptr;
    GeometryObject* lowerRest = nullptr;
    std::vector<GeometryObject*> upperTeeth, lowerTeeth;
    const bool upperDone = ClipUpperJawByTeethContour(set, &upperRest, upperTeeth);
    if (!upperDone || !ClipLowerJawByTeethContour(set, &lowerRest, lowerTeeth)) {
        DestroyUnplaced(upperRest, upperTeeth);
        DestroyUnplaced(lowerRest, lowerTeeth);
        return false;
    }

    // The jaw models give way to what was cut from them; their commands hold them.
    for (auto it = scene.objects.begin(); it != scene.objects.end();) {
        GeometryObject* object = *it;
        const int32_t code = object ? object->GetType() : -1;
        if ((upperRest && IsUpperJawModel(code)) || (lowerRest && IsLowerJawModel(code))) {
            set->Add(new (std::nothrow)
                         History::Geometry::HistoryCommandGeometryObject(set, 1, &scene, object, nullptr));
            object->ClearObservers();
            it = scene.objects.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<GeometryObject*> added;
    for (GeometryObject* rest : {upperRest, lowerRest})
        if (rest)
            added.push_back(rest);
    added.insert(added.end(), upperTeeth.begin(), upperTeeth.end());
    added.insert(added.end(), lowerTeeth.begin(), lowerTeeth.end());
    for (GeometryObject* object : added) {
        set->Add(new (std::nothrow)
                     History::Geometry::HistoryCommandGeometryObject(set, 2, &scene, object, nullptr));
        scene.objects.push_back(object);
    }
    clippedTeeth = upperTeeth;
    clippedTeeth.insert(clippedTeeth.end(), lowerTeeth.begin(), lowerTeeth.end());

    UpdateMeasurements(lowerRest ? kLowerRemainderType : 0x10000, upperRest ? kUpperRemainderType : 0, set);
    Contours::PartOf(scene).SetSegmentationStage(4, set);
    scene.OrderObjectsByTypeCode();
    return true;
}

void GeometryJobContour::UpdateMeasurements(int32_t lowerCode, int32_t upperCode, History::HistorySet* set)
{
    Geometry& scene = *owner;
    // A tooth with a contour keeps its own measurements (width and bracket mid points,
    // keyed by the tooth index and 76 above it) on its own object.
    std::set<int32_t> done;
    for (GeometryObject* object : scene.GetGeometryObjects()) {
        if (!object || !GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
            continue;
        const int32_t code = object->GetType();
        const int tooth = ToothIndexOfTypeCode(GeometryObjectTypes::GetAttachmentToothType(code));
        if (tooth < 0 || !scene.GetToothContour(tooth))
            continue;
        for (int32_t key : {tooth, tooth + 76}) {
            const auto it = Measurements::ItemsOf(scene).toothMeasurements.find(key);
            if (it != Measurements::ItemsOf(scene).toothMeasurements.end())
                Rebind(it->second, scene, code, code, set);
            done.insert(key);
        }
    }
    for (auto& entry : Measurements::ItemsOf(scene).toothMeasurements)
        if (!done.count(entry.first))
            Rebind(entry.second, scene, lowerCode, upperCode, set);
    for (Measurements::Measurement* measurement : Measurements::ItemsOf(scene).measurements)
        Rebind(measurement, scene, lowerCode, upperCode, set);
    for (Measurements::CustomPlane* plane : Measurements::ItemsOf(scene).planes)
        Rebind(plane, scene, lowerCode, upperCode, set);
    for (Measurements::GuideLine* line : Measurements::ItemsOf(scene).guideLines)
        Rebind(line, scene, lowerCode, upperCode, set);
}

std::unordered_set<int32_t> GeometryJobContour::GrowVertexRings(const Math::MeshTopology& topology, int rings,
                                                                const std::vector<int32_t>& seeds)
{
    std::unordered_set<int32_t> result(seeds.begin(), seeds.end());
    std::unordered_set<int32_t> frontier = result;
    for (int ring = 0; ring < rings && !frontier.empty(); ++ring) {
        std::unordered_set<int32_t> next;
        for (int32_t v : frontier) {
            if (v < 0 || v >= topology.MeshTopologyGetVertexCount())
                continue;
            for (int32_t neighbour : topology.MeshTopologyGetNeighbours(v))
                if (result.insert(neighbour).second)
                    next.insert(neighbour);
        }
        frontier.swap(next);
    }
    return result;
}

bool GeometryJobContour::SmoothToothBorders()
{
    // Only the teeth this run cut: their addition is in the set, so undo takes the smoothed
    // meshes away with them; teeth from earlier runs keep their shape.
    for (GeometryObject* tooth : clippedTeeth) {
        if (!tooth)
            continue;
        tooth->PrepareMeshTopology();
        Math::MeshTopology* topology = tooth->GetMeshTopology();
        if (!topology)
            continue;
        std::vector<int32_t> seeds;
        for (const Math::MeshTopologyEdge& edge : topology->MeshTopologyGetBoundaryEdges())
            seeds.push_back(edge.from);
        const std::unordered_set<int32_t> ring = GrowVertexRings(*topology, 5, seeds);
        std::vector<int32_t> listed(ring.begin(), ring.end());
        std::sort(listed.begin(), listed.end());
        std::vector<Math::Point> moved(listed.size());
        for (int pass = 0; pass < 5; ++pass) {
            // Every vertex of a pass moves from the positions the pass started with.
            for (size_t k = 0; k < listed.size(); ++k) {
                const Math::Point own = topology->MeshTopologyGetVertexPosition(listed[k]);
                const std::vector<int32_t> neighbours = topology->MeshTopologyGetNeighbours(listed[k]);
                double sum[3] = {own.x, own.y, own.z};
                for (int32_t n : neighbours) {
                    const Math::Point p = topology->MeshTopologyGetVertexPosition(n);
                    sum[0] += p.x;
                    sum[1] += p.y;
                    sum[2] += p.z;
                }
                const double count = double(neighbours.size() + 1);
                moved[k] = Math::Point(float(own.x + 0.2 * (sum[0] / count - own.x)),
                                       float(own.y + 0.2 * (sum[1] / count - own.y)),
                                       float(own.z + 0.2 * (sum[2] / count - own.z)));
            }
            for (size_t k = 0; k < listed.size(); ++k)
                topology->MeshTopologyGetVertex(listed[k])->position = moved[k];
        }
        tooth->UpdateMeshFromTopology();
    }
    return false;
}

} // namespace Geometry
} // namespace Mivo
