#include "components/tabwidgets/measurementstabwidget.h"

#include "geometry/geometry.h"
#include "studies/study.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

MeasurementsTabWidget::MeasurementsTabWidget(QWidget* parent)
    : TabVisibility(parent), study(nullptr), visible(false), page(0), buttonGrid(nullptr), nextRow(0)
{
    setObjectName(QStringLiteral("MeasurementsTabWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());

    auto* title = new QLabel(tr("Planes, sections and measurements"), this);
    layout->addWidget(title);
    buttonGrid = new QGridLayout();
    buttonGrid->setContentsMargins(0, 0, 0, 0);
    buttonGrid->setSpacing(LayoutSpacing());
    layout->addLayout(buttonGrid);
    layout->addStretch(1);
    setEnabled(false);
}

void MeasurementsTabWidget::AddToolActions(const QList<QList<QAction*>>& groups)
{
    for (const QList<QAction*>& group : groups) {
        QList<QAction*> present;
        for (QAction* action : group)
            if (action && !buttons.contains(action))
                present << action;
        if (present.isEmpty())
            continue;
        QFrame* line = nullptr;
        if (nextRow > 0) {
            line = new QFrame(this);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            buttonGrid->addWidget(line, nextRow++, 0, 1, 2);
        }
        // A tool button shows its action's text, icon and states but not whether it is
        // hidden: a hidden action's button goes with it, and a group without a shown
        // button loses its line.
        const auto follow = [line, present, this]() {
            bool any = false;
            for (QAction* action : present) {
                buttons.value(action)->setVisible(action->isVisible());
                any = any || action->isVisible();
            }
            if (line)
                line->setVisible(any);
        };
        for (int i = 0; i < present.size(); ++i) {
            QAction* action = present[i];
            auto* button = new QToolButton(this);
            button->setDefaultAction(action);
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            button->setIconSize(QSize(24, 24));
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            buttonGrid->addWidget(button, nextRow + i / 2, i % 2);
            buttons.insert(action, button);
        }
        for (QAction* action : present)
            connect(action, &QAction::changed, this, follow);
        follow();
        nextRow += (present.size() + 1) / 2;
    }
}

void MeasurementsTabWidget::Update(Studies::Study* value)
{
    study = value;
    setEnabled(study && study->GetActiveGeometry());
    SendPageFlags();
}

void MeasurementsTabWidget::SetTabActive(bool value)
{
    active = value;
    visibilityChangedSlot(value);
}

void MeasurementsTabWidget::visibilityChangedSlot(bool value)
{
    visible = value;
    SendPageFlags();
}

void MeasurementsTabWidget::SendPageFlags()
{
    if (!study)
        return;
    // Every scene of the study: the flags decide which measurement points a click adds
    // and which can be grabbed, whichever model set is active.
    for (int i = 0; i < study->GetGeometryCount(); ++i)
        if (Geometry::Geometry* scene = study->GetGeometry(i))
            scene->ShowMeasurementsTab(IsMeasurementsPageShown(), IsMacroPageShown());
}

} // namespace Components
} // namespace Mivo
