// The closed rest of a generated jaw has no fins: the faces that close the holes under the
// removed crowns neither fold back against their neighbours nor rise above the hole.
#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include "brackets/bracketitems.h"
#include "contours/workmeshhelpers.h"
#include "jawclipfixture.h"
#include "workmeshbuilder.h"

using namespace ContourTest;
using Mivo::Contours::BorderEdge;
using Mivo::Contours::ToothContour;
using Mivo::Math::DoublePoint;

namespace {

DoublePoint FaceNormal(const std::vector<WorkVertex>& vertices, const WorkFace& f)
{
    const DoublePoint n = Mivo::Math::DoublePointCrossProduct(
        Mivo::Math::SubtractDoublePoints(vertices[f.b].position, vertices[f.a].position),
        Mivo::Math::SubtractDoublePoints(vertices[f.c].position, vertices[f.a].position));
    const double l = Mivo::Math::DoublePointLength(n);
    return l > 0.0 ? Mivo::Math::MultiplyDoublePoint(n, 1.0 / l) : n;
}

struct FinCount
{
    size_t createdFaces = 0;
    size_t folds = 0;       // edges of a filled face whose two faces meet at more than 150 degrees
    double worstFold = 0.0; // the largest angle between the normals of two such faces, degrees
};

// Every edge shared by two faces of the rest, at least one of them filled: the angle between
// their normals. A closing patch that folds back over itself shows as a crease of nearly
// 180 degrees; a smooth or merely bent patch stays far below.
FinCount CountFolds(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices)
{
    FinCount count;
    std::map<std::pair<uint32_t, uint32_t>, std::vector<uint32_t>> byEdge;
    for (uint32_t k = 0; k < faces.size(); ++k) {
        const WorkFace& f = faces[k];
        if (f.removed || f.label != 0)
            continue;
        count.createdFaces += f.created ? 1 : 0;
        const uint32_t c[3] = {f.a, f.b, f.c};
        for (int i = 0; i < 3; ++i)
            byEdge[std::minmax(c[i], c[(i + 1) % 3])].push_back(k);
    }
    for (const auto& entry : byEdge) {
        if (entry.second.size() != 2)
            continue;
        const WorkFace& f = faces[entry.second[0]];
        const WorkFace& g = faces[entry.second[1]];
        if (!f.created && !g.created)
            continue;
        const double cosine =
            Mivo::Math::DoublePointDotProduct(FaceNormal(vertices, f), FaceNormal(vertices, g));
        const double angle = std::acos(std::max(-1.0, std::min(1.0, cosine))) * 180.0 / M_PI;
        count.worstFold = std::max(count.worstFold, angle);
        count.folds += angle > 150.0 ? 1 : 0;
    }
    return count;
}

// The rest as PLY with the filled faces in red, for looking at it.
void WritePly(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices,
              const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QTextStream out(&file);
    size_t n = 0;
    for (const WorkFace& f : faces)
        n += (!f.removed && f.label == 0) ? 1 : 0;
    out << "ply\nformat ascii 1.0\nelement vertex " << vertices.size()
        << "\nproperty float x\nproperty float y\nproperty float z\nelement face " << n
        << "\nproperty list uchar int vertex_indices\nproperty uchar red\nproperty uchar green\nproperty "
           "uchar "
           "blue\nend_header\n";
    for (const WorkVertex& v : vertices)
        out << v.position.x << ' ' << v.position.y << ' ' << v.position.z << '\n';
    for (const WorkFace& f : faces)
        if (!f.removed && f.label == 0)
            out << "3 " << f.a << ' ' << f.b << ' ' << f.c << (f.created ? " 220 60 60\n" : " 200 200 200\n");
}

// Every crown cut out and separated, as the contour job does before closing the rest.
bool CutCrowns(JawClip& clip)
{
    FillWorkingMesh(*clip.jaw, clip.faces, clip.vertices);
    clip.jawVertexCount = clip.vertices.size();
    std::vector<int32_t> region;
    for (int32_t t = clip.FirstTooth(); t < clip.FirstTooth() + 16; ++t) {
        if (!clip.Clipped(t))
            continue;
        ToothContour* c = clip.Contour(t);
        c->FindNeighbourTeeth(t);
        c->OrientAgainstBracket(t, &clip.set);
        c->AttachPointsToFaces(clip.faces, clip.vertices, &clip.set);
        c->SelectToothRegion(clip.faces, clip.vertices, region,
                             Mivo::Brackets::ItemsOf(clip.scene).GetToothBracket(t), false);
        if (!c->ClipToothByToothContour(clip.faces, clip.vertices, region))
            return false;
        ToothContour::RemoveMarkedFaces(clip.faces);
        if (!c->FindClipedTeeth(clip.faces, clip.vertices, t + 11))
            return false;
    }
    return true;
}

// Faces with two or more edges that no other face uses.
size_t HangingFaces(const std::vector<WorkFace>& faces)
{
    std::map<std::pair<uint32_t, uint32_t>, int> uses;
    for (const WorkFace& f : faces)
        for (const auto& e : {std::minmax(f.a, f.b), std::minmax(f.b, f.c), std::minmax(f.c, f.a)})
            ++uses[e];
    size_t count = 0;
    for (const WorkFace& f : faces) {
        int open = 0;
        for (const auto& e : {std::minmax(f.a, f.b), std::minmax(f.b, f.c), std::minmax(f.c, f.a)})
            open += uses[e] == 1 ? 1 : 0;
        count += open >= 2 ? 1 : 0;
    }
    return count;
}

// How far the middle of each tooth's closing patch hangs out of the gum, towards where the
// crown was, past the median height of the hole's edge round it (mm; negative: it lies
// deeper in the gum). The patch's middle is its vertices within 0.4 of the contour's mean
// radius from the contour's centre, the edge the jaw's vertices on filled faces within 1.2
// of it, both seen from above the occlusal plane.
struct Sag
{
    int32_t tooth = -1;
    double depth = -1e9;
};

Sag WorstSag(JawClip& clip, const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices)
{
    // The crowns stood above the lower jaw's gum and below the upper's.
    const double out = clip.lower ? 1.0 : -1.0;
    std::vector<char> onFill(vertices.size(), 0), onJaw(vertices.size(), 0);
    for (const WorkFace& f : faces) {
        if (f.removed || f.label != 0)
            continue;
        for (uint32_t v : {f.a, f.b, f.c})
            (f.created ? onFill : onJaw)[v] = 1;
    }
    Sag worst;
    for (int32_t t = clip.FirstTooth(); t < clip.FirstTooth() + 16; ++t) {
        if (!clip.Clipped(t))
            continue;
        const auto& points = clip.Contour(t)->points;
        double cx = 0.0, cy = 0.0, radius = 0.0;
        for (const auto& p : points) {
            cx += p.point.x / double(points.size());
            cy += p.point.y / double(points.size());
        }
        for (const auto& p : points)
            radius += std::hypot(p.point.x - cx, p.point.y - cy) / double(points.size());
        std::vector<double> edge;
        double middle = -1e9;
        for (size_t v = 0; v < vertices.size(); ++v) {
            const double d = std::hypot(vertices[v].position.x - cx, vertices[v].position.y - cy);
            const double h = out * vertices[v].position.z;
            if (onFill[v] && onJaw[v] && d < 1.2 * radius)
                edge.push_back(h);
            else if (onFill[v] && !onJaw[v] && d < 0.4 * radius)
                middle = std::max(middle, h);
        }
        if (edge.size() < 10 || middle == -1e9)
            continue;
        std::nth_element(edge.begin(), edge.begin() + std::ptrdiff_t(edge.size() / 2), edge.end());
        const double median = edge[edge.size() / 2];
        const double depth = middle - median;
        if (qEnvironmentVariableIsSet("VELUNDA_JAW_REST_SAGS"))
            std::printf("tooth %d: middle %.2f mm past the edge's median, the edge itself up to %.2f mm\n",
                        int(t), depth, *std::max_element(edge.begin(), edge.end()) - median);
        if (depth > worst.depth)
            worst = Sag{t, depth};
    }
    return worst;
}

struct RestClosing
{
    size_t hangingBeforeFill = 0;
    FinCount fins;
    Sag sag;
};

// The rest of the jaw closed and cleaned up as the contour job does it; without the removal
// of hanging faces when asked, to compare.
RestClosing CloseRest(JawClip& clip, bool removeHanging)
{
    auto& faces = clip.faces;
    auto& vertices = clip.vertices;
    std::vector<int32_t> region;
    ToothContour::RemoveLabelledFaces(faces);
    for (int32_t t = clip.FirstTooth(); t < clip.FirstTooth() + 16; ++t) {
        if (!clip.Clipped(t))
            continue;
        ToothContour* c = clip.Contour(t);
        c->SelectToothRegion(faces, vertices, region, Mivo::Brackets::ItemsOf(clip.scene).GetToothBracket(t),
                             false);
        c->FindContactWithPrevTooth();
        c->RemoveContactZoneFaces(faces, vertices, region, t, false);
        if (removeHanging)
            Mivo::Contours::WorkMesh::RemoveHangingFaces(faces, vertices, region);
        ToothContour::RemoveMarkedFaces(faces);
    }
    ToothContour::RemoveSmallShells(faces, vertices, 5000);
    for (int32_t t = clip.FirstTooth(); t < clip.FirstTooth() + 16; ++t) {
        if (!clip.Clipped(t))
            continue;
        clip.Contour(t)->SelectToothRegion(faces, vertices, region,
                                           Mivo::Brackets::ItemsOf(clip.scene).GetToothBracket(t), false);
        clip.Contour(t)->FindContactVertices(faces, vertices, region);
    }
    RestClosing closed;
    closed.hangingBeforeFill = HangingFaces(faces);
    clip.firstFilledFace = faces.size();
    ToothContour* any = nullptr;
    for (int32_t t : clip.lower ? JawClip::kLowerArch : JawClip::kUpperArch) {
        ToothContour* c = clip.Contour(t);
        if (c && c->m_pContactVertices)
            c->CloseGapUnderTooth(faces, vertices);
        if (c && !any)
            any = c;
    }
    if (any)
        any->FillAllBorderLoops(faces, vertices);
    ToothContour::CollapseShortEdges(faces, vertices, 0.15f, 5);
    ToothContour::SmoothFilledRegions(faces, vertices, uint32_t(clip.firstFilledFace), 6, 5.0f, 5.0f, 5.0f,
                                      8);
    ToothContour::RemoveMarkedFaces(faces);
    for (WorkFace& f : faces)
        f.label = f.excluded != 0 ? 1 : 0;
    closed.fins = CountFolds(faces, vertices);
    closed.sag = WorstSag(clip, faces, vertices);
    const QString dump = qEnvironmentVariable("VELUNDA_JAW_REST_DUMP");
    if (!dump.isEmpty())
        WritePly(faces, vertices,
                 QStringLiteral("%1-%2-%3.ply")
                     .arg(dump, clip.lower ? "lower" : "upper", removeHanging ? "after" : "before"));
    return closed;
}

} // namespace

