#pragma once

#include "math/point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Mivo {
namespace Arches {

class Arch;

// One arch form of the wire catalogue: a named polyline in the form's own frame, from the
// patient's right end to the left end. The owning arch places it in the scene.
class ArchShape final
{
public:
    ArchShape();
    // Not virtual: only the arch that loaded a form deletes it, through this type.
    ~ArchShape();

    // Draws the form placed by the arch as a square wire of the given thickness.
    virtual void Render(const Arch* arch, float thickness);
    // Draws the plates where the arch cuts the wire at both ends.
    virtual void RenderClippingMarkers(const Arch* arch);
    virtual std::wstring GetName() const;

    // Length of the placed form: each segment scaled by the arch's scale factors; 0
    // without an arch.
    float GetLength(const Arch* arch) const;

    // Cut the wire where the picked point P lies across the placed form, measured from the
    // first (or, for the end, from the last) point; nothing changes when no segment holds
    // P. Both points are kept as the last clipping pick.
    void SetBeginClippingAt(Arch* arch, const Math::Point& first, const Math::Point& second);
    void SetEndClippingAt(Arch* arch, const Math::Point& first, const Math::Point& second);

    // Drawing helpers (the current OpenGL context).
    // Two-sided square plates at A and/or B + 0.005 (B - A)/|B - A|, with normals.
    static void DrawMarkerPlate(const Math::Point& a, const Math::Point& b, bool atA, bool atB, float size);
    // One end face of the wire.
    static void DrawEndCap(const Math::Point& k1, const Math::Point& k2, const Math::Point& k3,
                           const Math::Point& k4);

    std::vector<Math::Point> m_vPoints;
    int32_t m_nWireID = 0;
    std::wstring m_strName;
    Math::Point m_ptPickFirst;
    Math::Point m_ptPickSecond;

    ArchShape(const ArchShape&) = default;
    ArchShape& operator=(const ArchShape&) = default;
};

} // namespace Arches
} // namespace Mivo
