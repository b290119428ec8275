// Reference planes and guide lines of the scene, and the sections of the models by a plane or
// by an overbite or overjet measurement: how each is made, moved or cut with and recorded for
// undo.
#include "measurements/measurementsceneplanes.h"

#include <QCoreApplication>

#include <new>
#include <string>
#include <vector>

#include "geometry/customplanerecord.h"
#include "geometry/geometry.h"
#include "geometry/geometrysectionpieces.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenepicking.h"
#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "math/planeclipper.h"
#include "math/point.h"
#include "math/vector.h"
#include "measurements/customplane.h"
#include "measurements/customplanerecord.h"
#include "measurements/guideline.h"
#include "measurements/historycommandcustomplane.h"
#include "measurements/historycommandguideline.h"
#include "measurements/measurement.h"
#include "measurements/measurementscenepart.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/overjetmeasurement.h"

namespace Mivo {
namespace Measurements {

namespace HM = History::Measurements;

namespace {

// The text is looked up at run time under the QLabel context, so the label a plane or guide line
// gets is the one of the language active when it is made.
std::wstring PlaneLabelText(const char* text)
{
    return QCoreApplication::translate("QLabel", text).toStdWString();
}

// Returns null when memory runs out, and the callers hand the result to the set as it is. They
// call it before they change the lists or the selected index, so the command is built on the scene
// as it was before the step.
History::Geometry::HistoryCommandGeometry* PlaneSceneSnapshot(Geometry::Geometry* scene,
                                                              History::HistorySet* set)
{
    return new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr);
}

// Stands in for a pick where there was none: type code 0 ties the point to that object, so later
// code places and moves it through that object's matrix like a picked point.
Math::GeometryObjectPoint PlanePointOnUpperJaw(float x, float y, float z)
{
    Math::GeometryObjectPoint point;
    point.point = Math::Point(x, y, z);
    point.typeCode = 0;
    point.faceIndex = 0;
    return point;
}

// Takes ownership of the command in either case: the set keeps it, or it is deleted here when
// there is no set to hold it.
void AddBiteSectionCommand(History::HistorySet* set, History::HistoryCommand* command)
{
    if (set && command)
        set->Add(command);
    else
        delete command;
}

// The world position of a measurement's picked point: placed as its object is shown.
Math::Point BiteWorldPoint(const Geometry::Geometry& scene, const Math::GeometryObjectPoint& point)
{
    return point.point.Transform(scene.Picking().GetGeometryObjectMatrix(point.typeCode));
}

// The three points of an overbite or overjet measurement; false until all three are set.
bool BiteMeasurementPlane(const Geometry::Geometry& scene, const AngleMeasurement& measurement,
                          Math::Point (&p)[3])
{
    // An unset point would give a meaningless position, so nothing is written to p until the
    // measurement is complete.
    if (!measurement.AreAllPointsSet())
        return false;
    for (int i = 0; i < 3; ++i)
        p[i] = BiteWorldPoint(scene, measurement.data.points[i]);
    return true;
}

// The n-th measurement of class T in the measurement list, with its index in the whole list.
template <class T> T* NthBiteMeasurementOf(const Geometry::Geometry& scene, int n, int* index)
{
    if (n < 0)
        return nullptr;
    // Counts matches of class T only, while index receives the position in the mixed list. With
    // overjet, overbite, overjet in the list, asking for overjet n = 1 skips entry 1 and yields
    // index 2. Null entries fail the cast and are passed over.
    int seen = 0;
    for (size_t i = 0; i < Measurements::PartOf(scene).measurements.size(); ++i) {
        T* measurement = dynamic_cast<T*>(Measurements::PartOf(scene).measurements[i]);
        if (!measurement)
            continue;
        if (seen++ == n) {
            *index = static_cast<int>(i);
            return measurement;
        }
    }
    return nullptr;
}

// Sections every object of the scene at x = const through the measurement's first point.
void SectionByBiteMeasurement(Geometry::Geometry& scene, const AngleMeasurement& measurement, int index)
{
    Math::Point p[3];
    // All three points must be set although only the first one places the cut, so an unfinished
    // measurement changes nothing and leaves no undo step.
    if (!BiteMeasurementPlane(scene, measurement, p))
        return;
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    // The scene command goes in first, before the section index, the objects and the view are
    // changed below.
    AddBiteSectionCommand(set, new (std::nothrow)
                                   History::Geometry::HistoryCommandGeometry(set, 0, &scene, nullptr));
    // Remembered as a position in the whole list, which lets RefreshOverjetSection repeat the cut
    // later.
    Measurements::PartOf(scene).sectionMeasurementIndex = index;
    // Earlier cuts are undone before the new one, so that the loop below works on the models and
    // not on pieces left by a previous section.
    scene.ReplaceModifiedGeometryObjects(set, set != nullptr);
    scene.SetViewCamera(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(90.0f, 180.0f, -90.0f), 0.6f, 0, set);
    scene.SetViewJaws(true, true, 0, set);
    const Math::Point a = p[0];
    Math::PlaneClipper clipper;
    // Three points with the same x span the plane x = a.x. For a = (2, 5, 1) they are (2, 5, 1),
    // (2, 6, 1) and (2, 5, 2).
    clipper.SetPlaneClipperPoints(a, Math::Point(a.x, a.y + 1.0f, a.z), Math::Point(a.x, a.y, a.z + 1.0f));
    for (size_t i = 0; i < scene.objects.size(); ++i)
        Geometry::ReplaceByPieces(scene, i, scene.parameters.sceneMatrix, Math::Matrix(), clipper, set,
                                  false);
    // Without a set the section is still made, but it cannot be undone.
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    scene.Changed0();
    scene.Changed1();
}

} // namespace

// The scene's tool mode decides the kind of plane: modes 12 and 13 make one from a single pick,
// mode 14 collects three. False means that the mode is not a plane tool or that memory ran out,
// and the scene is then unchanged.
bool AddCustomPlane(Geometry::Geometry& scene, const Math::GeometryObjectPoint& point)
{
    const char* name = nullptr;
    int type = 0;
    switch (scene.parameters.toolMode) {
    case 12:
        name = "Sagittal plane";
        type = 0;
        break;
    case 13:
        name = "Frontal plane";
        type = 1;
        break;
    case 14:
        // A horizontal plane takes three picks: the pick first completes a plane that
        // still needs points.
        for (CustomPlane* plane : Measurements::PartOf(scene).planes)
            if (plane && plane->AppendPoint(point, nullptr))
                return true;
        name = "Horizontal plane";
        type = 2;
        break;
    default:
        return false;
    }
    auto* plane = new (std::nothrow) CustomPlane(&scene, PlaneLabelText(name), point.point, type);
    auto* set = new (std::nothrow) History::HistorySet;
    // Either allocation may have failed alone, so both are deleted; deleting the null one does
    // nothing.
    if (!plane || !set) {
        delete plane;
        delete set;
        return false;
    }
    // The first point is stored before the undo command is built, so the command meets a plane
    // that already has it.
    plane->points[0] = point;
    plane->pointSet[0] = true;
    set->Add(new (std::nothrow) HM::HistoryCommandCustomPlane(set, 2, &scene, plane, -1));
    // Taken while selectedPlane still holds the old index, which changes a few lines below.
    set->Add(PlaneSceneSnapshot(&scene, set));
    History::HistoryManager::Instance().AddSet(set);
    Measurements::PartOf(scene).planes.push_back(plane);
    // The new plane becomes the selected one, which MovePlane works on: with two planes before,
    // the list now has three and the index is 2.
    scene.parameters.selectedPlane = static_cast<int32_t>(Measurements::PartOf(scene).planes.size()) - 1;
    scene.Changed2();
    scene.Modified();
    scene.Changed1();
    return true;
}

// Adds those of the three named planes that the scene lacks, all in one undo step, so calling it
// again adds no duplicates. The selected plane stays as it was.
void AddCoordinatePlanes(Geometry::Geometry& scene)
{
    struct Axis
    {
        // These names are not translated, because they also serve as the key by which existing
        // planes are recognised.
        const wchar_t* name;
        Math::Point second;
        Math::Point third;
    };
    static const Axis axes[3] = {
        {L"XZ", Math::Point(1, 0, 0), Math::Point(0, 1, 0)},
        {L"XY", Math::Point(1, 0, 0), Math::Point(0, 0, 1)},
        {L"YZ", Math::Point(0, 1, 0), Math::Point(0, 0, 1)},
    };
    bool present[3] = {false, false, false};
    for (const CustomPlane* plane : Measurements::PartOf(scene).planes)
        for (int i = 0; i < 3; ++i)
            if (plane && plane->name == axes[i].name)
                present[i] = true;
    // Leaves before a set is made, so a call with nothing to add puts no empty step into the
    // history.
    if (present[0] && present[1] && present[2])
        return;
    auto* set = new (std::nothrow) History::HistorySet;
    if (!set)
        return;
    for (int i = 0; i < 3; ++i) {
        if (present[i])
            continue;
        // Type 2 is the kind that is defined by three points, as with the horizontal plane tool.
        auto* plane = new (std::nothrow) CustomPlane(&scene, axes[i].name, Math::Point(0, 0, 0), 2);
        if (!plane)
            continue;
        // The origin is the first point of each plane. It is set directly, and the two axis points
        // follow through AppendPoint.
        plane->points[0] = PlanePointOnUpperJaw(0, 0, 0);
        plane->pointSet[0] = true;
        set->Add(new (std::nothrow) HM::HistoryCommandCustomPlane(set, 2, &scene, plane, -1));
        set->Add(PlaneSceneSnapshot(&scene, set));
        // The set is passed along so that the appended points belong to the same undo step as the
        // plane itself.
        plane->AppendPoint(PlanePointOnUpperJaw(axes[i].second.x, axes[i].second.y, axes[i].second.z), set);
        plane->AppendPoint(PlanePointOnUpperJaw(axes[i].third.x, axes[i].third.y, axes[i].third.z), set);
        Measurements::PartOf(scene).planes.push_back(plane);
    }
    History::HistoryManager::Instance().AddSet(set);
}

// A pick first goes to a line that still needs a point; a new line is started only when no
// unfinished one takes it. False is returned only when memory runs out.
bool AddGuideLine(Geometry::Geometry& scene, const Math::GeometryObjectPoint& point)
{
    for (GuideLine* line : Measurements::PartOf(scene).guideLines)
        if (line && !line->IsComplete() && line->AppendPoint(point))
            return true;
    auto* line = new (std::nothrow)
        GuideLine(&scene, PlaneLabelText(QT_TRANSLATE_NOOP("QLabel", "Guide")), point.point);
    auto* set = new (std::nothrow) History::HistorySet;
    if (!line || !set) {
        delete line;
        delete set;
        return false;
    }
    // As with planes, the point is in place before the command is built, and the line joins the
    // list only after the step is recorded.
    line->points[0] = point;
    line->pointSet[0] = true;
    set->Add(new (std::nothrow) HM::HistoryCommandGuideLine(set, 2, &scene, line, -1));
    set->Add(PlaneSceneSnapshot(&scene, set));
    History::HistoryManager::Instance().AddSet(set);
    Measurements::PartOf(scene).guideLines.push_back(line);
    scene.Changed0();
    scene.Modified();
    scene.Changed1();
    return true;
}

// Gives each role to the plane at the passed index and takes it from all others. An index that
// matches no plane, such as -1, leaves the role empty, and one plane may hold several: (2, 2, -1)
// gives plane 2 the measurement and maxilla roles and no plane the mandible role.
void SetProjectionPlanes(Geometry::Geometry& scene, int first, int second, int third)
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    bool changed = false;
    for (size_t i = 0; i < Measurements::PartOf(scene).planes.size(); ++i) {
        CustomPlane* plane = Measurements::PartOf(scene).planes[i];
        if (!plane)
            continue;
        const int index = static_cast<int>(i);
        const bool roles[3] = {index == first, index == second, index == third};
        // Planes whose roles stay the same are skipped, so only real changes are recorded.
        if (plane->measurementsProjectionPlane == roles[0] && plane->maxillaProjectionPlane == roles[1] &&
            plane->mandibleProjectionPlane == roles[2])
            continue;
        // Recorded before the flags are overwritten, since undo needs the old roles. The cast
        // picks the constructor that takes a record pointer.
        if (set)
            set->Add(new (std::nothrow) HM::HistoryCommandCustomPlane(
                set, 0, &scene, plane, static_cast<const CustomPlaneRecord*>(nullptr)));
        plane->measurementsProjectionPlane = roles[0];
        plane->maxillaProjectionPlane = roles[1];
        plane->mandibleProjectionPlane = roles[2];
        changed = true;
    }
    History::HistoryManager::Instance().AddSet(set);
    if (!changed)
        return;
    scene.Modified();
    scene.Changed1();
    scene.Changed0();
}

