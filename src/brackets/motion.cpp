/*
 * Holds the setup, catalogue queries, head mesh and panel operations of a motion appliance. The
 * settings record is the shared state: the operations write it, GetSelection turns it into the
 * five arguments of a catalogue call, and its base points give the frame in which the head is
 * placed. Operations that move the appliance write the settings first, then call PlaceAtDistance
 * or GlueBracket. HeadMesh is working data, dropped when ApplyLibrary or SetLengthAndGlue changes
 * the selection.
 */
#include "brackets/motion.h"

#include <memory>
#include <new>

#include <QGuiApplication>

#include "brackets/motioncatalog.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/vector.h"

namespace Mivo {
namespace Brackets {

Motion::Motion(Geometry::Geometry* owner_, int32_t toothIndex, Geometry::GeometryObject* mesh_)
    : owner(owner_), PickedHandle(0), HeadMesh(nullptr), NeedsGlue(false), AlignWithCanine(false),
      SectionHeight(0.0f), StartExtreme(0), SectionComputed(false), ArcLengthLimit(0.0f),
      DragStartAngle(0.0f), DragCurrentAngle(0.0f),
      DragTotalAngle(0.0f), SagittalDragAngles{0.0f, 0.0f, 0.0f}, AxialDragAngles{0.0f, 0.0f, 0.0f},
      ShowDragSector(false), mesh(mesh_)
{
    settings.SetToothIndex(toothIndex);
    settings.SetBracketNr(toothIndex);
    settings.SetTork(0);
    // The motion library is not a bracket library: the program's last bracket library
    // stays as it is.
    settings.RestoreLibraryID(0);
    // For a motion the bracket number holds the catalogue length, as GetSelection reads it, so it
    // has to end at 0 here and not at the tooth index.
    settings.SetBracketNr(0);
    settings.SetMotionVariant(0);
    settings.SetRightSide(true);
    settings.SetUpperJaw(true);
    settings.SetArmAngleZ(30.0f);
    settings.SetArmAngleX(0.0f);
}

// HeadMesh starts null because the destructor deletes it: sharing the pointer would free one mesh
// twice. SectionComputed starts false to match the empty section lists of the copy.
Motion::Motion(const Motion& other)
    : settings(other.settings), owner(other.owner), PickedHandle(0), HeadMesh(nullptr), NeedsGlue(false),
      AlignWithCanine(other.AlignWithCanine), SectionHeight(0.0f), StartExtreme(0), SectionComputed(false),
      ArcLengthLimit(0.0f), DragStartAngle(0.0f), DragCurrentAngle(0.0f),
      DragTotalAngle(0.0f), SagittalDragAngles{0.0f, 0.0f, 0.0f}, AxialDragAngles{0.0f, 0.0f, 0.0f},
      ShowDragSector(false), mesh(nullptr)
{
}

Motion::~Motion()
{
    SectionChain.clear();
    CandidateFaces.clear();
    delete HeadMesh;
    HeadMesh = nullptr;
    SectionVertices.clear();
    SectionVertexIndex.clear();
}

// Side and jaw become 1 or 0 because the catalogue functions take them as int. They come from the
// stored flags, not from the tooth index that IsRightSide and IsLowerJaw test.
Motion::Selection Motion::GetSelection() const
{
    return Selection{settings.GetLibraryID(), settings.GetBracketNr(), settings.GetMotionVariant(),
                     settings.IsRightSide() ? 1 : 0, settings.IsUpperJaw() ? 1 : 0};
}

bool Motion::IsShiftHeld()
{
    return (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) != 0;
}

const char* Motion::GetCatalogNr() const
{
    const Selection s = GetSelection();
    return GetMotionCatalogNr(s.library, s.length, s.variant, s.right, s.upper);
}

const char* Motion::GetCatalogInfo() const
{
    const Selection s = GetSelection();
    return GetMotionCatalogNrAdditonalInfo(s.library, s.length, s.variant, s.right, s.upper);
}

// Base point 2 serves both the origin and one axis, while points 1 and 3 give directions only.
// With point 0 at (0,0,0) and point 2 at (2,4,0) the origin is (1,2,0).
Math::Matrix Motion::GetHeadMatrix() const
{
    const Math::Point b0 = settings.GetBasePoint(0).point;
    const Math::Point b1 = settings.GetBasePoint(1).point;
    const Math::Point b2 = settings.GetBasePoint(2).point;
    const Math::Point b3 = settings.GetBasePoint(3).point;
    const Math::Point c = (b0 + b2) / 2.0f;
    const Math::Vector u(b1 - b2);
    const Math::Vector v(b1 - b3);
    Math::Matrix r;
    r.SetFromAxes(u, v);
    // Inverted before the product is formed, so that the translation to the midpoint is not
    // inverted with it.
    r.Invert();
    Math::Matrix m;
    m.Translate(c.x, c.y, c.z);
    m.Multiply(r);
    return m;
}

// Builds the mesh with the vertices already moved by frame, so the result needs no further head
// matrix. The unique_ptr frees the half-built object on each early return, and release hands it to
// the caller at the end.
Geometry::GeometryObject* Motion::BuildHeadMesh(const Math::Matrix& frame) const
{
    const Selection s = GetSelection();
    const int faceCount = GetNumberOfFaceForHead(s.library, s.length, s.variant, s.right, s.upper);
    const int vertexCount = GetNumberOfVerticesForHead(s.library, s.length, s.variant, s.right, s.upper);
    // Counts below 1 give no mesh (a negative count would wrap to a huge allocation).
    if (faceCount <= 0 || vertexCount <= 0)
        return nullptr;
    std::unique_ptr<Geometry::GeometryObject> object(new (std::nothrow)
                                                         Geometry::GeometryObject(nullptr, false));
    if (!object)
        return nullptr;
    object->SetTypeCode(0);
    if (!object->CreateFaces(static_cast<uint32_t>(faceCount)) ||
        !object->CreateVertices(static_cast<uint32_t>(vertexCount)))
        return nullptr;
    Geometry::Vertex* vertices = object->GetVertices();
    for (int i = 0; i < vertexCount; ++i) {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        GetVerticeForHeadAtIndex(s.library, s.length, s.variant, s.right, s.upper, i, &x, &y, &z);
        vertices[i].position = Math::Point(x, y, z).Transform(frame);
    }
    Geometry::Face* faces = object->GetFaces();
    for (int i = 0; i < faceCount; ++i) {
        // A catalogue without the face function leaves these at -1, so the check below rejects the
        // mesh instead of using faces with unset corners.
        int a = -1, b = -1, c = -1;
        GetFaceForHeadAtIndex(s.library, s.length, s.variant, s.right, s.upper, i, &a, &b, &c);
        // A face naming a vertex the mesh does not have would be read out of bounds.
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount)
            return nullptr;
        faces[i].a = static_cast<uint32_t>(a);
        faces[i].b = static_cast<uint32_t>(b);
        faces[i].c = static_cast<uint32_t>(c);
    }
    return object.release();
}

// Indices 0 to 15 are the upper jaw and everything else counts as lower: 15 gives false, 16 gives
// true, and so does a negative index.
bool Motion::IsLowerJaw() const
{
    const int32_t t = settings.GetToothIndex();
    return !(t >= 0 && t <= 15);
}

// The right side is the first quarter, 0 to 7, and the last, 24 to 31. So 7 and 24 give true,
// while 8, 23 and an index outside 0 to 31 give false.
bool Motion::IsRightSide() const
{
    const int32_t t = settings.GetToothIndex();
    return (t >= 0 && t <= 7) || (t >= 24 && t <= 31);
}

void Motion::NotifyChanged()
{
    if (owner)
        owner->Changed0();
}

void Motion::NotifyStateChanged()
{
    if (owner)
        owner->Changed1();
}

void Motion::NotifyViewChanged()
{
    if (owner)
        owner->Changed2();
}

void Motion::NotifyModified()
{
    if (owner)
        owner->Modified();
}

// Returns the appliance to its unaccepted starting state, with the three axes shown, and places it
// again at 2.5. Notifications come last so that the scene reacts to the finished placement.
void Motion::Reset(Geometry::GeometryObject* tooth)
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    settings.SetAccept(false);
    AlignWithCanine = true;
    settings.SetVerticalPosition(0.5f);
    settings.SetAngulation(0.0f);
    settings.SetXAxis(true);
    settings.SetYAxis(true);
    settings.SetZAxis(true);
    PlaceAtDistance(tooth, 2.5, true, set, true);
    // The placement records nothing: the manager drops the empty set.
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    NotifyModified();
    NotifyChanged();
    NotifyStateChanged();
}

