// The volume filter, guide and implant-view panels as part of the window: created at start
// with their tab buttons and View -> Panels entries, and handed the open study at every
// action refresh.
#include "mainwindow/mainwindow.h"

#include "components/mydockwidget.h"
#include "components/mytoolbar.h"
#include "components/tabvisibility.h"
#include "components/tabwidgets/filtertabwidget.h"
#include "components/tabwidgets/guidetabwidget.h"
#include "components/tabwidgets/implantviewwidget.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "studies/study.h"

#include <QAction>
#include <QMenu>
#include <QStackedWidget>

#include <vector>

using Mivo::Components::FilterTabWidget;
using Mivo::Components::GuideTabWidget;
using Mivo::Components::ImplantViewWidget;

namespace {

constexpr size_t kHistogramBins = 256;

// The distribution of the voxel values over min..max, and its running share (0..1) for
// the panel's second graph.
void MakeHistogram(const Mivo::Layers::LayerContainer& layers, std::vector<uint32_t>& counters,
                   QVector<double>& cumulative)
{
    counters.assign(kHistogramBins, 0u);
    const uint32_t low = layers.GetMinValue();
    const uint32_t spread = layers.GetMaxValue() > low ? uint32_t(layers.GetMaxValue()) - low : 0u;
    uint64_t total = 0;
    for (const Mivo::Layers::Layer* layer : layers.GetLayers()) {
        if (!layer)
            continue;
        for (uint16_t value : layer->GetSamples()) {
            if (value < low)
                continue;
            const uint64_t offset = uint64_t(value) - low;
            const uint64_t index = spread == 0 ? 0 : offset * (kHistogramBins - 1) / spread;
            if (index < kHistogramBins) {
                ++counters[static_cast<size_t>(index)];
                ++total;
            }
        }
    }
    cumulative.clear();
    if (total == 0)
        return;
    uint64_t running = 0;
    for (uint32_t count : counters) {
        running += count;
        cumulative.append(double(running) / double(total));
    }
}

} // namespace

void MainWindow::CreateCbctPanels()
{
    auto* panels = findChild<QMenu*>(QStringLiteral("PanelsMenu"));
    if (!GetSidePanel(FilterPanel)) {
        auto* filter = new FilterTabWidget(this);
        RegisterSidePanel(FilterPanel, filter, tr("Filter"), QString());
        // The panel's window edits reach the volume as one undo step per drag.
        connect(filter, &FilterTabWidget::ImageRangeChangedSignal, this, [this](ushort start, ushort end) {
            if (study)
                study->GetLayers().SetImageRange(start, end);
        });
        connect(filter, &FilterTabWidget::VolumeRangeChangedSignal, this, [this](ushort start, ushort end) {
            if (study)
                study->GetLayers().SetVolumeRange(start, end);
        });
        if (QAction* button = GetSidePanelButton(FilterPanel)) {
            button->setObjectName(QStringLiteral("FilterPanelButton"));
            if (panels)
                panels->addAction(button);
        }
    }
    if (!GetSidePanel(GuidePanel)) {
        auto* guide = new GuideTabWidget(this);
        guide->SetMainWindow(this);
        RegisterSidePanel(GuidePanel, guide, tr("Guide"), QString());
        if (QAction* button = GetSidePanelButton(GuidePanel)) {
            button->setObjectName(QStringLiteral("GuidePanelButton"));
            if (panels)
                panels->addAction(button);
        }
    }
    if (QAction* surgery = GetSidePanelButton(SurgeryPanel)) {
        surgery->setObjectName(QStringLiteral("SurgeryPanelButton"));
        if (panels && !panels->actions().contains(surgery))
            panels->addAction(surgery);
    }
    if (!implantViewPanel) {
        // Joins the stack and the tab bar as the numbered panels do.
        auto* view = new ImplantViewWidget(this);
        implantViewPanel = view;
        tabWidgets.append(view);
        if (!tabStack)
            tabStack = new QStackedWidget();
        tabStack->addWidget(view);
        implantViewPanelButton = new QAction(tr("Implant view"), this);
        implantViewPanelButton->setObjectName(QStringLiteral("ImplantViewPanelButton"));
        implantViewPanelButton->setCheckable(true);
        connect(implantViewPanelButton, &QAction::triggered, this, &MainWindow::ShowImplantViewPanel);
        // Its button is unchecked whenever another panel comes up.
        connect(tabStack, &QStackedWidget::currentChanged, this, [this]() {
            if (implantViewPanelButton && tabStack)
                implantViewPanelButton->setChecked(tabStack->currentWidget() == implantViewPanel);
        });
        if (panels)
            panels->addAction(implantViewPanelButton);
    }
}

