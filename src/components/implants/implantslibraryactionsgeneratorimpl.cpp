#include "components/implants/implantslibraryactionsgeneratorimpl.h"

namespace Mivo {
namespace ApplicationSettings {

ImplantsLibraryActionsGeneratorImpl::ImplantsLibraryActionsGeneratorImpl(QWidget* parent)
    : ImplantsLibraryActionsGenerator(parent)
{
    // Called directly, not through the virtual table, during construction.
    ImplantsLibraryActionsGenerator::Generate();
}

} // namespace ApplicationSettings
} // namespace Mivo
