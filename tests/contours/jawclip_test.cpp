// A whole generated upper jaw clipped along its 14 crown outlines: one piece per crown, a
// closed rest of the jaw whose scanned surface did not move, and contour points off the
// jaw dropped with undo.
#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "jawclipfixture.h"

using namespace ContourTest;

namespace {

// Open edges that admesh counts (facets with one, two or three disconnected edges), or -1.
int OpenEdgesByAdmesh(const QString& path)
{
    QProcess admesh;
    admesh.start("admesh", {path});
    if (!admesh.waitForFinished(60000) || admesh.exitCode() != 0)
        return -1;
    const QString text = QString::fromUtf8(admesh.readAllStandardOutput());
    int open = 0;
    for (int k = 1; k <= 3; ++k) {
        const QRegularExpression line(QStringLiteral("Facets with %1 disconnected edges? *: *(\\d+)").arg(k));
        const auto match = line.match(text);
        if (!match.hasMatch())
            return -1;
        open += k * match.captured(1).toInt();
    }
    return open;
}

// Checks on a clipped jaw: the crowns, a closed rest, the jaw's own vertices unmoved, the
// stray point of tooth 14 (34) dropped and restored by undo.
void CheckClippedJaw(JawClip& clip, const std::vector<GeometryObjectPoint>& before,
                     const GeometryObjectPoint& stray)
{
    auto* contour = clip.Contour(clip.FirstTooth() + 3);
    EXPECT_EQ(clip.crowns.size(), 14u);
    for (const auto& crown : clip.crowns) {
        ASSERT_TRUE(crown.second) << crown.first;
        EXPECT_GT(crown.second->GetFaceCount(), 100u) << crown.first;
    }
    ASSERT_TRUE(clip.rest);

    // The rest is closed.
    const QString path = clip.dir.filePath("rest.stl");
    ASSERT_TRUE(WriteStl(*clip.rest, path));
    EXPECT_EQ(OpenEdgesByAdmesh(path), 0);

    // Every jaw vertex of a face that came from the jaw kept its position bit for bit.
    size_t checked = 0;
    for (const WorkFace& f : clip.faces) {
        if (f.created)
            continue;
        for (uint32_t v : {f.a, f.b, f.c}) {
            if (v >= clip.jawVertexCount)
                continue;
            const Point& original = clip.points[v];
            ASSERT_EQ(clip.vertices[v].position.x, double(original.x)) << v;
            ASSERT_EQ(clip.vertices[v].position.y, double(original.y)) << v;
            ASSERT_EQ(clip.vertices[v].position.z, double(original.z)) << v;
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000u);

    // The stray point went; undoing the job's set puts it back in place.
    for (const GeometryObjectPoint& p : contour->points)
        EXPECT_NE(p.point.z, stray.point.z);
    clip.set.Toggle();
    ASSERT_EQ(contour->points.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(contour->points[i].point.z, before[i].point.z) << i;

    for (auto& crown : clip.crowns)
        delete crown.second;
    delete clip.rest;
}

// A point 15 mm past the crowns, away from the jaw and more than 3 mm from every vertex
// of it, put into the contour of tooth 14 (34).
GeometryObjectPoint AddStrayPoint(JawClip& clip)
{
    auto* contour = clip.Contour(clip.FirstTooth() + 3);
    GeometryObjectPoint stray = contour->points[5];
    stray.point.z += clip.lower ? 15.0f : -15.0f;
    contour->points.insert(contour->points.begin() + 5, stray);
    return stray;
}

} // namespace

// The contours made by the contour job from six outline points each, as the user makes
// them: dense paths with some very short edges, climbing the steep walls of the crowns.
TEST(JawClip, GeneratedUpperJawComesApartAndCloses)
{
    JawClip clip;
    ASSERT_TRUE(clip.Prepare(60000));
    ASSERT_TRUE(clip.CreateContoursByJob());
    const GeometryObjectPoint stray = AddStrayPoint(clip);
    const std::vector<GeometryObjectPoint> before = clip.Contour(clip.FirstTooth() + 3)->points;
    ASSERT_TRUE(clip.Run()) << "tooth " << clip.failedTooth << " " << clip.failedStep;
    CheckClippedJaw(clip, before, stray);
}

// The lower jaw the same way: the crowns point up, the contours wind the other way round.
TEST(JawClip, GeneratedLowerJawComesApartAndCloses)
{
    JawClip clip;
    ASSERT_TRUE(clip.Prepare(60000, nullptr, true));
    ASSERT_TRUE(clip.CreateContoursByJob());
    const GeometryObjectPoint stray = AddStrayPoint(clip);
    const std::vector<GeometryObjectPoint> before = clip.Contour(clip.FirstTooth() + 3)->points;
    ASSERT_TRUE(clip.Run()) << "tooth " << clip.failedTooth << " " << clip.failedStep;
    CheckClippedJaw(clip, before, stray);
}

// The same jaw with each crown's faces taken by its outline instead of cut: the closing and
// clean-up on a real jaw with 14 jagged holes.
TEST(JawClip, GeneratedUpperJawClosesUnderFaceCutCrowns)
{
    JawClip clip;
    ASSERT_TRUE(clip.Prepare(60000));
    const GeometryObjectPoint stray = AddStrayPoint(clip);
    const std::vector<GeometryObjectPoint> before = clip.Contour(clip.FirstTooth() + 3)->points;
    ASSERT_TRUE(clip.RunWithoutCut());
    CheckClippedJaw(clip, before, stray);
}

namespace {

struct JawRun
{
    bool lower;
    int triangles;
    int seed;
};

// Every tooth cut out and separated, and the rest of the jaw closed.
void CheckJawRun(const JawRun& run)
{
    SCOPED_TRACE(::testing::Message() << (run.lower ? "lower" : "upper") << " jaw, " << run.triangles
                                      << " faces, seed " << run.seed);
    JawClip clip;
    ASSERT_TRUE(clip.Prepare(run.triangles, nullptr, run.lower, run.seed));
    ASSERT_TRUE(clip.CreateContoursByJob());
    EXPECT_TRUE(clip.Run()) << "tooth " << clip.failedTooth << " " << clip.failedStep;
    EXPECT_EQ(clip.crowns.size(), 14u);
    for (const auto& crown : clip.crowns)
        EXPECT_GT(crown.second->GetFaceCount(), 100u) << crown.first;
    if (clip.rest) {
        const QString path = clip.dir.filePath("rest.stl");
        ASSERT_TRUE(WriteStl(*clip.rest, path));
        EXPECT_EQ(OpenEdgesByAdmesh(path), 0);
    }
    for (auto& crown : clip.crowns)
        delete crown.second;
    delete clip.rest;
}

} // namespace

// Jaws of other sizes and seeds: coarse meshes give long slivers on the crown walls, fine
// ones many short contour edges, and every seed other folds where neighbouring crowns meet.
// VELUNDA_JAW_CUT_SWEEP=1 runs both jaws at 30,000, 60,000 and 120,000 faces over four seeds.
TEST(JawClip, GeneratedJawsOfEverySizeComeApart)
{
    std::vector<JawRun> runs = {{false, 30000, 1}, {true, 30000, 2}, {false, 120000, 3}};
    if (qEnvironmentVariableIsSet("VELUNDA_JAW_CUT_SWEEP")) {
        runs.clear();
        for (int triangles : {30000, 60000, 120000})
            for (int seed = 1; seed <= 4; ++seed)
                for (bool lower : {false, true})
                    runs.push_back({lower, triangles, seed});
    }
    for (const JawRun& run : runs)
        CheckJawRun(run);
}
