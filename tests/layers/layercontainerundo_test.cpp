// Undoable volume settings and edits: the windows with their drag merging, the three
// mirrors of the data with the masks, the mask list and the snapshot every setting keeps.
#include "applicationsettings/applicationsettings.h"
#include "history/historymanager.h"
#include "images/pixelbuffer.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "layers/layercontainerobserver.h"
#include "layers/layermask.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <functional>
#include <random>

using Mivo::History::HistoryManager;
using Mivo::Layers::Layer;
using Mivo::Layers::LayerContainer;
using Mivo::Layers::LayerMask;

namespace {

// Writes a number for each notification it records into one list, in order of arrival: 0 actions,
// 1 volume views, 3 layers, 4 modified. The tests compare whole lists, so both a missing call and
// a changed order fail. The empty overrides leave no trace.
struct CountingObserver : Mivo::Layers::LayerContainerObserver
{
    void NotifyActionsChanged() override { calls.push_back(0); }
    void NotifyObjectsChanged() override {}
    void NotifyLayersChanged() override { calls.push_back(3); }
    void NotifyVolumeViewsChanged() override { calls.push_back(1); }
    void SetModified() override { calls.push_back(4); }
    void UpdateVertexBuffers() override {}
    void NotifyCustomLayoutChanged() override {}
    void NotifyCustomLayoutCellChanged(int) override {}
    std::vector<int> calls;
};

// The history and the application settings are shared instances that outlive a test, so the
// fixture empties the first and puts back the second around every test.
class VolumeUndoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        History().Clear();
        History().DiscardCurrent();
        auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
        // SetImageRange writes through to these settings, so their values are kept here in the
        // order in which TearDown hands them back.
        kept[0] = settings.imageRangeStart;
        kept[1] = settings.imageRangeEnd;
        kept[2] = settings.volumeRangeStart;
        kept[3] = settings.volumeRangeEnd;
        volume.AddObserver(&observer);
    }
    void TearDown() override
    {
        // Commands point at the container: the history goes first.
        History().Clear();
        History().DiscardCurrent();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().SetImageRanges(kept[0], kept[1], kept[2],
                                                                                  kept[3]);
    }
    HistoryManager& History() { return HistoryManager::Instance(); }

    // width x height x depth values from a seeded generator.
    void FillRandom(uint32_t width, uint32_t height, uint32_t depth, uint32_t seed)
    {
        std::mt19937 random(seed);
        for (uint32_t k = 0; k < depth; ++k) {
            Layer* layer = volume.AddLayer(int32_t(width), int32_t(height), 16);
            ASSERT_NE(layer, nullptr);
            // The remainder keeps samples in 0..4095, which is also the window a new volume starts
            // with.
            for (uint16_t& value : layer->GetSamples())
                value = static_cast<uint16_t>(random() % 4096);
            // The samples were written past the layer, through the reference from GetSamples, so
            // its range has to be computed afterwards.
            layer->ComputeMinMax();
        }
    }

    // MD5 of the layers' values in list order, and of every mask's bitmaps in layer order.
    QByteArray LayersMd5() const
    {
        QCryptographicHash hash(QCryptographicHash::Md5);
        // Layers are hashed in list order, so the digest changes when layers trade places even if
        // no sample inside them does.
        for (const Layer* layer : volume.GetLayers())
            hash.addData(reinterpret_cast<const char*>(layer->GetSamples().data()),
                         int(layer->GetSamples().size() * 2));
        return hash.result().toHex();
    }
    QByteArray MasksMd5() const
    {
        QCryptographicHash hash(QCryptographicHash::Md5);
        for (const LayerMask* mask : volume.masks)
            for (const Layer* layer : volume.GetLayers()) {
                const Mivo::Images::PixelBuffer* bits = mask->GetLayerMask(layer);
                // A mask need not have a bitmap for every layer. The dash holds the place of a
                // missing one, so the same bitmap attached to another layer gives another digest.
                if (!bits) {
                    hash.addData("-", 1);
                    continue;
                }
                // For the 5 x 4 layers hashed here, 20 bits take 20 / 8 + 1 = 3 bytes, and the
                // last byte is only half used.
                hash.addData(reinterpret_cast<const char*>(bits->GetPixels()),
                             int(bits->GetWidth() * bits->GetHeight() / 8 + 1));
            }
        return hash.result().toHex();
    }

    LayerContainer volume;
    CountingObserver observer;
    int32_t kept[4] = {0, 0, 0, 0};
};