TEST(JawRestFins, HangingFacesTable)
{
    // A fan of six faces round a centre (each with one open edge) and one more face on an
    // outer edge of it, open on its two other edges: in the region it goes, outside it stays.
    // The fan stays either way.
    for (const bool inRegion : {true, false}) {
        WorkMesh mesh;
        const uint32_t c = mesh.Vertex(0, 0, 0);
        std::vector<uint32_t> ring;
        for (int k = 0; k < 6; ++k)
            ring.push_back(mesh.Vertex(std::cos(k * M_PI / 3), std::sin(k * M_PI / 3), 0));
        for (int k = 0; k < 6; ++k)
            mesh.Face(c, ring[size_t(k)], ring[size_t((k + 1) % 6)]);
        mesh.Face(ring[1], ring[0], mesh.Vertex(2, 1, 0));
        std::vector<int32_t> region{0, 1, 2, 3, 4, 5};
        if (inRegion)
            region.push_back(6);
        EXPECT_EQ(Mivo::Contours::WorkMesh::RemoveHangingFaces(mesh.faces, mesh.vertices, region),
                  inRegion ? 1u : 0u);
        for (uint32_t k = 0; k < mesh.faces.size(); ++k)
            EXPECT_EQ(mesh.faces[k].removed, k == 6 && inRegion ? 1 : 0) << inRegion << " face " << k;
    }

    // A spike of three faces on the same outer edge, each with one open edge at most: its
    // tip turns the border back sharply and the spike goes; a short one, whose tip turns the
    // border by a right angle, stays.
    struct Spike
    {
        double length;
        uint32_t removed;
    };
    for (const Spike spike : {Spike{8.0, 3u}, Spike{0.5, 0u}}) {
        WorkMesh mesh;
        const uint32_t c = mesh.Vertex(0, 0, 0);
        std::vector<uint32_t> ring;
        for (int k = 0; k < 6; ++k)
            ring.push_back(mesh.Vertex(std::cos(k * M_PI / 3), std::sin(k * M_PI / 3), 0));
        for (int k = 0; k < 6; ++k)
            mesh.Face(c, ring[size_t(k)], ring[size_t((k + 1) % 6)]);
        const double ox = std::cos(M_PI / 6), oy = std::sin(M_PI / 6);
        const uint32_t q = mesh.Vertex(0.75 + 0.1 * ox, 0.433 + 0.1 * oy, 0);
        const uint32_t t = mesh.Vertex(0.75 + spike.length * ox, 0.433 + spike.length * oy, 0);
        mesh.Face(ring[1], ring[0], q);
        mesh.Face(ring[1], q, t);
        mesh.Face(q, ring[0], t);
        std::vector<int32_t> region;
        for (int32_t k = 0; k < int32_t(mesh.faces.size()); ++k)
            region.push_back(k);
        EXPECT_EQ(Mivo::Contours::WorkMesh::RemoveHangingFaces(mesh.faces, mesh.vertices, region),
                  spike.removed)
            << spike.length;
        for (uint32_t k = 0; k < mesh.faces.size(); ++k)
            EXPECT_EQ(mesh.faces[k].removed, k >= 6 && spike.removed ? 1 : 0)
                << spike.length << " face " << k;
    }

    // A strip one face wide from a fan of four faces: when its far end hangs free it goes
    // face by face from that end, when it joins a second fan it stays (every face of it then
    // has one open edge). The fans stay either way.
    for (const bool joined : {false, true}) {
        WorkMesh mesh;
        const auto fan = [&mesh](double x) {
            const uint32_t c = mesh.Vertex(x, 0, 0);
            std::vector<uint32_t> ring;
            for (int k = 0; k < 4; ++k)
                ring.push_back(mesh.Vertex(x + std::cos(k * M_PI / 2), std::sin(k * M_PI / 2), 0));
            for (int k = 0; k < 4; ++k)
                mesh.Face(c, ring[size_t(k)], ring[size_t((k + 1) % 4)]);
            return ring;
        };
        const std::vector<uint32_t> left = fan(0), right = fan(10);
        const uint32_t s0 = mesh.Vertex(4, 0.5, 0), s1 = mesh.Vertex(6, -0.5, 0);
        const uint32_t end = joined ? right[3] : mesh.Vertex(8, -1, 0);
        mesh.Face(left[3], left[0], s0);
        mesh.Face(left[3], s0, s1);
        mesh.Face(s1, s0, right[2]);
        mesh.Face(s1, right[2], end);
        std::vector<int32_t> region;
        for (int32_t k = 0; k < int32_t(mesh.faces.size()); ++k)
            region.push_back(k);
        EXPECT_EQ(Mivo::Contours::WorkMesh::RemoveHangingFaces(mesh.faces, mesh.vertices, region),
                  joined ? 0u : 4u)
            << joined;
        for (uint32_t k = 0; k < mesh.faces.size(); ++k)
            EXPECT_EQ(mesh.faces[k].removed, k >= 8 && !joined ? 1 : 0) << joined << " face " << k;
    }

    // Removed and excluded faces do not hold their neighbours' edges: a face whose only
    // neighbour is gone hangs.
    for (const bool excluded : {false, true}) {
        WorkMesh mesh;
        for (int i = 0; i < 4; ++i)
            mesh.Vertex(i % 2, i / 2, 0);
        mesh.Face(0, 1, 3);
        mesh.Face(0, 3, 2);
        (excluded ? mesh.faces[1].excluded : mesh.faces[1].removed) = 1;
        EXPECT_EQ(Mivo::Contours::WorkMesh::RemoveHangingFaces(mesh.faces, mesh.vertices, {0, 1}), 1u)
            << excluded;
        EXPECT_EQ(mesh.faces[0].removed, 1) << excluded;
    }
}

