/*
 * Applies view changes to the grid of cross-sections and offers them in its menu. Refit and
 * SetSlicesLayout leave early unless there is a study with volume slices; past that point a
 * history command is made for the view parameters before the repaint. Layout entries end in
 * SetSlicesLayout, while the two implant entries only emit signals, which PanoramicViewWidget
 * answers.
 */
#include "components/panoramicsliceswidget.h"

#include <QMenu>

#include "history/commandsset.h"
#include "history/historycommandpanoramicsliceswidget.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

PanoramicSlicesWidget::PanoramicSlicesWidget(QWidget* parent)
    : PanoramicImageWidget(1.0f, parent), lastSlicesPositionCommand(-1)
{
    setObjectName(QStringLiteral("PanoramicSlicesWidget"));
}

PanoramicSlicesWidget::~PanoramicSlicesWidget() = default;

void PanoramicSlicesWidget::Refit(History::HistorySet* set, bool record)
{
    // Leaves before a command exists, so a caller's set can come back empty;
    // PanoramicViewWidget::SplitterMovedSlot checks for that and deletes such a set.
    if (!study || !HasVolumeSlices())
        return;
    if (record) {
        // Has to be made before the pan is reset, because undo needs the parameters from before
        // the change. The set or the history manager takes the command over; no pointer is kept
        // here.
        auto* command = new History::Components::HistoryCommandPanoramicSlicesWidget(set, 0, this);
        if (set)
            set->Add(command);
        else
            History::HistoryManager::Instance().AddCommand(command);
    }
    view.pan[0] = view.pan[1] = 0.0;
    update();
}

void PanoramicSlicesWidget::MoveSlicesTo(int)
{
    // The slices' position along the curve belongs to the volume; without volume slices
    // there is nothing to move and no step to record.
    if (!study || !HasVolumeSlices())
        return;
}

void PanoramicSlicesWidget::OnHistoryViewRecordExchanged()
{
    AfterViewExchange();
}

void PanoramicSlicesWidget::SetSlicesLayout(int, int)
{
    if (!study || !HasVolumeSlices())
        return;
    History::CommandsSet set;
    set.Add(new History::Components::HistoryCommandPanoramicSlicesWidget(&set, 0, this));
    update();
    set.NotifyChange5();
    set.NotifyChange0();
}

void PanoramicSlicesWidget::Nuber1x1SlicesActionTriggered()
{
    SetSlicesLayout(1, 1);
}

void PanoramicSlicesWidget::Nuber2x1SlicesActionTriggered()
{
    SetSlicesLayout(2, 1);
}

void PanoramicSlicesWidget::Nuber3x2SlicesActionTriggered()
{
    SetSlicesLayout(3, 2);
}

void PanoramicSlicesWidget::Nuber4x3SlicesActionTriggered()
{
    SetSlicesLayout(4, 3);
}

// Changes nothing in the slices: PanoramicViewWidget hides the volume and turns its 3D view to
// direction 5 for the maxilla, or 4 for the mandible.
void PanoramicSlicesWidget::ImplantPositioningMaxillaSlicesActionTriggered()
{
    emit ImplantPositioningMaxilla();
}

void PanoramicSlicesWidget::ImplantPositioningMandibleSlicesActionTriggered()
{
    emit ImplantPositioningMandible();
}

void PanoramicSlicesWidget::AddOwnMenuEntries(QMenu* menu)
{
    // The slots are public and can run without this menu, so SetSlicesLayout tests for volume
    // slices again.
    if (!HasVolumeSlices())
        return;
    menu->addAction(tr("1 x 1 slices"), this, &PanoramicSlicesWidget::Nuber1x1SlicesActionTriggered);
    menu->addAction(tr("2 x 1 slices"), this, &PanoramicSlicesWidget::Nuber2x1SlicesActionTriggered);
    menu->addAction(tr("3 x 2 slices"), this, &PanoramicSlicesWidget::Nuber3x2SlicesActionTriggered);
    menu->addAction(tr("4 x 3 slices"), this, &PanoramicSlicesWidget::Nuber4x3SlicesActionTriggered);
    menu->addSeparator();
    menu->addAction(tr("Implant positioning in the maxilla"), this,
                    &PanoramicSlicesWidget::ImplantPositioningMaxillaSlicesActionTriggered);
    menu->addAction(tr("Implant positioning in the mandible"), this,
                    &PanoramicSlicesWidget::ImplantPositioningMandibleSlicesActionTriggered);
}

QString PanoramicSlicesWidget::EmptyText() const
{
    // Translated on each call rather than stored, so no old text has to be replaced after a
    // language change.
    return tr("Cross-sections of the volume along the panoramic curve");
}

} // namespace Components
} // namespace Mivo
