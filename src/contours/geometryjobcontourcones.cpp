// Closing the cut teeth: every crown the jaw cut left is cleaned, filled towards its
// neighbours, given a collar and closed underneath by a cone around its tooth axis. The
// closed tooth replaces the crown in the scene, recorded into the job's history set.
#include "brackets/bracketitems.h"
#include "contours/geometryjobcontour.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <new>
#include <set>
#include <utility>
#include <vector>

#include "brackets/bracket.h"
#include "brackets/bracketsettings.h"
#include "contours/contourscenepart.h"
#include "contours/historycommandtoothcontour.h"
#include "contours/meshcheck.h"
#include "contours/meshwinding.h"
#include "contours/toothcontour.h"
#include "contours/workface.h"
#include "contours/workmeshhelpers.h"
#include "contours/workvertex.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/sceneplacement.h"
#include "geometry/scenesegmentation.h"
#include "geometry/segmentrecord.h"
#include "geometry/vertex.h"
#include "history/historyset.h"
#include "utils/colorrgba.h"
#include "utils/log.h"
#include "utils/progress.h"

namespace Mivo {
namespace Geometry {

using Contours::ToothContour;
using Math::DoublePoint;
// The contour working mesh, not the scene's own work records of the same names.
using ToothFace = Contours::WorkFace;
using ToothVertex = Contours::WorkVertex;
using History::Geometry::HistoryCommandGeometryObject;

namespace {

bool IsJawObject(int32_t code, bool upper)
{
    return upper ? GeometryObjectTypes::IsUpperJawObject(code) : GeometryObjectTypes::IsLowerJawObject(code);
}

// Teeth proper; attachments carry negative codes.
bool IsJawTooth(int32_t code, bool upper)
{
    return code > 0 && GeometryObjectTypes::IsToothOrAttachment(code) && IsJawObject(code, upper);
}

void FillWorkingMesh(const GeometryObject& object, std::vector<ToothFace>& faces,
                     std::vector<ToothVertex>& vertices)
{
    faces.assign(object.GetFaceCount(), ToothFace());
    vertices.assign(object.GetVertexCount(), ToothVertex());
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        const Face& f = object.GetFaces()[i];
        faces[i].a = f.a;
        faces[i].b = f.b;
        faces[i].c = f.c;
        faces[i].normal = Math::Point(f.normal.x, f.normal.y, f.normal.z);
        faces[i].flags = uint16_t(f.flags | (f.flags2 << 8));
    }
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Vertex& v = object.GetVertices()[i];
        vertices[i].position = Math::InitDoublePointFromPoint(v.position);
        vertices[i].normal = Math::InitDoublePointFromPoint(v.normal);
    }
}

// A new object from the faces labelled 0, with the source's parameters and code, observed
// by the scene; null when nothing could be built.
GeometryObject* BuildTooth(std::vector<ToothFace>& faces, std::vector<ToothVertex>& vertices,
                           const GeometryObject& source, Geometry& scene)
{
    for (ToothFace& f : faces)
        f.label = 0;
    GeometryObject* built =
        GeometryObject::CreateFromWorkingMesh(faces, vertices, 0, source.GetParameters(), {}, &scene);
    if (built) {
        built->SetTypeCode(source.GetType());
        built->AddObserver(&scene);
    }
    return built;
}

// How many rounds of smoothing may go into pulling a closed tooth's made surface apart.
constexpr int kUntangleRounds = 40;
// How many rings of a crown next to its cut border may move when the made surface alone
// cannot be pulled clear of it, and how many at most when that does not do either.
constexpr int kLooseCrownRings = 3;
constexpr int kMostLooseCrownRings = 9;
// How many times a closed tooth's folds may be cut out and filled again.
constexpr int kRefills = 4;

// The 32-bit float cosines the passes compare against.
float Cosine(double angle)
{
    return float(std::cos(angle));
}

// A cut crown can carry a few tiny holes apart from its border, where its wall touched the
// neighbour's; the cone closes the border only, so what is left open afterwards is closed
// here, each hole by a fan wound like the faces around it. Only simple loops of a few
// edges count as such holes: anything larger means a step failed and stays visible.
void CloseSmallHoles(ToothContour& contour, std::vector<ToothFace>& faces, std::vector<ToothVertex>& vertices)
{
    constexpr size_t kLargestHole = 16;
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (const ToothFace& f : faces) {
        if (f.removed)
            continue;
        ++directed[{f.a, f.b}];
        ++directed[{f.b, f.c}];
        ++directed[{f.c, f.a}];
    }
    std::map<uint32_t, uint32_t> next;
    std::set<uint32_t> branching;
    for (const auto& e : directed)
        if (!directed.count({e.first.second, e.first.first}) && !next.emplace(e.first.first, e.first.second).second)
            branching.insert(e.first.first);
    std::set<uint32_t> visited;
    std::vector<std::vector<uint32_t>> holes;
    for (const auto& start : next) {
        if (visited.count(start.first))
            continue;
        std::vector<uint32_t> loop;
        uint32_t v = start.first;
        bool simple = true;
        while (simple) {
            if (branching.count(v) || loop.size() >= kLargestHole || !visited.insert(v).second) {
                simple = false;
                break;
            }
            loop.push_back(v);
            const auto found = next.find(v);
            if (found == next.end()) {
                simple = false;
                break;
            }
            v = found->second;
            if (v == start.first)
                break;
        }
        if (simple && loop.size() >= 3)
            holes.push_back(std::move(loop));
    }
    const auto joined = [&](uint32_t a, uint32_t b) { return directed.count({a, b}) || directed.count({b, a}); };
    for (const std::vector<uint32_t>& loop : holes) {
        // The fan's apex must not already be joined to a vertex across the hole (a pinched
        // hole), or the fan would put a third face on that edge.
        const size_t n = loop.size();
        for (size_t apex = 0; apex < n; ++apex) {
            bool free = true;
            for (size_t i = 2; i + 1 < n && free; ++i)
                free = !joined(loop[apex], loop[(apex + i) % n]);
            if (!free)
                continue;
            for (size_t i = 1; i + 1 < n; ++i)
                contour.AddWorkFace(faces, vertices, loop[apex], loop[(apex + i + 1) % n], loop[(apex + i) % n],
                                    true);
            break;
        }
    }
}

// A hidden copy of the jaw's cut teeth and attachments, made before the teeth are closed.
bool CopyCutTeeth(Geometry& scene, History::HistorySet* set, bool upper)
{
    std::vector<GeometryObject*> list;
    for (GeometryObject* object : scene.objects)
        if (object && GeometryObjectTypes::IsToothOrAttachment(object->GetType()) &&
            IsJawObject(object->GetType(), upper))
            list.push_back(object);
    const QString name = upper ? QCoreApplication::translate("QLabel", "Upper cliped teeth")
                               : QCoreApplication::translate("QLabel", "Lower cliped teeth");
    GeometryObject* copy = scene.AddGeometryObject(upper ? 0x0600 : 0x10600, name.toStdWString());
    if (!copy)
        return false;
    copy->SetColorWithoutHistory(ColorRGBA(1.0f, 1.0f, 0.4f, 1.0f));
    copy->GetParameters().visible = false;
    if (!copy->CreateFromObjects(list)) {
        // An empty object left behind could never be undone away.
        auto& objects = scene.objects;
        objects.erase(std::remove(objects.begin(), objects.end(), copy), objects.end());
        copy->ClearObservers();
        if (copy->Release())
            delete copy;
        return false;
    }
    if (set)
        set->Add(new (std::nothrow) HistoryCommandGeometryObject(set, 2, &scene, copy, nullptr));
    return true;
}

// The jaw's teeth, in scene order.
std::vector<GeometryObject*> JawTeeth(const Geometry& scene, bool upper)
{
    std::vector<GeometryObject*> teeth;
    for (GeometryObject* object : scene.objects)
        if (object && IsJawTooth(object->GetType(), upper))
            teeth.push_back(object);
    return teeth;
}

using ClosedTooth = GeometryJobContour::ClosedToothRecord;

// Closes every cut crown of one jaw that has a contour. No step stops the run: a failing
// one is logged and the tooth goes on with the mesh as the step left it; the teeth are
// checked once both jaws are done. cutWinding is how the jaw wound as the cut in this run
// found it (-1 inwards, +1 outwards), 0 when no cut of the jaw ran in this run.
void CloseJawTeeth(Geometry& scene, History::HistorySet* set, bool upper, int cutWinding,
                   Utils::Progress* progress, std::vector<ClosedTooth>& closed)
{
    const auto Step = [progress] {
        if (progress)
            progress->Step();
    };
    // A tooth closed by an earlier run (the semi-automatic set-up segments a study that may
    // be cut already) has no cut border to close: it stays as it is.
    std::vector<GeometryObject*> teeth = JawTeeth(scene, upper);
    teeth.erase(std::remove_if(teeth.begin(), teeth.end(),
                               [](const GeometryObject* tooth) {
                                   return Contours::MeshCheck::Inspect(*tooth, false).Closed();
                               }),
                teeth.end());
    // The cut judged the winding from the whole jaw, crowns and all; without a cut in this
    // run, the rest of the jaw (closed, or open only where the scan was) tells it.
    const GeometryObject* rest = scene.GetGeometryObjectOfType(upper ? 0x0700 : 0x10700);
    const bool jawInward = cutWinding != 0 ? cutWinding < 0 : rest && Contours::MeshWinding::Sign(*rest) < 0;

    struct Entry
    {
        ToothContour* contour;
        GeometryObject* crown; // the intermediate crown, outside the scene, wound outwards
        int32_t tooth;
        bool inward; // the cut crown (and its jaw) wound inwards: the tooth is turned back
        double crownVolume;
        // How many of the cleaned crown's faces come from the jaw; the corners the cleaning
        // closed follow them.
        uint32_t scanFaces;
    };
    std::vector<Entry> entries;
    std::map<const ToothContour*, GeometryObject*> crownOf;
    std::vector<ToothFace> faces;
    std::vector<ToothVertex> vertices;
    std::vector<int32_t> sideFaces;

    // Stage 1: every crown's border cleaned; the cleaned crown replaces the cut one.
    for (GeometryObject* crown : teeth) {
        Step();
        ToothContour* contour = scene.Placement().GetToothContourOfType(crown->GetType());
        if (!contour)
            continue;
        const int32_t tooth = ScenePlacement::GetToothMapKey(crown->GetType());
        FillWorkingMesh(*crown, faces, vertices);
        // The closing steps work on faces wound outwards, whichever way the jaw was stored;
        // the small open crown cannot tell, its jaw can.
        const bool inward = jawInward;
        if (inward)
            Contours::MeshWinding::Reverse(faces, vertices);
        const double crownVolume = Contours::MeshWinding::EnclosedVolume(faces, vertices);
        sideFaces.clear();
        contour->FindNeighbourTeeth(tooth);
        contour->FindContactWithPrevTooth();
        contour->CollapseShortBorderEdges(faces, vertices, 0.22);
        if (!contour->ToothShapeValidation(faces, vertices))
            Utils::Log("GeometryJobContour::ToothShapeValidation failed for %ls ",
                       contour->GetName().c_str());
        const size_t beforeNotches = faces.size();
        contour->CloseBorderNotches(faces, vertices, sideFaces, Cosine(0.6981311111111111));
        uint32_t scanFaces = 0;
        for (size_t f = 0; f < beforeNotches; ++f)
            scanFaces += faces[f].removed ? 0 : 1;
        GeometryObject* cleaned = BuildTooth(faces, vertices, *crown, scene);
        if (!cleaned)
            continue;
        if (set)
            set->Add(new (std::nothrow) HistoryCommandGeometryObject(set, 1, &scene, crown, nullptr));
        auto& objects = scene.objects;
        objects.erase(std::remove(objects.begin(), objects.end(), crown), objects.end());
        crown->ClearObservers();
        if (!set && crown->Release())
            delete crown;
        entries.push_back({contour, cleaned, tooth, inward, crownVolume, scanFaces});
        crownOf[contour] = cleaned;
    }

    // Stage 2: the border towards each neighbour, once every neighbour's contact is known.
    for (Entry& entry : entries) {
        entry.contour->FindPrevSideEdges(*entry.crown);
        entry.contour->FindNextSideEdges(*entry.crown);
    }
    Step();

    // Stage 3: the plane between each crown and its previous neighbour.
    for (Entry& entry : entries) {
        const ToothContour* previous = scene.GetToothContour(entry.contour->m_nPrevTooth);
        const auto found = previous ? crownOf.find(previous) : crownOf.end();
        if (found != crownOf.end())
            entry.contour->SetSidePlanes(*found->second, *entry.crown, false);
    }
    Step();

    // Stage 4: sides filled, collar, cone; the closed tooth enters the scene.
    for (Entry& entry : entries) {
        Step();
        Step();
        ToothContour& contour = *entry.contour;
        const Brackets::Bracket* bracket = Brackets::ItemsOf(scene).GetToothBracket(entry.tooth);
        GeometryObject* result = nullptr;
        if (!bracket) {
            // The bracket went after the cut: the cleaned crown stays the tooth.
            contour.ClearClipData();
            if (entry.inward) {
                FillWorkingMesh(*entry.crown, faces, vertices);
                Contours::MeshWinding::Reverse(faces, vertices);
                result = BuildTooth(faces, vertices, *entry.crown, scene);
            } else {
                result = entry.crown;
                entry.crown = nullptr;
            }
        } else {
            const auto close = [&](bool fillSides) {
                sideFaces.clear();
                FillWorkingMesh(*entry.crown, faces, vertices);
                contour.CollectSideFaces(faces, vertices, sideFaces, 0);
                contour.CollectSideFaces(faces, vertices, sideFaces, 1);
                const Math::DoublePoint P =
                    Math::InitDoublePointFromPoint(bracket->GetSettings().GetSidePointsCenter());
                if (fillSides && !contour.FillToothSide(faces, vertices, sideFaces, P, 0))
                    Utils::Log("GeometryJobContour::FillToothSide (Left) failed for %ls ",
                               contour.GetName().c_str());
                if (fillSides && !contour.FillToothSide(faces, vertices, sideFaces, P, 1))
                    Utils::Log("GeometryJobContour::FillToothSide (Right) failed for %ls ",
                               contour.GetName().c_str());
                contour.CloseBorderNotches(faces, vertices, sideFaces, Cosine(2.7925244444444446));
                if (!contour.GenerateAdditionalLayer(faces, vertices, sideFaces, *bracket, 2, 3))
                    Utils::Log("GeometryJobContour::GenerateAdditionalLayer() failed for %ls ",
                               contour.GetName().c_str());
                contour.SmoothFaceVertices(faces, vertices, sideFaces, 0.4, 4);
                if (!contour.MergeToothAndCone(faces, vertices, *bracket, entry.tooth, entry.crown))
                    Utils::Log("GeometryJobContour::MergeToothAndCone() failed for %ls ",
                               contour.GetName().c_str());
                CloseSmallHoles(contour, faces, vertices);
                // The side fills, the collar and the band to the cone are built ring by ring
                // from a border that can be jagged; where they fold through each other or the
                // crown, they are pulled straight. Where the crown's own cut border curls back
                // near a contact, the made surface cannot clear it alone: the crown's last
                // rings at the border, and the corners the cleaning closed there, move too.
                const size_t crownFaces = entry.crown->GetFaceCount();
                size_t firstMade = std::min<size_t>(entry.scanFaces, crownFaces);
                bool untangled = false;
                for (int loose = 0; loose <= kMostLooseCrownRings && !untangled; loose += kLooseCrownRings)
                    untangled = ToothContour::UntangleMadeFaces(faces, vertices, loose > 0 ? firstMade : crownFaces,
                                                                kUntangleRounds, loose) &&
                                Contours::MeshCheck::CrossingFaces(faces, vertices, firstMade).empty();
                // A fold smoothing cannot open is cut out and filled again.
                if (!untangled)
                    contour.RefillWhereScanCrosses(faces, vertices, firstMade, kRefills);
                // Last, a fold the cut left in the crown itself, away from any made surface:
                // the crown is smoothed there.
                std::vector<std::pair<uint32_t, uint32_t>> left = Contours::MeshCheck::CrossingFaces(faces, vertices, 0);
                if (!left.empty() && ToothContour::UntangleMadeFaces(faces, vertices, 0, kUntangleRounds))
                    left.clear();
                return left.empty();
            };
            // A side fill that runs away from its neighbour's plane folds through itself
            // beyond repair; the tooth is then closed by its collar and cone alone, which
            // leave the gap to the neighbour open rather than a tooth that cuts into itself.
            if (!close(true)) {
                const std::vector<ToothFace> filledFaces = faces;
                const std::vector<ToothVertex> filledVertices = vertices;
                if (!close(false)) {
                    faces = filledFaces;
                    vertices = filledVertices;
                }
            }
            contour.ClearClipData();
            if (entry.inward)
                Contours::MeshWinding::Reverse(faces, vertices);
            result = BuildTooth(faces, vertices, *entry.crown, scene);
        }
        if (!result)
            continue;
        scene.AppendGeometryObject(result);
        if (set)
            set->Add(new (std::nothrow) HistoryCommandGeometryObject(set, 2, &scene, result, nullptr));
        // A tooth whose bracket went keeps its crown open, as it was cut: only the teeth
        // closed here are checked.
        if (bracket)
            closed.push_back({entry.tooth, result, entry.crownVolume});
    }

    for (Entry& entry : entries)
        if (entry.crown && entry.crown->Release())
            delete entry.crown;
    Step();
}

// How far (mm) a closed tooth may reach beyond its contour's box besides the cone's own
// length: the collar the cone starts below, the dip of the border under its centre and the
// side fills (molars come to about 8 mm in all). A piece of the jaw taken for a tooth
// reaches far beyond.
constexpr double kToothReachBeyondCone = 6.0;

// Whether the closed tooth is one: closed, not crossing itself, lying round its contour and
// holding a crown rather than a sliver of one. What is wrong goes to the log.
bool ClosedToothIsSound(const Geometry& scene, const ToothContour& contour, const ClosedTooth& made)
{
    const std::wstring& name = contour.GetName();
    const Contours::MeshCheck::Findings found = Contours::MeshCheck::Inspect(*made.object, true);
    if (!found.Closed()) {
        Utils::Log("GeometryJobContour: %ls is not closed (%d open edges, %d edges with three faces)", name.c_str(),
                   int(found.borderEdges), int(found.overusedEdges));
        return false;
    }
    // A tooth that cuts into itself has no inside: every union with it (the jaw fusion, the
    // merge of a step) would be undefined.
    if (found.crossings) {
        Utils::Log("GeometryJobContour: %ls crosses itself (%d pairs of faces)", name.c_str(), int(found.crossings));
        return false;
    }
    std::vector<Math::Point> outline;
    for (const Math::GeometryObjectPoint& p : contour.points)
        outline.push_back(p.point);
    if (outline.size() < 3)
        return false;
    const double reach = double(scene.Segmentation().GetConeSize()) + 1.0 + kToothReachBeyondCone;
    Math::Point lo = outline.front(), hi = outline.front();
    for (const Math::Point& p : outline) {
        lo = Math::Point(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
        hi = Math::Point(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
    }
    const GeometryObject& object = *made.object;
    double beyond = 0.0; // the farthest any corner lies outside the contour's box
    for (uint32_t v = 0; v < object.GetVertexCount(); ++v) {
        const Math::Point& p = object.GetVertices()[v].position;
        beyond = std::max({beyond, double(lo.x) - p.x, double(p.x) - hi.x, double(lo.y) - p.y, double(p.y) - hi.y,
                           double(lo.z) - p.z, double(p.z) - hi.z});
    }
    if (beyond > reach) {
        Utils::Log("GeometryJobContour: %ls reaches %.1f mm beyond its contour", name.c_str(), beyond);
        return false;
    }
    const double area = Contours::MeshCheck::EnclosedArea(outline);
    if (!(made.crownVolume >= Contours::MeshCheck::kLeastCrownHeight * area)) {
        Utils::Log("GeometryJobContour: %ls holds a sliver of its crown (%.1f mm3 over %.1f mm2)", name.c_str(),
                   made.crownVolume, area);
        return false;
    }
    return true;
}

// The FDI number of a tooth index, as the refusals name the tooth.
std::wstring FdiOf(int32_t tooth)
{
    return std::to_wstring((tooth / 8 + 1) * 10 + tooth % 8 + 1);
}

QString Refusal(const char* text, int32_t tooth, int32_t other = -1)
{
    QString t = QCoreApplication::translate("Geometry", text).arg(QString::fromStdWString(FdiOf(tooth)));
    if (other >= 0)
        t = t.arg(QString::fromStdWString(FdiOf(other)));
    return t;
}

// How far a point lies from the closed polyline.
double DistanceToLoop(const std::vector<Math::GeometryObjectPoint>& loop, const DoublePoint& p)
{
    double best = std::numeric_limits<double>::max();
    const size_t n = loop.size();
    for (size_t i = 0; i < n; ++i) {
        const DoublePoint a = Math::InitDoublePointFromPoint(loop[i].point);
        const DoublePoint b = Math::InitDoublePointFromPoint(loop[(i + 1) % n].point);
        best = std::min(best, Math::DoublePointLength(Contours::WorkMesh::NearestOnSegment(p, a, b) - p));
    }
    return best;
}

// The contour seen along the occlusal direction: points in the plane across it.
struct PlanarLoop
{
    DoublePoint origin, u, v;
    std::vector<std::pair<double, double>> corners;

    PlanarLoop(const std::vector<Math::GeometryObjectPoint>& loop, const DoublePoint& occlusal)
    {
        origin = ToothContour::GetPointsCenter(loop);
        const DoublePoint any =
            std::fabs(occlusal.x) < 0.9 ? DoublePoint(1.0, 0.0, 0.0) : DoublePoint(0.0, 1.0, 0.0);
        u = Math::DoublePointCrossProduct(occlusal, any);
        u.NormalizeDoublePoint();
        v = Math::DoublePointCrossProduct(occlusal, u);
        for (const Math::GeometryObjectPoint& p : loop)
            corners.push_back(At(Math::InitDoublePointFromPoint(p.point)));
    }
    std::pair<double, double> At(const DoublePoint& p) const
    {
        const DoublePoint d = p - origin;
        return {Math::DoublePointDotProduct(d, u), Math::DoublePointDotProduct(d, v)};
    }
    // How far inside the loop the point lies (0 or less: outside).
    double Inside(const DoublePoint& p) const
    {
        const std::pair<double, double> q = At(p);
        bool inside = false;
        double best = std::numeric_limits<double>::max();
        const size_t n = corners.size();
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const auto& a = corners[i];
            const auto& b = corners[j];
            if ((a.second > q.second) != (b.second > q.second) &&
                q.first < (b.first - a.first) * (q.second - a.second) / (b.second - a.second) + a.first)
                inside = !inside;
            const double ex = b.first - a.first, ey = b.second - a.second, l2 = ex * ex + ey * ey;
            double t = l2 > 0.0 ? ((q.first - a.first) * ex + (q.second - a.second) * ey) / l2 : 0.0;
            t = std::max(0.0, std::min(1.0, t));
            best = std::min(best, std::hypot(a.first + t * ex - q.first, a.second + t * ey - q.second));
        }
        return inside ? best : -best;
    }
};

// How far the path may pass from a point picked round the tooth: the path runs through the
// points, is smoothed over the surface and may cut across a point picked on a steep contact.
constexpr double kPathFromPickedPoint = 3.0; // mm
// How far inside a tooth's contour, seen along its axis, a neighbour's picked point or the
// middle of its contour must lie to count as taken in (see ToothAgainstPicks).
constexpr double kNeighbourInside = 2.5; // mm
// How far at least a crown stands out of its contour.
constexpr double kLeastCrownRise = 2.0; // mm

// Whether the cut tooth is the one the user asked for: its contour passes by the points
// picked round it, holds none of a neighbour's picked points nor its contour, and a crown
// stands out of it. The reason for the user when it is not, empty when it is.
QString ToothAgainstPicks(const Geometry& scene, const ToothContour& contour, const ClosedTooth& made)
{
    const int32_t tooth = made.tooth;
    const std::vector<Math::GeometryObjectPoint>& picked = contour.pickedPoints;
    if (!picked.empty() && picked.size() < 4)
        return Refusal(QT_TRANSLATE_NOOP("Geometry", "only %2 points were picked round %1; pick at least 4"),
                       tooth, -1)
            .arg(int(picked.size()));
    const std::vector<Math::GeometryObjectPoint>& path = contour.points;
    if (path.size() < 3)
        return Refusal(QT_TRANSLATE_NOOP("Geometry", "the contour of %1 is empty; pick the tooth again"),
                       tooth);
    for (const Math::GeometryObjectPoint& p : picked)
        if (DistanceToLoop(path, Math::InitDoublePointFromPoint(p.point)) > kPathFromPickedPoint)
            return Refusal(QT_TRANSLATE_NOOP("Geometry",
                                             "the contour of %1 does not pass by the points picked round it; "
                                             "move them onto the gum round the crown"),
                           tooth);
    DoublePoint occlusal = contour.occlusalDirection;
    if (Math::DoublePointLength(occlusal) < 0.5)
        return QString();
    occlusal.NormalizeDoublePoint();
    const PlanarLoop loop(path, occlusal);
    if (!picked.empty() && loop.Inside(ToothContour::GetPointsCenter(picked)) <= 0.0)
        return Refusal(
            QT_TRANSLATE_NOOP("Geometry", "the contour of %1 does not enclose the points picked round it"),
            tooth);
    // A neighbour's picked points, or the middle of its contour, deep inside: the contour ran
    // round that tooth too. Near its border a neighbour's point may lie inside it as seen
    // along the tooth's axis: both contours climb the contact between the two teeth, and a
    // tilted axis carries the top of that climb over the neighbour's side.
    const bool upper = tooth <= 15;
    for (const auto& entry : scene.toothContours) {
        const ToothContour* other = entry.second;
        if (!other || entry.first == tooth || (entry.first <= 15) != upper || entry.first > 31)
            continue;
        bool held = !other->points.empty() &&
                    loop.Inside(ToothContour::GetPointsCenter(other->points)) > kNeighbourInside;
        for (const Math::GeometryObjectPoint& p : other->pickedPoints)
            held = held || loop.Inside(Math::InitDoublePointFromPoint(p.point)) > kNeighbourInside;
        if (held)
            return Refusal(
                QT_TRANSLATE_NOOP("Geometry",
                                  "the contour of %1 runs round %2 as well; pick %1 between the two teeth"),
                tooth, entry.first);
    }
    const GeometryObject& object = *made.object;
    // The crown: the tooth's surface inside the contour rises out of it.
    double rise = -std::numeric_limits<double>::max();
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const DoublePoint p = Math::InitDoublePointFromPoint(object.GetVertices()[i].position);
        if (loop.Inside(p) > 0.0)
            rise = std::max(rise, Math::DoublePointDotProduct(p - loop.origin, occlusal));
    }
    if (!(rise >= kLeastCrownRise))
        return Refusal(
            QT_TRANSLATE_NOOP("Geometry",
                              "no crown stands inside the contour of %1; pick round the crown's foot"),
            tooth);
    return QString();
}

} // namespace