TEST_F(VolumeUndoTest, ImageWindowDragIsOneUndoStep)
{
    volume.SetImageRange(0, 4095);
    EXPECT_EQ(History().GetUndoCount(), 0); // already the window: nothing recorded
    // Setting the window it already has still notifies the observers; only the history step is
    // left out.
    EXPECT_EQ(observer.calls, (std::vector<int>{0, 1, 4}));
    // The loop ends at 100 and 3990, and its ten calls share one step.
    for (int i = 1; i <= 10; ++i)
        volume.SetImageRange(uint16_t(10 * i), uint16_t(4000 - i));
    EXPECT_EQ(History().GetUndoCount(), 1);
    const auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    // The settings hold the window shifted down by 32768, so 100 is stored as -32668.
    EXPECT_EQ(settings.imageRangeStart, 100 - 32768);
    EXPECT_EQ(settings.imageRangeEnd, 3990 - 32768);
    // The merged step keeps the state before the first call of the drag, so undo returns to
    // 0..4095 and not to the previous call's 90..3991.
    History().Undo();
    EXPECT_EQ(volume.GetImageWindowLow(), 0);
    EXPECT_EQ(volume.GetImageWindowHigh(), 4095);

    // With something to redo the top step no longer holds the drag's command.
    volume.SetImageRange(5, 6);
    // The new call must push its own step and drop the undone one. Merging into the undone command
    // would leave the undo count at 0.
    EXPECT_EQ(History().GetUndoCount(), 1);
    EXPECT_EQ(History().GetRedoCount(), 0);
    volume.SetImageRange(7, 8);
    // Nothing is left to redo now, so this call merges with 5..6 and the undo below goes straight
    // back to 0.
    EXPECT_EQ(History().GetUndoCount(), 1);
    History().Undo();
    EXPECT_EQ(volume.GetImageWindowLow(), 0);

    // Another undo step in between ends the drag; the volume window merges on its own.
    volume.SetImageRange(20, 30);
    volume.SetBrushSize(2.0f);
    volume.SetImageRange(21, 31);
    // The brush step lies between the two window calls, so all three stay separate although both
    // window calls set the same thing.
    EXPECT_EQ(History().GetUndoCount(), 3);
    observer.calls.clear();
    volume.SetVolumeRange(100, 200);
    volume.SetVolumeRange(110, 210);
    EXPECT_EQ(History().GetUndoCount(), 4);
    // A volume window call also reports the layers (3), which an image window call does not.
    // Merged calls notify just like the first one.
    EXPECT_EQ(observer.calls, (std::vector<int>{0, 1, 3, 4, 0, 1, 3, 4}));
    History().Undo();
    EXPECT_EQ(volume.GetVolumeWindowLow(), 0);
    EXPECT_EQ(volume.GetImageWindowLow(), 21);
}

