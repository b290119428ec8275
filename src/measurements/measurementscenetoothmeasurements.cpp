// The standard tooth measurements of the scene: made on first use and bound to their pairs
// of tooth objects.
#include "brackets/bracketitems.h"
#include "measurements/measurementscenepart.h"

#include "geometry/geometry.h"

#include "brackets/bracket.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenepicking.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "math/vector.h"
#include "measurements/anglemeasurement.h"
#include "measurements/pointtolinemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/pointtoptpmeasurement.h"
#include "measurements/referencepointmeasurement.h"
#include "utils/log.h"

#include <new>
#include <vector>

namespace Mivo {
namespace Measurements {

namespace {

// Jaw code of a tooth-measurement id: the upper test decides first.
int32_t JawCodeOfId(int id)
{
    if (Geometry::GeometryParameters::IsUpperToothMeasurement(id))
        return 2;
    if (Geometry::GeometryParameters::IsLowerToothMeasurement(id))
        return 3;
    // Neither jaw: the plain measurement is still made, with 0 as its kind.
    return 0;
}

// The measurement of one of the ids with a kind of its own; null for the plain ones.
// found tells whether the id has such a row.
Measurement* CreateSpecialToothMeasurement(Geometry::Geometry* scene, int id, bool* found)
{
    *found = true;
    // Keep the class of each row in step with AddToothMeasurementPoint. It casts 126 and 127 to
    // ReferencePointMeasurement, tries PointToLineMeasurement first for 108 to 119, then
    // PointToPointMeasurement and last PointToPTPMeasurement. An id moved to another class would
    // have its picks taken by a different branch or refused.
    switch (id) {
    case 52:
        return new (std::nothrow) PointToPTPMeasurement(scene, int32_t(50));
    case 53:
        return new (std::nothrow) PointToPTPMeasurement(scene, int32_t(49));
    case 108:
    case 109:
    case 110:
    case 113:
    case 114:
    case 117:
    case 118:
    case 119:
    case 123:
    case 124:
    case 125:
        return new (std::nothrow) PointToPointMeasurement(scene, int32_t(3));
    case 111:
    case 112:
    case 115:
    case 116:
        return new (std::nothrow) PointToLineMeasurement(scene, int32_t(3));
    case 120:
    case 121:
    case 122:
        return new (std::nothrow) PointToPointMeasurement(scene, int32_t(2));
    case 126:
        return new (std::nothrow) ReferencePointMeasurement(scene, int32_t(2));
    case 127:
        return new (std::nothrow) ReferencePointMeasurement(scene, int32_t(3));
    default:
        *found = false;
        // Null with found false means that the id has no row here; null with found left true means
        // that the allocation failed.
        return nullptr;
    }
}

// Type code of an FDI tooth (lower-jaw teeth carry the jaw bit).
int32_t ToothCode(int fdi)
{
    // The FDI number fills bits 8 to 15 and the low byte stays zero: 16 is 0x10 and gives 0x1000,
    // 46 is 0x2E and gives 0x12E00. AddModelAnalysisMeasurements looks its teeth up by the same
    // codes.
    return fdi >= 30 ? (0x10000 | (fdi << 8)) : (fdi << 8);
}

// A measurement id and the FDI numbers of the two teeth its points are bound to. The order of the
// teeth counts, as first is handed to SetPointObjects before second; 59 lists 21 before 11. A pair
// may stand under several ids, such as 11 and 12 under 34 and 58, because rows are matched by id
// alone.
struct ToothPair
{
    int32_t id;
    int first;
    int second;
};

// The standard pairs, in binding order.
const ToothPair kStandardPairs[] = {
    {32, 15, 16},  {33, 13, 14},  {34, 11, 12},  {35, 21, 22},  {36, 23, 24}, {37, 25, 26}, {38, 35, 36},
    {39, 33, 34},  {40, 31, 32},  {41, 41, 42},  {42, 43, 44},  {43, 45, 46}, {44, 13, 15}, {45, 23, 25},
    {46, 33, 35},  {47, 43, 45},  {58, 11, 12},  {57, 12, 13},  {56, 13, 14}, {55, 14, 15}, {54, 15, 16},
    {59, 21, 11},  {60, 21, 22},  {61, 22, 23},  {62, 23, 24},  {63, 24, 25}, {64, 25, 26}, {69, 31, 32},
    {68, 32, 33},  {67, 33, 34},  {66, 34, 35},  {65, 35, 36},  {70, 41, 31}, {71, 41, 42}, {72, 42, 43},
    {73, 43, 44},  {74, 44, 45},  {75, 45, 46},  {49, 14, 24},  {50, 34, 44}, {48, 16, 26}, {51, 36, 46},
    {121, 13, 23}, {122, 16, 26}, {124, 33, 43}, {125, 36, 46},
};

} // namespace

// Returns the stored measurement for id or makes it on the first request. The map keeps the
// pointer, so the caller must not delete it. A pointer got for one of 128 to 134 must not be held
// across AddModelAnalysisMeasurements, which deletes the entries it replaces.
Measurement* MeasurementScenePart::GetToothMeasurement(int id)
{
    auto found = toothMeasurements.find(id);
    if (found != toothMeasurements.end())
        return found->second;
    // These two ids start the whole model analysis, which also fills 130 to 134 as far as its
    // inputs allow. Through this method the other five take the plain path below when they have no
    // entry yet, so 128 or 129 has to be requested before them to get the computed points.
    if (id == 128 || id == 129) {
        // The model analysis stores these together with its other measurements.
        AddModelAnalysisMeasurements();
    } else {
        bool special = false;
        Measurement* created = CreateSpecialToothMeasurement(&scene, id, &special);
        // The test is on special and not on the pointer: a special measurement that could not be
        // allocated must end in the error below, not be replaced by a plain one under the same id.
        if (!special)
            created = new (std::nothrow) PointToPointMeasurement(&scene, JawCodeOfId(id));
        toothMeasurements[id] = created;
        if (!created) {
            Utils::Log(special ? "Geometry::AddToothMeasurementPoint Memory error"
                               : "Geometry::GetToothMeasurement Memory error");
            return nullptr;
        }
    }
    // Looked up again because AddModelAnalysisMeasurements returns nothing and can leave the id
    // without an entry when storePair gets no memory.
    found = toothMeasurements.find(id);
    return found == toothMeasurements.end() ? nullptr : found->second;
}

// Binds the measurements that already exist to their teeth and makes none itself, so one created
// afterwards stays unbound until the next call. The bindings share one HistorySet and are
// therefore undone together.
void MeasurementScenePart::InitToothMeasurementsFromTeeth()
{
    History::HistorySet* set = new History::HistorySet();
    for (const ToothPair& pair : kStandardPairs) {
        auto found = toothMeasurements.find(pair.id);
        if (found == toothMeasurements.end())
            continue;
        // The cast passes over entries of another class and also null entries, since dynamic_cast
        // of a null pointer gives null.
        if (auto* measurement = dynamic_cast<PointToPointMeasurement*>(found->second))
            measurement->SetPointObjects(ToothCode(pair.first), ToothCode(pair.second), set);
    }
    // An empty set is discarded there.
    History::HistoryManager::Instance().AddSet(set);
}

namespace {

// The vertices of a tooth's source mesh, in the mesh's own coordinates (the frame the
// bracket points are picked in).
struct AnalysisSearchMesh
{
    // Borrowed from the geometry object, not owned; the struct is meant to live no longer than the
    // search that uses it.
    const Geometry::Vertex* vertices = nullptr;
    uint32_t count = 0;
};

// The normal runs from `from` to `towards`, so swapping the two turns the plane's upper side
// round. The searches below choose the wanted side that way: (t0, t1, t0) looks from t0 towards
// t1, (t1, t0, t1) looks back.
Math::Plane AnalysisPlaneThrough(const Math::Point& p, const Math::Point& towards, const Math::Point& from)
{
    Math::Plane plane;
    plane.SetPlaneFromPointAndNormal(p, Math::Vector(towards - from));
    return plane;
}

constexpr double kAnalysisSearchTolerance = 2.220446049250313e-16;

// The vertex above every plane of `inside`, below every plane of `outside` and above the
// reference plane that lies farthest from the reference plane; the origin when none does.
Math::Point AnalysisFarthestVertex(const AnalysisSearchMesh& mesh, const std::vector<Math::Plane>& inside,
                                   const std::vector<Math::Plane>& outside, const Math::Plane& reference)
{
    Math::Point best(0.0f, 0.0f, 0.0f);
    // Starting at 0 with a strict comparison, the search keeps the vertex with the lowest index
    // among equally distant ones. An empty mesh skips the loop and yields the origin.
    double bestDistance = 0.0;
    for (uint32_t i = 0; i < mesh.count; ++i) {
        const Math::Point& p = mesh.vertices[i].position;
        if (!reference.IsPointAbovePlane(p, kAnalysisSearchTolerance))
            continue;
        bool ok = true;
        for (const Math::Plane& plane : inside)
            ok = ok && plane.IsPointAbovePlane(p, kAnalysisSearchTolerance);
        for (const Math::Plane& plane : outside)
            ok = ok && !plane.IsPointAbovePlane(p, kAnalysisSearchTolerance);
        if (!ok)
            continue;
        const double distance = reference.GetPlanePointDistance(p);
        if (distance > bestDistance) {
            bestDistance = distance;
            best = p;
        }
    }
    return best;
}

// Central fissure: of the vertices above the plane through mid point 1 (normal mid point 0 -
// mid point 1), the one whose projection on that plane lies nearest to mid point 1.
Math::Point AnalysisCentralFissure(const AnalysisSearchMesh& mesh, const Brackets::Bracket& bracket)
{
    const Math::Point m0 = bracket.GetMidPoint(0);
    const Math::Point m1 = bracket.GetMidPoint(1);
    const Math::Plane plane = AnalysisPlaneThrough(m1, m0, m1);
    Math::Point best(0.0f, 0.0f, 0.0f);
    // The start value is also a search radius: a vertex whose projection lies 100 or more from mid
    // point 1 is not taken. Because projections are compared, height above the plane does not
    // count: a vertex 8 up and 1 aside beats one 2 up and 1.5 aside.
    float bestDistance = 100.0f;
    for (uint32_t i = 0; i < mesh.count; ++i) {
        const Math::Point& p = mesh.vertices[i].position;
        if (!plane.IsPointAbovePlane(p, kAnalysisSearchTolerance))
            continue;
        const float distance = Math::GetDistance(plane.ProjectPointOnPlane(p), m1);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = p;
        }
    }
    return best;
}

// The cusp of a lower first molar: between the two contact planes and the two reference
// planes of its bracket, farthest above the plane through reference point 3 along mid point
// 1 - mid point 0. For 46 the first plane is moved towards the tooth by 0.66 times reference
// point 2's offset from it.
Math::Point AnalysisLowerCusp(const AnalysisSearchMesh& mesh, const Brackets::Bracket& bracket, bool shifted)
{
    const Math::Point t0 = bracket.GetToothPoint(0);
    const Math::Point t1 = bracket.GetToothPoint(1);
    const Math::Point r0 = bracket.GetPlanePoint(0);
    const Math::Point r2 = bracket.GetPlanePoint(2);
    const Math::Point r3 = bracket.GetPlanePoint(3);
    Math::Point first = t0;
    if (shifted) {
        // The difference between reference point 2 and its foot is its offset square to the
        // contact plane. With an offset of 3 the starting point moves 1.98 from tooth point 0,
        // parallel to that offset.
        const Math::Plane contact = AnalysisPlaneThrough(t0, t1, t0);
        const Math::Point foot = contact.ProjectPointOnPlane(r2);
        first = t0 + (r2 - foot) * 0.66f;
    }
    // The planes work as two pairs with opposite normals, each enclosing a slab. Along r0 - r3 a
    // vertex must lie between first and r0; along t1 - t0 it must lie between r3 and t1. If a pair
    // leaves no room between its planes, no vertex passes and the result is the origin.
    std::vector<Math::Plane> inside;
    inside.push_back(AnalysisPlaneThrough(first, r0, r3));
    inside.push_back(AnalysisPlaneThrough(r3, t1, t0));
    inside.push_back(AnalysisPlaneThrough(t1, t0, t1));
    inside.push_back(AnalysisPlaneThrough(r0, r3, r0));
    return AnalysisFarthestVertex(mesh, inside, {},
                                  AnalysisPlaneThrough(r3, bracket.GetMidPoint(1), bracket.GetMidPoint(0)));
}

// Points A and B of an upper first molar: the highest points of its two halves between the
// contacts, A on the side of tooth point 0 and of mid point 0, B across both of A's dividing
// planes.
void AnalysisUpperCusps(const AnalysisSearchMesh& mesh, const Brackets::Bracket& bracket, Math::Point* a,
                        Math::Point* b)
{
    const Math::Point t0 = bracket.GetToothPoint(0);
    const Math::Point t1 = bracket.GetToothPoint(1);
    const Math::Point m0 = bracket.GetMidPoint(0);
    const Math::Point m1 = bracket.GetMidPoint(1);
    const Math::Point middle = (t0 + t1) * 0.5f;
    // This normal is opposite to that of side. For A, side therefore caps the distance measured
    // from the reference plane, while B is searched beyond that cap.
    const Math::Plane reference = AnalysisPlaneThrough(bracket.GetPlanePoint(3), m1, m0);
    const Math::Plane fromFirst = AnalysisPlaneThrough(t0, t1, t0);
    const Math::Plane fromSecond = AnalysisPlaneThrough(t1, t0, t1);
    const Math::Plane halfway = AnalysisPlaneThrough(middle, t0, t1);
    const Math::Plane side = AnalysisPlaneThrough(middle, m0, m1);
    *a = AnalysisFarthestVertex(mesh, {fromFirst, fromSecond, halfway, side}, {}, reference);
    *b = AnalysisFarthestVertex(mesh, {fromFirst, fromSecond}, {halfway, side}, reference);
}

// Joins a found position with the type code of the object it belongs to. The position is not
// transformed, so it stays in the frame of the mesh or bracket it came from.
Math::GeometryObjectPoint AnalysisPointAt(const Math::Point& p, int32_t code)
{
    Math::GeometryObjectPoint point;
    point.point = p;
    point.typeCode = code;
    return point;
}

} // namespace

// Fills 128 to 134 in stages, each of which can end the work. Missing molars or brackets leave
// placeholders for three ids, and brackets without a computed position leave them for five.
// Otherwise 128, 129, 133 and 134 are computed, then 131, 132 and 130 if the canines are there
// too. Points are written straight into the measurements, so no undo step arises here.
void MeasurementScenePart::AddModelAnalysisMeasurements()
{
    // The source of the points: with the jaw models alone the brackets of the map; once
    // the jaws are cut, the tooth objects of 16, 26, 36 and 46 and their brackets.
    const bool cut = scene.objects.size() >= 3;
    Brackets::Bracket* bracket16 = nullptr;
    Brackets::Bracket* bracket26 = nullptr;
    Brackets::Bracket* bracket36 = nullptr;
    Brackets::Bracket* bracket46 = nullptr;
    bool teethMissing = false;
    if (!cut) {
        // Bracket indices count eight per quadrant from zero: tooth 16 is 0 * 8 + 5 = 5, tooth 46
        // is 3 * 8 + 5 = 29. The canines further down follow the same rule, with 2 for 13 and 10
        // for 23.
        bracket16 = Brackets::ItemsOf(scene).GetToothBracket(5);
        bracket26 = Brackets::ItemsOf(scene).GetToothBracket(13);
        bracket36 = Brackets::ItemsOf(scene).GetToothBracket(21);
        bracket46 = Brackets::ItemsOf(scene).GetToothBracket(29);
    } else {
        Geometry::GeometryObject* tooth16 = scene.GetGeometryObjectOfType(0x1000);
        Geometry::GeometryObject* tooth26 = scene.GetGeometryObjectOfType(0x1A00);
        Geometry::GeometryObject* tooth36 = scene.GetGeometryObjectOfType(0x12400);
        Geometry::GeometryObject* tooth46 = nullptr;
        // Tooth 46 is accepted with any low byte in its type code, and the first match in object
        // order wins. The search for source46 below must use the same range and order, or the mesh
        // and the bracket could come from different objects.
        for (Geometry::GeometryObject* object : scene.objects) {
            if (object && scene.Picking().IsTypeInRange(object->GetType(), 0x12E00, 0x12EFF)) {
                tooth46 = object;
                break;
            }
        }
        teethMissing = !tooth16 || !tooth26 || !tooth36 || !tooth46;
        bracket16 = tooth16 ? scene.GetBracketOfType(tooth16->GetType()) : nullptr;
        bracket26 = tooth26 ? scene.GetBracketOfType(tooth26->GetType()) : nullptr;
        bracket36 = tooth36 ? scene.GetBracketOfType(tooth36->GetType()) : nullptr;
        bracket46 = tooth46 ? scene.GetBracketOfType(tooth46->GetType()) : nullptr;
    }
    // The map owns its measurements, so a replaced entry is deleted here. The comparison keeps a
    // measurement that is stored again under its own id from being deleted.
    auto store = [this](int32_t id, Measurement* measurement) {
        auto found = toothMeasurements.find(id);
        if (found != toothMeasurements.end() && found->second != measurement)
            delete found->second;
        toothMeasurements[id] = measurement;
    };
    // Empty measurements give these ids an entry of the right class, so GetToothMeasurement finds
    // one and does not start the analysis again at the next request. 130 and 134 get none.
    auto storePlaceholders = [&](bool angles) {
        for (int32_t id : {129, 128, 133})
            store(id, new (std::nothrow) PointToPointMeasurement(&scene, int32_t(2)));
        if (angles)
            for (int32_t id : {132, 131})
                store(id, new (std::nothrow) AngleMeasurement(&scene));
    };
    // A missing bracket26 is not tested here; with the jaw models alone it fails in positioned
    // below, and so gets the placeholders with the angles.
    if ((cut && teethMissing) || !bracket16 || !bracket36 || !bracket46) {
        storePlaceholders(false);
        return;
    }
    auto positioned = [](const Brackets::Bracket* bracket) {
        return bracket && bracket->IsPositionComputed();
    };
    if (!positioned(bracket16) || !positioned(bracket26) || !positioned(bracket36) ||
        !positioned(bracket46)) {
        storePlaceholders(true);
        return;
    }

    // The jaw models alone: vertices from the last upper-jaw and the last lower-jaw model.
    Geometry::GeometryObject* upperModel = nullptr;
    Geometry::GeometryObject* lowerModel = nullptr;
    Geometry::GeometryObject* source16 = nullptr;
    Geometry::GeometryObject* source26 = nullptr;
    Geometry::GeometryObject* source36 = nullptr;
    Geometry::GeometryObject* source46 = nullptr;
    Brackets::Bracket* bracket13 = nullptr;
    Brackets::Bracket* bracket23 = nullptr;
    Geometry::GeometryObject* tooth13 = nullptr;
    Geometry::GeometryObject* tooth23 = nullptr;
    if (!cut) {
        for (Geometry::GeometryObject* object : scene.objects) {
            if (!object)
                continue;
            if (Geometry::GeometryObjectTypes::IsUpperJawObject(object->GetType()))
                upperModel = object;
            if (Geometry::GeometryObjectTypes::IsLowerJawObject(object->GetType()))
                lowerModel = object;
        }
        // Both molars of a jaw are searched in the same model here, so the planes of each bracket
        // alone decide which part of the mesh is meant.
        source16 = source26 = upperModel;
        source36 = source46 = lowerModel;
        bracket13 = Brackets::ItemsOf(scene).GetToothBracket(2);
        bracket23 = Brackets::ItemsOf(scene).GetToothBracket(10);
        tooth13 = tooth23 = upperModel;
    } else {
        source16 = scene.GetGeometryObjectOfType(0x1000);
        source26 = scene.GetGeometryObjectOfType(0x1A00);
        source36 = scene.GetGeometryObjectOfType(0x12400);
        for (Geometry::GeometryObject* object : scene.objects)
            if (object && scene.Picking().IsTypeInRange(object->GetType(), 0x12E00, 0x12EFF)) {
                source46 = object;
                break;
            }
        // The canines were not part of the check for missing teeth; they may be null up to the
        // test before 131, 132 and 130.
        tooth13 = scene.GetGeometryObjectOfType(0xD00);
        tooth23 = scene.GetGeometryObjectOfType(0x1700);
        bracket13 = tooth13 ? scene.GetBracketOfType(tooth13->GetType()) : nullptr;
        bracket23 = tooth23 ? scene.GetBracketOfType(tooth23->GetType()) : nullptr;
    }
    auto meshOf = [](const Geometry::GeometryObject* object) {
        AnalysisSearchMesh mesh;
        if (object) {
            mesh.vertices = object->GetVertices();
            // Without vertices the count is forced to 0, so the searches never read through a null
            // pointer.
            mesh.count = mesh.vertices ? object->GetVertexCount() : 0;
        }
        return mesh;
    };
    // The type code each row's points carry.
    auto codeOf = [cut](const Geometry::GeometryObject* tooth, int32_t jawModelCode) {
        // Once cut, a point carries the type of its own tooth object and jawModelCode is ignored;
        // with the jaw models alone it carries the code passed in.
        return cut ? (tooth ? tooth->GetType() : 0) : jawModelCode;
    };
    const int32_t lowerCode = lowerModel ? lowerModel->GetType() : 0x10000;
    const int32_t upperCode = upperModel ? upperModel->GetType() : 0;
    // Builds a finished measurement with both points set and hands it to store. If the allocation
    // fails, an earlier entry under the id stays as it was.
    auto storePair = [&](int32_t id, const wchar_t* name, int32_t kind, const Math::GeometryObjectPoint& a,
                         const Math::GeometryObjectPoint& b) {
        auto* measurement = new (std::nothrow) PointToPointMeasurement(&scene, kind);
        if (!measurement)
            return;
        measurement->name = name;
        measurement->visible = true;
        measurement->data.points[0] = a;
        measurement->data.points[1] = b;
        measurement->data.pointSet[0] = true;
        measurement->data.pointSet[1] = true;
        store(id, measurement);
    };
    auto storeAngle = [&](int32_t id, const Math::GeometryObjectPoint& a, const Math::GeometryObjectPoint& b,
                          const Math::GeometryObjectPoint& c) {
        auto* measurement = new (std::nothrow) AngleMeasurement(&scene);
        if (!measurement)
            return;
        measurement->name = L"TM_ANGLE_16_TO_23";
        measurement->visible = true;
        const Math::GeometryObjectPoint points[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            measurement->data.points[i] = points[i];
            measurement->data.pointSet[i] = true;
        }
        store(id, measurement);
    };

    // 128: transpalatal width between the molars' object points 3.
    Math::GeometryObjectPoint tpw16 = bracket16->GetSettings().GetObjectPoint(3);
    Math::GeometryObjectPoint tpw26 = bracket26->GetSettings().GetObjectPoint(3);
    // Only the local copies get the new code; the bracket's settings keep theirs.
    tpw16.typeCode = codeOf(source16, 0);
    tpw26.typeCode = codeOf(source26, 0);
    storePair(128, L"TM_MODELL_TPW", 2, tpw16, tpw26);
    // 129: central fissures of 16 and 26.
    storePair(129, L"TM_16_TO_26_CENTRAL_FISSURE", 2,
              AnalysisPointAt(AnalysisCentralFissure(meshOf(source16), *bracket16), codeOf(source16, 0)),
              AnalysisPointAt(AnalysisCentralFissure(meshOf(source26), *bracket26), codeOf(source26, 0)));
    // 133: the cusps of 36 and 46.
    storePair(
        133, L"TM_36_46_DB_CUSP", 2,
        AnalysisPointAt(AnalysisLowerCusp(meshOf(source36), *bracket36, false), codeOf(source36, lowerCode)),
        AnalysisPointAt(AnalysisLowerCusp(meshOf(source46), *bracket46, true), codeOf(source46, lowerCode)));
    // 134: the lower molars' reference points 1.
    storePair(134, L"TM_36_46_BC", 3,
              AnalysisPointAt(bracket36->GetPlanePoint(1), codeOf(source36, lowerCode)),
              AnalysisPointAt(bracket46->GetPlanePoint(1), codeOf(source46, lowerCode)));
    // 131, 132 and 130 also need the canines' brackets (and, cut, their teeth).
    if (!bracket13 || !bracket23 || (cut && (!tooth13 || !tooth23)))
        return;
    // A and B of each molar are found together because all three measurements left need them: the
    // angles use A and the projected B, 130 uses B itself.
    Math::Point a16, b16, a26, b26;
    AnalysisUpperCusps(meshOf(source16), *bracket16, &a16, &b16);
    AnalysisUpperCusps(meshOf(source26), *bracket26, &a26, &b26);
    const Math::Point canine23 = bracket23->GetToothPoint(0);
    const Math::Point canine13First = bracket13->GetToothPoint(0);
    const Math::Point canine13Second = bracket13->GetToothPoint(1);
    Math::Plane through16;
    // Projecting B of 16 into this plane puts the three points of angle 131 (canine, A and the
    // foot of B) in one plane, so B's height over it does not enter the angle.
    through16.SetPlaneFromPoints(a16, canine23, canine13First);
    Math::Plane through26;
    // Built from both tooth points of 13 and none of 23, unlike the plane for 16; angle 132
    // accordingly starts at the second tooth point of 13.
    through26.SetPlaneFromPoints(a26, canine13First, canine13Second);
    storeAngle(131, AnalysisPointAt(canine23, codeOf(tooth23, 0)), AnalysisPointAt(a16, codeOf(source16, 0)),
               AnalysisPointAt(through16.ProjectPointOnPlane(b16), codeOf(source16, 0)));
    storeAngle(132, AnalysisPointAt(canine13Second, codeOf(tooth13, 0)),
               AnalysisPointAt(a26, codeOf(source26, 0)),
               AnalysisPointAt(through26.ProjectPointOnPlane(b26), codeOf(source26, 0)));
    // Here the B points are used as found, without the projection made for the angles.
    storePair(130, L"TM_16_26_MP", 2, AnalysisPointAt(b16, codeOf(source16, upperCode)),
              AnalysisPointAt(b26, codeOf(source26, upperCode)));
}

} // namespace Measurements
} // namespace Mivo