// The generated jaws closed with and without removing the hanging faces first. Without, the
// gum left between neighbouring crowns hangs into the holes in fins one face wide, and the
// rings that close each hole fold round them: two faces of the closed surface meeting at
// more than 150 degrees are a fold back over itself, which no smooth gum has. With the
// removal no face hangs into a hole when the fills start, and the folds drop to a fraction.
// Where a border zigzags over several faces without a sharp turn, the fills and the clean-up
// move their own vertices to open the folds, so that none is left at all; and no closing
// patch hangs far out of the gum past its hole's edge.
TEST(JawRestFins, ClosedRestFoldsLessWithoutHangingFaces)
{
    for (bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "lower" : "upper");
        RestClosing runs[2];
        for (bool removeHanging : {false, true}) {
            JawClip clip;
            ASSERT_TRUE(clip.Prepare(60000, nullptr, lower));
            ASSERT_TRUE(clip.CreateContoursByJob());
            ASSERT_TRUE(CutCrowns(clip));
            runs[removeHanging] = CloseRest(clip, removeHanging);
        }
        std::printf(
            "%s jaw: hanging faces before the fills %zu -> %zu, folds %zu -> %zu of %zu filled faces\n",
            lower ? "lower" : "upper", runs[0].hangingBeforeFill, runs[1].hangingBeforeFill,
            runs[0].fins.folds, runs[1].fins.folds, runs[1].fins.createdFaces);
        std::printf("%s jaw: worst sag %.2f mm (tooth %d)\n", lower ? "lower" : "upper", runs[1].sag.depth,
                    int(runs[1].sag.tooth));
        EXPECT_GT(runs[0].hangingBeforeFill, 50u);
        EXPECT_GT(runs[0].fins.folds, 0u);
        EXPECT_LT(runs[1].hangingBeforeFill, runs[0].hangingBeforeFill / 10);
        EXPECT_LT(runs[1].fins.folds * 3, runs[0].fins.folds);
        EXPECT_EQ(runs[1].fins.folds, 0u) << "sharpest " << runs[1].fins.worstFold << " degrees";
        EXPECT_LT(runs[1].sag.depth, 2.5) << "tooth " << runs[1].sag.tooth;
    }
}

