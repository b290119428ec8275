/*
 * Splits the way from set-up position 0 to 1000 into steps by a greedy search: from the last
 * chosen position it advances one unit at a time until a bracketed tooth moves or turns too far,
 * then chooses the position just before. To measure a tooth, it shows the scene at both positions
 * in turn and compares the bracket's points under the two tooth matrices. The scene's own position
 * is therefore overwritten during the search, and Restore must run before each return that
 * follows.
 */
#include "arches/setupstepsjob.h"

#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "math/plane.h"
#include "utils/log.h"
#include "utils/progress.h"
#include "utils/progressguard.h"

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Geometry {

namespace {

constexpr int32_t kFinalPosition = 1000;
// The aligner figures use this value of pi.
constexpr double kSetupStepsPi = 3.1415;

// Shows the set-up at a position; the position shown before comes back with Restore.
class SetupPosition
{
public:
    // The scene's position is remembered here, so the object has to be made before the first Show.
    // There is no destructor to restore it; Restore must be called.
    explicit SetupPosition(Geometry* scene)
        : scene(scene), initial(scene->initialNamedMatrix), final(scene->finalNamedMatrix)
    {
    }
    void Show(int32_t position)
    {
        scene->initialNamedMatrix = position;
        scene->finalNamedMatrix = position;
    }
    void Restore()
    {
        scene->initialNamedMatrix = initial;
        scene->finalNamedMatrix = final;
    }

private:
    Geometry* scene;
    const int32_t initial;
    const int32_t final;
};

// This is the cosine of the angle between the planes as long as both normals have unit length. The
// products are formed in double because small angles lie very close to 1.
double NormalDot(const Math::Plane& a, const Math::Plane& b)
{
    return double(a.normal.x) * b.normal.x + double(a.normal.y) * b.normal.y +
           double(a.normal.z) * b.normal.z;
}

} // namespace

GeometryJobCalculateSetupSteps::GeometryJobCalculateSetupSteps(Geometry* owner) : GeometryJob(owner) {}

void GeometryJobCalculateSetupSteps::SetParams(float deviation, float angle)
{
    maximumDeviation = deviation;
    maximumAngle = angle;
}

void GeometryJobCalculateSetupSteps::DoThreadJob()
{
    // Cleared first, so that each early return leaves the job marked as failed.
    ok = false;
    if (!owner)
        return;
    SetupPosition position(owner);
    if (progress)
        progress->SetRange(0, kFinalPosition);
    Utils::ProgressGuard guard(progress, kFinalPosition);

    steps.clear();
    steps.push_back(0);
    int32_t i = 1;
    // Example: if 40 is within the limits from 0 but 41 is not, 40 is chosen and i stays 41, which
    // is then measured again from 40.
    while (i < kFinalPosition) {
        float deviation = 0.0f;
        double cosine = 1.0;
        // Over all brackets the largest deviation and the smallest cosine are kept, so the worst
        // tooth decides for the whole scene.
        for (const auto& entry : Brackets::ItemsOf(owner).brackets) {
            const Brackets::Bracket* bracket = entry.second;
            GeometryObject* tooth = owner->GetToothObject(entry.first);
            if (!bracket || !tooth ||
                !(GeometryObjectTypes::IsToothOrAttachment(tooth->GetType()) || tooth->IsAttachment()))
                continue;
            position.Show(steps.back());
            const Math::Matrix a = tooth->GetCurrentMatrix();
            position.Show(i);
            const Math::Matrix b = tooth->GetCurrentMatrix();
            const unsigned count = Brackets::Bracket::IsAnterior(bracket->GetBracketNr()) ? 3 : 4;
            for (unsigned k = 0; k < count; ++k) {
                const Math::Point p = bracket->GetPlanePoint(k);
                deviation = std::max(deviation, (p.Transform(a) - p.Transform(b)).Length());
                // The turn is measured once per bracket, by the plane through its two mid points
                // and plane point 0; a bracket without mid points only counts for the deviation.
                if (k == 0 && bracket->IsMidPointDefined()) {
                    const Math::Point m0 = bracket->GetMidPoint(0);
                    const Math::Point m1 = bracket->GetMidPoint(1);
                    Math::Plane before;
                    before.SetPlaneFromPoints(m0.Transform(a), m1.Transform(a), p.Transform(a));
                    Math::Plane after;
                    after.SetPlaneFromPoints(m0.Transform(b), m1.Transform(b), p.Transform(b));
                    cosine = std::min(cosine, NormalDot(before, after));
                }
            }
        }
        // Rounding can carry the cosine of two equal planes just past 1.
        const double angle = std::acos(std::max(-1.0, std::min(1.0, cosine))) * 180.0 / kSetupStepsPi;
        // Reaching a limit exactly is still allowed.
        const bool tooLarge = deviation > maximumDeviation || angle > double(maximumAngle);
        // Even a single unit from the last chosen position goes too far, so no finer division
        // exists. The job gives up with ok still false, and steps holds only the positions found
        // so far.
        if (tooLarge && steps.back() == i - 1) {
            Utils::Log("GeometryJobCalculateSetupSteps Too small maximum deviation for one step");
            position.Restore();
            return;
        }
        if (tooLarge)
            steps.push_back(i - 1);
        else
            ++i;
        if (progress)
            progress->SetValue(i);
    }
    if (steps.back() != kFinalPosition)
        steps.push_back(kFinalPosition);
    position.Restore();
    ok = true;
}

} // namespace Geometry
} // namespace Mivo