bool GeometryJobContour::AddCones(History::HistorySet* set)
{
    if (!set || !owner)
        return false;
    closedTeeth.clear();
    AddConesToUpperTeeth(set);
    AddConesToLowerTeeth(set);
    Geometry& scene = *owner;
    // Every tooth checked before the cut counts as done: a tooth that is not sound fails
    // the cut, named, and the run is rolled back.
    bool sound = true;
    for (const auto& made : closedTeeth) {
        const ToothContour* contour = scene.GetToothContour(made.tooth);
        if (!contour)
            continue;
        QString reason;
        if (!ClosedToothIsSound(scene, *contour, made))
            reason = Refusal(QT_TRANSLATE_NOOP("Geometry", "the cut of %1 does not close round its crown; "
                                                           "check its contour"),
                             made.tooth);
        else
            reason = ToothAgainstPicks(scene, *contour, made);
        if (reason.isEmpty())
            continue;
        Utils::Log("GeometryJobContour: %ls refused: %ls", contour->GetName().c_str(),
                   reason.toStdWString().c_str());
        errors.push_back(contour->GetName());
        failedTeeth.push_back(made.tooth);
        reasons.push_back(reason.toStdWString());
        sound = false;
    }
    closedTeeth.clear();
    if (!sound)
        return false;
    // The contours now live in their undo records.
    for (const auto& entry : scene.toothContours)
        set->Add(new (std::nothrow) History::Contours::HistoryCommandToothContour(set, 0, &scene,
                                                                                  entry.second, entry.first));
    scene.toothContours.clear();
    Contours::PartOf(scene).SetSegmentationStage(5, set);
    scene.OrderObjectsByTypeCode();
    return true;
}

bool GeometryJobContour::AddConesToUpperTeeth(History::HistorySet* set)
{
    if (!owner)
        return true;
    if (!JawTeeth(*owner, true).empty() && !CreateUpperSubObjectCliped(set))
        Utils::Log("GeometryJobContour::CreateUpperSubObjectCliped() failed");
    CloseJawTeeth(*owner, set, true, jawWinding[1], progress, closedTeeth);
    return true;
}

bool GeometryJobContour::AddConesToLowerTeeth(History::HistorySet* set)
{
    if (!owner)
        return true;
    if (!JawTeeth(*owner, false).empty() && !CreateLowerSubObjectCliped(set))
        Utils::Log("GeometryJobContour::CreateLowerSubObjectCliped() failed");
    CloseJawTeeth(*owner, set, false, jawWinding[0], progress, closedTeeth);
    return true;
}

bool GeometryJobContour::CreateUpperSubObjectCliped(History::HistorySet* set)
{
    return owner && CopyCutTeeth(*owner, set, true);
}

bool GeometryJobContour::CreateLowerSubObjectCliped(History::HistorySet* set)
{
    return owner && CopyCutTeeth(*owner, set, false);
}

} // namespace Geometry
} // namespace Mivo
