#include "layers/layerbinaryfilter.h"

namespace Mivo {
namespace Layers {

LayerBinaryFilter::~LayerBinaryFilter() = default;

} // namespace Layers
} // namespace Mivo
