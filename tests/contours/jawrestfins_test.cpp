// The closed rest of a generated jaw has no fins: the faces that close the holes under the
// removed crowns neither fold back against their neighbours nor rise above the hole.
#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include <cmath>
#include <map>
#include <utility>

#include "contours/workmeshhelpers.h"
#include "jawclipfixture.h"
#include "workmeshbuilder.h"

using namespace ContourTest;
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
        c->SelectToothRegion(clip.faces, clip.vertices, region, clip.scene->GetToothBracket(t), false);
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

struct Closed
{
    size_t hangingBeforeFill = 0;
    FinCount fins;
};

// The rest of the jaw closed and cleaned up as the contour job does it; without the removal
// of hanging faces when asked, to compare.
Closed CloseRest(JawClip& clip, bool removeHanging)
{
    auto& faces = clip.faces;
    auto& vertices = clip.vertices;
    std::vector<int32_t> region;
    ToothContour::RemoveLabelledFaces(faces);
    for (int32_t t = clip.FirstTooth(); t < clip.FirstTooth() + 16; ++t) {
        if (!clip.Clipped(t))
            continue;
        ToothContour* c = clip.Contour(t);
        c->SelectToothRegion(faces, vertices, region, clip.scene->GetToothBracket(t), false);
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
        clip.Contour(t)->SelectToothRegion(faces, vertices, region, clip.scene->GetToothBracket(t), false);
        clip.Contour(t)->FindContactVertices(faces, vertices, region);
    }
    Closed closed;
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
// removal no face hangs into a hole when the fills start, and the folds drop to a fraction:
// those left come from borders that zigzag over several faces without a sharp turn.
TEST(JawRestFins, ClosedRestFoldsLessWithoutHangingFaces)
{
    for (bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "lower" : "upper");
        Closed runs[2];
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
        EXPECT_GT(runs[0].hangingBeforeFill, 50u);
        EXPECT_GT(runs[0].fins.folds, 0u);
        EXPECT_LT(runs[1].hangingBeforeFill, runs[0].hangingBeforeFill / 10);
        EXPECT_LT(runs[1].fins.folds * 3, runs[0].fins.folds);
    }
}
