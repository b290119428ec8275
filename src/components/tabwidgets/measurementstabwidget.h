#pragma once

#include "components/tabvisibility.h"

#include <QHash>
#include <QList>

class QGridLayout;
class QToolButton;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Components {

// The side panel of the scene's measuring tools: the reference planes, the plane moves,
// the sections and the measurement kinds, each a button over the main window's own
// action. It keeps no measurement data: the active scene holds it, and the panel only
// tells the scenes whether its measuring page is shown, which decides whether a click in
// a view may add a measurement point.
class MeasurementsTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit MeasurementsTabWidget(QWidget* parent);

    // Stores the study (or none) and re-sends the page flags to its scenes; without a
    // study or an active scene the panel is disabled.
    void Update(Studies::Study* study);
    Studies::Study* GetStudy() const { return study; }
    void SetTabActive(bool value) override;

    // Adds the main window's tool actions as buttons, two to a row, each group on rows of
    // its own. A button follows its action: text, icon, check state, enabled state and
    // visibility.
    void AddToolActions(const QList<QList<QAction*>>& groups);
    // The button of an action added above; null for any other.
    QToolButton* GetButton(QAction* action) const { return buttons.value(action); }

    bool IsMeasurementsPageShown() const { return visible && page == 0; }
    bool IsMacroPageShown() const { return visible && page == 1; }

public slots:
    void visibilityChangedSlot(bool value);

private:
    void SendPageFlags();

    Studies::Study* study;
    bool visible;
    // 0 the measurements page, 1 the macro page.
    int page;
    QGridLayout* buttonGrid;
    int nextRow;
    QHash<QAction*, QToolButton*> buttons;
};

} // namespace Components
} // namespace Mivo
