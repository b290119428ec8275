// Masks: the bitmap layout, bitmaps per layer, name and colour with undo, and a mask made
// from the image window against numpy.
#include "history/historymanager.h"
#include "images/pixelbuffer.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "layers/layermask.h"
#include "layers/layermaskcontainerobserver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using Mivo::History::HistoryManager;
using Mivo::Images::PixelBuffer;
using Mivo::Layers::Layer;
using Mivo::Layers::LayerContainer;
using Mivo::Layers::LayerMask;

namespace {

struct MaskObserver : Mivo::Layers::LayerMaskContainerObserver
{
    void OnMaskListChanged() override { calls.push_back(0); }
    void OnMaskDisplayChanged() override { calls.push_back(1); }
    void OnMaskChanged() override { calls.push_back(2); }
    void OnMaskModified() override { calls.push_back(3); }
    std::vector<int> calls;
};

class LayerMaskTest : public ::testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

TEST_F(LayerMaskTest, BitmapHoldsOneBitPerPixelPlusASpareByte)
{
    PixelBuffer bits(0);
    EXPECT_TRUE(bits.IsEmptyMask()); // no data
    ASSERT_TRUE(bits.ResizeBits(3, 3));
    EXPECT_TRUE(bits.IsEmptyMask());
    bits.SetBit(8, true);
    EXPECT_EQ(bits.GetPixels()[0], 0);
    EXPECT_EQ(bits.GetPixels()[1], 1); // 9 / 8 + 1 = 2 bytes; pixel 8 is bit 0 of byte 1
    bits.SetBit(3, true);
    EXPECT_EQ(bits.GetPixels()[0], 8);
    EXPECT_FALSE(bits.IsEmptyMask());
    EXPECT_TRUE(bits.GetBit(3));
    EXPECT_FALSE(bits.GetBit(9)); // outside
    // Resizing, even to the same size, clears.
    ASSERT_TRUE(bits.ResizeBits(3, 3));
    EXPECT_TRUE(bits.IsEmptyMask());
    bits.SetBit(0, true);
    bits.ClearBits();
    EXPECT_TRUE(bits.IsEmptyMask());
    // Back to pixels: a full array again.
    ASSERT_TRUE(bits.Allocate(3, 3));
    bits.GetPixels()[35] = 7;
}

TEST_F(LayerMaskTest, LayerBitmapsShareOneSize)
{
    LayerContainer volume;
    Layer* a = volume.AddLayer(256, 256, 16);
    Layer* b = volume.AddLayer(256, 256, 16);
    Layer big(nullptr);
    ASSERT_TRUE(big.Create(512, 512, 16));
    LayerMask mask(&volume);

    EXPECT_FALSE(mask.AddLayerMask(nullptr, nullptr));
    EXPECT_EQ(mask.GetWorkingMask(), nullptr);
    ASSERT_TRUE(mask.AddLayerMask(a, nullptr));
    PixelBuffer* working = mask.GetWorkingMask();
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->GetWidth(), 256u);
    ASSERT_NE(mask.GetLayerMask(a), nullptr);
    EXPECT_TRUE(mask.GetLayerMask(a)->IsEmptyMask());

    // A replacement takes the layer's place (the old one is freed) and the working
    // mask stays the one made first.
    auto* replacement = new PixelBuffer(0);
    ASSERT_TRUE(replacement->ResizeBits(256, 256));
    ASSERT_TRUE(mask.AddLayerMask(a, replacement));
    EXPECT_EQ(mask.GetLayerMask(a), replacement);
    ASSERT_TRUE(mask.AddLayerMask(b, nullptr));
    EXPECT_EQ(mask.GetWorkingMask(), working);
    EXPECT_EQ(mask.GetLayerMasks().size(), 2u);

    // Another size fails; a bitmap passed in stays the caller's.
    EXPECT_FALSE(mask.AddLayerMask(&big, nullptr));
    PixelBuffer other(0);
    ASSERT_TRUE(other.ResizeBits(512, 512));
    EXPECT_FALSE(mask.AddLayerMask(&big, &other));
    EXPECT_EQ(mask.GetLayerMask(&big), nullptr);
}

