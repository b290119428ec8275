// The volume filter panel against a real study and volume: brightness and contrast, the
// predefined windows, the mask controls and the 3D object that the volume cannot make.
#include "components/tabwidgets/filtertabwidget.h"

#include "components/dicom/rangeselectwidget.h"
#include "components/widgets/slider.h"
#include "components/widgets/spinbox.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "images/pixelbuffer.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "layers/layermask.h"
#include "studies/study.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QListWidget>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Mivo::Components::FilterTabWidget;
using Mivo::History::HistoryManager;
using Mivo::Layers::Layer;
using Mivo::Layers::LayerContainer;

namespace {

class FilterPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        study.reset(new Mivo::Studies::Study(false));
        study->CreateGeometry();
        study->activeGeometryIndex = 0;
        ASSERT_NE(study->GetActiveGeometry(), nullptr);
    }
    void TearDown() override
    {
        FilterTabWidget::messageSink = nullptr;
        HistoryManager::Instance().Clear();
        study.reset();
    }
    // 3 layers of 4 x 3 voxels with values spread between low and high.
    void MakeVolume(uint16_t low, uint16_t high)
    {
        LayerContainer& volume = study->GetLayers();
        volume.Clear();
        const uint32_t count = 4 * 3 * 3;
        uint32_t n = 0;
        for (int k = 0; k < 3; ++k) {
            Layer* layer = volume.AddLayer();
            ASSERT_TRUE(layer && layer->Resize(4, 3, 16));
            for (uint16_t& v : layer->GetSamples())
                v = uint16_t(low + (uint32_t(high - low) * n++) / (count - 1));
        }
        volume.UpdateRanges(low, high, low, high, false);
        HistoryManager::Instance().Clear();
    }
    std::unique_ptr<Mivo::Studies::Study> study;
};

} // namespace

