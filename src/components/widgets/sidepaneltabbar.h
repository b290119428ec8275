#pragma once

#include "components/widgets/mytoolbar.h"

class QActionEvent;
class QEvent;
class QResizeEvent;

namespace Mivo {
namespace Components {

// The vertical bar of tab buttons beside the side panels. With every panel's tab shown a
// screen of 800 pixels has no room for them at the toolbar's usual icon size, and the last
// tabs would only be reached through the overflow arrow: the bar takes the largest icon size,
// down to a small floor, at which every shown button fits its height. The tabs keep their
// order and texts; only their icons shrink.
class SidePanelTabBar : public MyToolbar
{
    Q_OBJECT

public:
    explicit SidePanelTabBar(QWidget* parent);

    // The icon size wanted where there is room: the style's tool bar icon size.
    int GetPreferredIconSize() const;
    static constexpr int MinimumIconSize = 12;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void actionEvent(QActionEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Sets the largest icon size at which every shown button fits the bar's height.
    void FitIcons();
    // The height the shown buttons and the spaces between them take at the current icon size.
    int NeededHeight() const;

    bool fitting = false;
};

} // namespace Components
} // namespace Mivo
