/*
 * Measures and draws a chain of picked points. AppendPoint, ClearPoints and SetUnavailable change
 * the list, each after RecordSnapshot has saved the old one for undo, while GetValue and Draw read
 * it and convert the points to world positions on each call. Drawing asks the virtual functions
 * ProjectsInDrawing, BehindAlpha and ClosedRing, so a derived kind can reuse the whole routine.
 */
#include "measurements/segmentmeasurement.h"
#include "measurements/recordcommand.h"

#include <cmath>
#include <new>

#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "measurements/historycommandsegmentmeasurement.h"
#include "measurements/measurementgl.h"

namespace Mivo {
namespace Measurements {

namespace Gl = MeasurementGl;

SegmentMeasurement::SegmentMeasurement(Geometry::Geometry* geometry) : Measurement(geometry) {}

SegmentMeasurement::SegmentMeasurement(Geometry::Geometry* geometry, const std::wstring& name_)
    : Measurement(geometry)
{
    name = name_;
}

// The first point goes straight into the list and not through AppendPoint, so it makes no undo
// record and no notification and leaves the point-appended flag alone.
SegmentMeasurement::SegmentMeasurement(Geometry::Geometry* geometry, const std::wstring& name_,
                                       const Math::GeometryObjectPoint& first, int32_t selector)
    : Measurement(geometry)
{
    name = name_;
    Entry entry;
    entry.point = first;
    entry.picked = true;
    data.points.push_back(entry);
    data.kind = selector;
}

SegmentMeasurement::~SegmentMeasurement() = default;

float SegmentMeasurement::GetValue() const
{
    const size_t n = data.points.size();
    if (n < 2)
        return 0.0f;
    std::vector<Math::Point> w(n);
    // A picked entry follows its object through the object's matrix; an entry not picked is used
    // with its stored coordinates as they are.
    for (size_t i = 0; i < n; ++i)
        w[i] = data.points[i].picked ? WorldPosition(data.points[i].point) : data.points[i].point.point;
    Math::Plane plane;
    // Projection happens before the lengths are summed, so the result is the length of the chain's
    // image on the plane. If the selector yields no plane, the length in space is returned.
    if (geometry && projected && GetSelectorPlane(plane))
        for (Math::Point& p : w)
            p = plane.ProjectPointOnPlane(p);
    float length = 0.0f;
    // Points (0, 0, 0), (3, 4, 0) and (3, 4, 2) give 5 + 2 = 7. The last point is not joined to
    // the first.
    for (size_t i = 0; i + 1 < n; ++i)
        length += (w[i] - w[i + 1]).Length();
    return length;
}

void SegmentMeasurement::SetUnavailable(History::HistorySet* set)
{
    if (unavailable)
        return;
    RecordSnapshot(set);
    data.points.clear();
    NotifyChange();
}

// Returns the index of the first picked point less than 0.01 from the cursor in view coordinates,
// or -1. Depth is ignored, and with overlapping points the lower index wins, even if a later one
// is nearer.
int SegmentMeasurement::PickPoint(float x, float y, const Math::Matrix& toView, bool beginDrag)
{
    if (!geometry)
        return -1;
    for (size_t i = 0; i < data.points.size(); ++i) {
        const Entry& entry = data.points[i];
        if (!entry.picked)
            continue;
        const Math::Point view = WorldPosition(entry.point).Transform(toView);
        const double dx = static_cast<double>(view.x) - x;
        const double dy = static_cast<double>(view.y) - y;
        if (std::sqrt(dx * dx + dy * dy) < static_cast<double>(0.01f)) {
            // The state is recorded at the start of a drag, before the point moves, so one undo
            // step takes back the whole drag.
            if (beginDrag)
                RecordSnapshot(nullptr);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SegmentMeasurement::ClearPoints(History::HistorySet* set)
{
    RecordSnapshot(set);
    data.points.clear();
    NotifyChange();
}

Measurement* SegmentMeasurement::Clone() const
{
    return new (std::nothrow) SegmentMeasurement(*this);
}

bool SegmentMeasurement::AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    // The old list is saved before the new entry is added. Without a caller's set the snapshot
    // goes into a set of its own; should that allocation fail, the point is appended without an
    // undo step.
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    if (set || own)
        RecordSnapshot(set ? set : own);
    if (own)
        History::HistoryManager::Instance().AddSet(own);
    Entry entry;
    entry.point = point;
    entry.picked = true;
    data.points.push_back(entry);
    visible = true;
    unavailable = true; // the point-appended flag
    if (geometry) {
        geometry->Modified();
        if (!set) {
            geometry->Changed1();
            geometry->Changed0();
        }
    }
    return true;
}

Math::GeometryObjectPoint* SegmentMeasurement::StoredPoint(int index, bool** set)
{
    // Both pointers lead into the vector's storage, so they must not be kept across an append or a
    // clear.
    if (index < 0 || static_cast<size_t>(index) >= data.points.size())
        return nullptr;
    *set = &data.points[size_t(index)].picked;
    return &data.points[size_t(index)].point;
}

void SegmentMeasurement::RecordSnapshot(History::HistorySet* set)
{
    RecordCommand(set, new (std::nothrow) History::Measurements::HistoryCommandSegmentMeasurement(
                           set, 0, geometry, this, nullptr));
}

float SegmentMeasurement::BehindAlpha() const
{
    return Gl::Opacity();
}

void SegmentMeasurement::Draw(bool current)
{
    if (!visible || !geometry)
        return;
    const size_t n = data.points.size();
    std::vector<Math::Point> w(n), f(n);
    for (size_t i = 0; i < n; ++i)
        w[i] = WorldPosition(data.points[i].point);
    Math::Plane plane;
    // The projected positions in f are filled and read only when this is true.
    const bool projections = ProjectsInDrawing() && GetSelectorPlane(plane);
    if (projections)
        for (size_t i = 0; i < n; ++i)
            f[i] = plane.ProjectPointOnPlane(w[i]);
    const Geometry::ColorRGBA colour = Gl::MeasurementColour(current);
    Gl::StateGuard guard;
    // The first pass ignores depth and draws faintly, so hidden parts show through the models; the
    // second draws the visible parts at full alpha over it.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0) {
            glLineWidth(Gl::BehindWidth());
            glDisable(GL_DEPTH_TEST);
            Gl::Colour(colour, BehindAlpha());
        } else {
            glEnable(GL_DEPTH_TEST);
            Gl::Colour(colour, 1.0f);
            glLineWidth(Gl::VisibleWidth());
        }
        glBegin(GL_LINES);
        // A segment needs both of its ends picked.
        for (size_t i = 0; i + 1 < n; ++i)
            if (data.points[i].picked && data.points[i + 1].picked)
                Gl::Line(w[i], w[i + 1]);
        // The ring is closed only where the models do not hide it.
        if (pass == 1 && ClosedRing())
            Gl::Line(w[0], w[n - 1]);
        // The lines to the plane differ between passes: the faint one draws them for every entry,
        // the opaque one only for picked entries.
        if (projections)
            for (size_t i = 0; i < n; ++i)
                if (pass == 0 || data.points[i].picked)
                    Gl::Line(w[i], f[i]);
        glEnd();
        glPointSize(4.0f);
        glBegin(GL_POINTS);
        for (size_t i = 0; i < n; ++i)
            if (data.points[i].picked) {
                Gl::Vertex(w[i]);
                if (projections)
                    Gl::Vertex(f[i]);
            }
        glEnd();
    }
}

} // namespace Measurements
} // namespace Mivo
