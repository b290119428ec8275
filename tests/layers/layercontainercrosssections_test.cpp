// The panoramic curve's edits, the slice settings, the slices along the curve and the slab
// rendering (against scipy's linear interpolation).
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/pixelbuffer.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "math/triangle.h"
#include "support/testutil.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

using Mivo::History::HistoryManager;
using Mivo::Images::PixelBuffer;
using Mivo::Layers::CrossSection;
using Mivo::Layers::Layer;
using Mivo::Layers::LayerContainer;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

class CrossSectionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        // The jaw plane is x-z: A along x, B along z.
        Mivo::Layers::ToothPositions& record = volume.parameters.toothPositions;
        record.referencePoints[0][0] = Point(1, 0, 0);
        record.referencePoints[0][1] = Point(0, 0, 1);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    HistoryManager& History() { return HistoryManager::Instance(); }
    std::vector<Point>& Curve() { return volume.parameters.toothPositions.curves[0]; }
    void StraightCurve(float length) { Curve() = {Point(0, 0, 0), Point(length, 0, 0)}; }

    LayerContainer volume;
};

TEST_F(CrossSectionsTest, SlicesStandEveryMillimetreAlongAStraightCurve)
{
    StraightCurve(30.0f);
    std::vector<CrossSection> out(3);
    volume.ComputeCrossSections(nullptr, 1.0f, nullptr, out, 0, true);
    // The first slice lies 1 mm from the start (its centre halfway), none at the start.
    ASSERT_GE(out.size(), 29u);
    ASSERT_LE(out.size(), 30u);
    for (size_t i = 0; i < 29; ++i) {
        // Model sense: x negated.
        EXPECT_NEAR(out[i].centre.x, -0.5f - float(i), 1e-3f) << i;
        EXPECT_NEAR(out[i].centre.y, 0.0f, 1e-5f);
        EXPECT_NEAR(out[i].up.y, -1.0f, 1e-6f);
        EXPECT_NEAR(out[i].across.z, 1.0f, 1e-6f);
        EXPECT_EQ(out[i].tileWidth, 0);
    }
    // Rotation 90 turns across onto -w0 (3.1415 is not quite a right angle).
    volume.parameters.sliceRotation = 90;
    volume.ComputeCrossSections(nullptr, 1.0f, nullptr, out, 0, true);
    EXPECT_NEAR(out[0].across.x, -1.0f, 1e-6f);
    EXPECT_GT(out[0].across.z, 0.0f);
    EXPECT_LT(out[0].across.z, 1e-4f);

    // A frame lifted 4 mm off the jaw plane lifts the slices with it.
    volume.parameters.sliceRotation = 0;
    volume.parameters.axes[0].position = Point(0, -4, 0);
    volume.ComputeCrossSections(nullptr, 1.0f, nullptr, out, 0, true);
    EXPECT_NEAR(out[0].centre.y, -4.0f, 1e-5f);

    // Fewer than two points, or no spacing: no slices (and no endless walk).
    volume.parameters.sliceSpacing = 0.0f;
    volume.ComputeCrossSections(nullptr, 1.0f, nullptr, out, 0, true);
    EXPECT_TRUE(out.empty());
    volume.parameters.sliceSpacing = 1.0f;
    Curve().pop_back();
    volume.ComputeCrossSections(nullptr, 1.0f, nullptr, out, 0, true);
    EXPECT_TRUE(out.empty());
}

TEST_F(CrossSectionsTest, CurrentSliceOutlineIsTheSliceSquare)
{
    Point corners[4];
    EXPECT_FALSE(volume.GetCurrentSliceOutline(corners)); // no curve
    StraightCurve(30.0f);
    volume.parameters.currentSlice = 4;
    volume.parameters.sliceSize = 10.0f;
    ASSERT_TRUE(volume.GetCurrentSliceOutline(corners));
    // Centre (-4.5, 0, 0); across +z, up -y.
    EXPECT_EQ(corners[0], Point(-4.5f, 5.0f, -5.0f));
    EXPECT_EQ(corners[1], Point(-4.5f, 5.0f, 5.0f));
    EXPECT_EQ(corners[2], Point(-4.5f, -5.0f, 5.0f));
    EXPECT_EQ(corners[3], Point(-4.5f, -5.0f, -5.0f));
    volume.parameters.currentSlice = 40;
    EXPECT_FALSE(volume.GetCurrentSliceOutline(corners));
}

