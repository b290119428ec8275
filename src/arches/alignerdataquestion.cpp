#include "arches/alignerdataquestion.h"

namespace Mivo {
namespace Geometry {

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

} // namespace Geometry
} // namespace Mivo