// Shifts the selected plane along its unit normal by distance in world units; a negative distance
// moves it the other way. Nothing happens without a defined plane at the selected index.
void MovePlane(Geometry::Geometry& scene, float distance)
{
    // The plane at the current-plane index: the one the tools made last or the panel chose,
    // as the section by the current plane takes it.
    const int index = scene.parameters.selectedPlane;
    if (index < 0 || static_cast<size_t>(index) >= Measurements::PartOf(scene).planes.size())
        return;
    CustomPlane* plane = Measurements::PartOf(scene).planes[static_cast<size_t>(index)];
    if (!plane || !plane->IsDefined())
        return;
    Math::Point p[3];
    for (int i = 0; i < 3; ++i)
        if (!plane->GetPlanePoint(i, p[i]))
            return;
    Math::Plane through;
    through.SetPlaneFromPoints(p[0], p[1], p[2]);
    Math::Vector n(through.normal.x, through.normal.y, through.normal.z);
    // Points on one line or on one spot give no normal and so no direction to move in. The negated
    // test also stops a length that is not a number.
    if (!(n.Length() > 0.0f))
        return;
    n.Normalize();
    // Built before any point moves, so that it meets the old position. If memory runs out, the
    // plane still moves, without an undo step.
    if (auto* command = new (std::nothrow) HM::HistoryCommandCustomPlane(
            nullptr, 0, &scene, plane, static_cast<const CustomPlaneRecord*>(nullptr)))
        History::HistoryManager::Instance().AddCommand(command);
    // The picked points are kept in their objects' frames: each moves in the world and is
    // taken back into its object's frame. The axis planes follow their first point.
    const int moved = plane->planeType == 2 ? 3 : 1;
    for (int i = 0; i < moved; ++i) {
        if (!plane->pointSet[i])
            continue;
        Math::GeometryObjectPoint& point = plane->points[i];
        // At first this matrix leads from the object to the world; only after Invert below does it
        // lead back. The world position must therefore be computed between the two.
        Math::Matrix toObject = scene.Picking().GetGeometryObjectMatrix(point.typeCode);
        const Math::Point world = point.point.Transform(toObject);
        // A matrix without an inverse offers no way back into the object's frame, so that point
        // stays where it is.
        if (!toObject.Invert())
            continue;
        // With normal (0, 0, 1) and distance 2, a world point (1, 1, 1) goes to (1, 1, 3) and is
        // then stored in its object's frame.
        point.point =
            Math::Point(world.x + n.x * distance, world.y + n.y * distance, world.z + n.z * distance)
                .Transform(toObject);
    }
    scene.Modified();
    scene.Changed0();
}

