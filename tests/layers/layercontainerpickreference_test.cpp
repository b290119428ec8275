// Voxel picking against an independent Python ray march (volume_pick_reference.py): a
// 9 x 7 x 6 volume with unequal voxel sides, whose values name their voxel and of which a
// quarter lies outside the volume window, seen along each axis from both sides, obliquely,
// exactly along a diagonal, nearly edge-on (grazing), in perspective, and with clip planes.
// Every ray of a grid over the window, and rays just inside and outside the box corners,
// must give the reference's voxel and point, or nothing where the reference has nothing.
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/volumepoint.h"
#include "support/testutil.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using Mivo::Layers::Layer;
using Mivo::Layers::LayerContainer;
using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

constexpr uint32_t kWidth = 9, kHeight = 7, kDepth = 6;
constexpr float kVoxelSizes[3] = {0.5f, 0.75f, 1.0f};
constexpr uint16_t kWindowLow = 500, kWindowHigh = 30000;
constexpr int kViewport = 400;

// Inside the window the value is 1000 + the voxel's index; every fourth voxel in a
// diagonal pattern lies above the window, so the pick must look behind it.
uint16_t VoxelValue(uint32_t c, uint32_t r, uint32_t s)
{
    const uint32_t index = c + kWidth * (r + kHeight * s);
    return uint16_t((c + 2 * r + 3 * s) % 4 == 0 ? 40000 + index : 1000 + index);
}

void MakeReferenceVolume(LayerContainer& volume, QByteArray* raw)
{
    for (uint32_t s = 0; s < kDepth; ++s) {
        Layer* layer = volume.AddLayer();
        ASSERT_TRUE(layer->Resize(kWidth, kHeight, 16));
        for (uint32_t r = 0; r < kHeight; ++r)
            for (uint32_t c = 0; c < kWidth; ++c) {
                const uint16_t value = VoxelValue(c, r, s);
                layer->GetSamples()[r * kWidth + c] = value;
                raw->append(char(value & 0xff));
                raw->append(char(value >> 8));
            }
    }
    volume.SetVoxelSize(kVoxelSizes[0], kVoxelSizes[1], kVoxelSizes[2]);
    volume.UpdateRanges(65535, 65535, kWindowLow, kWindowHigh, true);
}

struct View
{
    const char* name;
    float angles[3];   // V = RotX * RotY * RotZ, unless diagonal
    bool perspective;
    bool diagonal;     // the view axis along (1, 1, 1): equal depth components
};

Matrix RotationOf(const View& view)
{
    Matrix v;
    if (view.diagonal) {
        // Rows (1, -1, 0) / sqrt 2, (1, 1, -2) / sqrt 6, (1, 1, 1) / sqrt 3.
        const double rows[3][3] = {{1 / std::sqrt(2.0), -1 / std::sqrt(2.0), 0.0},
                                   {1 / std::sqrt(6.0), 1 / std::sqrt(6.0), -2 / std::sqrt(6.0)},
                                   {1 / std::sqrt(3.0), 1 / std::sqrt(3.0), 1 / std::sqrt(3.0)}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                v[4 * c + r] = rows[r][c];
        return v;
    }
    v.RotateX(view.angles[0]);
    v.RotateY(view.angles[1]);
    v.RotateZ(view.angles[2]);
    return v;
}

// Model to window: a 400 x 400 viewport, depth 0 (near) to 1 (far), over an orthographic
// box of +-6 mm or a frustum seen from 16 mm away.
Matrix WindowOf(const View& view, const Matrix& rotation)
{
    Matrix m;
    m[0] = kViewport / 2.0;
    m[5] = kViewport / 2.0;
    m[10] = 0.5;
    m[12] = kViewport / 2.0;
    m[13] = kViewport / 2.0;
    m[14] = 0.5;
    Matrix projection;
    if (view.perspective) {
        const double n = 8.0, f = 30.0, half = 3.2;
        for (int i = 0; i < 16; ++i)
            projection[i] = 0.0;
        projection[0] = n / half;
        projection[5] = n / half;
        projection[10] = -(f + n) / (f - n);
        projection[11] = -1.0;
        projection[14] = -2.0 * f * n / (f - n);
        m.Multiply(projection);
        m.Translate(0.0f, 0.0f, -16.0f);
    } else {
        projection[0] = 1.0 / 6.0;
        projection[5] = 1.0 / 6.0;
        projection[10] = -1.0 / 20.0;
        m.Multiply(projection);
    }
    m.Multiply(rotation);
    return m;
}

struct Clip
{
    bool on;
    Point point;
    Vector normal;
};

struct Case
{
    size_t view;
    size_t clip;
    int x, y;
};

std::string Numbers(const Matrix& m)
{
    std::string text;
    char buffer[40];
    for (int i = 0; i < 16; ++i) {
        std::snprintf(buffer, sizeof(buffer), " %.17g", m[i]);
        text += buffer;
    }
    return text;
}

} // namespace

