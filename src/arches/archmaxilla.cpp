/*
 * Sets the shared arch code up for the upper jaw: construction loads the upper wire forms and
 * places the arch in z, after which queries, picking, drawing and tooth offsets run through the
 * same inherited helpers as for the lower jaw.
 */
#include "arches/archmaxilla.h"

#include "arches/archshape.h"
#include "arches/wirecatalog.h"

#include <GL/gl.h>

namespace Mivo {
namespace Arches {

ArchMaxilla::ArchMaxilla(Geometry::Geometry* owner) : Arch(owner)
{
    const JawCatalog catalog{&GetMaxillaWiresSize, &GetMaxillaWireID, &GetMaxillaWireName, &GetMaxillaWirePointsSize,
                             &GetMaxillaWirePoints};
    LoadShapes(catalog);
    // The lower arch gets z = 0, so the two wires start 3 units apart.
    m_ptPosition.z = 3.0f;
}

// The forms go with the base part.
ArchMaxilla::~ArchMaxilla() = default;

TeethPositions& ArchMaxilla::GetTeethPositions(TeethPositions& positions)
{
    // The upper jaw passes 8 before 0, the higher side first, whereas the lower jaw passes 16
    // before 24.
    CalculateTeethPositions(positions, GetFirstSideStart(), GetSecondSideStart());
    return positions;
}

Measurements::Measurement* ArchMaxilla::FindFirstMeasuredTooth(int32_t& index)
{
    return FindFirstUsable(index);
}

Measurements::Measurement* ArchMaxilla::FindNextMeasuredTooth(int32_t& index)
{
    return FindNextUsable(index);
}

void ArchMaxilla::Render()
{
    // Faintly through the models first, then normally where the wire is in front.
    glDisable(GL_DEPTH_TEST);
    DrawArch(0.3f);
    // Full strength has to come second, or the faint pass would be drawn over it. The depth test
    // also stays enabled for whatever is drawn afterwards.
    glEnable(GL_DEPTH_TEST);
    DrawArch(1.0f);
}

float ArchMaxilla::GetTeethWidthsSum()
{
    return SumTeethWidths();
}

int32_t ArchMaxilla::Pick(float x, float y, const Math::Matrix& view)
{
    return PickTooth(x, y, view);
}

void ArchMaxilla::Move(int32_t pickMode, int32_t pickIndex, const Math::Point& delta, bool record,
                      History::HistorySet* set)
{
    // Named with its class so that the base version runs instead of this override calling itself.
    Arch::Move(pickMode, pickIndex, delta, record, set);
}

void ArchMaxilla::SetToothOffset(int32_t index, float value, History::HistorySet* set)
{
    SetOffsetEntry(index, value, set);
}

float ArchMaxilla::GetToothOffset(int32_t index)
{
    return GetOffsetEntryValue(index);
}

void ArchMaxilla::DragToothOffset(int32_t pickMode, int32_t index, const Math::Point& delta, bool record)
{
    DragTooth(pickMode, index, delta, record);
}

} // namespace Arches
} // namespace Mivo
