#include "components/widgets/sidepaneltabbar.h"

#include <QAction>
#include <QActionEvent>
#include <QLayout>
#include <QStyle>

#include <algorithm>

namespace Mivo {
namespace Components {

SidePanelTabBar::SidePanelTabBar(QWidget* parent) : MyToolbar(QString(), parent) {}

int SidePanelTabBar::GetPreferredIconSize() const
{
    return std::max(MinimumIconSize, style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, this));
}

int SidePanelTabBar::NeededHeight() const
{
    int needed = 0;
    int shown = 0;
    for (QAction* action : actions()) {
        if (!action->isVisible())
            continue;
        const QWidget* button = widgetForAction(action);
        if (!button)
            continue;
        needed += orientation() == Qt::Vertical ? button->sizeHint().height() : button->sizeHint().width();
        ++shown;
    }
    if (shown > 1 && layout())
        needed += (shown - 1) * layout()->spacing();
    return needed;
}

void SidePanelTabBar::FitIcons()
{
    if (fitting)
        return;
    fitting = true;
    // What the bar's layout leaves for its items: its margins, the item margins the style
    // puts round them and the frame.
    const int margin = style()->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, this) +
                       style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this);
    const QMargins contents = layout() ? layout()->contentsMargins() : QMargins();
    const int available = orientation() == Qt::Vertical
                              ? height() - 2 * margin - contents.top() - contents.bottom()
                              : width() - 2 * margin - contents.left() - contents.right();
    // A tab button is its icon and a fixed frame round it, so the height at another icon
    // size follows from the height at this one; the size is set once, not tried step by step,
    // which would lay the bar out again for every step.
    const int current = iconSize().height();
    int shown = 0;
    for (QAction* action : actions())
        shown += action->isVisible() && widgetForAction(action) ? 1 : 0;
    const int needed = NeededHeight();
    int size = GetPreferredIconSize();
    while (size > MinimumIconSize && needed + shown * (size - current) > available)
        --size;
    if (size != current)
        setIconSize(QSize(size, size));
    // A style whose buttons do not grow with their icons alone is caught here.
    while (iconSize().height() > MinimumIconSize && NeededHeight() > available)
        setIconSize(iconSize() - QSize(1, 1));
    fitting = false;
}

void SidePanelTabBar::resizeEvent(QResizeEvent* event)
{
    MyToolbar::resizeEvent(event);
    FitIcons();
}

void SidePanelTabBar::actionEvent(QActionEvent* event)
{
    MyToolbar::actionEvent(event);
    // A tab shown or hidden with the study (the aligners and motion tabs) changes the room
    // the others have.
    FitIcons();
}

void SidePanelTabBar::changeEvent(QEvent* event)
{
    MyToolbar::changeEvent(event);
    // A theme's style sheet changes the buttons' padding and the spaces between them.
    if (event->type() == QEvent::StyleChange)
        FitIcons();
}

} // namespace Components
} // namespace Mivo
