#pragma once
// The generator the implants-library dialog creates: it holds its five actions from birth.
#include "components/implants/implantslibraryactionsgenerator.h"

namespace Mivo {
namespace ApplicationSettings {

class ImplantsLibraryActionsGeneratorImpl : public ImplantsLibraryActionsGenerator
{
public:
    explicit ImplantsLibraryActionsGeneratorImpl(QWidget* parent);
};

} // namespace ApplicationSettings
} // namespace Mivo
