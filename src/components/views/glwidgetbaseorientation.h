#pragma once

namespace Mivo {
namespace Components {

// Whether a 3D view shows the models in their base orientation. No view of this program has
// a base orientation of its own: each hands "off" to the scene before the scene draws or
// picks for it, so that a flag left by another drawer never leaks into this view.
constexpr bool kUseBaseOrientation = false;

} // namespace Components
} // namespace Mivo
