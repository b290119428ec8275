// The volume's job without a display: the 3D-object job's run, and the resampled slices
// that feed the textures.
#include "history/historymanager.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "math/matrix.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Mivo::Layers::Layer;
using Mivo::Layers::LayerContainer;

namespace {

class CountingProgress : public Mivo::Utils::Progress
{
public:
    void Execute(const std::wstring& title) override
    {
        titles.push_back(title);
        Progress::Execute(title);
    }
    void SetRange(int32_t minimum, int32_t maximum) override { Progress::SetRange(minimum, maximum); }
    void SetValue(int32_t value) override { Progress::SetValue(value); }
    std::vector<std::wstring> titles;
};

} // namespace

TEST(LayerContainerJob, ThreeDObjectRunsThroughTheSinkAndTouchesNoHistory)
{
    LayerContainer volume;
    volume.AddLayer(4, 4, 16);
    Mivo::History::HistoryManager& history = Mivo::History::HistoryManager::Instance();
    const int undoCount = history.GetUndoCount();
    const int redoCount = history.GetRedoCount();
    Mivo::Math::Matrix placement;
    placement.SetIdentity();

    // Directly, and through a progress sink (the way the main window runs it); nothing in
    // the one empty layer reaches the threshold, so both say why there is no object.
    volume.SetMeshThreshold(300);
    EXPECT_EQ(volume.Create3DObject(0, L"Volume", placement, 4), nullptr);
    EXPECT_TRUE(volume.GetJobError().contains("threshold"));
    CountingProgress progress;
    volume.SetJobParameters(&progress, L"Volume job");
    EXPECT_EQ(volume.Create3DObject(1, L"Volume", placement, 4), nullptr);
    ASSERT_EQ(progress.titles.size(), 1u);
    EXPECT_EQ(progress.titles[0], L"Creating 3D object");
    EXPECT_TRUE(volume.GetJobError().contains("threshold"));
    EXPECT_EQ(history.GetUndoCount(), undoCount);
    EXPECT_EQ(history.GetRedoCount(), redoCount);
}

TEST(LayerContainerJob, CrossLayerResamplesBetweenSlices)
{
    LayerContainer volume;
    // Three layers of 3 x 2; layer k holds 100 k + 10 x + y.
    for (int k = 0; k < 3; ++k) {
        Layer* layer = volume.AddLayer(3, 2, 12);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                layer->GetSamples()[size_t(y * 3 + x)] = uint16_t(100 * k + 10 * x + y);
    }
    Layer out;
    // Unscaled: the slice itself, with the last row and column left 0.
    ASSERT_TRUE(volume.CreateCrossLayer(0, 1, &out, false, 0, 0.0));
    EXPECT_EQ(out.GetSamples(), (std::vector<uint16_t>{100, 110, 0, 0, 0, 0}));
    EXPECT_EQ(out.GetContainer(), &volume);
    EXPECT_EQ(out.GetBits(), 12);
    // Halfway to the next layer; the last layer has none and is sampled alone.
    ASSERT_TRUE(volume.CreateCrossLayer(0, 1, &out, false, 0, 0.5));
    EXPECT_EQ(out.GetSamples()[0], 150);
    EXPECT_EQ(out.GetSamples()[1], 160);
    ASSERT_TRUE(volume.CreateCrossLayer(0, 2, &out, false, 0, 0.5));
    EXPECT_EQ(out.GetSamples()[0], 200);

    // Rounded up to 8 x 8: x steps 3/8 of a column, the last source column is its own
    // neighbour.
    ASSERT_TRUE(volume.CreateCrossLayer(0, 0, &out, true, 0, 0.0));
    ASSERT_EQ(out.GetWidth(), 8);
    ASSERT_EQ(out.GetHeight(), 8);
    const std::vector<uint16_t>& s = out.GetSamples();
    EXPECT_EQ(s[1], 3);     // x = 3/8: 10 * 0.375
    EXPECT_EQ(s[2], 7);     // x = 6/8: 7.5 truncated
    EXPECT_EQ(s[6], 20);    // x = 18/8 = 2.25: the last column
    EXPECT_EQ(s[7], 0);     // the last output column stays 0
    EXPECT_EQ(s[8 * 3], 0); // y = 3 * 2/8 = 0.75: 0.75 * 1
    EXPECT_EQ(s[8 * 6], 1); // y = 1.5: the last row
    EXPECT_EQ(s[8 * 7 + 1], 0);

    // A limit is raised to the series as well: 4 allows 8.
    ASSERT_TRUE(volume.CreateCrossLayer(0, 0, &out, false, 4, 0.0));
    EXPECT_EQ(out.GetWidth(), 8);
    std::vector<std::string> log;
    const auto previous = Mivo::Utils::SetLogHandler([&](const std::string& text) { log.push_back(text); });
    EXPECT_FALSE(volume.CreateCrossLayer(0, 3, &out, false, 0, 0.0));
    Mivo::Utils::SetLogHandler(previous);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "LayerContainer::CreateCrossLayer Index out of range");
    LayerContainer empty;
    EXPECT_FALSE(empty.CreateCrossLayer(0, 0, &out, false, 0, 0.0));

    // Along axis 1 a slice is one row of every layer.
    ASSERT_TRUE(volume.CreateCrossLayer(1, 0, &out, false, 0, 0.0));
    ASSERT_EQ(out.GetWidth(), 3);
    ASSERT_EQ(out.GetHeight(), 3);
    EXPECT_EQ(out.GetSamples(), (std::vector<uint16_t>{0, 10, 0, 100, 110, 0, 0, 0, 0}));
}
