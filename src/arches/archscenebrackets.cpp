// Laying the brackets out along the arch wires, and the wire direction they take.
#include "arches/archscenepart.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

#include "arches/arch.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/archshape.h"
#include "arches/curveangle.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "math/point.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "utils/progress.h"

namespace Mivo {
namespace Arches {

namespace {

using Geometry::GeometryObject;
using Geometry::GeometryObjectIndirectMatrix;
using Geometry::GeometryObjectTypes;

// Spacing of a bracket from its predecessor, from the widths of the two teeth.
constexpr float kWidthFactor = 0.7f;
// Spacing and width of a tooth that has not been measured.
constexpr float kDefaultSpacing = 1.4f;
constexpr float kDefaultWidth = 2.0f;
// Restarted spacings begin well inside the neighbour and grow out of it.
constexpr float kResetFactor = 0.3f;
// Steps of the collision search: coarse until free, then fine from the last collision.
constexpr float kCoarseStep = 0.2f;
constexpr float kFineStep = 0.025f;
// Blending of the curve direction near the segment ends.
constexpr double kAngleUnit = 0.05;
constexpr int kAngleMaxUnits = 30;

// An arch form's polyline with the arc length at every point.
class Curve
{
public:
    explicit Curve(std::vector<Math::Point> pointsIn) : points(std::move(pointsIn))
    {
        arc.reserve(points.size());
        double total = 0.0;
        for (size_t i = 0; i < points.size(); ++i) {
            if (i > 0)
                total += SegmentLength(i - 1);
            arc.push_back(total);
        }
    }

    bool IsUsable() const { return points.size() >= 2 && std::isfinite(Length()) && Length() > 0.0; }
    double Length() const { return arc.empty() ? 0.0 : arc.back(); }

    // The point at arc length s from the first point and the wire angle there; false when
    // s lies off the curve.
    bool Locate(double s, Math::Point* position, float* angle) const
    {
        if (!(s >= 0.0 && s <= Length()))
            return false;
        const size_t last = points.size() - 2; // index of the last segment
        size_t segment = static_cast<size_t>(std::lower_bound(arc.begin(), arc.end(), s) - arc.begin());
        segment = segment == 0 ? 0 : segment - 1;
        segment = std::min(segment, last);
        // A run of coinciding points has no direction; take the next real segment.
        while (segment < last && arc[segment + 1] - arc[segment] <= 0.0)
            ++segment;
        const double length = arc[segment + 1] - arc[segment];
        double fraction = length > 0.0 ? (s - arc[segment]) / length : 0.0;
        fraction = std::min(1.0, std::max(0.0, fraction));
        const Math::Point& start = points[segment];
        const Math::Point& end = points[segment + 1];
        const Math::Point& previous = segment == 0 ? start : points[segment - 1];
        const Math::Point& next = segment + 2 < points.size() ? points[segment + 2] : end;
        const float f = static_cast<float>(fraction);
        *position = start + (end - start) * f;
        *angle = GetCurveAngle(previous, start, end, next, f, Math::Point(0.0f, 1.0f, 0.0f));
        return true;
    }

private:
    double SegmentLength(size_t i) const
    {
        const double dx = static_cast<double>(points[i + 1].x) - points[i].x;
        const double dy = static_cast<double>(points[i + 1].y) - points[i].y;
        const double dz = static_cast<double>(points[i + 1].z) - points[i].z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }

    std::vector<Math::Point> points;
    std::vector<double> arc;
};

// The bracket placed last on a side: the next one is measured from it and tested
// against its tooth.
struct Anchor
{
    bool set = false;                // false: nothing placed yet, measure from the middle
    double arc = 0.0;                // arc length of its wire position
    float width = kDefaultWidth;     // its tooth's width
    GeometryObject* tooth = nullptr; // its tooth
};

// One run of the placement over both jaws.
class BracketLayout
{
public:
    BracketLayout(Geometry::Geometry& sceneIn, bool checkIn, bool resetIn, Utils::Progress* progressIn)
        : scene(sceneIn), check(checkIn), reset(resetIn), progress(progressIn)
    {
    }

