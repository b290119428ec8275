/*
 * Exchanges the DICOM layout's mode pair with the stored one and has the layout rearrange itself
 * for the restored mode. The picture widget travels along with each exchange, and AfterSwap tells
 * the layout once the arrangement is done. Kinds other than 0 have no effect.
 */
#include "history/historycommanddicomviewwidget.h"

#include <utility>

namespace Mivo {
namespace History {
namespace Components {

HistoryCommandDICOMViewWidget::HistoryCommandDICOMViewWidget(HistorySet* set, int kind_,
                                                             HistoryDICOMViewWidgetTarget* layout_,
                                                             const DICOMViewLayoutPair* pair_,
                                                             QWidget* pictureWidget_)
    : HistoryCommand(set), kind(kind_), layout(layout_), pictureWidget(pictureWidget_)
{
    if (pair_)
        pair = *pair_;
    else if (layout)
        pair = layout->GetHistoryLayoutPair();
}

HistoryCommandDICOMViewWidget::~HistoryCommandDICOMViewWidget() = default;

void HistoryCommandDICOMViewWidget::BeforeSwap() {}

void HistoryCommandDICOMViewWidget::Swap()
{
    if (!layout || kind != 0)
        return;
    DICOMViewLayoutPair& live = layout->GetHistoryLayoutPair();
    std::swap(pair, live);
    // live.mode is already the restored mode here. The returned widget replaces the one passed in,
    // so the next Swap hands back what this one received.
    pictureWidget = layout->ArrangeForMode(live.mode, pictureWidget);
}

void HistoryCommandDICOMViewWidget::AfterSwap()
{
    if (layout && kind == 0)
        layout->OnHistoryLayoutExchanged();
}

void HistoryCommandDICOMViewWidget::Release() {}

} // namespace Components
} // namespace History
} // namespace Mivo
