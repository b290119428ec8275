// The arches' scene part: the arch wires drawn over their jaws, and the picks and drags of
// the wires' points and of the arch curves' control points.
#include "arches/archscenepart.h"

#include <GL/gl.h>

#include <QtGlobal>

#include <new>

#include "arches/arch.h"
#include "arches/archcurve.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/fiorelliarch.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/jawdrawmatrix.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenehandles.h"
#include "geometry/scenejobs.h"
#include "geometry/scenemousestate.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/vector.h"

namespace Mivo {
namespace Arches {

namespace {

// A wire pick's answer when it took the whole wire, which is then dragged without an axis.
constexpr int kWholeWireAnswer = 99999;

// Null when the scene holds no wire for that jaw. DragWirePoint tests for it itself, and
// PickHandle relies on AreWirePointsPickable having done so.
Arch* JawArch(const Geometry::Geometry& scene, bool upper)
{
    // The casts give both branches the common base type, since the two wire classes have no
    // pointer type in common that the conditional operator would find by itself.
    return upper ? static_cast<Arch*>(scene.archMaxilla) : static_cast<Arch*>(scene.archMandible);
}

bool IsJawShown(const Geometry::Geometry& scene, bool upper)
{
    return upper ? scene.IsUpperVisible() : scene.IsLowerVisible();
}

} // namespace

ArchScenePart* ScenePartOf(Geometry::Geometry& scene)
{
    return Geometry::FindScenePart<ArchScenePart>(scene);
}

const ArchScenePart* ScenePartOf(const Geometry::Geometry& scene)
{
    // The cast picks the non-const overload; without it this function would call itself without
    // end. The result becomes const again on return.
    return ScenePartOf(const_cast<Geometry::Geometry&>(scene));
}

ArchScenePart& PartOf(Geometry::Geometry& scene)
{
    return Geometry::RequireScenePart<ArchScenePart>(scene, "A scene without its arches' part");
}

const ArchScenePart& PartOf(const Geometry::Geometry& scene)
{
    return PartOf(const_cast<Geometry::Geometry&>(scene));
}

ArchItems& ItemsOf(Geometry::Geometry& scene)
{
    // The part is itself the ArchItems object through its base class, so the reference is valid
    // only as long as the part lives.
    return PartOf(scene);
}

const ArchItems& ItemsOf(const Geometry::Geometry& scene)
{
    return PartOf(scene);
}

void ArchScenePart::Draw(Geometry::ScenePass pass)
{
    // Passes other than these two draw nothing here.
    if (pass == Geometry::ScenePass::Wires)
        DrawWires();
    else if (pass == Geometry::ScenePass::Curves)
        DrawCurves();
}

void ArchScenePart::DrawWires()
{
    // showArches counts only together with the contour tab, while the arches tab or
    // showArchesGlobal is enough alone. With showArches set, the contour tab closed and the other
    // two off, nothing is drawn.
    if (!scene.archesTabVisible && !(scene.showArches && scene.Panels().contourTabVisible) &&
        !showArchesGlobal)
        return;
    const Geometry::GeometryObjectIndirectMatrix indirect(&scene, 255);
    if (scene.archMaxilla && scene.upperVisible) {
        // Each jaw multiplies its own matrix onto the one it was given. The push and pop keep the
        // upper jaw's placement out of the lower wire and out of whatever is drawn later.
        glPushMatrix();
        Geometry::MultiplyJawMatrix(indirect, Geometry::ArchBase(scene, 0x0, 0x700), false);
        // The recorded number tells the wires apart: 1.0 for the upper, 0.0 for the lower.
        // DrawCurves numbers the jaws the other way round, and its second number is 1.0 for the
        // Fiorelli arch.
        scene.Drawing().RecordDraw("Arch", scene.archMaxilla, {1.0});
        scene.archMaxilla->Render();
        glPopMatrix();
    }
    if (scene.archMandible && scene.lowerVisible) {
        glPushMatrix();
        Geometry::MultiplyJawMatrix(indirect, Geometry::ArchBase(scene, 0x10000, 0x10700), true);
        scene.Drawing().RecordDraw("Arch", scene.archMandible, {0.0});
        scene.archMandible->Render();
        glPopMatrix();
    }
}

void ArchScenePart::DrawCurves()
{
    // curvesShown is the main switch; it takes effect only with the set-up or the global flag
    // beside it.
    if (!scene.curvesShown || !(scene.setupCurvesShown || scene.curvesGlobalScope))
        return;
    const Geometry::GeometryObjectIndirectMatrix indirect(&scene, 255);
    // A valid Fiorelli arch stands in for the curves of both jaws.
    const bool fiorelli = fiorelliArch.IsValid();
    if (scene.upperVisible) {
        glPushMatrix();
        Geometry::MultiplyJawMatrix(indirect, Geometry::ArchBase(scene, 0x0, 0x700), false);
        if (fiorelli) {
            scene.Drawing().RecordDraw("wireCurve", &fiorelliArch, {0.0, 1.0});
            fiorelliArch.RenderUpper();
        } else if (scene.upperArchRecord) {
            scene.Drawing().RecordDraw("wireCurve", scene.upperArchRecord, {0.0, 0.0});
            scene.upperArchRecord->Render();
        }
        glPopMatrix();
    }
    if (scene.lowerVisible && scene.archMandible) {
        glPushMatrix();
        Geometry::MultiplyJawMatrix(indirect, Geometry::ArchBase(scene, 0x10000, 0x10700), true);
        if (fiorelli) {
            scene.Drawing().RecordDraw("wireCurve", &fiorelliArch, {1.0, 1.0});
            fiorelliArch.RenderLower();
        } else if (scene.lowerArchRecord) {
            scene.Drawing().RecordDraw("wireCurve", scene.lowerArchRecord, {1.0, 0.0});
            scene.lowerArchRecord->Render();
        }
        glPopMatrix();
    }
}

// The curve points are offered only while object movements are locked. A valid Fiorelli arch rules
// them out because DrawCurves then draws it in place of the curves.
bool ArchScenePart::AreCurvePointsPickable(bool upper) const
{
    const ArchCurve* curve = upper ? scene.upperArchRecord : scene.lowerArchRecord;
    return scene.Picking().AreObjectMovementsLocked() && curve && IsJawShown(scene, upper) &&
           !fiorelliArch.IsValid();
}

// Unlike the curve points, the wire points stay pickable with a valid Fiorelli arch and do not
// depend on the movement lock.
bool ArchScenePart::AreWirePointsPickable(bool upper) const
{
    const bool shown = scene.archesTabVisible || (scene.setupTabVisible && scene.showArches);
    return shown && JawArch(scene, upper) && IsJawShown(scene, upper);
}

// Asks the same four questions as PickHandle, so when this is false PickHandle finds nothing
// either.
bool ArchScenePart::HasHandles() const
{
    return AreCurvePointsPickable(true) || AreCurvePointsPickable(false) || AreWirePointsPickable(true) ||
           AreWirePointsPickable(false);
}

// The first match wins, not the nearest: upper curve, lower curve, upper wire, lower wire. On a
// miss hit is left unwritten.
bool ArchScenePart::PickHandle(float x, float y, const Math::Matrix& view, Geometry::SceneHandleHit* hit)
{
    const Math::Matrix sceneView = scene.Picking().SceneView(view);
    // The control points of the arch curves first, the lower ones with the lower jaw.
    for (const bool upper : {true, false}) {
        // Passing this test also guarantees that the curve read below is not null.
        if (!AreCurvePointsPickable(upper))
            continue;
        const ArchCurve* curve = upper ? scene.upperArchRecord : scene.lowerArchRecord;
        const Math::Matrix m =
            upper ? sceneView
                  : Geometry::SceneHandles::Times(view, Geometry::SceneHandles::LowerJawMatrix(scene));
        const int point = ArchCurve::PickControlPoint(curve->m_vPoints, x, y, m);
        if (point >= 0) {
            *hit = {upper ? kUpperCurveDrag : kLowerCurveDrag, point, 2};
            return true;
        }
    }
    // Then the arch wires.
    for (const bool upper : {true, false}) {
        if (!AreWirePointsPickable(upper))
            continue;
        const Math::Matrix m =
            upper ? sceneView
                  : Geometry::SceneHandles::Times(view, Geometry::SceneHandles::LowerJawMatrix(scene));
        const int answer = JawArch(scene, upper)->Pick(x, y, m);
        // A negative answer is a miss. Answer 3 on the lower wire gives the hit {5, 3, 2}, whereas
        // the whole wire gives {5, 99999, 0}, its last value 0 because no axis applies.
        if (answer >= 0) {
            *hit = {upper ? kUpperWireDrag : kLowerWireDrag, answer, answer == kWholeWireAnswer ? 0 : 2};
            return true;
        }
    }
    return false;
}

void ArchScenePart::DragWirePoint(bool upper, const Math::Vector& difference)
{
    const Geometry::SceneMouseState& s = scene.mouseState;
    Arch* arch = JawArch(scene, upper);
    // Tested again on every move, since the drag does not go through the pick's conditions.
    if (!arch || !IsJawShown(scene, upper))
        return;
    Math::Vector d = difference;
    if (!upper) {
        // The lower arch lives in the lower jaw's frame.
        Math::Matrix jaw = scene.Placement().GetMandibleMatrix(Math::Matrix());
        // If the matrix cannot be inverted, the difference is used as it came.
        if (jaw.Invert()) {
            // A difference is a direction, so both its ends are transformed and subtracted, which
            // cancels the jaw's translation. If the inverse only shifts by (0, 0, 5), the
            // difference (1, 0, 0) has the ends (0, 0, 5) and (1, 0, 5) and stays (1, 0, 0).
            const Math::Point origin(0.0f, 0.0f, 0.0f);
            d = Math::Vector((origin + difference).Transform(jaw) - origin.Transform(jaw));
        }
    }
    // Every move of a wire point is its own undo step, with the soft tissue it moves.
    auto* set = new (std::nothrow) History::HistorySet();
    // When the set could not be allocated, the wire still moves, but with recording switched off.
    arch->Move(s.dragAxis, s.dragIndex, Math::Point(d.x, d.y, d.z), set != nullptr, set);
    // Runs after the move and writes into the same set, so that one undo step covers both.
    scene.Placement().CalculateSoftTissueMovement(true, true, set, set != nullptr);
    if (set) {
        // An empty set would be an undo step without effect, so it is deleted here. A filled one
        // goes to the history manager and must not be deleted afterwards.
        if (set->IsEmpty())
            delete set;
        else
            History::HistoryManager::Instance().AddSet(set);
    }
}

void ArchScenePart::DragCurvePoint(bool upper, const Math::Vector& difference, bool first)
{
    const Geometry::SceneMouseState& s = scene.mouseState;
    ArchCurve* curve = upper ? scene.upperArchRecord : scene.lowerArchRecord;
    if (!curve || !scene.curvesShown || !(scene.curvesGlobalScope || scene.setupCurvesShown) ||
        !IsJawShown(scene, upper))
        return;
    curve->MovePoint(s.dragAxis, s.dragIndex, Math::Point(difference.x, difference.y, difference.z), first);
}

bool ArchScenePart::DragHandle(const Math::Matrix&, const Math::Point&, const Math::Point&,
                               const Math::Vector& difference, bool first, bool* repaint)
{
    // The kind comes from the mouse state and must be one of the four that PickHandle hands out;
    // any other returns false with repaint untouched.
    const int kind = scene.mouseState.dragKind;
    if (kind == kUpperWireDrag || kind == kLowerWireDrag)
        DragWirePoint(kind == kUpperWireDrag, difference);
    else if (kind == kUpperCurveDrag || kind == kLowerCurveDrag)
        DragCurvePoint(kind == kUpperCurveDrag, difference, first);
    else
        return false;
    // The arch and the curve tell the views themselves.
    *repaint = false;
    // True means the drag belongs to the arches, even when the jaw is hidden and nothing moved.
    return true;
}

bool ArchScenePart::EndHandleDrag(int kind)
{
    // Only a wire drag clears the changed objects and then notifies the scene; the end of a curve
    // drag is merely claimed as handled.
    if (kind == kUpperWireDrag || kind == kLowerWireDrag) {
        scene.Jobs().changedObjects.clear();
        scene.Changed1();
        return true;
    }
    return kind == kUpperCurveDrag || kind == kLowerCurveDrag;
}

} // namespace Arches
} // namespace Mivo
