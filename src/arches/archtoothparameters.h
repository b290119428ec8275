#pragma once

#include <cstdint>

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Math {
class Matrix;
}

namespace Arches {

// One jaw's per-tooth spacing values for laying the teeth out along an ideal arch: two
// stripping values (at the tooth's two contact sides; negative shortens the length the
// tooth takes) and the space kept before the tooth, in millimetres. Entries 0-7 hold the
// patient's left quadrant and entries 8-15 the right one, each from the central incisor
// outwards. The record also draws and picks markers at the brackets of its teeth.
class ArchToothParameters
{
public:
    struct Entry
    {
        float fStripping1 = 0.0f;
        float fStripping2 = 0.0f;
        float fSpace = 0.0f;
    };

    static constexpr int kEntryCount = 16;

    // leftStart / rightStart: the tooth index where the left and the right quadrant begin
    // (8 and 0 for the upper jaw, 16 and 24 for the lower one). All values 0.
    ArchToothParameters(int32_t leftStart, int32_t rightStart);

    // The sixteen entries of other; the start indices stay.
    void CopyEntries(const ArchToothParameters& other);
    // Every space becomes 0; the stripping values stay.
    void ClearSpaces();

    // Values of the entry of a tooth index (0-31); 0 for an index without an entry.
    float GetStripping1(int32_t index) const;
    float GetStripping2(int32_t index) const;
    float GetSpace(int32_t index) const;
    // An index without an entry changes nothing.
    void SetStripping1(int32_t index, float value);
    void SetStripping2(int32_t index, float value);
    void SetSpace(int32_t index, float value);

    // Entry of a tooth index, the same for either jaw's record; -1 for none.
    static int EntryOfToothIndex(int32_t index);
    // The next tooth index of the quadrant, outwards; false (index unchanged) at the last
    // tooth of a quadrant and for any index outside 0-31.
    static bool NextToothIndex(int32_t& index);

    // Blue spheres at the brackets of the visible teeth of both quadrants.
    void DrawBracketMarkers(Geometry::Geometry* geometry, float opacity) const;
    // Type code of the tooth whose bracket marker lies within 0.02 of the device point
    // (x, y) under the view matrix; the no-type code when none does.
    int32_t FindToothAtScreenPoint(Geometry::Geometry* geometry, float x, float y,
                                   const Math::Matrix& view) const;

    int32_t m_nLeftStart;
    int32_t m_nRightStart;
    Entry m_aEntries[kEntryCount];
};

} // namespace Arches
} // namespace Mivo
