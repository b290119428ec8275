// Sections of the scene's objects by a plane: each object the plane divides
// shows one piece and keeps the other as its alternative, so that the section
// can be inverted, reset or undone.
#include "geometry/geometry.h"

#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometrysectionpieces.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/scenejobs.h"
#include "geometry/scenepart.h"
#include "geometry/scenesections.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "math/planeclipper.h"
#include "math/vector.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

void Discard(GeometryObject* object)
{
    if (object && object->Release())
        delete object;
}

// True when every edge of the mesh has exactly two faces. The edges are bucketed by their
// lower corner (a counting sort over two flat arrays), and each corner's few edges are
// compared among themselves: linear, and far less memory than a hash map of the edges.
bool SectionMeshIsClosed(const GeometryObject& object)
{
    const uint32_t count = object.GetVertexCount();
    const uint32_t faceCount = object.GetFaceCount();
    const Face* faces = object.GetFaces();
    std::vector<uint32_t> start(size_t(count) + 1, 0);
    for (uint32_t j = 0; j < faceCount; ++j) {
        const Face& f = faces[j];
        if (f.a >= count || f.b >= count || f.c >= count)
            return false;
        ++start[std::min(f.a, f.b)];
        ++start[std::min(f.b, f.c)];
        ++start[std::min(f.c, f.a)];
    }
    // Bucket ends first; filling walks each back to its start.
    for (uint32_t v = 1; v <= count; ++v)
        start[v] += start[v - 1];
    std::vector<uint32_t> higher(size_t(faceCount) * 3);
    for (uint32_t j = faceCount; j-- > 0;) {
        const Face& f = faces[j];
        const uint32_t edges[3][2] = {{f.a, f.b}, {f.b, f.c}, {f.c, f.a}};
        for (const auto& e : edges)
            higher[--start[std::min(e[0], e[1])]] = std::max(e[0], e[1]);
    }
    for (uint32_t v = 0; v < count; ++v) {
        uint32_t* first = higher.data() + start[v];
        uint32_t* last = higher.data() + start[v + 1];
        std::sort(first, last);
        for (uint32_t* run = first; run != last;) {
            uint32_t* end = run + 1;
            while (end != last && *end == *run)
                ++end;
            if (end - run != 2)
                return false;
            run = end;
        }
    }
    return true;
}

} // namespace

void ReplaceByPieces(Geometry& scene, size_t index, const Math::Matrix& sceneMatrix,
                     const Math::Matrix& placement, const Math::PlaneClipper& clipper,
                     History::HistorySet* set, bool exchange)
{
    GeometryObject* object = scene.objects[index];
    if (!object)
        return;
    Math::PlaneClipper record = clipper;
    std::vector<GeometryObject*> cut;
    object->IntersectWithPlane(sceneMatrix, placement, record, cut);
    // A side without faces is no piece.
    std::vector<GeometryObject*> pieces;
    for (GeometryObject* piece : cut) {
        if (piece && piece->GetFaceCount() > 0)
            pieces.push_back(piece);
        else
            Discard(piece);
    }
    if (pieces.size() != 2) {
        for (GeometryObject* piece : pieces)
            Discard(piece);
        return;
    }
    if (exchange)
        std::swap(pieces[0], pieces[1]);
    GeometryObject* first = pieces[0];
    GeometryObject* second = pieces[1];
    first->AddObserver(&scene);
    second->AddObserver(&scene);
    GeometryObject* uncut = object->GetUncutObject() ? object->GetUncutObject() : object;
    // The second piece's reference goes to the first, which releases it with
    // itself.
    first->SetAlternativeObject(second, uncut);
    second->SetAlternativeObject(nullptr, uncut);
    first->uncutObject = uncut;
    second->uncutObject = uncut;
    const bool wasPiece = object->GetUncutObject() != nullptr;
    if (set) {
        using History::Geometry::HistoryCommandGeometryObject;
        set->Add(new (std::nothrow) HistoryCommandGeometryObject(set, 2, &scene, first, nullptr));
        // A piece leaves with the command that holds it; the uncut object stays
        // with the pieces.
        set->Add(new (std::nothrow)
                     HistoryCommandGeometryObject(set, wasPiece ? 1 : 6, &scene, object, nullptr));
    } else {
        object->ClearObservers();
        if (wasPiece)
            Discard(object);
    }
    scene.objects[index] = first;
}