// The square the 3D views outline: the section the study set, else the current slice; its
// triangles name their common corners alike, so the diagonal drops out of the outline.
TEST_F(CrossSectionsTest, SectionOutlineIsTheSectionElseTheCurrentSlice)
{
    for (int k = 0; k < 20; ++k)
        ASSERT_NE(volume.AddLayer(20, 20, 16), nullptr);      // box -10..10 on each axis
    EXPECT_TRUE(volume.GetSectionOutlineTriangles().empty()); // no curve, no section

    StraightCurve(30.0f);
    volume.parameters.currentSlice = 4;
    volume.parameters.sliceSize = 10.0f;
    Point corners[4];
    ASSERT_TRUE(volume.GetCurrentSliceOutline(corners));
    std::vector<Mivo::Math::Triangle> square = volume.GetSectionOutlineTriangles();
    ASSERT_EQ(square.size(), 2u);
    EXPECT_EQ(square[0].p0, corners[0]);
    EXPECT_EQ(square[0].p2, corners[2]);
    EXPECT_EQ(square[1].p1, corners[3]);
    EXPECT_EQ(std::vector<int32_t>(
                  {square[0].id0, square[0].id1, square[0].id2, square[1].id0, square[1].id1, square[1].id2}),
              std::vector<int32_t>({0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(LayerContainer::GetOutlineEdges(volume.ClipToVolumeBox(square)).size(), 8u); // 4 sides

    // A section set by the study wins over the slice. Two separate triangles reaching out
    // of the box on the +x side: corners numbered 0 to 5, the cut corners after them.
    const std::vector<Point> section = {Point(5, -8, 0), Point(15, -8, 0), Point(5, -2, 0),
                                        Point(5, 2, 0),  Point(15, 2, 0),  Point(5, 8, 0)};
    const float green[4] = {0, 1, 0, 1};
    volume.SetSection(section, green);
    square = volume.GetSectionOutlineTriangles();
    ASSERT_EQ(square.size(), 2u);
    EXPECT_EQ(square[0].p1, Point(15, -8, 0));
    EXPECT_EQ(square[1].id2, 5);
    // Each triangle loses its tip beyond x = 10 and keeps a four-sided piece.
    const std::vector<Point> edges = LayerContainer::GetOutlineEdges(volume.ClipToVolumeBox(square));
    EXPECT_EQ(edges.size(), 16u);
    for (const Point& p : edges)
        EXPECT_GE(p.x, -10.0f - 1e-4f); // model x = -volume x, cut at volume x = 10

    volume.ClearSection();
    EXPECT_EQ(volume.GetSectionOutlineTriangles().size(), 2u);
}

TEST_F(CrossSectionsTest, PictureTilesStartAtTheCurrentSliceAndStopWhenFull)
{
    for (int k = 0; k < 8; ++k)
        ASSERT_NE(volume.AddLayer(16, 16, 16), nullptr);
    StraightCurve(30.0f);
    volume.parameters.sliceColumns = 2;
    volume.parameters.sliceRows = 2;
    volume.parameters.currentSlice = 3;
    PixelBuffer picture(PixelBuffer::FormatBGRA);
    ASSERT_TRUE(picture.Allocate(41, 20));
    const Point offset(1, 2, 0);
    std::vector<CrossSection> out;
    volume.ComputeCrossSections(&picture, 0.5f, &offset, out, 0, true);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_NEAR(out[0].centre.x, -3.5f, 1e-3f);
    const int expected[4][2] = {{0, 0}, {20, 0}, {0, 10}, {20, 10}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(out[i].tileX, expected[i][0]);
        EXPECT_EQ(out[i].tileY, expected[i][1]);
        EXPECT_EQ(out[i].tileWidth, 20);
        EXPECT_EQ(out[i].tileHeight, 10);
        EXPECT_EQ(out[i].offset, offset);
    }
    // Rendered tiles are opaque; the column left over stays untouched.
    EXPECT_EQ(picture.GetPixels()[3], 255);
    EXPECT_EQ(picture.GetPixels()[(19 * 41 + 39) * 4 + 3], 255);
    EXPECT_EQ(picture.GetPixels()[(19 * 41 + 40) * 4 + 3], 0);
}

TEST_F(CrossSectionsTest, CurveEditsRecordOnlyWhatTheyChange)
{
    StraightCurve(30.5f);
    struct Case
    {
        const char* name;
        std::function<void()> edit;
    };
    const Case refused[] = {
        {"after, out of range", [&] { volume.InsertCurvePointAfter(2); }},
        {"before, negative", [&] { volume.InsertCurvePointBefore(-1); }},
        {"remove, out of range", [&] { volume.RemoveCurvePoint(2); }},
    };
    for (const Case& test : refused) {
        SCOPED_TRACE(test.name);
        test.edit();
        EXPECT_EQ(History().GetUndoCount(), 0);
        EXPECT_EQ(Curve().size(), 2u);
    }

    volume.InsertCurvePointBefore(1); // the midpoint between the two
    ASSERT_EQ(Curve().size(), 3u);
    EXPECT_EQ(Curve()[1], Point(15.25f, 0, 0));
    EXPECT_EQ(volume.parameters.currentSlice, 14); // (30.5 - 1) / 2
    volume.InsertCurvePointBefore(0);              // a copy of the first point
    EXPECT_EQ(Curve()[0], Point(0, 0, 0));
    volume.InsertCurvePointAfter(3); // a copy of the last, laid out with teeth
    ASSERT_EQ(Curve().size(), 5u);
    EXPECT_EQ(Curve()[4], Point(30.5f, 0, 0));
    EXPECT_EQ(volume.parameters.toothPositions.teeth[0].size(), 16u);
    EXPECT_EQ(History().GetUndoCount(), 3);
    volume.InsertCurvePointAfter(0); // a fifth point: nothing
    volume.InsertCurvePointBefore(0);
    EXPECT_EQ(Curve().size(), 5u);
    EXPECT_EQ(History().GetUndoCount(), 3);
    volume.RemoveCurvePoint(0);
    EXPECT_EQ(Curve().size(), 4u);
    History().Undo();
    History().Undo();
    EXPECT_EQ(Curve().size(), 4u);
    EXPECT_TRUE(volume.parameters.toothPositions.teeth[0].empty());

    // Clearing into a caller's set: recorded there, announced by nobody.
    Mivo::History::HistorySet set;
    volume.ClearCurve(&set);
    EXPECT_TRUE(Curve().empty());
    EXPECT_EQ(set.GetCount(), 1);
    EXPECT_EQ(volume.parameters.currentSlice, 0);
}

TEST_F(CrossSectionsTest, SliceSettings)
{
    StraightCurve(30.5f);
    // The current slice stays within 0 .. (length / spacing - 1).
    EXPECT_NE(volume.SetCurrentSlice(10, true), 0u);
    EXPECT_EQ(History().GetUndoCount(), 1);
    EXPECT_EQ(volume.SetCurrentSlice(-5, false), 0u);
    EXPECT_EQ(volume.parameters.currentSlice, 0);
    EXPECT_EQ(volume.SetCurrentSlice(0, true), 0u); // unchanged: nothing recorded
    volume.SetCurrentSlice(500, true);
    EXPECT_EQ(volume.parameters.currentSlice, 29);
    EXPECT_EQ(History().GetUndoCount(), 2);
    History().Undo();
    EXPECT_EQ(volume.parameters.currentSlice, 0);

    // Equal rotations are recorded again; the ids let a drag merge.
    const uint32_t first = volume.SetSlicesRotation(15, true);
    const uint32_t second = volume.SetSlicesRotation(15, true);
    EXPECT_GT(second, first);
    EXPECT_EQ(volume.SetSlicesRotation(20, false), 0u);
    EXPECT_EQ(volume.parameters.sliceRotation, 20);

    // Size 20 over 3 columns of a 640-pixel view: 20 / 213.
    volume.SetSlicesLayout(1, 3, -1);
    EXPECT_EQ(volume.parameters.sliceColumns, 3);
    EXPECT_EQ(volume.parameters.sliceRows, 1);
    EXPECT_EQ(volume.parameters.slicesMode, 1);
    EXPECT_FLOAT_EQ(volume.GetSlicesScale(640, 480), 20.0f / 213.0f);
    const int steps = History().GetUndoCount();
    volume.SetSliceSize(0.00005f, nullptr);
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    EXPECT_FLOAT_EQ(volume.GetSlicesScale(640, 480), 1.0f);
    History().Undo();
    History().Undo();
    EXPECT_EQ(volume.parameters.sliceColumns, 1);
    EXPECT_FLOAT_EQ(volume.parameters.sliceSize, 20.0f);

    auto* implant = reinterpret_cast<Mivo::Implants::Implant*>(&volume); // compared, never used
    EXPECT_NE(volume.SetSelectedImplant(implant, true), 0u);
    EXPECT_EQ(volume.SetSelectedImplant(implant, true), 0u);

    // Tooth selection goes into the caller's set.
    volume.parameters.toothPositions.AddCurvePoint(Point(40, 0, 0));
    Mivo::History::HistorySet set;
    volume.SelectToothPosition(21, false, &set);
    EXPECT_EQ(set.GetCount(), 1);
    EXPECT_EQ(volume.parameters.toothPositions.GetSelectedToothPositions().size(), 1u);

    // The frame's height over the jaw plane (normal -y).
    volume.parameters.axes[2].position = Point(0, 3, 0);
    EXPECT_FLOAT_EQ(volume.GetFrameHeight(false), -3.0f);
    EXPECT_FLOAT_EQ(volume.GetPanoramicFitScale(100, 100), -1.0f); // no layers
}

// Samples along the slab: thickness 0 takes one sample per pixel, 50 voxel lengths take 20
// spread evenly (seen through a volume that grows along the thickness).
TEST_F(CrossSectionsTest, SlabSamplesAcrossTheThickness)
{
    const int32_t W = 8, H = 8, D = 80;
    for (int32_t k = 0; k < D; ++k) {
        Layer* layer = volume.AddLayer(W, H, 16);
        for (uint16_t& value : layer->GetSamples())
            value = static_cast<uint16_t>(3 * k);
    }
    volume.SetVoxelSize(1, 1, 1);
    volume.parameters.imageWindowLow = 0;
    volume.parameters.imageWindowHigh = 255;
    PixelBuffer tile(PixelBuffer::FormatBGRA);
    ASSERT_TRUE(tile.Allocate(1, 1));
    const Vector u(1, 0, 0), v(0, 1, 0);
    const Point centre(0.0f, 0.0f, 0.25f); // voxel (4, 4, 40.25) at the pixel
    const auto render = [&](float thickness) {
        const Vector w(0, 0, thickness);
        volume.RenderSlab(tile, u, v, w, w, 1, 1, nullptr, centre, 20, 0);
        return int(tile.GetPixels()[0]);
    };
    EXPECT_EQ(render(0.0f), 120); // 3 x 40.25
    // 20 samples 50/19 apart from 10 steps before the pixel: mean offset -50/38.
    EXPECT_NEAR(render(50.0f), int(3.0 * (40.25 - 50.0 / 38.0)), 1);
    // 5 samples 5/4 apart, the first 2.5 x 5/4 before: mean offset -0.625.
    EXPECT_NEAR(render(5.0f), int(3.0 * (40.25 - 0.625)), 1);
}

TEST_F(CrossSectionsTest, SlabMatchesLinearInterpolation)
{
    QProcess probe;
    probe.start("/usr/bin/python3", {"-c", "import numpy, scipy.ndimage"});
    if (!probe.waitForFinished(20000) || probe.exitCode() != 0)
        GTEST_FAIL() << "python3 with numpy and scipy is needed";
    const int32_t W = 20, H = 16, D = 12;
    std::mt19937 random(3);
    QByteArray raw;
    for (int32_t k = 0; k < D; ++k) {
        Layer* layer = volume.AddLayer(W, H, 16);
        for (uint16_t& value : layer->GetSamples())
            value = static_cast<uint16_t>(random() % 256);
        raw.append(reinterpret_cast<const char*>(layer->GetSamples().data()), W * H * 2);
    }
    volume.SetVoxelSize(0.5f, 0.4f, 0.3f);
    volume.parameters.imageWindowLow = 0;
    volume.parameters.imageWindowHigh = 255;
    // Directions with no negative component: the neighbours lie on the positive side.
    Vector u(1.0f, 0.2f, 0.1f), v(0.1f, 1.0f, 0.3f);
    u.Normalize();
    v.Normalize();
    const int32_t TW = 24, TH = 18;
    PixelBuffer tile(PixelBuffer::FormatBGRA);
    ASSERT_TRUE(tile.Allocate(TW, TH));
    const Point offset(1.0f, -2.0f, 0.0f), centre(0.3f, -0.2f, 0.4f);
    const Vector none(0, 0, 0);
    volume.RenderSlab(tile, u, v, none, none, 0.45f, 0.35f, &offset, centre, 20, 0);

    QTemporaryDir folder;
    QFile file(folder.filePath("volume.raw"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(raw);
    file.close();
    const QString script =
        QString("import numpy as np, sys\n"
                "from scipy import ndimage\n"
                "W, H, D, TW, TH = %1, %2, %3, %4, %5\n"
                "v = np.fromfile(sys.argv[1], dtype='<u2').reshape(D, H, W).astype(np.float64)\n"
                "vox = np.array([0.5, 0.4, 0.3])\n"
                "u = np.array([1.0, 0.2, 0.1]); u /= np.linalg.norm(u)\n"
                "w = np.array([0.1, 1.0, 0.3]); w /= np.linalg.norm(w)\n"
                "U = u * 0.45 / vox; V = w * 0.35 / vox\n"
                "start = np.array([0.3, -0.2, 0.4]) / vox - U * (TW // 2 + 1.0) - V * (TH // 2 - 2.0)"
                " + np.array([W // 2, H // 2, D // 2])\n"
                "out = []\n"
                "for r in range(TH):\n"
                "    for c in range(TW):\n"
                "        p = start + U * c + V * r\n"
                "        x0, y0, z0 = [int(t) for t in p]\n"
                "        inside = 0 < x0 and x0 + 1 < W and 0 < y0 and y0 + 1 < H and 0 < z0 and z0 + 1 < D\n"
                "        out.append(ndimage.map_coordinates(v, [[p[2]], [p[1]], [p[0]]], order=1)[0]"
                " if inside else -1)\n"
                "print(' '.join('%.4f' % t for t in out))\n")
            .arg(W)
            .arg(H)
            .arg(D)
            .arg(TW)
            .arg(TH);
    QProcess run;
    run.start("/usr/bin/python3", {"-c", script, file.fileName()});
    ASSERT_TRUE(run.waitForFinished(30000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const QStringList values =
        QString::fromLatin1(run.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
    ASSERT_EQ(values.size(), TW * TH);
    int inside = 0, outside = 0;
    for (int i = 0; i < TW * TH; ++i) {
        const double expected = values[i].toDouble();
        const int ours = tile.GetPixels()[4 * i];
        EXPECT_EQ(tile.GetPixels()[4 * i + 3], 255);
        if (expected < 0) {
            EXPECT_EQ(ours, 0) << i; // only border samples: black
            ++outside;
        } else {
            EXPECT_NEAR(ours, expected, 1.0) << i;
            ++inside;
        }
    }
    // The tile reaches over the volume's border: both kinds of pixel are checked.
    EXPECT_GT(inside, 50);
    EXPECT_GT(outside, 20);
}

// Sharpening a slab: the sampled values clamped to the image window, then the 3 x 3 kernel
// of the type, checked against scipy's convolution of the unsharpened slab.
TEST_F(CrossSectionsTest, SlabSharpensWithinTheImageWindow)
{
    QProcess probe;
    probe.start("/usr/bin/python3", {"-c", "import numpy, scipy.ndimage"});
    if (!probe.waitForFinished(20000) || probe.exitCode() != 0)
        GTEST_FAIL() << "python3 with numpy and scipy is needed";
    // Voxel size 1, thickness 0 and whole-voxel sample positions: the slab holds the voxel
    // values of layer 2 from column 2 and row 2 on, unblended.
    const int32_t W = 24, H = 20, D = 5, TW = 20, TH = 16;
    std::mt19937 random(11);
    for (int32_t k = 0; k < D; ++k) {
        Layer* layer = volume.AddLayer(W, H, 16);
        for (uint16_t& value : layer->GetSamples()) {
            // Values in the window, and a few bright spots far above it.
            const uint32_t r = random() % 100;
            value = r < 6 ? uint16_t(5000 + random() % 1000) : uint16_t(random() % 256);
        }
    }
    volume.parameters.imageWindowLow = 0;
    volume.parameters.imageWindowHigh = 255;
    PixelBuffer tile(PixelBuffer::FormatBGRA);
    ASSERT_TRUE(tile.Allocate(TW, TH));
    const Vector u(1, 0, 0), v(0, 1, 0), none(0, 0, 0);
    const Point centre(0, 0, 0);
    const auto render = [&](uint8_t sharpen) {
        volume.RenderSlab(tile, u, v, none, none, 1, 1, nullptr, centre, 20, sharpen);
        std::vector<uint16_t> grey(size_t(TW) * TH);
        for (size_t i = 0; i < grey.size(); ++i)
            grey[i] = tile.GetPixels()[4 * i];
        return grey;
    };
    const std::vector<uint16_t> plain = render(0);
    const std::vector<uint16_t>& samples = volume.GetLayer(2)->GetSamples();
    for (int32_t r = 0; r < TH; ++r)
        for (int32_t c = 0; c < TW; ++c)
            ASSERT_EQ(plain[size_t(r * TW + c)],
                      std::min<uint16_t>(255, samples[size_t((r + 2) * W + c + 2)]));

    QTemporaryDir folder;
    QFile file(folder.filePath("slab.raw"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(plain.data()), int(plain.size() * 2));
    file.close();
    QProcess run;
    run.start("/usr/bin/python3", {TestUtil::DataPath("../layers/layerfilters_reference.py"), "sharpen",
                                   file.fileName(), QString::number(TW), QString::number(TH), folder.path()});
    ASSERT_TRUE(run.waitForFinished(30000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    for (uint8_t type = 1; type <= 5; ++type) {
        QFile result(folder.filePath(QString("sharpen%1.raw").arg(type)));
        ASSERT_TRUE(result.open(QIODevice::ReadOnly));
        const QByteArray bytes = result.readAll();
        ASSERT_EQ(bytes.size(), TW * TH * 2);
        const std::vector<uint16_t> sharpened = render(type);
        int changed = 0;
        for (int i = 0; i < TW * TH; ++i) {
            const uint16_t value = uint16_t(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8);
            const int expected = std::min<int>(255, value);
            // Sixths are not exact in binary: type 2 may land one below a whole number.
            EXPECT_LE(std::abs(int(sharpened[size_t(i)]) - expected), type == 2 ? 1 : 0)
                << int(type) << " " << i;
            changed += sharpened[size_t(i)] != plain[size_t(i)];
        }
        EXPECT_GT(changed, TW * TH / 4) << int(type);
    }
}

} // namespace

TEST_F(CrossSectionsTest, ImplantSectionTurnsAboutTheFreeAxisAndMovesAlongIt)
{
    CrossSection section;
    EXPECT_FALSE(volume.ComputeImplantSection(nullptr, 1.0f, nullptr, section, 0)); // no layers

    const int32_t D = 40;
    for (int32_t k = 0; k < D; ++k) {
        Layer* layer = volume.AddLayer(16, 16, 16);
        for (uint16_t& value : layer->GetSamples())
            value = static_cast<uint16_t>(5 * k);
    }
    volume.SetVoxelSize(1, 1, 1);
    volume.parameters.imageWindowLow = 0;
    volume.parameters.imageWindowHigh = 255;
    volume.GetAxis(false).position = Point(1, 2, 3);
    // Without a turn of the frame the axis is z and the section's horizontal x.
    const struct
    {
        int32_t rotation;
        int32_t turn;
        int32_t offset;
        Point across;
        Point centre;
    } rows[] = {{0, 0, 0, Point(1, 0, 0), Point(1, 2, 3)},
                {0, 90, 25, Point(0, 1, 0), Point(1, 2, 5.5f)},
                {45, 45, -10, Point(0, 1, 0), Point(1, 2, 2)},
                {180, 0, 0, Point(-1, 0, 0), Point(1, 2, 3)}};
    for (const auto& row : rows) {
        volume.parameters.sliceRotation = row.rotation;
        volume.parameters.slicesOffset = row.offset;
        ASSERT_TRUE(volume.ComputeImplantSection(nullptr, 1.0f, nullptr, section, row.turn));
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR((&section.across.x)[i], (&row.across.x)[i], 1e-3f) << row.rotation << " " << row.turn;
            EXPECT_NEAR((&section.centre.x)[i], (&row.centre.x)[i], 1e-3f) << row.offset;
        }
        EXPECT_NEAR(section.up.z, 1.0f, 1e-5f);
    }

    // The picture shows the section: its centre pixel lies deeper in the volume (brighter
    // here) as the offset moves along the axis.
    volume.GetAxis(false).position = Point(0, 0, 0);
    volume.parameters.sliceRotation = 0;
    PixelBuffer picture(PixelBuffer::FormatBGRA);
    ASSERT_TRUE(picture.Allocate(9, 9));
    const auto centrePixel = [&](int32_t offset) {
        volume.parameters.slicesOffset = offset;
        EXPECT_TRUE(volume.ComputeImplantSection(&picture, 1.0f, nullptr, section, 0));
        EXPECT_EQ(section.tileWidth, 9);
        EXPECT_EQ(section.tileHeight, 9);
        return int(picture.GetPixels()[(4 * 9 + 4) * 4]);
    };
    const int level = centrePixel(0), deeper = centrePixel(50);
    EXPECT_NEAR(deeper - level, 25, 2); // 5 mm, 5 per layer, window 0..255
}

TEST_F(CrossSectionsTest, SlicesSampleTheVolumeWhereTheCurveLies)
{
    // Bright only on the +x side of the volume (its own sense); the curve runs there along
    // z. The records are in model sense (for the 3D views' outline), the picture must still
    // show the bright side, not its mirror image.
    const int32_t W = 32, H = 16, D = 32;
    for (int32_t k = 0; k < D; ++k) {
        Layer* layer = volume.AddLayer(W, H, 16);
        std::vector<uint16_t>& samples = layer->GetSamples();
        for (int32_t y = 0; y < H; ++y)
            for (int32_t x = 0; x < W; ++x)
                samples[size_t(y * W + x)] = x - W / 2 > 2 ? 200 : 0;
    }
    volume.SetVoxelSize(1, 1, 1);
    volume.parameters.imageWindowLow = 0;
    volume.parameters.imageWindowHigh = 200;
    Curve() = {Point(6, 0, -10), Point(6, 0, 10)};
    PixelBuffer picture(PixelBuffer::FormatBGRA);
    ASSERT_TRUE(picture.Allocate(9, 9));
    std::vector<CrossSection> out;
    volume.ComputeCrossSections(&picture, 0.25f, nullptr, out, 0, true);
    ASSERT_FALSE(out.empty());
    EXPECT_NEAR(out[0].centre.x, -6.0f, 1e-3f);
    EXPECT_EQ(int(picture.GetPixels()[(4 * 9 + 4) * 4]), 255);

    Curve() = {Point(-6, 0, -10), Point(-6, 0, 10)};
    volume.ComputeCrossSections(&picture, 0.25f, nullptr, out, 0, true);
    EXPECT_EQ(int(picture.GetPixels()[(4 * 9 + 4) * 4]), 0);
}