TEST(LayerContainerPickReference, EqualsAnIndependentRayMarch)
{
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"), {"-c", "import numpy"});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0) {
        SKIP_OR_FAIL("python3 with numpy is missing");
    }
    LayerContainer volume;
    QByteArray raw;
    MakeReferenceVolume(volume, &raw);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(TestUtil::WriteAll(dir.filePath("volume.raw"), raw));

    const std::vector<View> views = {
        {"front (-z)", {0, 0, 0}, false, false},
        {"back (+z)", {0, 180, 0}, false, false},
        {"right (x)", {0, 90, 0}, false, false},
        {"left (-x)", {0, -90, 0}, false, false},
        {"below (y)", {90, 0, 0}, false, false},
        {"above (-y)", {-90, 0, 0}, false, false},
        {"oblique 1", {25, 35, 0}, false, false},
        {"oblique 2", {-40, 20, 15}, false, false},
        {"oblique 3", {60, -30, 45}, false, false},
        {"oblique 4", {10, 170, -20}, false, false},
        {"diagonal", {0, 0, 0}, false, true},
        {"grazing z faces", {0, 88.5f, 0}, false, false},
        {"grazing y faces", {89.2f, 0, 3}, false, false},
        {"near the z/x switch", {0, 44.5f, 0}, false, false},
        {"perspective front", {0, 0, 0}, true, false},
        {"perspective oblique", {20, -30, 10}, true, false},
    };
    const std::vector<Clip> clips = {
        {false, Point(0, 0, 0), Vector(1, 0, 0)},
        {true, Point(0, 0, 0), Vector(1, 0, 0)},
        {true, Point(0, 0, 0), Vector(0, -1, 0)},
        {true, Point(0.3f, -0.2f, 0.1f), Vector(1, 1, 0.5f)},
    };

    std::string text = "volume " + std::to_string(kWidth) + " " + std::to_string(kHeight) + " " +
                       std::to_string(kDepth) + " 0.5 0.75 1 " + std::to_string(kWindowLow) + " " +
                       std::to_string(kWindowHigh) + " " + dir.filePath("volume.raw").toStdString() + "\n";
    std::vector<Case> cases;
    std::vector<Matrix> rotations, windows;
    for (const View& view : views) {
        rotations.push_back(RotationOf(view));
        windows.push_back(WindowOf(view, rotations.back()));
    }
    // Clip planes only on a few views, each view once without.
    const std::vector<std::pair<size_t, size_t>> runs = {
        {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0},
        {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {0, 1}, {6, 1}, {4, 2}, {7, 2}, {8, 3}, {15, 3}};
    for (const auto& run : runs) {
        const Clip& clip = clips[run.second];
        char line[200];
        if (clip.on)
            std::snprintf(line, sizeof(line), "clip %.9g %.9g %.9g %.9g %.9g %.9g\n", clip.normal.x,
                          clip.normal.y, clip.normal.z, clip.point.x, clip.point.y, clip.point.z);
        else
            std::snprintf(line, sizeof(line), "clip off\n");
        text += line;
        text += "view" + Numbers(rotations[run.first]) + Numbers(windows[run.first]) + "\n";
        const auto add = [&](int x, int y) {
            cases.push_back({run.first, run.second, x, y});
            text += "ray " + std::to_string(x) + " " + std::to_string(y) + "\n";
        };
        // Just inside and just outside each corner of the box, then a grid over the box's
        // window image and a rim around it.
        const float h[3] = {kWidth * kVoxelSizes[0] / 2, kHeight * kVoxelSizes[1] / 2,
                            kDepth * kVoxelSizes[2] / 2};
        int low[2] = {kViewport, kViewport}, high[2] = {0, 0};
        for (int corner = 0; corner < 8; ++corner) {
            const Point p((corner & 1) ? h[0] : -h[0], (corner & 2) ? h[1] : -h[1], (corner & 4) ? h[2] : -h[2]);
            const Point w = p.Transform(windows[run.first]);
            const int x = int(std::lround(w.x)), y = int(std::lround(w.y));
            for (int dy = -2; dy <= 2; dy += 2)
                for (int dx = -2; dx <= 2; dx += 2)
                    add(x + dx, y + dy);
            low[0] = std::min(low[0], x - 10);
            low[1] = std::min(low[1], y - 10);
            high[0] = std::max(high[0], x + 10);
            high[1] = std::max(high[1], y + 10);
        }
        const int step = std::max(2, int(std::sqrt((high[0] - low[0]) * (high[1] - low[1]) / 700.0)));
        for (int y = low[1]; y <= high[1]; y += step)
            for (int x = low[0]; x <= high[0]; x += step)
                add(x, y);
    }
    ASSERT_TRUE(TestUtil::WriteAll(dir.filePath("cases.txt"), QByteArray::fromStdString(text)));
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"),
                  {TestUtil::DataPath(QStringLiteral("../layers/volume_pick_reference.py")),
                   dir.filePath("cases.txt"), dir.filePath("answers.txt")});
    ASSERT_TRUE(process.waitForFinished(300000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QList<QByteArray> answers = TestUtil::ReadAll(dir.filePath("answers.txt")).trimmed().split('\n');
    ASSERT_EQ(size_t(answers.size()), cases.size());

    size_t hits = 0, misses = 0, undecided = 0, clipped = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const QList<QByteArray> fields = answers[int(i)].split(' ');
        const double margin = fields.last().toDouble();
        const Clip& clip = clips[c.clip];
        volume.SetClipPlane(clip.on, clip.point, clip.normal);
        Mivo::Math::VolumePoint out;
        const bool picked = volume.PickVolumePoint(rotations[c.view], c.x, c.y, windows[c.view], out);
        // Nothing is ever picked behind the clip plane, however the ray is decided.
        if (picked && clip.on) {
            Vector normal = clip.normal;
            normal.Normalize();
            EXPECT_GE(normal.DotProduct(Vector(out.point - clip.point)), -1e-5)
                << views[c.view].name << " at " << c.x << ", " << c.y;
        }
        if (margin < 1e-3) {
            ++undecided; // a crossing within rounding of a voxel border: either answer is right
            continue;
        }
        const std::string where = std::string(views[c.view].name) + " clip " + std::to_string(c.clip) +
                                  " at " + std::to_string(c.x) + ", " + std::to_string(c.y);
        if (fields[0] == "none") {
            ++misses;
            EXPECT_FALSE(picked) << where << ": picked " << out.point.x << " " << out.point.y << " "
                                 << out.point.z << " value " << uint16_t(out.value);
            continue;
        }
        ++hits;
        clipped += clip.on ? 1 : 0;
        ASSERT_EQ(fields.size(), 6);
        EXPECT_TRUE(picked) << where;
        if (!picked)
            continue;
        EXPECT_EQ(uint16_t(out.value), fields[4].toUInt()) << where;
        EXPECT_NEAR(out.point.x, fields[1].toDouble(), 2e-3) << where;
        EXPECT_NEAR(out.point.y, fields[2].toDouble(), 2e-3) << where;
        EXPECT_NEAR(out.point.z, fields[3].toDouble(), 2e-3) << where;
    }
    volume.SetClipPlane(false, Point(0, 0, 0), Vector(1, 0, 0));
    // The table decides nearly every ray and holds both outcomes in every setting.
    EXPECT_LT(undecided * 10, cases.size()) << undecided << " of " << cases.size();
    EXPECT_GT(hits, 2000u);
    EXPECT_GT(misses, 2000u);
    EXPECT_GT(clipped, 300u);
}