TEST(FilterWindows, BrightnessAndContrastKeepTheWindowInsideSixteenBits)
{
    const struct
    {
        const char* what;
        bool brightness;
        int v;
        uint16_t start, end, min, max;
        uint16_t newStart, newEnd;
    } cases[] = {
        {"brightness 50 starts at min, same width", true, 50, 0x7800, 0x8000, 0x7000, 0x9000, 0x7000, 0x7800},
        {"brightness 0 starts at max", true, 0, 0x7800, 0x8000, 0x7000, 0x9000, 0x9000, 0x9800},
        {"brightness 100 starts two spans below", true, 100, 0x7800, 0x8000, 0x7000, 0x9000, 0x5000, 0x5800},
        // The mended rows: a start below 0 is 0, not a value near the top.
        {"brightness 100 over 0..4095 starts at 0", true, 100, 100, 600, 0, 4095, 0, 500},
        {"an end past 65535 stays 65535", true, 0, 0, 0xF000, 0x8000, 0xFFFF, 0xFFFF, 0xFFFF},
        {"contrast 100 empties the window", false, 100, 0x7800, 0x8000, 0x7000, 0x9000, 0x7800, 0x7800},
        {"contrast 0 spans the range", false, 0, 0x7800, 0x8000, 0x7000, 0x9000, 0x7800, 0x9800},
        {"contrast 0 past the top stays 65535", false, 0, 0xF000, 0xF100, 0, 0xFFFF, 0xF000, 0xFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto window = c.brightness
                                ? FilterTabWidget::BrightnessWindow(c.v, c.start, c.end, c.min, c.max)
                                : FilterTabWidget::ContrastWindow(c.v, c.start, c.end, c.min, c.max);
        EXPECT_EQ(window.first, c.newStart);
        EXPECT_EQ(window.second, c.newEnd);
    }
}

TEST(FilterWindows, BrushSizesFollowTheTable)
{
    const float sizes[] = {0.25f, 0.5f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 10.0f, 20.0f};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(FilterTabWidget::BrushSizeOf(i), sizes[i]) << i;
    EXPECT_EQ(FilterTabWidget::BrushSizeOf(-1), 0.25f);
    EXPECT_EQ(FilterTabWidget::BrushSizeOf(9), 0.25f);
}

TEST_F(FilterPanel, SlidersSetTheWindowOfTheModeAsOneStepEach)
{
    MakeVolume(0x7000, 0x9000);
    LayerContainer& volume = study->GetLayers();
    volume.SetVolumeRange(0x7800, 0x8000);
    volume.SetImageRange(0x7100, 0x7200);
    HistoryManager::Instance().Clear();
    FilterTabWidget panel(nullptr);
    panel.SetStudy(study.get(), false);
    EXPECT_TRUE(panel.GetCreate3DObjectGroup()->isEnabled());

    panel.BrightnessSliderValueChangedSlot(50, true);
    EXPECT_EQ(volume.GetVolumeWindowLow(), 0x7000);
    EXPECT_EQ(volume.GetVolumeWindowHigh(), 0x7800);
    EXPECT_EQ(volume.GetImageWindowLow(), 0x7100); // the other window stays
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    panel.ContrastSliderValueChangedSlot(100, true);
    EXPECT_EQ(volume.GetVolumeWindowLow(), 0x7000);
    EXPECT_EQ(volume.GetVolumeWindowHigh(), 0x7000);

    // Image mode edits the image window.
    panel.SetStudy(study.get(), true);
    EXPECT_FALSE(panel.GetCreate3DObjectGroup()->isEnabled());
    panel.ContrastSliderValueChangedSlot(0, true);
    EXPECT_EQ(volume.GetImageWindowLow(), 0x7100);
    EXPECT_EQ(volume.GetImageWindowHigh(), 0x9100);

    // Without a study nothing happens.
    panel.SetStudy(nullptr, true);
    panel.BrightnessSliderValueChangedSlot(0, true);
    EXPECT_EQ(volume.GetImageWindowLow(), 0x7100);
}

TEST_F(FilterPanel, ControlsShowTheWindowAndThePresetItEquals)
{
    FilterTabWidget panel(nullptr);
    panel.SetStudy(study.get(), false);
    QSignalSpy volumeSignal(&panel, &FilterTabWidget::VolumeRangeChangedSignal);
    QSignalSpy imageSignal(&panel, &FilterTabWidget::ImageRangeChangedSignal);
    const std::vector<uint32_t> histogram(16, 5);
    panel.SetRangeValues(histogram, 0x7800, 0x8000, 0x7000, 0x9000);
    EXPECT_EQ(panel.GetPredefinedValues()[0], std::make_pair(uint16_t(0x7000), uint16_t(0x9000)));
    EXPECT_EQ(panel.GetStartSpinBox()->value(), 0x7800 - 32768);
    EXPECT_EQ(panel.GetEndSpinBox()->value(), 0x8000 - 32768);
    EXPECT_EQ(panel.GetStartSpinBox()->maximum(), 0x8000 - 32768);
    EXPECT_EQ(panel.GetEndSpinBox()->minimum(), 0x7800 - 32768);
    EXPECT_TRUE(panel.GetStartSpinBox()->isEnabled());
    // (start - end) * 100 / (max - min) + 100 = 75; with o = 2 min - max,
    // 100 - (start - o) * 100 / (max - o) = 100 - 0x2800 * 100 / 0x4000 = 38.
    EXPECT_EQ(panel.GetContrastSlider()->value(), 75);
    EXPECT_EQ(panel.GetBrightnessSlider()->value(), 38);
    // A window starting at min reads back as brightness 50, the slider's own rule.
    panel.UpdateRangeControls(0x7000, 0x7800, 0x7000, 0x9000);
    EXPECT_EQ(panel.GetBrightnessSlider()->value(), 50);
    panel.UpdateRangeControls(0x7800, 0x8000, 0x7000, 0x9000);
    EXPECT_TRUE(volumeSignal.isEmpty()); // filling reports nothing

    const struct
    {
        uint16_t start, end;
        int index;
    } cases[] = {
        {0x7800, 0x8000, 0}, // no preset
        {0x7000, 0x9000, 0}, // entry 0 itself
        {1500, 4095, 1},
        {2200, 4095, 2},
    };
    for (const auto& c : cases) {
        panel.UpdateRangeControls(c.start, c.end, 0x7000, 0x9000);
        EXPECT_EQ(panel.GetPredefinedComboBox()->currentIndex(), c.index) << c.start;
    }

    // A preset sends its window; index 0 sends nothing.
    panel.PredefinedValuesIndexChangedSlot(0);
    EXPECT_TRUE(volumeSignal.isEmpty());
    panel.PredefinedValuesIndexChangedSlot(1);
    ASSERT_EQ(volumeSignal.size(), 1);
    EXPECT_EQ(volumeSignal[0][0].value<ushort>(), 1500);
    EXPECT_EQ(volumeSignal[0][1].value<ushort>(), 4095);
    EXPECT_TRUE(imageSignal.isEmpty());
    // The range widget's drag, in image mode.
    panel.SetStudy(study.get(), true);
    panel.RangeChangedSlot(0x7100, 0x8100);
    ASSERT_EQ(imageSignal.size(), 1);
    EXPECT_EQ(imageSignal[0][0].value<ushort>(), 0x7100);
    EXPECT_EQ(imageSignal[0][1].value<ushort>(), 0x8100);
    EXPECT_EQ(panel.GetStartSpinBox()->value(), 0x7100 - 32768);

    // No histogram: the spin boxes and presets are off.
    panel.SetRangeValues({}, 0, 0, 0, 0);
    EXPECT_FALSE(panel.GetStartSpinBox()->isEnabled());
    EXPECT_FALSE(panel.GetPredefinedComboBox()->isEnabled());
    EXPECT_EQ(panel.GetContrastSlider()->value(), 0);
}

TEST_F(FilterPanel, MaskEditModesToggleAndSwitch)
{
    MakeVolume(0, 4095);
    LayerContainer& volume = study->GetLayers();
    FilterTabWidget panel(nullptr);
    panel.SetStudy(study.get(), true);
    panel.AddMaskPointActionTriggered();
    EXPECT_EQ(volume.GetMaskEditMode(), 1);
    EXPECT_TRUE(panel.GetAddMaskPointAction()->isChecked());
    panel.AddMaskPointActionTriggered();
    EXPECT_EQ(volume.GetMaskEditMode(), 0);
    panel.AddMaskPointActionTriggered();
    panel.RemoveMaskPointActionTriggered();
    EXPECT_EQ(volume.GetMaskEditMode(), 2);
    EXPECT_FALSE(panel.GetAddMaskPointAction()->isChecked());
    EXPECT_TRUE(panel.GetRemoveMaskPointAction()->isChecked());
    panel.RemoveMaskPointActionTriggered();
    EXPECT_EQ(volume.GetMaskEditMode(), 0);
}

TEST_F(FilterPanel, MaskFromTheWindowIsOneStepAndMarksTheInWindowVoxels)
{
    MakeVolume(0, 4095);
    LayerContainer& volume = study->GetLayers();
    volume.SetImageRange(1000, 3000);
    HistoryManager::Instance().Clear();
    FilterTabWidget panel(nullptr);
    panel.SetStudy(study.get(), true);
    ASSERT_EQ(panel.GetMaskList()->count(), 1);

    panel.GetCreateMaskAction()->trigger();
    ASSERT_EQ(volume.masks.size(), 1u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(panel.GetMaskList()->count(), 2);
    EXPECT_EQ(panel.GetMaskList()->currentRow(), 1);
    const Mivo::Layers::LayerMask* mask = volume.masks[0];
    size_t marked = 0;
    for (const Layer* layer : volume.GetLayers()) {
        const Mivo::Images::PixelBuffer* bits = mask->GetLayerMask(layer);
        const auto& samples = layer->GetSamples();
        for (size_t i = 0; i < samples.size(); ++i) {
            const bool inside = samples[i] >= 1000 && samples[i] <= 3000;
            const bool set = bits && bits->GetBit(static_cast<uint32_t>(i));
            EXPECT_EQ(set, inside) << "value " << samples[i];
            marked += set ? 1 : 0;
        }
    }
    EXPECT_GT(marked, 0u);

    // Row 0 is no mask; the brush size follows the combo box; each one step.
    panel.GetMaskList()->setCurrentRow(0);
    EXPECT_EQ(volume.parameters.selectedMask, -1);
    panel.GetBrushSizeComboBox()->setCurrentIndex(7);
    EXPECT_EQ(volume.parameters.brushSize, 10.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(volume.masks.empty());
}

// Answers the threshold dialog that opens while it lives: notes the value the dialog
// offers, then sets the given value (the offered one when negative) and accepts, or
// cancels.
class FilterPanelThresholdAnswer
{
public:
    FilterPanelThresholdAnswer(int value, bool accept)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, value, accept]() {
            auto* ask = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!ask || ask->objectName() != QLatin1String("VolumeThresholdDialog"))
                return;
            ++seen;
            offered = ask->intValue();
            low = ask->intMinimum();
            high = ask->intMaximum();
            if (!accept) {
                ask->reject();
                return;
            }
            if (value >= 0)
                ask->setIntValue(value);
            ask->accept();
        });
        timer.start(10);
    }
    int seen = 0;
    int offered = -1, low = -1, high = -1;