void MainWindow::ShowImplantViewPanel()
{
    if (!implantViewPanel || !tabStack)
        return;
    for (QWidget* panel : tabWidgets)
        if (panel != implantViewPanel)
            if (auto* tab = dynamic_cast<Mivo::Components::TabVisibility*>(panel))
                tab->SetTabActive(false);
    tabStack->setCurrentWidget(implantViewPanel);
    if (sidePanelDock)
        sidePanelDock->setWindowTitle(tr("Implant view"));
    if (auto* tab = dynamic_cast<Mivo::Components::TabVisibility*>(implantViewPanel))
        tab->SetTabActive(true);
    for (QAction* button : sidePanelButtons)
        if (button)
            button->setChecked(false);
    implantViewPanelButton->setChecked(true);
}

bool MainWindow::IsFilterImageMode() const
{
    // The slice layouts show flat images through the image window; the 3D layouts show
    // the volume through the volume window.
    if (!currentLayout)
        return false;
    return currentLayout == panoramicViewWidget || currentLayout == dicomViewWidget ||
           qstrcmp(currentLayout->metaObject()->className(), "Mivo::Components::DICOMViewWidget") == 0;
}

void MainWindow::UpdateCbctPanels()
{
    // The panel is made before the tab bar; its button joins the bar at the first refresh.
    if (implantViewPanelButton && tabBar && !tabBar->actions().contains(implantViewPanelButton))
        tabBar->addAction(implantViewPanelButton);
    if (auto* filter = qobject_cast<FilterTabWidget*>(GetSidePanel(FilterPanel))) {
        const bool imageMode = IsFilterImageMode();
        filter->SetStudy(study, imageMode);
        if (study) {
            Mivo::Layers::LayerContainer& layers = study->GetLayers();
            const uint16_t start = imageMode ? layers.GetImageWindowLow() : layers.GetVolumeWindowLow();
            const uint16_t end = imageMode ? layers.GetImageWindowHigh() : layers.GetVolumeWindowHigh();
            if (filterHistogramStudy != study || filterHistogramLayers != layers.GetLayers().size()) {
                filterHistogramStudy = study;
                filterHistogramLayers = layers.GetLayers().size();
                std::vector<uint32_t> histogram;
                QVector<double> cumulative;
                if (!layers.GetLayers().empty())
                    MakeHistogram(layers, histogram, cumulative);
                filter->SetRangeValues(histogram, start, end, layers.GetMinValue(), layers.GetMaxValue());
                filter->SetGraphValues(cumulative);
            } else {
                filter->UpdateRangeControls(start, end, layers.GetMinValue(), layers.GetMaxValue());
            }
        } else {
            filterHistogramStudy = nullptr;
            filterHistogramLayers = 0;
            filter->SetRangeValues({}, 0, 0, 0, 0);
            filter->SetGraphValues({});
        }
        if (QAction* button = GetSidePanelButton(FilterPanel))
            button->setEnabled(study != nullptr);
        filter->setEnabled(study != nullptr);
    }
    if (auto* guide = qobject_cast<GuideTabWidget*>(GetSidePanel(GuidePanel)))
        guide->SetStudy(study);
    if (auto* view = qobject_cast<ImplantViewWidget*>(implantViewPanel)) {
        view->SetStudy(study);
        view->setEnabled(study != nullptr);
        if (implantViewPanelButton)
            implantViewPanelButton->setEnabled(study != nullptr);
    }
}
