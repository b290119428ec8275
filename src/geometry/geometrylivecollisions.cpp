// The live collision check while a tooth or a group is dragged: the teeth it touches are
// tinted red, darker the deeper they are pushed since their first contact; and the
// penetration depths of a tooth against its neighbours, kept per set-up step.
#include "geometry/geometry.h"

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/penetrationdepth.h"
#include "geometry/penetrationdepthlist.h"
#include "geometry/scenejobs.h"
#include "geometry/scenepicking.h"
#include "geometry/scenetoothrelations.h"
#include "geometry/vertex.h"
#include "math/boundbox.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace Mivo {
namespace Geometry {

namespace {

const ColorRGBA kWhite(1.0f, 1.0f, 1.0f, 1.0f);

bool IsLiveTooth(const GeometryObject* o)
{
    return o && GeometryObjectTypes::IsToothOrAttachment(o->GetType()) && !o->IsAttachment();
}

bool SameColour(const ColorRGBA& a, const ColorRGBA& b)
{
    return a.PackColorRGB() == b.PackColorRGB();
}

// The object's colour without history; its vertex buffer carries the colour, so it is
// refilled at the next drawing.
void Tint(GeometryObject* o, const ColorRGBA& colour)
{
    if (SameColour(o->GetParameters().color, colour))
        return;
    o->SetColorWithoutHistory(colour);
    o->buffersOutOfDate = true;
}

// A group's colour shows on the objects under it, so their buffers are refilled too.
void TintGroup(Geometry& scene, GeometryGroup* group, const ColorRGBA& colour)
{
    if (SameColour(group->GetColor(), colour))
        return;
    group->SetColor(colour);
    for (GeometryObject* o : scene.objects)
        if (o && o->IsInGroup())
            o->buffersOutOfDate = true;
}

void RestoreGroupColours(Geometry& scene, const std::set<GeometryGroup*>& touched)
{
    for (GeometryGroup* group : scene.groups)
        if (group && !touched.count(group))
            TintGroup(scene, group, group->GetParameters().secondColor);
}

// With the check switched off nothing stays tinted.
void ResetLiveColours(Geometry& scene)
{
    for (GeometryObject* o : scene.objects)
        if (IsLiveTooth(o))
            Tint(o, kWhite);
    RestoreGroupColours(scene, {});
}

Math::Point WorldCentre(const GeometryObject* o, const Math::Matrix& m)
{
    return o->GetBoundBox().GetBoundBoxCenter().Transform(m);
}

// The object's vertex nearest to a world point, in world coordinates.
Math::Point NearestVertex(const GeometryObject* o, const Math::Matrix& m, const Math::Point& target)
{
    const Vertex* v = o->GetVertices();
    Math::Point best = target;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (uint32_t i = 0; v && i < o->GetVertexCount(); ++i) {
        const Math::Point p = v[i].position.Transform(m);
        const double dx = double(p.x) - target.x, dy = double(p.y) - target.y, dz = double(p.z) - target.z;
        const double d = dx * dx + dy * dy + dz * dz;
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

void ForgetPartners(GeometryObject* a, GeometryObject* b)
{
    a->RemoveCollision(b->GetType());
    b->RemoveCollision(a->GetType());
}

// How a colliding pair is tinted: L the change of the contact distance since the first
// contact, U the distance of the box centres, e and f how far each contact vertex lies
// from the other's centre.
struct Contact
{
    float L = 0.0f;
    float U = 0.0f;
    float e = 0.0f;
    float f = 0.0f;

    ColorRGBA Colour() const
    {
        if (L <= 0.99f && e <= U && f <= U)
            return ColorRGBA(1.0f - L, 0.0f, 0.0f, 1.0f);
        return ColorRGBA(0.0f, 0.0f, 0.0f, 1.0f);
    }
};

enum class PairState
{
    Apart,     // the boxes do not meet
    Touching,  // the boxes meet, the meshes do not
    Colliding, // contact holds the values
};

// Steps 1 to 4 of the check for the moving object p and another tooth v, without colouring.
PairState CheckPair(GeometryObject* p, const Math::Matrix& mp, GeometryObject* v, const Math::Matrix& mv,
                    Contact* contact)
{
    if (!Math::BoundBoxesIntersect(p->GetBoundBox(), mp, v->GetBoundBox(), mv)) {
        ForgetPartners(p, v);
        return PairState::Apart;
    }
    p->UpdateBoundBoxGrid();
    v->UpdateBoundBoxGrid();
    if (!Geometry::IsGridCollision(p, p->GetBoundBoxGrid(), mp, v, v->GetBoundBoxGrid(), mv)) {
        ForgetPartners(p, v);
        return PairState::Touching;
    }
    const Math::Point cp = WorldCentre(p, mp);
    const Math::Point cv = WorldCentre(v, mv);
    const Math::Point qp = NearestVertex(p, mp, cv);
    const Math::Point qv = NearestVertex(v, mv, cp);
    const float a = cv.DistanceTo(qp);
    const float b = cp.DistanceTo(qv);
    auto stored = v->collisions.find(p->GetType());
    if (stored == v->collisions.end()) {
        v->SetCollision(p->GetType(), a, 0.0f);
        p->SetCollision(v->GetType(), b, 0.0f);
        contact->L = 0.0f;
    } else {
        contact->L = std::fabs(stored->second.first - a);
        stored->second.second = contact->L;
        auto own = p->collisions.find(v->GetType());
        if (own != p->collisions.end())
            own->second.second = contact->L;
        else
            p->SetCollision(v->GetType(), b, contact->L);
    }
    contact->U = cp.DistanceTo(cv);
    contact->e = cv.DistanceTo(qv);
    contact->f = cp.DistanceTo(qp);
    return PairState::Colliding;
}

// A tinted tooth shows the tint itself, or through its group, which is then kept from
// getting its own colour back.
void TintTooth(Geometry& scene, GeometryObject* v, const ColorRGBA& colour, std::set<GeometryGroup*>& touched)
{
    if (v->IsInGroup()) {
        if (GeometryGroup* group = scene.FindGeometryGroup(v->GetGroupId())) {
            TintGroup(scene, group, colour);
            touched.insert(group);
        }
        return;
    }
    Tint(v, colour);
}

} // namespace

std::vector<PenetrationDepthEntry>& GetPenetrationDepths(const Geometry* scene)
{
    // The list is working state of the scene, not part of what it shows.
    return const_cast<Geometry*>(scene)->penetrationDepths;
}

void ForgetPenetrationDepths(const Geometry* scene)
{
    GetPenetrationDepths(scene).clear();
}

void SceneToothRelations::DetectCollisionsOfSelectedObject()
{
    GeometryObject* object = Self().parameters.selectionIsObject
                                 ? Self().GetGeometryObjectOfType(Self().parameters.selectedObjectType)
                                 : nullptr;
    Self().Picking().DetectCollisionsOfObject(object);
    Self().Picking().CalculatePenetrationDepth(object);
}

void ScenePicking::DetectCollisionsOfObject(GeometryObject* p)
{
    if (!Self().parameters.detectCollisions) {
        ResetLiveColours(Self());
        return;
    }
    if (!IsLiveTooth(p))
        return;
    const Math::Matrix mp = Self().Jobs().GetFullObjectMatrix(p);
    std::set<GeometryGroup*> touched;
    for (GeometryObject* v : Self().objects) {
        if (v == p || !IsLiveTooth(v))
            continue;
        const Math::Matrix mv = Self().Jobs().GetFullObjectMatrix(v);
        Contact contact;
        switch (CheckPair(p, mp, v, mv, &contact)) {
        case PairState::Apart:
            Tint(v, kWhite);
            break;
        case PairState::Touching:
            if (!v->IsInGroup())
                Tint(v, kWhite);
            break;
        case PairState::Colliding:
            TintTooth(Self(), v, contact.Colour(), touched);
            break;
        }
    }
    RestoreGroupColours(Self(), touched);
}

void ScenePicking::DetectCollisionsOfGroup(GeometryGroup* group)
{
    if (!Self().parameters.detectCollisions) {
        ResetLiveColours(Self());
        return;
    }
    if (!group)
        return;
    // The group's own objects, then those of the groups directly inside it.
    const int32_t g = group->GetId();
    std::vector<GeometryObject*> members;
    for (GeometryObject* o : Self().objects)
        if (o && o->GetGroupId() == g)
            members.push_back(o);
    for (GeometryGroup* inner : Self().groups) {
        if (!inner || inner == group || inner->GetGroupId() != g)
            continue;
        for (GeometryObject* o : Self().objects)
            if (o && o->GetGroupId() == inner->GetId())
                members.push_back(o);
    }
    std::vector<Math::Matrix> memberMatrices;
    memberMatrices.reserve(members.size());
    for (GeometryObject* m : members)
        memberMatrices.push_back(Self().Jobs().GetFullObjectMatrix(m));

    std::set<GeometryGroup*> touched;
    for (GeometryObject* v : Self().objects) {
        if (!IsLiveTooth(v) || std::find(members.begin(), members.end(), v) != members.end())
            continue;
        const Math::Matrix mv = Self().Jobs().GetFullObjectMatrix(v);
        bool colliding = false;
        Contact kept;
        for (size_t i = 0; i < members.size(); ++i) {
            Contact contact;
            if (CheckPair(members[i], memberMatrices[i], v, mv, &contact) != PairState::Colliding)
                continue;
            // The deepest-looking contact of the tooth decides its tint.
            if (!colliding || kept.L < contact.L || kept.U - kept.e > contact.U - contact.e ||
                kept.U - kept.f > contact.U - contact.f)
                kept = contact;
            colliding = true;
        }
        if (colliding) {
            TintTooth(Self(), v, kept.Colour(), touched);
        } else if (!v->IsInGroup()) {
            Tint(v, kWhite);
        } else if (GeometryGroup* own = Self().FindGeometryGroup(v->GetGroupId())) {
            if (!touched.count(own))
                TintGroup(Self(), own, own->GetParameters().secondColor);
        }
    }
    RestoreGroupColours(Self(), touched);
}

void ScenePicking::CalculatePenetrationDepth(GeometryObject* p)
{
    if (!IsLiveTooth(p))
        return;
    const int32_t code = p->GetType();
    const std::vector<int32_t> neighbours = Self().ToothRelations().GetAdjacentTeeth(code);
    std::vector<PenetrationDepthEntry>& list = GetPenetrationDepths(&Self());
    const int32_t step = int32_t(Self().GetActiveId());
    auto entry = std::find_if(list.begin(), list.end(),
                              [step](const PenetrationDepthEntry& e) { return e.step == step; });
    if (entry == list.end()) {
        list.push_back(PenetrationDepthEntry{step, {}});
        entry = list.end() - 1;
    }
    // A rerun starts from nothing for this tooth: pairs that came apart must not linger.
    for (auto it = entry->depths.begin(); it != entry->depths.end();) {
        if (it->first.first == code || it->first.second == code)
            it = entry->depths.erase(it);
        else
            ++it;
    }
    for (int32_t n : neighbours) {
        GeometryObject* neighbour = Self().GetGeometryObjectOfType(n);
        if (!neighbour || neighbour == p)
            continue;
        // NaN (no OpenGL context) and gaps are not stored.
        const float depth = Mesh::CalculatePenetrationDept(neighbour, p);
        if (depth < 0.0f)
            entry->depths[std::make_pair(std::min(code, n), std::max(code, n))] = depth;
    }
}

} // namespace Geometry
} // namespace Mivo
