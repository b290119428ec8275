/*
 * Stores one jaw's spacing values by tooth index and handles the bracket markers of its two
 * quadrants. The getters and setters go through EntryOfToothIndex, which folds both jaws onto the
 * same sixteen entries, so the caller has to pick the record of the right jaw first. Drawing and
 * picking walk the quadrants from the two start indices with NextToothIndex and take each position
 * from GetMarkerPoint, so both place a marker by the same calculation.
 */
#include "arches/archtoothparameters.h"

#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "math/matrix.h"
#include "math/point.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace Mivo {
namespace Arches {

namespace {

constexpr float kMarkerRadius = 0.25f;
constexpr int kMarkerSlices = 16;
// Compared after the view transform, in the units of the pointer position, so it is independent of
// kMarkerRadius.
constexpr float kPickDistance = 0.02f;

// The bracket marker of tooth index k: the midpoint of the bracket's ordered tooth points
// 2 and 3, placed as the tooth object is drawn. Drawing finds the tooth object by its
// index, picking through the bracket's own tooth number. False when the tooth has no
// bracket, no object, a hidden object or an object that is no tooth or attachment.
bool GetMarkerPoint(Geometry::Geometry& scene, const Geometry::GeometryObjectIndirectMatrix& indirect,
                    int32_t k, bool picking, Math::Point* point, int32_t* objectType)
{
    const Brackets::Bracket* bracket = Brackets::ItemsOf(scene).GetToothBracketByIndex(k);
    if (!bracket)
        return false;
    Geometry::GeometryObject* object =
        picking ? scene.GetToothObject(bracket->GetBracketNr())
                : scene.GetGeometryObjectOfType(Geometry::Geometry::GetToothTypeCode(k));
    if (!object || !object->IsVisible() ||
        !Geometry::GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
        return false;
    // Matrix products do not commute, so these three factors must keep their order. Both tooth
    // points go through the same product before they are averaged.
    Math::Matrix m;
    m.Multiply(indirect.GetObjectMatrix(object));
    m.Multiply(scene.GetSceneMatrix());
    m.Multiply(object->GetCurrentMatrix());
    const Math::Point a = bracket->GetOrderedToothPoint(2).Transform(m);
    const Math::Point b = bracket->GetOrderedToothPoint(3).Transform(m);
    *point = (a + b) * 0.5f;
    if (objectType)
        *objectType = object->GetType();
    return true;
}

} // namespace

ArchToothParameters::ArchToothParameters(int32_t leftStart, int32_t rightStart)
    : m_nLeftStart(leftStart), m_nRightStart(rightStart)
{
}

void ArchToothParameters::CopyEntries(const ArchToothParameters& other)
{
    for (int i = 0; i < kEntryCount; ++i)
        m_aEntries[i] = other.m_aEntries[i];
}

void ArchToothParameters::ClearSpaces()
{
    for (Entry& entry : m_aEntries)
        entry.fSpace = 0.0f;
}

int ArchToothParameters::EntryOfToothIndex(int32_t index)
{
    // The upper right quadrant (0-7) and the lower right one (24-31) fill entries 8-15.
    if (index >= 0 && index <= 7)
        return index + 8;
    // The left quadrants fill entries 0-7: index 8 and index 16 both give entry 0, and index 15
    // gives entry 7.
    if (index >= 8 && index <= 15)
        return index - 8;
    if (index >= 16 && index <= 23)
        return index - 16;
    if (index >= 24 && index <= 31)
        return index - 24 + 8;
    return -1;
}

bool ArchToothParameters::NextToothIndex(int32_t& index)
{
    // Indices 7, 15, 23 and 31 end a quadrant. A walk from 8 therefore stops at 15 and does not
    // run on into 16, which belongs to the other jaw.
    if (index < 0 || index > 31 || index % 8 == 7)
        return false;
    ++index;
    return true;
}

float ArchToothParameters::GetStripping1(int32_t index) const
{
    // The result can be -1, so it must be tested before it is used as a subscript.
    const int entry = EntryOfToothIndex(index);
    return entry < 0 ? 0.0f : m_aEntries[entry].fStripping1;
}

float ArchToothParameters::GetStripping2(int32_t index) const
{
    const int entry = EntryOfToothIndex(index);
    return entry < 0 ? 0.0f : m_aEntries[entry].fStripping2;
}

float ArchToothParameters::GetSpace(int32_t index) const
{
    const int entry = EntryOfToothIndex(index);
    return entry < 0 ? 0.0f : m_aEntries[entry].fSpace;
}

void ArchToothParameters::SetStripping1(int32_t index, float value)
{
    const int entry = EntryOfToothIndex(index);
    if (entry >= 0)
        m_aEntries[entry].fStripping1 = value;
}

void ArchToothParameters::SetStripping2(int32_t index, float value)
{
    const int entry = EntryOfToothIndex(index);
    if (entry >= 0)
        m_aEntries[entry].fStripping2 = value;
}

void ArchToothParameters::SetSpace(int32_t index, float value)
{
    const int entry = EntryOfToothIndex(index);
    if (entry >= 0)
        m_aEntries[entry].fSpace = value;
}

// Needs a current GL context. The current colour stays changed afterwards, and with a geometry
// lighting is left enabled.
void ArchToothParameters::DrawBracketMarkers(Geometry::Geometry* geometry, float opacity) const
{
    // Plain blue, without the stereo colour factors.
    glColor4f(0.0f, 0.0f, 1.0f, opacity);
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    gluQuadricOrientation(quadric, GLU_INSIDE);
    if (geometry) {
        Geometry::GeometryObjectIndirectMatrix indirect(geometry, 255);
        for (const int32_t start : {m_nLeftStart, m_nRightStart}) {
            glEnable(GL_LIGHTING);
            int32_t k = start;
            // The body runs before the step, so the start tooth is included and the last tooth is
            // handled before NextToothIndex returns false.
            do {
                Math::Point p;
                if (GetMarkerPoint(*geometry, indirect, k, false, &p, nullptr)) {
                    glTranslatef(p.x, p.y, p.z);
                    gluSphere(quadric, kMarkerRadius, kMarkerSlices, kMarkerSlices);
                    // Undoes the translation by hand instead of pushing the matrix; without it
                    // each later sphere would be shifted by the positions of the earlier ones.
                    glTranslatef(-p.x, -p.y, -p.z);
                }
            } while (NextToothIndex(k));
        }
    }
    // Reached with a null geometry too, so the quadric is freed on every path that created it.
    gluDeleteQuadric(quadric);
}

int32_t ArchToothParameters::FindToothAtScreenPoint(Geometry::Geometry* geometry, float x, float y,
                                                    const Math::Matrix& view) const
{
    if (!geometry)
        return Geometry::GeometryObjectTypes::GetNoType();
    Geometry::GeometryObjectIndirectMatrix indirect(geometry, 255);
    const Math::Point pointer(x, y, 0.0f);
    // The first marker in range wins, not the nearest: the left quadrant is tried before the right
    // one, each from its start index outwards.
    for (const int32_t start : {m_nLeftStart, m_nRightStart}) {
        int32_t k = start;
        do {
            Math::Point p;
            int32_t type = 0;
            if (GetMarkerPoint(*geometry, indirect, k, true, &p, &type)) {
                Math::Point device = p.Transform(view);
                // Depth is dropped so that only the distance on the screen counts. A marker at
                // (0.51, 0.20, 0.70) is 0.01 from a pointer at (0.50, 0.20) and is hit; one at
                // exactly the limit is not.
                device.z = 0.0f;
                if (device.DistanceTo(pointer) < kPickDistance)
                    return type;
            }
        } while (NextToothIndex(k));
    }
    return Geometry::GeometryObjectTypes::GetNoType();
}

} // namespace Arches
} // namespace Mivo
