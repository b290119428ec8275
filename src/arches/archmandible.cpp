/*
 * Ties the jaw-independent arch code of the base class to the lower jaw. The constructor hands the
 * lower catalogue's functions to LoadShapes, and the overrides pass their work on to inherited
 * helpers, with the jaw's own indices and colours coming from the small getters in the header.
 */
#include "arches/archmandible.h"

#include "arches/archshape.h"
#include "arches/wirecatalog.h"

#include <GL/gl.h>

namespace Mivo {
namespace Arches {

ArchMandible::ArchMandible(Geometry::Geometry* owner) : Arch(owner)
{
    // Entries are matched by position, so their order must follow JawCatalog's.
    const JawCatalog catalog{&GetMandibleWiresSize, &GetMandibleWireID, &GetMandibleWireName, &GetMandibleWirePointsSize,
                             &GetMandibleWirePoints};
    LoadShapes(catalog);
    m_ptPosition.z = 0.0f;
}

// The forms go with the base part.
ArchMandible::~ArchMandible() = default;

TeethPositions& ArchMandible::GetTeethPositions(TeethPositions& positions)
{
    // The sides start at 16 and 24; with eight teeth a side the jaw covers indices 16 to 31.
    CalculateTeethPositions(positions, GetFirstSideStart(), GetSecondSideStart());
    return positions;
}

Measurements::Measurement* ArchMandible::FindFirstMeasuredTooth(int32_t& index)
{
    return FindFirstUsable(index);
}

Measurements::Measurement* ArchMandible::FindNextMeasuredTooth(int32_t& index)
{
    return FindNextUsable(index);
}

void ArchMandible::Render()
{
    // Faintly through the models first, then normally where the wire is in front.
    glDisable(GL_DEPTH_TEST);
    // While the depth test is off OpenGL writes no depth either, so this pass cannot block the
    // next.
    DrawArch(0.3f);
    glEnable(GL_DEPTH_TEST);
    DrawArch(1.0f);
}

float ArchMandible::GetTeethWidthsSum()
{
    return SumTeethWidths();
}

int32_t ArchMandible::Pick(float x, float y, const Math::Matrix& view)
{
    return PickTooth(x, y, view);
}

void ArchMandible::Move(int32_t pickMode, int32_t pickIndex, const Math::Point& delta, bool record,
                      History::HistorySet* set)
{
    // The Arch:: prefix is required: an unqualified call would come back to this override without
    // end.
    Arch::Move(pickMode, pickIndex, delta, record, set);
}

void ArchMandible::SetToothOffset(int32_t index, float value, History::HistorySet* set)
{
    SetOffsetEntry(index, value, set);
}

float ArchMandible::GetToothOffset(int32_t index)
{
    return GetOffsetEntryValue(index);
}

void ArchMandible::DragToothOffset(int32_t pickMode, int32_t index, const Math::Point& delta, bool record)
{
    DragTooth(pickMode, index, delta, record);
}

} // namespace Arches
} // namespace Mivo
