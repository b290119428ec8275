// The volume filter, guide and implant-view panels as part of the window: created at start
// with their tab buttons and View -> Panels entries, and handed the open study at every
// action refresh.
#include "mainwindow/mainwindow.h"

#include "components/settings/tabvisibility.h"
#include "components/tabwidgets/filtertabwidget.h"
#include "components/tabwidgets/guidetabwidget.h"
#include "components/tabwidgets/implantviewwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "studies/study.h"

#include <QAction>
#include <QMenu>

#include <vector>

using Mivo::Components::FilterTabWidget;
using Mivo::Components::GuideTabWidget;
using Mivo::Components::ImplantViewWidget;

namespace {

// The scaling multiplies by this count less one, so the lowest value falls into bin 0 and the
// highest into bin 255.
constexpr size_t kHistogramBins = 256;

// The distribution of the voxel values over min..max, and its running share (0..1) for
// the panel's second graph.
void MakeHistogram(const Mivo::Layers::LayerContainer& layers, std::vector<uint32_t>& counters,
                   QVector<double>& cumulative)
{
    // Whatever the caller's vector held is replaced by zeros, so the result has its full length
    // even when no sample is counted.
    counters.assign(kHistogramBins, 0u);
    const uint32_t low = layers.GetMinValue();
    // The comparison comes before the subtraction because a maximum below the minimum would wrap
    // round as an unsigned number; such a range counts as spread 0.
    const uint32_t spread = layers.GetMaxValue() > low ? uint32_t(layers.GetMaxValue()) - low : 0u;
    uint64_t total = 0;
    for (const Mivo::Layers::Layer* layer : layers.GetLayers()) {
        if (!layer)
            continue;
        for (uint16_t value : layer->GetSamples()) {
            if (value < low)
                continue;
            const uint64_t offset = uint64_t(value) - low;
            // With low 0 and spread 4095, value 2048 gives 2048 * 255 / 4095 = 127 in whole
            // numbers, and 4095 gives 255. A spread of 0 would divide by zero, so then all counted
            // values go into bin 0.
            const uint64_t index = spread == 0 ? 0 : offset * (kHistogramBins - 1) / spread;
            // A value far enough above the maximum gives an index past the last bin; it is left
            // out of the total too, so that the shares still end at 1.
            if (index < kHistogramBins) {
                ++counters[static_cast<size_t>(index)];
                ++total;
            }
        }
    }
    cumulative.clear();
    // With nothing counted there is no share to compute and the division below would be by zero;
    // the caller gets 256 zero counters and an empty curve.
    if (total == 0)
        return;
    // Counts 1, 1 and 2 out of a total of 4 give the shares 0.25, 0.5 and 1.0, so the curve does
    // not fall.
    uint64_t running = 0;
    for (uint32_t count : counters) {
        running += count;
        cumulative.append(double(running) / double(total));
    }
}

} // namespace

// Registers the builders without making the panels. The HasSidePanel checks let a second call pass
// without registering a panel twice.
void MainWindow::CreateCbctPanels()
{
    // This may be null when the menu has not been made; the buttons are then named but get no menu
    // entry.
    auto* panels = findChild<QMenu*>(QStringLiteral("PanelsMenu"));
    // The three are made when first shown or asked for; the refresh then hands them the study.
    const auto catchUp = [this]() { UpdateCbctPanels(); };
    if (!HasSidePanel(FilterPanel)) {
        RegisterSidePanelBuilder(
            FilterPanel,
            [this]() -> QWidget* {
                auto* filter = new FilterTabWidget(this);
                // The panel's window edits reach the volume as one undo step per drag.
                connect(filter, &FilterTabWidget::ImageRangeChangedSignal, this,
                        [this](ushort start, ushort end) {
                            // The study is looked up when the signal arrives, not when the panel
                            // is built, so the panel may outlive a study and edits without one are
                            // dropped.
                            if (study)
                                study->GetLayers().SetImageRange(start, end);
                        });
                connect(filter, &FilterTabWidget::VolumeRangeChangedSignal, this,
                        [this](ushort start, ushort end) {
                            if (study)
                                study->GetLayers().SetVolumeRange(start, end);
                        });
                return filter;
            },
            catchUp, tr("Filter"), QString());
        if (QAction* button = GetSidePanelButton(FilterPanel)) {
            button->setObjectName(QStringLiteral("FilterPanelButton"));
            if (panels)
                panels->addAction(button);
        }
    }
    if (!HasSidePanel(GuidePanel)) {
        RegisterSidePanelBuilder(
            GuidePanel,
            [this]() -> QWidget* {
                auto* guide = new GuideTabWidget(this);
                guide->SetMainWindow(this);
                return guide;
            },
            catchUp, tr("Guide"), QString());
        if (QAction* button = GetSidePanelButton(GuidePanel)) {
            button->setObjectName(QStringLiteral("GuidePanelButton"));
            if (panels)
                panels->addAction(button);
        }
    }
    // This panel is not registered here; its button is named and listed if it already exists. No
    // HasSidePanel check guards this block, so the menu is searched first to avoid a second entry.
    if (QAction* surgery = GetSidePanelButton(SurgeryPanel)) {
        surgery->setObjectName(QStringLiteral("SurgeryPanelButton"));
        if (panels && !panels->actions().contains(surgery))
            panels->addAction(surgery);
    }
    if (!HasSidePanel(ImplantViewPanel)) {
        RegisterSidePanelBuilder(
            ImplantViewPanel, [this]() -> QWidget* { return new ImplantViewWidget(this); }, catchUp,
            tr("Implant view"), QString());
        if (QAction* button = GetSidePanelButton(ImplantViewPanel)) {
            button->setObjectName(QStringLiteral("ImplantViewPanelButton"));
            if (panels)
                panels->addAction(button);
        }
    }
}

