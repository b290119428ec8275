#pragma once

#include "history/baseviewwidgetstate.h"

namespace Mivo {
namespace Studies {
class Study;
}
namespace History {
namespace Components {

// What the layout-state command needs of a view layout; the layout implements it.
class HistoryBaseViewWidgetTarget
{
public:
    virtual ~HistoryBaseViewWidgetTarget() = default;
    virtual ::Mivo::Components::BaseViewWidgetState& GetHistoryLayoutState() = 0;
    // After an exchange: stereoChanged tells whether the stereo flag flipped; study is
    // the one the command carries (null for most commands).
    virtual void OnHistoryLayoutStateExchanged(bool stereoChanged, Studies::Study* study) = 0;
};

} // namespace Components
} // namespace History
} // namespace Mivo