TEST_F(VolumeUndoTest, MirrorsMoveDataAndMasksAndUndoRestoresThem)
{
    // Three different sizes expose a mirror that mixes up its axes. The odd width and depth have a
    // middle that must stay in place; the even height has none.
    const uint32_t W = 5, H = 4, D = 3;
    FillRandom(W, H, D, 7);
    volume.SetImageRange(0, 2000);
    ASSERT_TRUE(volume.CreateNewMaskFromFilter());
    const QByteArray layersBefore = LayersMd5(), masksBefore = MasksMd5();
    // Holds the layer pointers themselves, so undo has to bring back the same objects in the same
    // order, not equal copies.
    const std::vector<Layer*> order = volume.GetLayers();
    const LayerMask* mask = volume.masks.front();
    // Value and mask bit of voxel (c, r, k) of the layer list as it is now.
    const auto voxel = [&](uint32_t c, uint32_t r, uint32_t k) {
        // The layer is looked up in the current list each time, so the check holds whether a
        // mirror moves samples or reorders layers. The mask bitmap is found by the layer's
        // pointer, and a missing bitmap reads as a clear bit.
        const Layer* layer = volume.GetLayer(k);
        const uint32_t i = r * W + c;
        const Mivo::Images::PixelBuffer* bits = mask->GetLayerMask(layer);
        return std::make_pair(layer->GetSamples()[i], bits && bits->GetBit(i));
    };
    // Filled with layers outermost and columns innermost. The comparison below walks the same
    // order, so a running index finds each voxel's former value.
    std::vector<std::pair<uint16_t, bool>> before;
    for (uint32_t k = 0; k < D; ++k)
        for (uint32_t r = 0; r < H; ++r)
            for (uint32_t c = 0; c < W; ++c)
                before.push_back(voxel(c, r, k));

    struct Case
    {
        const char* name;
        std::function<bool()> mirror;
        // Where voxel (c, r, k) goes.
        std::function<void(uint32_t&, uint32_t&, uint32_t&)> moved;
    };
    // With these sizes column 1 goes to 5 - 1 - 1 = 3, row 0 goes to row 3, and layer 0 goes to
    // layer 2 while layer 1 stays.
    const Case cases[] = {
        {"right-left", [&] { return volume.SwapRightLeftDICOMPixels(); },
         [&](uint32_t& c, uint32_t&, uint32_t&) { c = W - 1 - c; }},
        {"front-back", [&] { return volume.SwapFrontWithBackLayers(); },
         [&](uint32_t&, uint32_t& r, uint32_t&) { r = H - 1 - r; }},
        {"top-bottom", [&] { return volume.SwapTopWithBottomLayers(); },
         [&](uint32_t&, uint32_t&, uint32_t& k) { k = D - 1 - k; }},
    };
    // Each case ends with an undo that restores the start, so one set of former values serves all
    // three mirrors.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        observer.calls.clear();
        const int steps = History().GetUndoCount();
        ASSERT_TRUE(test.mirror());
        EXPECT_EQ(History().GetUndoCount(), steps + 1);
        EXPECT_EQ(observer.calls, (std::vector<int>{4, 0, 1, 3}));
        size_t index = 0;
        for (uint32_t k = 0; k < D; ++k)
            for (uint32_t r = 0; r < H; ++r)
                for (uint32_t c = 0; c < W; ++c) {
                    // The moved position is read in the mirrored volume and compared with the
                    // value the unmoved position had before.
                    uint32_t c2 = c, r2 = r, k2 = k;
                    test.moved(c2, r2, k2);
                    EXPECT_EQ(voxel(c2, r2, k2), before[index++]) << c << "," << r << "," << k;
                }
        // Both digests must differ here, or their equality after the undo would prove nothing.
        EXPECT_NE(LayersMd5(), layersBefore);
        EXPECT_NE(MasksMd5(), masksBefore);
        observer.calls.clear();
        History().Undo();
        // Undoing reports the same changes as the mirror, but without the modified call (4) that
        // came first there.
        EXPECT_EQ(observer.calls, (std::vector<int>{0, 1, 3}));
        EXPECT_EQ(LayersMd5(), layersBefore);
        EXPECT_EQ(MasksMd5(), masksBefore);
        EXPECT_EQ(volume.GetLayers(), order);
        EXPECT_EQ(volume.GetUpdateCounter(), 0);
    }
}

