#include "layers/layerunaryfilter.h"

namespace Mivo {
namespace Layers {

LayerUnaryFilter::~LayerUnaryFilter() = default;

} // namespace Layers
} // namespace Mivo
