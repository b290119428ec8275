// Distance and penetration callouts of the set-up.
#include "geometry/geometry.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/labelanchors.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenedrawingswitch.h"
#include "geometry/scenepart.h"
#include "geometry/sceneplacement.h"
#include "geometry/scenesetupsteps.h"
#include "geometry/scenetoothrelations.h"
#include "math/boundbox.h"
#include "math/point.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Geometry {

namespace {

// Set once the aligner steps' tooth distances have been computed.
bool IsSetupReportShown(const Geometry& scene)
{
    return scene.Drawing().overlayState.setupReportShown != 0;
}

// The rotation the active view shows; false when no view answers.
bool GetActiveViewRotation(Geometry& scene, Math::Matrix* rotation)
{
    // NaN marks the angles as unanswered: if the camera call leaves any of them untouched, the
    // test below catches it, whereas a zero would pass for a real angle.
    const float unset = std::numeric_limits<float>::quiet_NaN();
    Math::Point centre(0.0f, 0.0f, 0.0f);
    Math::Point angles(unset, unset, unset);
    float zoom = 0.0f;
    scene.GetActiveViewCamera(&centre, &angles, &zoom);
    if (std::isnan(angles.x) || std::isnan(angles.y) || std::isnan(angles.z))
        return false;
    // Rotations do not commute, so the Z, Y, X order matters; the upper reference view in
    // OGLRenderDistanceLabels is compared with this result.
    rotation->SetIdentity();
    rotation->RotateZ(angles.z);
    rotation->RotateY(angles.y);
    rotation->RotateX(angles.x);
    return true;
}

// Whether two rotations agree; the view hands its rotation back as angles in single
// precision, so an exact comparison would never hold.
bool SameRotation(const Math::Matrix& a, const Math::Matrix& b)
{
    // Only the 3 by 3 rotation part is compared: the index 4 * c + r with r below 3 skips every
    // fourth element, and the last group of four is never read.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            if (std::fabs(a[4 * c + r] - b[4 * c + r]) > 1e-4)
                return false;
    return true;
}

// The centre is taken from the object's own bounds and then moved by its current matrix, so it
// follows the shown position. The object must not be null.
Math::Point PlacedCentre(const GeometryObject* object)
{
    return Math::GetBoundBoxCenter(object->GetBoundBox()).Transform(object->GetCurrentMatrix());
}

// A point `distance` outwards from p: away from the mid-sagittal plane in front of the
// z axis, away from the z axis behind it.
Math::Point Outwards(const Math::Point& p, float distance)
{
    // The height z is kept in both cases. For p = (20, 10, 0) and distance 5 the origin is (0, 10,
    // 0) and the result (25, 10, 0); for p = (3, -4, 0) the origin is (0, 0, 0), the direction
    // (0.6, -0.8, 0) and the result (6, -8, 0).
    const Math::Point from = p.y > 0.0f ? Math::Point(0.0f, p.y, p.z) : Math::Point(0.0f, 0.0f, p.z);
    Math::Point direction = p - from;
    direction.Normalize();
    return p + direction * distance;
}

// A stored depth (negative for a penetration) as the positive tenths shown beside the
// teeth: shallow touches round away to nothing, gaps come out negative.
double ShownDepth(float depth)
{
    // Taking off 0.5 before truncating rounds penetrations to the nearest tenth: -0.37 gives -3.7,
    // then -4.2, then -4, shown as 0.4. A depth of -0.04 gives -0.9, which truncates to zero. A
    // gap of 0.3 gives 2.5, then 2, so -0.2, which callers test for with "> 0".
    const float tenfold = depth * 10.0f;
    return -std::trunc(double(tenfold) - 0.5) / 10.0;
}

std::wstring Millimetres(double value)
{
    char buffer[64];
    // Adding 0 turns a negative zero into "0.0".
    std::snprintf(buffer, sizeof buffer, "%.1f mm", value + 0.0);
    return QString::fromLatin1(buffer).toStdWString();
}

constexpr int kWhite = 0xFFFFFF;

} // namespace