bool MainWindow::IsFilterImageMode() const
{
    // The slice layouts show flat images through the image window; the 3D layouts show
    // the volume through the volume window.
    if (!currentLayout)
        return false;
    // The class name is compared as well as the two pointers, so a DICOM layout that
    // dicomViewWidget does not point to still counts. The match is exact: a subclass with its own
    // meta-object would not pass.
    return currentLayout == panoramicViewWidget || currentLayout == dicomViewWidget ||
           qstrcmp(currentLayout->metaObject()->className(), "Mivo::Components::DICOMViewWidget") == 0;
}

// Safe to call before a panel is built: the cast of a null panel gives null and its block is
// skipped. The buttons are handled apart from the panels, as a button exists before its panel
// does.
void MainWindow::UpdateCbctPanels()
{
    for (SidePanel which : {FilterPanel, ImplantViewPanel})
        if (QAction* button = HasSidePanel(which) ? GetSidePanelButton(which) : nullptr)
            button->setEnabled(study != nullptr);
    if (auto* filter = qobject_cast<FilterTabWidget*>(GetBuiltSidePanel(FilterPanel))) {
        const bool imageMode = IsFilterImageMode();
        // The mode is worked out anew at each refresh, because a change of layout alone switches
        // the panel between the image window and the volume window.
        filter->SetStudy(study, imageMode);
        if (study) {
            Mivo::Layers::LayerContainer& layers = study->GetLayers();
            const uint16_t start = imageMode ? layers.GetImageWindowLow() : layers.GetVolumeWindowLow();
            const uint16_t end = imageMode ? layers.GetImageWindowHigh() : layers.GetVolumeWindowHigh();
            // The histogram walks through all samples of the volume, so it is made again only when
            // the study or its number of layers differs from the remembered pair. Going from 0 to
            // 300 layers while a study loads, for example, triggers it.
            if (filterHistogramStudy != study || filterHistogramLayers != layers.GetLayers().size()) {
                filterHistogramStudy = study;
                filterHistogramLayers = layers.GetLayers().size();
                std::vector<uint32_t> histogram;
                QVector<double> cumulative;
                // A study without layers hands over an empty histogram and curve, which replace
                // those of the study shown before.
                if (!layers.GetLayers().empty())
                    MakeHistogram(layers, histogram, cumulative);
                filter->SetRangeValues(histogram, start, end, layers.GetMinValue(), layers.GetMaxValue());
                filter->SetGraphValues(cumulative);
            } else {
                // Same study and layer count: the graphs stay, and the panel just gets the current
                // window and limits, for instance after a switch between image and volume mode.
                filter->UpdateRangeControls(start, end, layers.GetMinValue(), layers.GetMaxValue());
            }
        } else {
            // Forgetting the remembered pair makes the next study get a fresh histogram, even if
            // it has the same number of layers.
            filterHistogramStudy = nullptr;
            filterHistogramLayers = 0;
            filter->SetRangeValues({}, 0, 0, 0, 0);
            filter->SetGraphValues({});
        }
        filter->setEnabled(study != nullptr);
    }
    if (auto* guide = qobject_cast<GuideTabWidget*>(GetBuiltSidePanel(GuidePanel)))
        guide->SetStudy(study);
    if (auto* view = qobject_cast<ImplantViewWidget*>(GetBuiltSidePanel(ImplantViewPanel))) {
        view->SetStudy(study);
        view->setEnabled(study != nullptr);
    }
}
