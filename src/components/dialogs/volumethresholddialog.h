#pragma once
// The threshold at which an object is made from the volume, asked of the user by every
// path that makes one (Tools > "Create 3D object from volume" and the filter panel's
// button), so that both start from the same suggestion and show the same range.
class QWidget;

namespace Mivo {
namespace Layers {
class LayerContainer;
}
namespace Components {

// A dialog over the volume's sample range that starts at the split its histogram gives
// between background and structure (the volume window's lower end when the volume has one
// value only). False, threshold unchanged, when the volume has no samples or the user
// cancels.
bool AskVolumeMeshThreshold(QWidget* parent, const Layers::LayerContainer& volume, int& threshold);

} // namespace Components
} // namespace Mivo
