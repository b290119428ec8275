// How far the teeth travel between the initial position and the set-up, measured on the
// reference points of their bracket records.
#include "geometry/geometry.h"

#include "geometry/appliancerecord.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepart.h"
#include "geometry/scenesetupsteps.h"
#include "math/plane.h"

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Geometry {

namespace {

// The aligners panel's figures use this value of pi.
constexpr double kPi = 3.1415;

// Returns degrees. A cosine of 1.0000001 would make acos return NaN; the limit turns it into 1 and
// the angle into 0. With the shortened pi a cosine of 0 gives about 90.003 degrees.
double AngleOfCosine(double c)
{
    // Rounding can carry a cosine of two equal planes just past 1.
    return std::acos(std::max(-1.0, std::min(1.0, c))) * 180.0 / kPi;
}

// Shows the set-up at one stage while in scope and puts the shown stages back after.
class ShownStage
{
public:
    // Only remembers the two stages; the scene is switched in PositionAt, and just for the length
    // of one call.
    explicit ShownStage(Geometry* scene)
        : scene(scene), initial(scene->initialNamedMatrix), final(scene->finalNamedMatrix)
    {
    }
    ~ShownStage()
    {
        // PositionAt already restores the stages on its normal way out. This covers the case where
        // an exception leaves it halfway.
        scene->initialNamedMatrix = initial;
        scene->finalNamedMatrix = final;
    }
    // The stage from before any switch, so it stays the same for the whole scope.
    int32_t SavedInitial() const { return initial; }
    // The object's current matrix at stage s.
    Math::Matrix PositionAt(const GeometryObject* object, int32_t s)
    {
        // Both ends are set to s, so the matrix belongs to that single stage. The object has to be
        // part of the scene given to the constructor, or the switch has no effect on it.
        scene->initialNamedMatrix = s;
        scene->finalNamedMatrix = s;
        const Math::Matrix m = object->GetCurrentMatrix();
        scene->initialNamedMatrix = initial;
        scene->finalNamedMatrix = final;
        return m;
    }

private:
    Geometry* scene;
    const int32_t initial;
    const int32_t final;
};

// Plane points 0-2 of an incisor's or canine's bracket, 0-3 of the others.
unsigned ReferencePointCount(const BracketReference& bracket)
{
    return bracket.anterior ? 3 : 4;
}

// The cosine between the planes through mid point 0, mid point 1 and plane point 0,
// placed by the two matrices.
double RotationCosine(const BracketReference& bracket, const Math::Matrix& initial,
                      const Math::Matrix& target)
{
    // The same three points are placed twice, so a pure shift leaves the normals parallel and
    // gives 1. A quarter turn about an axis within the plane gives 0, while a turn about the
    // normal itself does not show and also gives 1.
    const Math::Point m0 = bracket.midPoints[0];
    const Math::Point m1 = bracket.midPoints[1];
    const Math::Point p0 = bracket.planePoints[0];
    Math::Plane a;
    a.SetPlaneFromPoints(m0.Transform(initial), m1.Transform(initial), p0.Transform(initial));
    Math::Plane b;
    b.SetPlaneFromPoints(m0.Transform(target), m1.Transform(target), p0.Transform(target));
    // The dot product is the cosine provided the planes have normals of unit length. It is summed
    // in double to keep small angles from being lost.
    return double(a.normal.x) * b.normal.x + double(a.normal.y) * b.normal.y +
           double(a.normal.z) * b.normal.z;
}

// The distance between the two placed positions of one point. It is the straight line, not the
// path over the steps between.
float Translation(const Math::Point& p, const Math::Matrix& initial, const Math::Matrix& target)
{
    return (p.Transform(initial) - p.Transform(target)).Length();
}

// Keeps the smaller of the two. A NaN candidate fails the comparison and leaves the value alone.
void Lower(float* value, float candidate)
{
    if (candidate < *value)
        *value = candidate;
}

void Raise(float* value, float candidate)
{
    if (candidate > *value)
        *value = candidate;
}

} // namespace

// Compares each tooth with a bracket at stage 0 and at the shown initial stage. Distances give a
// smallest and a largest value; for rotation the smallest cosine is kept, which belongs to the
// largest turn. As a side effect the figures of each tooth are stored in toothMovements. Any
// output pointer may be null.
void SceneSetupSteps::GetSetupMovementStatistics(float* selectedMin, float* selectedMax, float* lowerMin,
                                                 float* upperMin, float* lowerMax, float* upperMax,
                                                 float* selectedCosine, float* lowerCosine,
                                                 float* upperCosine)
{
    // The starting values are chosen so that the first measurement replaces them: minima begin far
    // too high, maxima at 0, cosines at 1, which means no turn.
    float values[9] = {100000.0f, 0.0f, 100000.0f, 100000.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};
    float& selMin = values[0];
    float& selMax = values[1];
    float& lowMin = values[2];
    float& upMin = values[3];
    float& lowMax = values[4];
    float& upMax = values[5];
    float& selCos = values[6];
    float& lowCos = values[7];
    float& upCos = values[8];
    {
        // The inner block ends the switching of stages before the results are written out.
        ShownStage stage(&Self());
        const int32_t s = stage.SavedInitial();
        for (const auto& entry : GetToothAppliances(Self())) {
            const Brackets::Bracket* bracket = entry.second;
            const GeometryObject* tooth = Self().GetToothObject(entry.first);
            if (!bracket || !tooth || !GeometryObjectTypes::IsToothOrAttachment(tooth->GetType()))
                continue;
            const BracketReference reference = GetBracketReference(*bracket);
            const int32_t code = tooth->GetType();
            const bool upper = GeometryObjectTypes::IsUpperJawObject(code);
            // Upper takes precedence, so a tooth counts for one jaw at most. One that belongs to
            // neither can still count as the selected tooth.
            const bool lower = !upper && GeometryObjectTypes::IsLowerJawObject(code);
            const bool selected =
                Self().parameters.selectionIsObject && code == Self().parameters.selectedObjectType;
            const Math::Matrix initial = stage.PositionAt(tooth, 0);
            const Math::Matrix target = stage.PositionAt(tooth, s);
            float largest = 0.0f;
            float angle = 0.0f;
            for (unsigned j = 0; j < ReferencePointCount(reference); ++j) {
                // The rotation belongs to the whole tooth, so it is taken only once, in the first
                // pass. Without mid points the tooth adds no cosine and its angle stays 0.
                if (j == 0 && reference.midPointsDefined) {
                    const double c = RotationCosine(reference, initial, target);
                    if (selected)
                        Lower(&selCos, float(c));
                    if (upper)
                        Lower(&upCos, float(c));
                    else if (lower)
                        Lower(&lowCos, float(c));
                    Raise(&angle, float(AngleOfCosine(c)));
                }
                // With points moving 0.2, 0.5 and 0.3 an upper tooth gives upMin 0.2 and upMax
                // 0.5. If the next one moves between 0.1 and 0.4, only upMin changes, to 0.1.
                const float t = Translation(reference.planePoints[j], initial, target);
                if (upper) {
                    Lower(&upMin, t);
                    Raise(&upMax, t);
                } else if (lower) {
                    Lower(&lowMin, t);
                    Raise(&lowMax, t);
                }
                if (selected) {
                    Lower(&selMin, t);
                    Raise(&selMax, t);
                }
                Raise(&largest, t);
            }
            // Holds the largest point distance and the angle in degrees, by type code. Entries of
            // teeth skipped above keep what they had before the call.
            toothMovements[code] = std::make_pair(largest, angle);
        }
    }
    // A side no tooth contributed to moved nothing.
    for (float* smallest : {&selMin, &lowMin, &upMin})
        if (*smallest > 99999.0f)
            *smallest = 0.0f;
    // The order has to match the slots of values, where both lower figures do not stand next to
    // each other.
    float* outputs[9] = {selectedMin, selectedMax,    lowerMin,    upperMin,   lowerMax,
                         upperMax,    selectedCosine, lowerCosine, upperCosine};
    for (int i = 0; i < 9; ++i)
        if (outputs[i])
            *outputs[i] = values[i];
}

// Measures like GetSetupMovementStatistics, but puts all accepted teeth into one group beside the
// selected one and leaves toothMovements alone.
void SceneSetupSteps::GetJawMovementStatistics(float* selectedMin, float* selectedMax, float* allMin,
                                               float* allMax, float* selectedCosine, float* allCosine,
                                               int jaw)
{
    float values[6] = {100000.0f, 0.0f, 100000.0f, 0.0f, 1.0f, 1.0f};
    {
        ShownStage stage(&Self());
        const int32_t s = stage.SavedInitial();
        for (const auto& entry : GetToothAppliances(Self())) {
            const Brackets::Bracket* bracket = entry.second;
            const GeometryObject* tooth = Self().GetToothObject(entry.first);
            if (!bracket || !tooth)
                continue;
            const int32_t code = tooth->GetType();
            const bool upper = GeometryObjectTypes::IsUpperJawObject(code);
            // Jaw 1 takes the upper teeth and jaw 2 everything that is not upper. Any other number
            // lets both jaws through.
            if ((jaw == 1 && !upper) || (jaw == 2 && upper))
                continue;
            if (!GeometryObjectTypes::IsToothOrAttachment(code))
                continue;
            const BracketReference reference = GetBracketReference(*bracket);
            const bool selected =
                Self().parameters.selectionIsObject && code == Self().parameters.selectedObjectType;
            const Math::Matrix initial = stage.PositionAt(tooth, 0);
            const Math::Matrix target = stage.PositionAt(tooth, s);
            for (unsigned j = 0; j < ReferencePointCount(reference); ++j) {
                if (j == 0 && reference.midPointsDefined) {
                    const float c = float(RotationCosine(reference, initial, target));
                    if (selected)
                        Lower(&values[4], c);
                    Lower(&values[5], c);
                }
                const float t = Translation(reference.planePoints[j], initial, target);
                if (selected) {
                    Lower(&values[0], t);
                    Raise(&values[1], t);
                }
                Lower(&values[2], t);
                Raise(&values[3], t);
            }
        }
    }
    // Slots 0 and 2 are the two minima. One still at its starting value had no tooth, and is
    // reported as 0.
    for (int i : {0, 2})
        if (values[i] > 99999.0f)
            values[i] = 0.0f;
    float* outputs[6] = {selectedMin, selectedMax, allMin, allMax, selectedCosine, allCosine};
    for (int i = 0; i < 6; ++i)
        if (outputs[i])
            *outputs[i] = values[i];
}

// Gives one tooth's largest point distance and its rotation cosine between stage 0 and a chosen
// step. Without an object, a bracket or a tooth type both results are 0. The cosine is also 0 when
// the bracket has no mid points, so 0 need not mean a quarter turn.
void SceneSetupSteps::GetToothMovementToStep(int code, int translationStage, int rotationStage,
                                             float* translation, float* cosine)
{
    float largest = 0.0f;
    float c = 0.0f;
    const GeometryObject* object = Self().GetGeometryObjectOfType(code);
    const Brackets::Bracket* bracket = object ? Self().GetBracketOfType(code) : nullptr;
    if (bracket && GeometryObjectTypes::IsToothOrAttachment(code)) {
        const BracketReference reference = GetBracketReference(*bracket);
        Math::Matrix initial;
        {
            // The block is kept this short so that the scene shows its own stages again before the
            // target matrix is requested.
            ShownStage stage(&Self());
            initial = stage.PositionAt(object, 0);
        }
        // Translation and rotation can come from different stages, which the shown stage pair used
        // by PositionAt does not express.
        const Math::Matrix target = object->GetToothCoordinateSystem(translationStage, rotationStage);
        for (unsigned j = 0; j < ReferencePointCount(reference); ++j) {
            if (j == 0 && reference.midPointsDefined)
                c = float(RotationCosine(reference, initial, target));
            Raise(&largest, Translation(reference.planePoints[j], initial, target));
        }
    }
    if (translation)
        *translation = largest;
    if (cosine)
        *cosine = c;
}

} // namespace Geometry
} // namespace Mivo