    void PlaceJaw(const Arch* arch, bool upper)
    {
        if (!arch)
            return;
        const ArchShape* shape = arch->GetCurrentShape();
        if (!shape)
            return;
        const Math::Matrix scale = arch->GetScaleMatrix();
        std::vector<Math::Point> points;
        points.reserve(shape->m_vPoints.size());
        for (const Math::Point& p : shape->m_vPoints)
            points.push_back(p.Transform(scale));
        curve = Curve(std::move(points));
        if (!curve.IsUsable())
            return;
        // A shift that puts the middle off the curve starts from the curve's end: the side
        // that runs beyond it keeps its brackets where they were.
        double middle = curve.Length() * 0.5 + static_cast<double>(arch->GetMiddlePointOffset());
        middle = std::min(curve.Length(), std::max(0.0, middle));
        // The forms run from the side of teeth 11-18 / 41-48 (first point) to the side of
        // 21-28 / 31-38 (last point).
        const int firstSide = upper ? 0 : 16;
        const int secondSide = upper ? 8 : 24;
        const double firstDirection = upper ? -1.0 : 1.0;
        Anchor start;
        start.arc = middle;
        Anchor first = PlaceSide(firstSide, firstDirection, start);
        if (!first.set)
            first = start; // no bracket on the first side: the second starts from the middle
        PlaceSide(secondSide, -firstDirection, first);
    }

private:
    // Lays out the eight teeth from firstIndex on; returns the anchor of the side's first
    // placed bracket.
    Anchor PlaceSide(int firstIndex, double direction, Anchor previous)
    {
        Anchor sideFirst;
        for (int index = firstIndex; index < firstIndex + 8; ++index) {
            Brackets::Bracket* bracket = nullptr;
            GeometryObject* tooth = nullptr;
            if (!TakesPart(index, &bracket, &tooth))
                continue;
            Brackets::BracketSettings& settings = bracket->GetSettings();
            float width = kDefaultWidth;
            const bool measured = GetToothWidth(index, &width);
            const float stored = settings.GetWireValue();
            float spacing = stored;
            if (!previous.set) {
                // The first bracket from the middle keeps its stored spacing even when
                // spacings restart.
                if (stored < 0.0f) {
                    spacing = measured ? kWidthFactor * width : kDefaultSpacing;
                    if (measured)
                        settings.SetWireValue(spacing);
                }
            } else if (stored < 0.0f || reset) {
                spacing = measured ? kWidthFactor * (width + previous.width) : kDefaultSpacing;
                if (reset)
                    spacing *= kResetFactor;
                if (measured)
                    settings.SetWireValue(spacing);
            }
            double arc = previous.arc + direction * spacing;
            if (!Place(bracket, arc))
                break; // the curve ends before this bracket: the rest of the side stays
            // The first bracket from the middle has no neighbour to test against.
            const bool testNeighbour = check && previous.set && previous.tooth;
            if (testNeighbour && !ResolveCollision(bracket, tooth, previous.tooth, direction, &arc, &spacing))
                break;
            if (check && progress)
                progress->SetValue(++acceptedCount);
            Anchor placed;
            placed.set = true;
            placed.arc = arc;
            placed.width = width;
            placed.tooth = tooth;
            if (!sideFirst.set)
                sideFirst = placed;
            previous = placed;
        }
        return sideFirst;
    }

    // Grows the bracket's spacing until its tooth is free of the neighbour: 0.2 mm steps
    // while they intersect, then back to the last intersecting state and 0.025 mm steps.
    // False when the curve ends first (the bracket stays at its last position on it).
    bool ResolveCollision(Brackets::Bracket* bracket, GeometryObject* tooth, GeometryObject* neighbour,
                          double direction, double* arc, float* spacing)
    {
        Brackets::BracketSettings& settings = bracket->GetSettings();
        bool fine = false;
        bool collided = false;
        double lastArc = *arc;
        float lastSpacing = *spacing;
        // Every step moves along a finite curve, so the search ends; the bound only guards
        // against steps too small to move a huge arc length.
        const double limit = curve.Length() / kFineStep + 64.0;
        for (double steps = 0.0; steps < limit; steps += 1.0) {
            float step = 0.0f;
            if (ArePlacedTeethColliding(tooth, neighbour)) {
                lastArc = *arc;
                lastSpacing = *spacing;
                if (!fine)
                    collided = true;
                step = fine ? kFineStep : kCoarseStep;
            } else if (!fine && collided) {
                // The last colliding state is known to collide: go on from it in fine steps.
                fine = true;
                *arc = lastArc;
                *spacing = lastSpacing;
                step = kFineStep;
            } else {
                return true;
            }
            *spacing += step;
            settings.SetWireValue(*spacing);
            *arc += direction * step;
            if (!Place(bracket, *arc))
                return false;
        }
        return true;
    }