// Draws one of two sets of callouts: the aligner report when it is shown, otherwise the movement
// warnings and the penetration depths of the set-up. Nothing is drawn while the selected object is
// moved or rotated, or when collisions, penetration and report are all off. Both sets depend on
// which occlusal view is active, so that is worked out first.
void SceneDrawing::OGLRenderDistanceLabels()
{
    GeometryObject* selected = Self().GetSelectedGeometryObject();
    if (selected && selected->IsMovedOrRotated())
        return;
    const bool collisions = Self().parameters.detectCollisions;
    const bool penetration = Self().parameters.calculatePenetration;
    const bool report = IsSetupReportShown(Self());
    if (!collisions && !penetration && !report)
        return;

    // Which occlusal view the active view shows: the callouts of a jaw are placed for it.
    bool upperView = false;
    bool lowerView = false;
    Math::Matrix active;
    // When no view answers, both flags stay false, which leaves only callouts tied to the selected
    // tooth.
    if (GetActiveViewRotation(Self(), &active)) {
        Math::Matrix upper;
        if (IsSceneDrawingEnabled()) {
            // After the half turn about z, the scene's angles are negated and applied in the order
            // X, Y, Z, the reverse of GetActiveViewRotation, because undoing a chain of rotations
            // means undoing the last one first.
            upper.RotateZ(-180.0f);
            Math::Point angles;
            Self().GetSceneMatrix().GetRotationAngles(angles);
            upper.RotateX(-angles.x);
            upper.RotateY(-angles.y);
            upper.RotateZ(-angles.z);
        }
        upperView = SameRotation(active, upper);
        lowerView = SameRotation(active, Self().Placement().GetInverseSceneRotation(4));
    }
    // Recorded before the returns that follow, so the view flags are noted even when no callout is
    // drawn.
    RecordDraw("distance view", nullptr, {double(upperView), double(lowerView)});

    if (!report) {
        // Warnings and penetrations belong to the full set-up only.
        if (Self().finalNamedMatrix != 1000)
            return;

        // Teeth moved beyond their limits, marked by a coloured box beside them.
        if (upperView || lowerView || selected) {
            for (const auto& entry : Self().SetupSteps().toothMovements) {
                const int code = entry.first;
                GeometryObject* tooth = Self().GetGeometryObjectOfType(code);
                if (!tooth)
                    continue;
                const bool upper = GeometryObjectTypes::IsUpperJawObject(code);
                const bool lower = GeometryObjectTypes::IsLowerJawObject(code);
                // A tooth is taken when its jaw's occlusal view is shown or when it is the
                // selected one. asSelected marks a tooth taken only for being selected, which
                // changes where its box goes. A code of neither jaw is never taken.
                bool taken = false;
                bool asSelected = false;
                if (upper) {
                    taken = upperView || tooth == selected;
                    asSelected = !upperView && taken;
                } else if (lower) {
                    taken = lowerView || tooth == selected;
                    asSelected = !lowerView && taken;
                }
                ColorRGBA warning;
                // The order counts: the check colour is asked for only when the tooth is taken,
                // and the colour is used further down only if that call succeeded. A tooth without
                // a bracket gets no warning.
                if (!taken ||
                    !Self().ToothRelations().GetToothCheckColor(tooth, entry.second.first,
                                                                entry.second.second, &warning) ||
                    !Self().GetBracketOfType(code))
                    continue;
                const Math::Point c = PlacedCentre(tooth);
                // Seen from outside its occlusal view, the selected tooth has its box 2 above its
                // centre for the upper jaw or 2 below for the lower; otherwise the box lies 5
                // outwards from the arch.
                const Math::Point box =
                    asSelected ? c + Math::Point(0.0f, 0.0f, upper ? 2.0f : -2.0f) : Outwards(c, 5.0f);
                const int colour = int(warning.PackColorRGB());
                const std::vector<std::wstring> lines{L""};
                RecordDraw("movement warning", tooth, {warning.red, warning.green, warning.blue});
                DrawTwoPointLabel(c, box, &lines, colour, &Self(), 10, colour);
            }
        }

        // Penetration depths between neighbouring teeth at the shown set-up step.
        const int32_t step = int32_t(Self().GetActiveId());
        // Points into the scene's own list, at the first entry for this step; it stays null when
        // the step has no depths, and then nothing more is drawn.
        const PenetrationDepthMap* depths = nullptr;
        for (const PenetrationDepthEntry& e : Self().penetrationDepths)
            if (e.step == step) {
                depths = &e.depths;
                break;
            }
        if (!depths)
            return;
        std::vector<std::pair<std::pair<int32_t, int32_t>, float>> pairs;
        // True when pairs are shown outside both occlusal views; it lifts the jaw filter and moves
        // the boxes above or below the teeth.
        bool free = false;
        // All pairs are taken if penetration is on and either collisions are off or an occlusal
        // view is shown. With both options on in another view, only the selected tooth's pairs are
        // taken, as they are whenever collisions alone are on.
        if (penetration && (!collisions || upperView || lowerView)) {
            pairs.assign(depths->begin(), depths->end());
        } else if (collisions) {
            // Only the pairs of the selected tooth.
            if (!selected || !selected->IsVisible())
                return;
            free = !upperView && !lowerView;
            const int32_t code = selected->GetType();
            for (const auto& d : *depths) {
                if (d.first.first != code && d.first.second != code)
                    continue;
                const int32_t other = d.first.first == code ? d.first.second : d.first.first;
                if (!Self().GetGeometryObjectOfType(other))
                    continue;
                // The depth is looked up again with the smaller code first, so an entry held only
                // in the opposite order is left out.
                const auto key = std::make_pair(std::min(code, other), std::max(code, other));
                const auto found = depths->find(key);
                if (found != depths->end())
                    pairs.emplace_back(found->first, found->second);
            }
        }
        for (const auto& pair : pairs) {
            GeometryObject* a = Self().GetGeometryObjectOfType(pair.first.first);
            GeometryObject* b = Self().GetGeometryObjectOfType(pair.first.second);
            // Attachments pass the tooth test, so they are excluded separately; only pairs of two
            // teeth remain.
            if (!a || !b || !GeometryObjectTypes::IsToothOrAttachment(a->GetType()) ||
                !GeometryObjectTypes::IsToothOrAttachment(b->GetType()) || a->IsAttachment() ||
                b->IsAttachment())
                continue;
            const bool firstUpper = GeometryObjectTypes::IsUpperJawObject(a->GetType());
            const bool firstLower = GeometryObjectTypes::IsLowerJawObject(a->GetType());
            // The jaw of the first tooth stands for the whole pair, and a pair is dropped unless
            // its own jaw's occlusal view is shown.
            if (!free && ((firstUpper && !upperView) || (firstLower && !lowerView)))
                continue;
            const Math::Point m = (PlacedCentre(a) + PlacedCentre(b)) * 0.5f;
            const Math::Point box =
                free ? m + Math::Point(0.0f, 0.0f, firstUpper ? 5.0f : -5.0f) : Outwards(m, 10.0f);
            const double shown = ShownDepth(pair.second);
            // Skips gaps and touches that round to zero; written as a negated comparison, it also
            // skips a NaN.
            if (!(shown > 0.0))
                continue;
            const std::vector<std::wstring> lines{Millimetres(shown)};
            DrawTwoPointLabel(m, box, &lines, kWhite, &Self(), 15, 0);
        }
        return;
    }

    // The report of the aligner steps: each jaw's pairs at its shown step, with the
    // deepest penetration of the pair over all steps when that is deeper.
    const std::vector<const std::map<std::pair<uint32_t, uint32_t>, float>*> rows =
        CollectAlignerStepDistances(Self());
    if (rows.empty())
        return;
    // The union of the pairs of all steps, so a pair that penetrates only at some other step is
    // still looked at, and each pair is handled once.
    std::set<std::pair<uint32_t, uint32_t>> keys;
    for (const auto* row : rows)
        for (const auto& d : *row)
            keys.insert(d.first);
    // A common step of 0 or more overrides both jaws' own steps: with common 3 both use 3, with
    // common -1 each uses its own.
    const int32_t upperIndex = Self().Placement().commonAlignerStep >= 0
                                   ? Self().Placement().commonAlignerStep
                                   : Self().Placement().upperAlignerStep;
    const int32_t lowerIndex = Self().Placement().commonAlignerStep >= 0
                                   ? Self().Placement().commonAlignerStep
                                   : Self().Placement().lowerAlignerStep;
    const int32_t count = int32_t(rows.size());
    for (int jaw = 0; jaw < 2; ++jaw) {
        const int32_t index = jaw == 0 ? upperIndex : lowerIndex;
        // A jaw is skipped when its step lies outside the rows or its occlusal view is not active,
        // so the report draws nothing in other views.
        if (index < 0 || index >= count || !(jaw == 0 ? upperView : lowerView))
            continue;
        for (const auto& key : keys) {
            const int32_t first = int32_t(key.first);
            const int32_t second = int32_t(key.second);
            GeometryObject* a = Self().GetGeometryObjectOfType(first);
            GeometryObject* b = Self().GetGeometryObjectOfType(second);
            const bool ofJaw = jaw == 0 ? GeometryObjectTypes::IsUpperJawObject(first)
                                        : GeometryObjectTypes::IsLowerJawObject(first);
            if (!a || !b || !ofJaw || !Self().GetBracketOfType(first) || !Self().GetBracketOfType(second))
                continue;
            const auto& shownStep = *rows[std::size_t(index)];
            const auto at = shownStep.find(key);
            // A pair missing from a step counts as 0, meaning no penetration there.
            const float value = at == shownStep.end() ? 0.0f : at->second;
            float deepest = 0.0f;
            for (const auto* row : rows) {
                const auto found = row->find(key);
                const float v = found == row->end() ? 0.0f : found->second;
                // Penetrations are negative, so the minimum is the deepest; starting from 0 keeps
                // gaps from counting.
                deepest = std::min(deepest, v);
            }
            const double t = ShownDepth(value);
            const double u = ShownDepth(deepest);
            // The pair is kept if it penetrates at the shown step or at any other one.
            if (!(t > 0.0) && !(u > 0.0))
                continue;
            std::vector<std::wstring> lines{Millimetres(t)};
            // The second line appears only when the deepest value is still larger after rounding.
            // A shown depth of -0.2 with a deepest of -0.5 gives "0.2 mm" and "0.5 mm"; a pair
            // absent from the shown step with a deepest of -0.3 gives "0.0 mm" and "0.3 mm".
            if (u > t)
                lines.push_back(Millimetres(u));
            const Math::Point m = (PlacedCentre(a) + PlacedCentre(b)) * 0.5f;
            DrawTwoPointLabel(m, Outwards(m, 10.0f), &lines, kWhite, &Self(), 15, 0);
        }
    }
}

} // namespace Geometry
} // namespace Mivo
