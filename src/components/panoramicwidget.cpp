/*
 * Resets the view of the panoramic image and ties it to the undo history. Refit records the view
 * parameters, then clears the pan; after a history exchange the base class brings the widget up to
 * date.
 */
#include "components/panoramicwidget.h"

#include "history/historycommandpanoramicwidget.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

PanoramicWidget::PanoramicWidget(QWidget* parent) : PanoramicImageWidget(-1.0f, parent)
{
    setObjectName(QStringLiteral("PanoramicWidget"));
}

PanoramicWidget::~PanoramicWidget() = default;

void PanoramicWidget::Refit(History::HistorySet* set, bool record)
{
    if (!study || !HasVolumeSlices())
        return;
    if (record) {
        // Made while the old pan is still in view, otherwise undo would have nothing to return to.
        auto* command = new History::Components::HistoryCommandPanoramicWidget(set, 0, this);
        if (set)
            set->Add(command);
        else
            History::HistoryManager::Instance().AddCommand(command);
    }
    // Both offsets are cleared, although CellPanOffset passes on only the vertical one.
    view.pan[0] = view.pan[1] = 0.0;
    update();
}

void PanoramicWidget::OnHistoryViewRecordExchanged()
{
    AfterViewExchange();
}

void PanoramicWidget::CenterVerticalOffset()
{
    // The vertical centre of the curve comes from the volume's panoramic image.
    if (!study || !HasVolumeSlices())
        return;
    update();
}

QString PanoramicWidget::EmptyText() const
{
    return tr("Panoramic image of the volume");
}

} // namespace Components
} // namespace Mivo