private:
    QTimer timer;
};

// The panel's button asks for the surface's threshold as the Tools menu does, starting at
// the split of the volume's histogram, not at the window's lower end; the object it makes
// is one undo step, and a threshold at which the surface would be the volume's own border
// is refused with the reason, scene and history unchanged. Cancelling makes nothing.
TEST_F(FilterPanel, CreatingAnObjectFromTheVolumeAsksTheThresholdAndAddsItOrSaysWhyNot)
{
    MakeVolume(0, 4095);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    FilterTabWidget panel(nullptr);
    panel.SetStudy(study.get(), false);
    struct Box
    {
        int kind;
        QString title, text;
    };
    std::vector<Box> boxes;
    FilterTabWidget::messageSink = [&](int kind, const QString& title, const QString& text) {
        boxes.push_back({kind, title, text});
        return true; // a question would be answered Yes
    };
    // The window's lower end far down in the values: the histogram of the even ramp splits
    // it in two halves whose means lie at a quarter and three quarters, so the dialog
    // offers the middle.
    study->GetLayers().UpdateRanges(65535, 65535, 100, 4095, false);
    HistoryManager::Instance().Clear();
    const size_t objects = scene->GetGeometryObjects().size();
    {
        FilterPanelThresholdAnswer answer(-1, true);
        panel.GetCreate3DObjectButton()->click();
        EXPECT_EQ(answer.seen, 1);
        EXPECT_EQ(answer.low, 0);
        EXPECT_EQ(answer.high, 4095);
        EXPECT_NEAR(answer.offered, 2048, 4095 / 36 + 1);
    }
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(scene->GetGeometryObjects().size(), objects + 1);
    EXPECT_EQ(scene->GetGeometryObjects().back()->GetParameters().name, L"Volume range ");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The choice holds for that object only.
    EXPECT_LT(study->GetLayers().GetMeshThreshold(), 0.0);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene->GetGeometryObjects().size(), objects);

    // Cancelled: nothing made, nothing said.
    {
        FilterPanelThresholdAnswer answer(-1, false);
        panel.GetCreate3DObjectButton()->click();
        EXPECT_EQ(answer.seen, 1);
    }
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(scene->GetGeometryObjects().size(), objects);

    // Every voxel at or above the lowest value: the surface would be the volume's border.
    for (bool fullHistory : {false, true}) {
        SCOPED_TRACE(fullHistory ? "with a history" : "with an empty history");
        boxes.clear();
        HistoryManager::Instance().Clear();
        if (fullHistory) {
            study->GetLayers().SetImageRange(10, 20);
            study->GetLayers().SetImageRange(30, 40);
            HistoryManager::Instance().Undo();
        }
        const int undo = HistoryManager::Instance().GetUndoCount();
        const int redo = HistoryManager::Instance().GetRedoCount();
        {
            FilterPanelThresholdAnswer answer(0, true);
            panel.GetCreate3DObjectButton()->click();
            EXPECT_EQ(answer.seen, 1);
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].kind, 0);
        EXPECT_EQ(boxes[0].title, QStringLiteral("Creating 3D object"));
        EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("threshold")));
        EXPECT_EQ(scene->GetGeometryObjects().size(), objects);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);
        EXPECT_EQ(HistoryManager::Instance().GetRedoCount(), redo);
        EXPECT_LT(study->GetLayers().GetMeshThreshold(), 0.0);
    }
}