// Accepting hides the three axes and the arm handle. Withdrawing it shows all four again,
// including an axis that was hidden separately before.
void Motion::SetAccepted(bool accept)
{
    settings.SetAccept(accept);
    settings.SetXAxis(!accept);
    settings.SetYAxis(!accept);
    settings.SetZAxis(!accept);
    settings.SetArmHandle(!accept);
    NotifyChanged();
    NotifyStateChanged();
    NotifyModified();
}

void Motion::SetAngulationAndGlue(Geometry::GeometryObject* tooth, float angle, bool)
{
    settings.SetAngulation(angle);
    // Glued before the notifications, so that the scene hears of the change once the new angle has
    // been applied to the seating.
    GlueBracket(tooth, false, true);
    NotifyModified();
    NotifyViewChanged();
    NotifyStateChanged();
}

// Stores the whole selection before placing, since the placement belongs to the new choice. The
// distance is 2.5 for the upper jaw and 3.5 for the lower. Unlike Reset, it adds no history set
// and sends no notification itself.
void Motion::ApplyLibrary(int32_t toothIndex, int32_t libraryID, int32_t length, int32_t variant,
                          bool rightSide, bool upperJaw, Geometry::GeometryObject* tooth)
{
    settings.SetToothIndex(toothIndex);
    settings.RestoreLibraryID(libraryID);
    settings.SetBracketNr(length);
    settings.SetMotionVariant(variant);
    settings.SetRightSide(rightSide);
    settings.SetUpperJaw(upperJaw);
    settings.SetUseBracket(true);
    // A mesh built for the former selection would show the wrong head. The pointer is nulled
    // because later calls and the destructor delete it again.
    delete HeadMesh;
    HeadMesh = nullptr;
    AlignWithCanine = true;
    PlaceAtDistance(tooth, upperJaw ? 2.5 : 3.5, false, nullptr, true);
}

