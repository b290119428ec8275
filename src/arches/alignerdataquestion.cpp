/*
 * Keeps one process-wide pointer that each Install replaces without deleting the previous object,
 * null until the first call.
 */
#include "arches/alignerdataquestion.h"

namespace Mivo {
namespace Arches {

namespace {
AlignerDataQuestion* installed = nullptr;
}

void AlignerDataQuestion::Install(AlignerDataQuestion* question)
{
    installed = question;
}

AlignerDataQuestion* AlignerDataQuestion::Installed()
{
    return installed;
}

} // namespace Arches
} // namespace Mivo