    bool TakesPart(int index, Brackets::Bracket** bracket, GeometryObject** tooth) const
    {
        Brackets::Bracket* found = Brackets::ItemsOf(scene).GetToothBracket(index);
        if (!found || !found->GetSettings().IsUsed())
            return false;
        GeometryObject* object = scene.GetToothObject(index);
        // A missing tooth gives the jaw model.
        if (!object || !GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
            return false;
        *bracket = found;
        *tooth = object;
        return true;
    }

    // The tooth's measured width; false (width left alone) when it has not been measured.
    // A measurement without a positive value counts as not measured: a zero width would
    // stack the teeth and be stored as the spacing.
    bool GetToothWidth(int index, float* width) const
    {
        const Measurements::Measurement* measurement =
            Measurements::ItemsOf(scene).GetToothMeasurement(index);
        if (!measurement)
            return false;
        const float value = measurement->GetValue();
        if (!(value > 0.0f) || !std::isfinite(value))
            return false;
        *width = value;
        return true;
    }

    bool Place(Brackets::Bracket* bracket, double arc) const
    {
        Math::Point position;
        float angle = 0.0f;
        if (!curve.Locate(arc, &position, &angle))
            return false;
        bracket->SetWirePosition(position);
        bracket->SetWireAngle(angle);
        return true;
    }

    // Both teeth placed by their full matrices (the wire placement follows the brackets'
    // new positions) intersect.
    bool ArePlacedTeethColliding(GeometryObject* a, GeometryObject* b) const
    {
        GeometryObjectIndirectMatrix indirect(&scene, 255);
        Math::Matrix matrixA = indirect.GetObjectMatrix(a);
        Math::Matrix matrixB = indirect.GetObjectMatrix(b);
        matrixA.Multiply(scene.GetSceneMatrix());
        matrixA.Multiply(a->GetCurrentMatrix());
        matrixB.Multiply(scene.GetSceneMatrix());
        matrixB.Multiply(b->GetCurrentMatrix());
        a->UpdateBoundBoxGrid();
        b->UpdateBoundBoxGrid();
        return scene.IsGridCollision(a, a->GetBoundBoxGrid(), matrixA, b, b->GetBoundBoxGrid(), matrixB);
    }

    Geometry::Geometry& scene;
    const bool check;
    const bool reset;
    Utils::Progress* const progress;
    int32_t acceptedCount = 0;
    Curve curve{{}};
};

} // namespace

float GetCurveAngle(const Math::Point& previous, const Math::Point& start, const Math::Point& end,
                    const Math::Point& next, float fraction, const Math::Point& axis)
{
    // The arch forms lie in their arch's XY plane and the wire angle turns the tooth about
    // z, so directions are taken in that plane. At a point of the segment start..end the
    // direction is the segment's own, except within a window of the segment's ends: there
    // it is blended with the neighbouring segment's direction, half and half at the joint
    // and fading linearly to none at the window's edge, so that the angle runs on without
    // a jump from one segment into the next. The window is counted in whole 0.05 mm units,
    // at most 30 units (1.5 mm) and at most half the segment, so the two ends never meet.
    // A missing neighbour (the end point given in its place) has no direction and leaves
    // the segment's own. The result is the angle of that direction from the reference
    // direction axis, counter-clockwise about +z, in degrees 0 up to 360.
    struct Direction
    {
        double x = 0.0;
        double y = 0.0;
        double length = 0.0;
    };
    auto unit = [](const Math::Point& from, const Math::Point& to) {
        Direction d;
        d.x = static_cast<double>(to.x) - from.x;
        d.y = static_cast<double>(to.y) - from.y;
        d.length = std::sqrt(d.x * d.x + d.y * d.y);
        if (d.length > 0.0) {
            d.x /= d.length;
            d.y /= d.length;
        }
        return d;
    };
    const Direction own = unit(start, end);
    const Direction before = unit(previous, start);
    const Direction after = unit(end, next);
    double tx = own.x;
    double ty = own.y;
    if (own.length > 0.0) {
        const double t = std::min(1.0, std::max(0.0, static_cast<double>(fraction)));
        const int window =
            std::min(kAngleMaxUnits, static_cast<int>(std::floor(own.length * 0.5 / kAngleUnit)));
        if (window > 0) {
            const int fromStart = static_cast<int>(std::floor(t * own.length / kAngleUnit));
            const int fromEnd = static_cast<int>(std::floor((1.0 - t) * own.length / kAngleUnit));
            const Direction* neighbour = nullptr;
            int distance = 0;
            if (fromStart < window && before.length > 0.0) {
                neighbour = &before;
                distance = fromStart;
            } else if (fromEnd < window && after.length > 0.0) {
                neighbour = &after;
                distance = fromEnd;
            }
            if (neighbour) {
                const double w = 0.5 * static_cast<double>(window - distance) / window;
                tx = (1.0 - w) * own.x + w * neighbour->x;
                ty = (1.0 - w) * own.y + w * neighbour->y;
            }
        }
    } else {
        // A segment without length takes the direction of its neighbours.
        tx = before.x + after.x;
        ty = before.y + after.y;
    }
    const double ax = axis.x;
    const double ay = axis.y;
    if ((tx == 0.0 && ty == 0.0) || (ax == 0.0 && ay == 0.0))
        return 0.0f;
    double degrees = std::atan2(ax * ty - ay * tx, ax * tx + ay * ty) * 180.0 / 3.14159265358979323846;
    if (degrees < 0.0)
        degrees += 360.0;
    float result = static_cast<float>(degrees);
    if (result >= 360.0f)
        result = 0.0f;
    return result;
}

void ArchScenePart::PlaceBracketsOnArch(bool checkCollisions, bool resetSpacings, History::HistorySet* set)
{
    placeUndoable = checkCollisions ? 1 : 0;
    placeResolvesCollisions = checkCollisions && resetSpacings ? 1 : 0;
    placeHistory = set;
    if (!checkCollisions) {
        PlaceBracketsNow();
    } else {
        scene.pendingOperation = kPlaceBracketsJob;
        scene.RunSceneJob();
        scene.Changed2(); // scene changed
        scene.Changed1(); // actions changed
    }
    // The set belongs to the caller; keep no pointer to it past this run.
    placeHistory = nullptr;
}

void ArchScenePart::ShowBracketsOnWires(bool on, History::HistorySet* set)
{
    if (on == scene.parameters.wirePlacementFlag)
        return;
    History::HistorySet* ownSet = set ? nullptr : new History::HistorySet();
    History::HistorySet* target = set ? set : ownSet;
    target->Add(new History::Geometry::HistoryCommandGeometry(target, 0, &scene, nullptr));
    scene.parameters.wirePlacementFlag = on;

    bool found = false;
    for (int index = 0; index <= 6 && !found; ++index) {
        const Brackets::Bracket* bracket = Brackets::ItemsOf(scene).GetToothBracket(index);
        found = bracket && bracket->GetSettings().IsUsed() && bracket->IsOnWire();
    }
    if (found) {
        if (scene.parameters.secondWireFlag) {
            scene.parameters.secondWireFlag = false;
            scene.SetTitle(
                QCoreApplication::translate("Geometry", "Checking collisions\nbetween teeth").toStdWString());
            placeUndoable = 1;
            placeResolvesCollisions = 1;
            placeHistory = target;
            scene.pendingOperation = kPlaceBracketsJob;
            scene.RunSceneJob();
            placeHistory = nullptr;
            scene.Changed2(); // scene changed
            scene.Changed1(); // actions changed
        } else {
            PlaceBracketsOnArch(false, false, nullptr);
        }
    } else {
        placeUndoable = 0;
        placeResolvesCollisions = 0;
        placeHistory = nullptr;
        PlaceBracketsNow();
    }

    // The gingiva follows the teeth that moved onto or off the wires.
    scene.Placement().ClearSoftTissueWeights();
    scene.Placement().CalculateSoftTissueMovement(true, true, target, true);

    if (ownSet)
        History::HistoryManager::Instance().AddSet(ownSet);
    if (scene.parameters.autoUpdateOcclusion)
        scene.UpdateOcclusionNow();
    scene.Changed0(); // repaint
    scene.Changed1(); // actions changed
}

void ArchScenePart::PlaceBracketsNow()
{
    const bool check = placeUndoable != 0;
    const bool reset = check && placeResolvesCollisions != 0;
    Utils::Progress* reporting = check ? scene.progress : nullptr;
    if (reporting)
        reporting->SetRange(0, static_cast<int32_t>(Brackets::ItemsOf(scene).brackets.size()) + 1);

    if (check) {
        History::HistorySet* set = placeHistory;
        History::HistorySet* ownSet = nullptr;
        if (!set) {
            ownSet = new History::HistorySet();
            set = ownSet;
        }
        for (auto& entry : Brackets::ItemsOf(scene).brackets) {
            if (entry.second)
                entry.second->RecordSettings(set);
        }
        if (ownSet) {
            if (ownSet->IsEmpty())
                delete ownSet;
            else
                History::HistoryManager::Instance().AddSet(ownSet);
        }
    }

    BracketLayout layout(scene, check, reset, reporting);
    layout.PlaceJaw(scene.archMaxilla, true);
    layout.PlaceJaw(scene.archMandible, false);
}

bool ArchScenePart::DoSceneJob(int operation)
{
    if (operation != kPlaceBracketsJob)
        return false;
    PlaceBracketsNow();
    return true;
}

bool ArchScenePart::LayBracketsOnWires(bool checkCollisions, bool resetSpacings, History::HistorySet* set)
{
    PlaceBracketsOnArch(checkCollisions, resetSpacings, set);
    return true;
}

} // namespace Arches
} // namespace Mivo