namespace {

// A ring of 16 jaw faces pairs round a hole of radius 5 in the plane z = 0: inner vertex k at
// height inner(k), outer vertex k 2 further out (or straight above the inner one, as a wall)
// at height outer(k); the faces wound so that their normals point to +z when up is set.
struct Annulus
{
    WorkMesh mesh;
    static constexpr int kCount = 16;

    template <typename Inner, typename Outer>
    Annulus(bool up, Inner inner, Outer outer, double outerRadius = 7.0)
    {
        for (int k = 0; k < kCount; ++k) {
            const double angle = 2 * M_PI * k / kCount;
            mesh.Vertex(5 * std::cos(angle), 5 * std::sin(angle), inner(k));
        }
        for (int k = 0; k < kCount; ++k) {
            const double angle = 2 * M_PI * k / kCount;
            const double r = outer(k).first < 0 ? outerRadius : outer(k).first;
            mesh.Vertex(r * std::cos(angle), r * std::sin(angle), outer(k).second);
        }
        for (uint32_t k = 0; k < uint32_t(kCount); ++k) {
            const uint32_t i0 = k, i1 = (k + 1) % kCount, o0 = kCount + k, o1 = kCount + i1;
            if (up) {
                mesh.Face(i0, o0, o1);
                mesh.Face(i0, o1, i1);
            } else {
                mesh.Face(i0, o1, o0);
                mesh.Face(i0, i1, o1);
            }
        }
    }
};

// The sharpest meeting, in degrees, of two faces across an edge that at least one made by a
// fill borders.
double SharpestFold(const std::vector<WorkFace>& faces, const std::vector<WorkVertex>& vertices)
{
    std::map<std::pair<uint32_t, uint32_t>, std::vector<uint32_t>> byEdge;
    for (uint32_t k = 0; k < faces.size(); ++k) {
        const WorkFace& f = faces[k];
        for (const auto& e : {std::minmax(f.a, f.b), std::minmax(f.b, f.c), std::minmax(f.c, f.a)})
            byEdge[e].push_back(k);
    }
    double worst = 0.0;
    for (const auto& entry : byEdge) {
        if (entry.second.size() != 2)
            continue;
        const WorkFace& f = faces[entry.second[0]];
        const WorkFace& g = faces[entry.second[1]];
        if (!f.created && !g.created)
            continue;
        const double cosine =
            Mivo::Math::DoublePointDotProduct(FaceNormal(vertices, f), FaceNormal(vertices, g));
        worst = std::max(worst, std::acos(std::max(-1.0, std::min(1.0, cosine))) * 180.0 / M_PI);
    }
    return worst;
}

} // namespace