TEST_F(VolumeUndoTest, UndoingAnySettingRestoresTheWholeParameters)
{
    // Two masks are made so that index 1, set below, and index 0, chosen by the first case, both
    // exist.
    FillRandom(4, 4, 2, 3);
    ASSERT_TRUE(volume.CreateNewemptyMask());
    ASSERT_TRUE(volume.CreateNewemptyMask());
    struct Case
    {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"select mask", [&] { volume.SelectMask(0); }},
        {"brush size", [&] { volume.SetBrushSize(4.0f); }},
        {"image window", [&] { volume.SetImageRange(1, 2); }},
        {"volume window", [&] { volume.SetVolumeRange(3, 4); }},
        {"frame rotation", [&] { volume.SetAxisRotation(Mivo::Math::Point(1, 2, 3), nullptr, false); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Writing through this reference changes the live parameters without recording a step, so
        // the only step a case adds comes from its change.
        Mivo::Layers::LayerContainerParameters& p = volume.parameters;
        p.imageWindowLow = 11;
        p.volumeWindowHigh = 999;
        p.axes[1].position = Mivo::Math::Point(5, 6, 7);
        p.toothPositions.curves[0] = {Mivo::Math::Point(1, 0, 0), Mivo::Math::Point(9, 0, 0)};
        p.sliceSpacing = 2.5f;
        p.currentSlice = 3;
        p.sliceRotation = 45;
        p.selectedMask = 1;
        p.brushSize = 0.5f;
        // The step recorded here has to hold all parameters as they stood before the change,
        // whichever one setting it alters.
        test.change();
        // Everything else changes after the step was recorded.
        p.imageWindowLow = 12;
        p.volumeWindowHigh = 1000;
        p.axes[1].position = Mivo::Math::Point(0, 0, 0);
        p.toothPositions.curves[0].clear();
        p.sliceSpacing = 1.0f;
        p.currentSlice = 0;
        p.sliceRotation = 0;
        p.selectedMask = -1;
        p.brushSize = 8.0f;
        // In the brush case, for example, the undo must turn the image window's 12 back into 11,
        // although no step ever recorded that change.
        History().Undo();
        EXPECT_EQ(p.imageWindowLow, 11);
        EXPECT_EQ(p.volumeWindowHigh, 999);
        EXPECT_EQ(p.axes[1].position, Mivo::Math::Point(5, 6, 7));
        // The live curve was cleared after the step, so two points here show that the snapshot
        // owns its copy of the curve.
        EXPECT_EQ(p.toothPositions.curves[0].size(), 2u);
        EXPECT_FLOAT_EQ(p.sliceSpacing, 2.5f);
        EXPECT_EQ(p.currentSlice, 3);
        EXPECT_EQ(p.sliceRotation, 45);
        EXPECT_EQ(p.selectedMask, 1);
        EXPECT_FLOAT_EQ(p.brushSize, 0.5f);
        EXPECT_EQ(volume.GetUpdateCounter(), 0);
        // Leaves the next case an empty history, so its single undo can only take back its own
        // step.
        History().Clear();
    }
}

TEST_F(VolumeUndoTest, MaskListStepsAndSelection)
{
    FillRandom(6, 5, 4, 11);
    volume.SetImageRange(1000, 3000);
    observer.calls.clear();
    ASSERT_TRUE(volume.CreateNewemptyMask());
    EXPECT_EQ(observer.calls, (std::vector<int>{4, 0, 1}));
    ASSERT_TRUE(volume.CreateNewemptyMask());
    ASSERT_EQ(volume.masks.size(), 2u);
    EXPECT_EQ(volume.parameters.selectedMask, 1);
    EXPECT_EQ(volume.GetSelectedMask(), volume.masks[1]);
    // Two masks in a row take two different colours and names of the cycle.
    EXPECT_NE(volume.masks[0]->GetName(), volume.masks[1]->GetName());
    EXPECT_FALSE(volume.masks[0]->GetName().empty());
    EXPECT_NE(volume.masks[0]->GetColor().PackColorRGB(), volume.masks[1]->GetColor().PackColorRGB());
    EXPECT_FLOAT_EQ(volume.masks[1]->GetColor().alpha, 1.0f);
    // A new empty mask has no bitmaps at all, rather than bitmaps full of zeros, so readers must
    // cope with a null one.
    EXPECT_TRUE(volume.masks[0]->GetLayerMasks().empty());

    // Undo takes the newest out and restores the selection; redo brings the same object.
    LayerMask* second = volume.masks[1];
    History().Undo();
    ASSERT_EQ(volume.masks.size(), 1u);
    EXPECT_EQ(volume.parameters.selectedMask, 0);
    History().Redo();
    ASSERT_EQ(volume.masks.size(), 2u);
    EXPECT_EQ(volume.masks[1], second);

    volume.SelectMask(0);
    // Selecting a mask is an undo step of its own, so the count is taken after it.
    const int steps = History().GetUndoCount();
    volume.RemoveSelectedMask();
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    ASSERT_EQ(volume.masks.size(), 1u);
    EXPECT_EQ(volume.masks[0], second);
    // Removal clears the selection instead of passing it to the mask that moved up to index 0.
    EXPECT_EQ(volume.parameters.selectedMask, -1);
    EXPECT_EQ(volume.GetSelectedMask(), nullptr);
    volume.RemoveSelectedMask(); // nothing selected: nothing happens
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    History().Undo();
    ASSERT_EQ(volume.masks.size(), 2u);
    EXPECT_EQ(volume.parameters.selectedMask, 0);
    // A mask that returns by undo must be observed exactly once: with no observer a rename would
    // go unreported, and with two it would be reported twice.
    EXPECT_EQ(volume.masks[0]->GetObservers().size(), 1u);

    // A renamed mask tells the container, which passes it on; undo restores the name.
    observer.calls.clear();
    const std::wstring name = volume.masks[0]->GetName();
    volume.masks[0]->SetName(L"Nerve");
    EXPECT_EQ(observer.calls, (std::vector<int>{4, 0, 1}));
    History().Undo();
    EXPECT_EQ(volume.masks[0]->GetName(), name);

    volume.SetMaskEditMode(2);
    EXPECT_EQ(volume.GetMaskEditMode(), 2);
}

TEST_F(VolumeUndoTest, SeededEditUndoRedoRun)
{
    FillRandom(8, 6, 5, 1);
    const QByteArray made = LayersMd5();
    const std::vector<Layer*> order = volume.GetLayers();
    // Fixed seeds make the run repeat the same steps, so a failure can be reproduced.
    std::mt19937 random(20261214);
    for (int step = 0; step < 1000; ++step) {
        // The values 0 to 10 have their own cases and 11 falls to the default, a redo. Undo and
        // redo also come up when there is nothing to undo or redo.
        switch (random() % 12) {
        case 0:
            volume.SetImageRange(uint16_t(random() % 100), uint16_t(1000 + random() % 100));
            break;
        case 1:
            volume.SetVolumeRange(uint16_t(random() % 100), uint16_t(1000 + random() % 100));
            break;
        case 2:
            volume.SwapRightLeftDICOMPixels();
            break;
        case 3:
            volume.SwapFrontWithBackLayers();
            break;
        case 4:
            volume.SwapTopWithBottomLayers();
            break;
        case 5:
            if (random() % 2)
                volume.CreateNewMaskFromFilter();
            else
                volume.CreateNewemptyMask();
            break;
        case 6:
            volume.RemoveSelectedMask();
            break;
        case 7:
            // Gives -1 to 2, so the run also clears the selection and may ask for an index beyond
            // the list.
            volume.SelectMask(int32_t(random() % 4) - 1);
            break;
        case 8:
            if (LayerMask* mask = volume.GetSelectedMask())
                mask->SetName(std::to_wstring(random() % 5));
            break;
        case 9:
            volume.SetBrushSize(float(random() % 5));
            break;
        case 10:
            History().Undo();
            break;
        default:
            History().Redo();
            break;
        }
        // Checked after each step and not just at the end, so a failure points at the operation
        // that broke the balance.
        ASSERT_EQ(volume.GetUpdateCounter(), 0);
        for (LayerMask* mask : volume.masks)
            ASSERT_EQ(mask->GetObservers().size(), 1u);
    }
    // Undoing everything gives the volume as it was made.
    while (History().CanUndo())
        History().Undo();
    EXPECT_TRUE(volume.masks.empty());
    EXPECT_EQ(volume.GetLayers(), order);
    EXPECT_EQ(LayersMd5(), made);
    EXPECT_EQ(volume.GetImageWindowLow(), 0);
    EXPECT_EQ(volume.parameters.selectedMask, -1);
}

} // namespace