// False for an index outside the list or a plane not yet defined. The points may be partly written
// when false is returned, so callers must not use them then. The record is optional and is filled
// only on success.
bool GetCustomPlaneCut(const Geometry::Geometry& scene, int index, Math::Point (&points)[3],
                       Geometry::CustomPlaneRecord* record)
{
    if (index < 0 || static_cast<size_t>(index) >= Measurements::PartOf(scene).planes.size())
        return false;
    const CustomPlane* plane = Measurements::PartOf(scene).planes[static_cast<size_t>(index)];
    if (!plane || !plane->IsDefined())
        return false;
    for (int i = 0; i < 3; ++i)
        if (!plane->GetPlanePoint(i, points[i]))
            return false;
    if (record)
        *record = TakeCustomPlaneRecord(*plane);
    return true;
}

bool GetRecordPlanePoints(Geometry::Geometry& scene, const Geometry::CustomPlaneRecord& record,
                          Math::Point (&points)[3])
{
    // A temporary plane works out the points from the record; it never enters the scene's list or
    // the history.
    CustomPlane plane(&scene, std::wstring(), Math::Point(0.0f, 0.0f, 0.0f), 0);
    // The exchange needs a record it may modify, so it gets a copy and the caller's record stays
    // untouched.
    CustomPlaneRecord copy = record;
    ExchangeCustomPlaneRecord(copy, plane);
    return plane.GetPlanePoint(0, points[0]) && plane.GetPlanePoint(1, points[1]) &&
           plane.GetPlanePoint(2, points[2]);
}