TEST(JawRestFins, FillOpensFoldsAgainstTheJawByMovingItsOwnVertices)
{
    // A flat ring of jaw faces round a hole; in the folded case one outer vertex lies inside
    // the hole, so that the jaw face on that stretch of the edge lies over the hole (an edge
    // that zigzags back). The first ring, keeping the edge's height, would lay its faces flat
    // back onto that jaw face; the fill lifts or lowers its own vertices there until no two
    // faces meet at more than 150 degrees. The jaw's vertices never move, and a fill with
    // nothing folded keeps the heights the rings give (all 0 here).
    for (const bool folded : {false, true}) {
        SCOPED_TRACE(folded ? "folded" : "flat");
        Annulus ring(
            true, [](int) { return 0.0; },
            [folded](int k) { return std::make_pair(folded && k == 4 ? 4.0 : -1.0, 0.0); });
        WorkMesh& mesh = ring.mesh;
        const std::vector<WorkVertex> jaw = mesh.vertices;
        ToothContour contour(nullptr);
        std::vector<BorderEdge> loop;
        ASSERT_TRUE(contour.FindBorderLoopThroughVertex(mesh.faces, mesh.vertices, loop, 0, false));
        ASSERT_EQ(loop.size(), 16u);
        ASSERT_TRUE(contour.CloseBorderArc(mesh.faces, mesh.vertices, loop, 0, 0));
        EXPECT_LE(SharpestFold(mesh.faces, mesh.vertices), 150.0);
        for (size_t v = 0; v < jaw.size(); ++v) {
            EXPECT_EQ(std::memcmp(&jaw[v].position, &mesh.vertices[v].position, sizeof(DoublePoint)), 0)
                << "jaw vertex " << v;
        }
        double lowest = 0.0, highest = 0.0;
        for (size_t v = jaw.size(); v < mesh.vertices.size(); ++v) {
            lowest = std::min(lowest, mesh.vertices[v].position.z);
            highest = std::max(highest, mesh.vertices[v].position.z);
        }
        if (folded) {
            // Moved, and by no more than about an edge's length.
            EXPECT_GT(highest - lowest, 0.05);
            EXPECT_LT(std::max(-lowest, highest), 2.5);
        } else {
            EXPECT_EQ(lowest, 0.0);
            EXPECT_EQ(highest, 0.0);
        }
    }
}