void SceneSections::SectionByActivePlane()
{
    Math::Point p[3];
    GeometryParameters::SectionPlane copy;
    bool cut = false;
    for (const auto& part : Self().sceneParts)
        if (part->GetCustomPlaneCut(Self().parameters.selectedPlane, p, &copy.plane)) {
            cut = true;
            break;
        }
    if (!cut)
        return;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (set)
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &Self(), nullptr));
    // The cut lies a hair off the plane, so that points picked on the plane stay
    // whole.
    Math::Plane through;
    through.SetPlaneFromPoints(p[0], p[1], p[2]);
    const Math::Point n = through.normal;
    for (Math::Point& point : p)
        point = Math::Point(point.x + 0.001f * n.x, point.y + 0.001f * n.y, point.z + 0.001f * n.z);
    Math::Plane ground;
    ground.SetPlaneFromPointAndNormal(Math::Point(0.0f, 0.0f, 0.0f), Math::Vector(0.0f, 0.0f, 1.0f));
    const double tolerance = std::ldexp(1.0, -52);
    bool exchange = true;
    for (const Math::Point& point : p)
        exchange = exchange && ground.IsPointAbovePlane(point, tolerance);
    Math::PlaneClipper clipper;
    clipper.SetPlaneClipperPoints(p[0], p[1], p[2]);
    for (const Math::PlaneClipper& used : Self().parameters.sectionClippers) {
        if (used.HasSamePlaneClipperPoints(clipper)) {
            delete set;
            return;
        }
    }
    Self().parameters.sectionClippers.push_back(clipper);
    const Math::Matrix sceneMatrix = Self().parameters.sceneMatrix;
    bool leftOpen = false;
    for (size_t i = 0; i < Self().objects.size(); ++i) {
        GeometryObject* object = Self().objects[i];
        // Without a set, an object that was itself a piece goes with the cut.
        const bool stays = object && (set || !object->GetUncutObject());
        ReplaceByPieces(Self(), i, sceneMatrix, Math::Matrix(), clipper, set, exchange);
        // A closed model must come back as two closed pieces; the user hears when the cut
        // surface could not be filled rather than finding the hole later. A model open
        // before (a scan without base) cannot be closed by a cut.
        if (stays && Self().objects[i] != object) {
            const GeometryObject* other = Self().objects[i]->GetAlternativeObject();
            const bool open =
                !SectionMeshIsClosed(*Self().objects[i]) || !other || !SectionMeshIsClosed(*other);
            leftOpen = leftOpen || (open && SectionMeshIsClosed(*object));
        }
    }
    History::HistoryManager::Instance().AddSet(set);
    Self().parameters.sectionPlanes.push_back(copy);
    Self().Changed0();
    Self().Changed1();
    if (leftOpen && Self().Jobs().warningMessageSink)
        Self().Jobs().warningMessageSink(
            QCoreApplication::translate("Geometry", "Warning"),
            QCoreApplication::translate("Geometry",
                                        "The section could not close the cut surface of every model: "
                                        "some pieces are left open."));
}

void SceneSections::CutObjectsByPlane(Math::Point p1, Math::Point p2, Math::Point p3,
                                      History::HistorySet* set)
{
    if (!set)
        return;
    const GeometryObjectIndirectMatrix placements(&Self(), 255);
    for (size_t i = 0; i < Self().objects.size(); ++i) {
        Math::PlaneClipper clipper;
        clipper.SetPlaneClipperPoints(p1, p2, p3);
        ReplaceByPieces(Self(), i, Self().parameters.sceneMatrix,
                        placements.GetObjectMatrix(Self().objects[i]), clipper, set, false);
    }
}

} // namespace Geometry
} // namespace Mivo
