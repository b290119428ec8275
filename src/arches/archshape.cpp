/*
 * Measures a wire form and turns a picked point into a clipping length on the arch that places it.
 * The form keeps its points in its own frame; length uses the arch's scale factors, while clipping
 * takes the points through the arch's matrix. Both clipping methods walk the segments, one from
 * each end, and pass the distance travelled to the arch, which holds the cut.
 */
#include "arches/archshape.h"

#include "arches/arch.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "math/vector.h"

namespace Mivo {
namespace Arches {

namespace {
constexpr double kArchShapeSideTolerance = 2.220446049250313e-16;
}

ArchShape::ArchShape() = default;

ArchShape::~ArchShape() = default;

std::wstring ArchShape::GetName() const
{
    return m_strName;
}

float ArchShape::GetLength(const Arch* arch) const
{
    if (!arch)
        return 0.0f;
    const Math::Point& scale = arch->m_ptScale;
    float length = 0.0f;
    // Writing i + 1 < size keeps an empty form from wrapping the unsigned count. A segment (3, 2,
    // 0) with scale (1, 2, 1) becomes (3, 4, 0) and adds 5.
    for (size_t i = 0; i + 1 < m_vPoints.size(); ++i) {
        const Math::Point d = m_vPoints[i + 1] - m_vPoints[i];
        length += Math::Vector(d.x * scale.x, d.y * scale.y, d.z * scale.z).Length();
    }
    return length;
}

void ArchShape::SetBeginClippingAt(Arch* arch, const Math::Point& first, const Math::Point& second)
{
    // The picks are stored even when no cut follows. Only the first point decides the cut.
    m_ptPickFirst = first;
    m_ptPickSecond = second;
    if (!arch || m_vPoints.size() < 2)
        return;
    const Math::Matrix matrix = arch->GetMatrix();
    float travelled = 0.0f;
    for (size_t i = 0; i + 1 < m_vPoints.size(); ++i) {
        const Math::Point a = m_vPoints[i].Transform(matrix);
        const Math::Point b = m_vPoints[i + 1].Transform(matrix);
        const Math::Vector normal(a - b);
        Math::Plane atA, atB;
        atA.SetPlaneFromPointAndNormal(a, normal);
        atB.SetPlaneFromPointAndNormal(b, normal);
        // The planes share a normal, so differing sides mean the point lies between the segment's
        // ends. The first such segment wins.
        if (atA.IsPointAbovePlane(first, kArchShapeSideTolerance) != atB.IsPointAbovePlane(first, kArchShapeSideTolerance)) {
            arch->SetBeginClipping(travelled + static_cast<float>(atA.GetPlanePointDistance(first)), false);
            return;
        }
        travelled += Math::GetDistance(b, a);
    }
}

void ArchShape::SetEndClippingAt(Arch* arch, const Math::Point& first, const Math::Point& second)
{
    m_ptPickFirst = first;
    m_ptPickSecond = second;
    if (!arch || m_vPoints.size() < 2)
        return;
    const Math::Matrix matrix = arch->GetMatrix();
    float travelled = 0.0f;
    // Counts down from the last point; the size test above keeps the unsigned start index from
    // wrapping.
    for (size_t i = m_vPoints.size() - 1; i > 0; --i) {
        const Math::Point b = m_vPoints[i].Transform(matrix);
        const Math::Point a = m_vPoints[i - 1].Transform(matrix);
        const Math::Vector normal(b - a);
        Math::Plane atB, atA;
        atB.SetPlaneFromPointAndNormal(b, normal);
        atA.SetPlaneFromPointAndNormal(a, normal);
        if (atB.IsPointAbovePlane(first, kArchShapeSideTolerance) != atA.IsPointAbovePlane(first, kArchShapeSideTolerance)) {
            arch->SetEndClipping(travelled + static_cast<float>(atB.GetPlanePointDistance(first)), false);
            return;
        }
        travelled += Math::GetDistance(b, a);
    }
}

} // namespace Arches
} // namespace Mivo