TEST_F(LayerMaskTest, NameAndColourAreUndoableAndAnnounced)
{
    LayerContainer volume;
    LayerMask mask(&volume);
    MaskObserver observer;
    mask.AddObserver(&observer);
    HistoryManager& history = HistoryManager::Instance();
    const Mivo::Geometry::ColorRGBA colour = mask.GetColor();

    // The same colour with another alpha, or the same name: nothing at all.
    Mivo::Geometry::ColorRGBA faded = colour;
    faded.alpha = 0.25f;
    mask.SetColor(faded);
    mask.SetName(mask.GetName());
    EXPECT_EQ(history.GetUndoCount(), 0);
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_FLOAT_EQ(mask.GetColor().alpha, 1.0f);

    mask.SetColor(Mivo::Geometry::ColorRGBA(0.0f, 1.0f, 0.0f, 0.5f));
    EXPECT_EQ(history.GetUndoCount(), 1);
    EXPECT_EQ(observer.calls, (std::vector<int>{3, 0, 1}));
    EXPECT_FLOAT_EQ(mask.GetColor().alpha, 0.5f);
    history.Undo();
    EXPECT_EQ(mask.GetColor().PackColorRGB(), colour.PackColorRGB());

    // Held back: the change and its undo step happen, the observers hear nothing.
    observer.calls.clear();
    mask.Increment();
    mask.SetName(L"Canal");
    mask.Decrement();
    EXPECT_EQ(mask.GetName(), L"Canal");
    EXPECT_EQ(history.GetUndoCount(), 1);
    EXPECT_TRUE(observer.calls.empty());
}

// The packed bits of every layer's values inside the window, little bit order, as numpy
// computes them.
TEST_F(LayerMaskTest, MaskFromWindowMarksTheValuesInside)
{
    const QString python = "/usr/bin/python3";
    QProcess probe;
    probe.start(python, {"-c", "import numpy"});
    if (!probe.waitForFinished(20000) || probe.exitCode() != 0)
        GTEST_FAIL() << "python3 with numpy is needed";
    const uint32_t W = 13, H = 7, D = 4; // rows that do not end on a byte
    LayerContainer volume;
    std::mt19937 random(5);
    QByteArray raw;
    for (uint32_t k = 0; k < D; ++k) {
        Layer* layer = volume.AddLayer(W, H, 16);
        for (uint16_t& value : layer->GetSamples())
            value = static_cast<uint16_t>(random() % 400);
        // The last layer lies outside the window: it gets no bitmap.
        if (k == D - 1)
            for (uint16_t& value : layer->GetSamples())
                value = 399;
        raw.append(reinterpret_cast<const char*>(layer->GetSamples().data()), int(W * H * 2));
    }
    volume.SetImageRange(100, 250);
    ASSERT_TRUE(volume.CreateNewMaskFromFilter());
    ASSERT_EQ(volume.masks.size(), 1u);
    const LayerMask* mask = volume.masks[0];

    QTemporaryDir folder;
    QFile file(folder.filePath("volume.raw"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(raw);
    file.close();
    const QString script =
        QString("import numpy as np, sys\n"
                "v = np.fromfile(sys.argv[1], dtype='<u2').reshape(%1, %2 * %3)\n"
                "for layer in v:\n"
                "    inside = (layer >= 100) & (layer <= 250)\n"
                "    packed = np.packbits(inside, bitorder='little')\n"
                "    packed = np.append(packed, np.zeros(%2 * %3 // 8 + 1 - len(packed), np.uint8))\n"
                "    print(packed.tobytes().hex() if inside.any() else '-')\n")
            .arg(D)
            .arg(W)
            .arg(H);
    QProcess run;
    run.start(python, {"-c", script, file.fileName()});
    ASSERT_TRUE(run.waitForFinished(20000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const QStringList lines =
        QString::fromLatin1(run.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), int(D));
    for (uint32_t k = 0; k < D; ++k) {
        const PixelBuffer* bits = mask->GetLayerMask(volume.GetLayer(k));
        if (lines[int(k)] == "-") {
            EXPECT_EQ(bits, nullptr) << k;
            continue;
        }
        ASSERT_NE(bits, nullptr) << k;
        const QByteArray ours(reinterpret_cast<const char*>(bits->GetPixels()), int(W * H / 8 + 1));
        EXPECT_EQ(QString::fromLatin1(ours.toHex()), lines[int(k)]) << k;
    }
    EXPECT_EQ(mask->GetLayerMasks().size(), size_t(D - 1));
}

} // namespace