// Here n counts overbite measurements only, from 0. A number past the last one finds nothing, and
// the models stay as they are.
void SectionByOverbiteMeasurement(Geometry::Geometry& scene, int n)
{
    int index = -1;
    if (const auto* measurement = NthBiteMeasurementOf<OverbiteMeasurement>(scene, n, &index))
        SectionByBiteMeasurement(scene, *measurement, index);
}

// The overjet counterpart: n counts overjet measurements only, whatever other kinds stand between
// them in the list.
void SectionByOverjetMeasurement(Geometry::Geometry& scene, int n)
{
    int index = -1;
    if (const auto* measurement = NthBiteMeasurementOf<OverjetMeasurement>(scene, n, &index))
        SectionByBiteMeasurement(scene, *measurement, index);
}

// Repeats the last section from the measurement's present points, as an undo step of its own.
void RefreshOverjetSection(Geometry::Geometry& scene)
{
    // The index comes from the study file: one outside the list names no measurement.
    const int index = Measurements::PartOf(scene).sectionMeasurementIndex;
    if (index < 0 || static_cast<size_t>(index) >= Measurements::PartOf(scene).measurements.size())
        return;
    // The remembered index may also name an overbite measurement, because both kinds of section
    // store it. The cast then gives null and nothing is cut again.
    if (const auto* measurement =
            dynamic_cast<OverjetMeasurement*>(Measurements::PartOf(scene).measurements[size_t(index)]))
        SectionByBiteMeasurement(scene, *measurement, index);
}

} // namespace Measurements
} // namespace Mivo