// Glues instead of calling PlaceAtDistance, so a new length does not start again from a default
// distance as ApplyLibrary does.
void Motion::SetLengthAndGlue(int32_t length, Geometry::GeometryObject* tooth)
{
    settings.SetBracketNr(length);
    delete HeadMesh;
    HeadMesh = nullptr;
    GlueBracket(tooth, false, true);
}

void Motion::SetUse(bool use, History::HistorySet* set, bool notify)
{
    // The silent form writes the flag alone. A set passed with it is not handed to the manager, so
    // it stays the caller's concern.
    if (!notify) {
        settings.SetUseBracket(use);
        return;
    }
    if (!set)
        set = new (std::nothrow) History::HistorySet();
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    settings.SetUseBracket(use);
    NotifyModified();
    NotifyViewChanged();
    NotifyStateChanged();
}

void Motion::SetXAxisShown(bool value)
{
    settings.SetXAxis(value);
    NotifyChanged();
    NotifyStateChanged();
}

void Motion::SetYAxisShown(bool value)
{
    settings.SetYAxis(value);
    NotifyChanged();
    NotifyStateChanged();
}

void Motion::SetZAxisShown(bool value)
{
    settings.SetZAxis(value);
    NotifyChanged();
    NotifyStateChanged();
}

// An incomplete appliance or a null modelView returns false before the scene's mode is touched.
// Past that check the mode is set to 1 even when the pick then misses.
bool Motion::PickHead(float x, float y, float* depth, const Math::Matrix* modelView,
                      Math::GeometryObjectPoint& hit)
{
    if (!settings.IsComplete() || !modelView)
        return false;
    if (owner)
        owner->SetMode(1);
    // Built afresh for each pick, because the base points, and with them the head frame, may have
    // moved since the last one.
    delete HeadMesh;
    HeadMesh = BuildHeadMesh(GetHeadMatrix());
    if (!HeadMesh)
        return false;
    const bool result =
        HeadMesh->PickPoint(x, y, depth, *modelView, hit, [](const Math::Point&) { return true; });
    delete HeadMesh;
    HeadMesh = nullptr;
    return result;
}

// Any nonzero option counts as a request to record.
void Motion::RepositionAndGlue(Geometry::GeometryObject* tooth, double value, int option,
                               History::HistorySet* set, bool passOn)
{
    PlaceAtDistance(tooth, value, option != 0, set, passOn);
}

// A count of zero or less gives an empty vector. The points are not moved by GetHeadMatrix, so a
// caller that wants scene positions has to apply the frame.
std::vector<Math::Point> Motion::GetHeadCriticalPoints() const
{
    const Selection s = GetSelection();
    std::vector<Math::Point> points;
    const int n = GetNumberOfCriticalPointsForHead(s.library, s.length, s.variant, s.right, s.upper);
    for (int i = 0; i < n; ++i) {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        GetCriticalPointsForHeadAtIndex(s.library, s.length, s.variant, s.right, s.upper, i, &x, &y, &z);
        points.emplace_back(x, y, z);
    }
    return points;
}

// Works like GetHeadCriticalPoints but with the arm's own count and points; the two lists may
// differ in length, so an index into one does not fit the other.
std::vector<Math::Point> Motion::GetArmCriticalPoints() const
{
    const Selection s = GetSelection();
    std::vector<Math::Point> points;
    const int n = GetNumberOfCriticalPointsForArm(s.library, s.length, s.variant, s.right, s.upper);
    for (int i = 0; i < n; ++i) {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        GetCriticalPointsForArmAtIndex(s.library, s.length, s.variant, s.right, s.upper, i, &x, &y, &z);
        points.emplace_back(x, y, z);
    }
    return points;
}

} // namespace Brackets
} // namespace Mivo
