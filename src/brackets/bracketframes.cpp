/*
 * Turns the bracket's settings into data for other parts of the program: catalogue texts, a mesh
 * and two coordinate frames. Catalogue queries are keyed by the library, bracket number and tork
 * index held in the settings. The frames are built from the tooth, mid and plane points kept
 * there, so those points have to be entered first. InsertPlanePoint is the step that fills in the
 * plane points, one per call, and completes the plane after the last.
 */
#include "brackets/bracket.h"

#include <memory>

#include "brackets/bracketcatalog.h"
#include "brackets/bracketmath.h"
#include "geometry/geometryobject.h"
#include "math/vector.h"

namespace Mivo {
namespace Brackets {

namespace {

using BracketMath::Unit;

// A null pointer from the catalogue becomes an empty string, because constructing std::string from
// null is undefined.
std::string Text(const char* text)
{
    return text ? std::string(text) : std::string();
}

} // namespace

void Bracket::InsertPlanePoint(const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    // The state is recorded before the point is stored, so the history holds the settings without
    // it.
    CreateHistoryCommand(set);
    settings.SetPlanePoint(point, planePointSlot);
    // An anterior bracket fills slots 0, 1 and 2 in turn. The others go 0, 2, 1, 3, so the second
    // point entered lands in slot 2. After the last slot the plane is completed and the count
    // returns to 0, where a further point overwrites the first.
    if (IsAnterior(settings.GetBracketNr())) {
        if (planePointSlot < 2) {
            ++planePointSlot;
        } else {
            planePointSlot = 0;
            settings.CompleteAnteriorPlane();
        }
        return;
    }
    switch (planePointSlot) {
    case 0:
        planePointSlot = 2;
        break;
    case 2:
        planePointSlot = 1;
        break;
    case 1:
        planePointSlot = 3;
        break;
    case 3:
        planePointSlot = 0;
        settings.CompletePosteriorPlane();
        break;
    default:
        break;
    }
}

void Bracket::CreateHistoryCommand(History::HistorySet* set)
{
    RecordSettings(set);
}

std::string Bracket::GetCatalogNr() const
{
    // The qualified name is needed: inside the class the member of the same name hides the
    // catalogue function.
    return Text(
        Brackets::GetCatalogNr(settings.GetLibraryID(), settings.GetBracketNr(), settings.GetTorkIndex()));
}

std::string Bracket::GetCatalogNrAdditonalInfo() const
{
    return Text(Brackets::GetCatalogNrAdditonalInfo(settings.GetLibraryID(), settings.GetBracketNr(),
                                                    settings.GetTorkIndex()));
}

float Bracket::GetDistansToEdge() const
{
    return Brackets::GetDistansToEdge(settings.GetLibraryID(), settings.GetBracketNr(),
                                      settings.GetTorkIndex());
}

// Builds a mesh of the bracket body with placement already applied to its vertices. The caller
// owns the returned object. The result is null if the catalogue has no faces or vertices for the
// item, if memory runs out or if a face is invalid; the unique_ptr then frees the unfinished
// object.
Geometry::GeometryObject* Bracket::CreateMesh(const Math::Matrix& placement) const
{
    const int library = settings.GetLibraryID();
    const int number = settings.GetBracketNr();
    const int tork = settings.GetTorkIndex();
    if (GetNOBF(library, number, tork) <= 0 || GetNOBP(library, number, tork) <= 0)
        return nullptr;
    std::unique_ptr<Geometry::GeometryObject> object(new (std::nothrow)
                                                         Geometry::GeometryObject(nullptr, false));
    if (!object)
        return nullptr;
    object->SetTypeCode(0);
    // The arrays take the counts the library gives now.
    const int faceCount = GetNOBF(library, number, tork);
    const int vertexCount = GetNOBP(library, number, tork);
    if (faceCount <= 0 || vertexCount <= 0)
        return nullptr;
    if (!object->CreateFaces(static_cast<uint32_t>(faceCount)) ||
        !object->CreateVertices(static_cast<uint32_t>(vertexCount)))
        return nullptr;
    Geometry::Vertex* vertices = object->GetVertices();
    for (int i = 0; i < vertexCount; ++i) {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        GetBP(library, number, tork, i, &x, &y, &z);
        vertices[i].position = Math::Point(x, y, z).Transform(placement);
    }
    Geometry::Face* faces = object->GetFaces();
    for (int i = 0; i < faceCount; ++i) {
        int a = 0, b = 0, c = 0;
        // Indices count from 0 and are stored unshifted. With 100 vertices 99 is the highest valid
        // one, and a single 100 rejects the whole mesh.
        GetBF(library, number, tork, i, &a, &b, &c);
        // A face that names no vertex of the mesh would be read out of bounds by drawing
        // and picking: such a library item has no usable mesh.
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount)
            return nullptr;
        faces[i].a = static_cast<uint32_t>(a);
        faces[i].b = static_cast<uint32_t>(b);
        faces[i].c = static_cast<uint32_t>(c);
    }
    return object.release();
}

Math::Matrix Bracket::CalculateToothFrame(const Math::Matrix& placement) const
{
    const bool upper = IsUpper(settings.GetToothIndex());
    const Math::Point a = settings.GetOrderedToothPoint(1, upper);
    const Math::Point b = settings.GetOrderedToothPoint(0, upper);
    // The frame starts midway between the two ordered tooth points.
    const Math::Point origin = (a + b) * 0.5f;
    const Math::Vector m = Unit(settings.GetMidPoint(0) - settings.GetMidPoint(1));
    const Math::Vector n = Unit(Math::Vector(settings.GetToothPoint(1) - settings.GetToothPoint(0))
                                    .CrossProduct(settings.GetMidPoint(0) - settings.GetMidPoint(1)));
    const Math::Point d0 = origin.Transform(placement);
    const Math::Point d1 = (origin + n).Transform(placement);
    const Math::Point d2 = (origin + m).Transform(placement);
    Math::Matrix result;
    // Differences between transformed points drop the translation of placement, and Unit removes
    // its scale, leaving directions alone. The position comes in afterwards through d0.
    result.SetFromAxes(Unit(d1 - d0), Unit(d2 - d0));
    result.Translate(-d0.x, -d0.y, -d0.z);
    return result;
}

Math::Matrix Bracket::CalculateSetupFrame(bool fromToothWidth, float extension0, float extension1) const
{
    Math::Matrix result;
    // Without mid points there is no axis to build on, and the caller receives the default matrix.
    if (!settings.IsMidPointDefined())
        return result;
    const bool upper = IsUpper(settings.GetToothIndex());
    // The axis is reversed between upper and lower teeth, as is w below.
    Math::Vector v = upper ? Unit(settings.GetMidPoint(0) - settings.GetMidPoint(1))
                           : Unit(settings.GetMidPoint(1) - settings.GetMidPoint(0));
    Math::Point origin;
    if (fromToothWidth) {
        const Math::Point o0 = settings.GetOrderedToothPoint(0, upper);
        const Math::Point o1 = settings.GetOrderedToothPoint(1, upper);
        const Math::Vector d = Unit(o1 - o0);
        // Each end is moved outwards by its own extension before the middle is taken. Ends at 0
        // and 8 with extensions 1 and 3 become -1 and 11, so the origin is 5; equal extensions
        // leave the middle where it was.
        origin = ((o0 - d * extension0) + (o1 + d * extension1)) * 0.5f;
    } else if (IsAnterior(settings.GetBracketNr())) {
        origin = settings.GetPlanePoint(1);
    } else {
        origin = (settings.GetPlanePoint(1) + settings.GetPlanePoint(2)) * 0.5f;
    }
    const Math::Vector w =
        upper ? Unit(settings.GetOrderedToothPoint(1, true) - settings.GetOrderedToothPoint(0, true))
              : Unit(settings.GetOrderedToothPoint(0, false) - settings.GetOrderedToothPoint(1, false));
    const Math::Vector f = v.CrossProduct(w);
    // Removes from v its part along w, making it perpendicular to the tooth width. With v (0.6, 0,
    // 0.8) and w (1, 0, 0), f is (0, 0.8, 0) and v becomes (0, 0, 0.8). In the other mode v keeps
    // the direction of the mid line.
    if (fromToothWidth)
        v = w.CrossProduct(f);
    Math::Matrix rotation;
    rotation.SetFromAxes(f, v);
    result.Multiply(rotation);
    result.Translate(-origin.x, -origin.y, -origin.z);
    return result;
}

} // namespace Brackets
} // namespace Mivo