TEST(JawRestFins, FillCentreStaysAtTheGumLevelTable)
{
    // Four of the sixteen edge vertices dip by 8; the faces round the hole face up (+z) or
    // down. A dip towards the side the faces face (out of the gum, where the crown was) would
    // drag the centre's mean height out by 2: the centre stays at the edge's median height
    // instead. A dip into the gum, an even edge and a wall facing every way round keep the
    // mean.
    struct Row
    {
        const char* name;
        bool up;
        double dip;
        bool wall;
        double centreZ;
    };
    const Row table[] = {
        {"faces down, dip down", false, -8.0, false, 0.0},
        {"faces up, dip up", true, 8.0, false, 0.0},
        {"faces down, dip up", false, 8.0, false, 2.0},
        {"faces up, dip down", true, -8.0, false, -2.0},
        {"faces down, no dip", false, 0.0, false, 0.0},
        {"wall, dip down", true, -8.0, true, -2.0},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        const auto height = [&row](int k) { return k < 4 ? row.dip : 0.0; };
        Annulus ring(row.up, height, [&row, height](int k) {
            return std::make_pair(row.wall ? 5.0 : -1.0, height(k) + (row.wall ? 3.0 : 0.0));
        });
        WorkMesh& mesh = ring.mesh;
        ToothContour contour(nullptr);
        std::vector<BorderEdge> loop;
        ASSERT_TRUE(contour.FindBorderLoopThroughVertex(mesh.faces, mesh.vertices, loop, 0, false));
        ASSERT_EQ(loop.size(), 16u);
        const size_t centre = mesh.vertices.size();
        ASSERT_TRUE(contour.CloseBorderArc(mesh.faces, mesh.vertices, loop, 0, 0));
        EXPECT_NEAR(mesh.vertices[centre].position.x, 0.0, 1e-9);
        EXPECT_NEAR(mesh.vertices[centre].position.y, 0.0, 1e-9);
        EXPECT_NEAR(mesh.vertices[centre].position.z, row.centreZ, 1e-9);
    }
}
