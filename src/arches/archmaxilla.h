#pragma once

#include "arches/arch.h"

namespace Mivo {
namespace Arches {

class ArchMaxilla : public Arch
{
public:
    explicit ArchMaxilla(Geometry::Geometry* geometry);
    ~ArchMaxilla() override;

    bool IsMaxilla() const override { return true; }
};

} // namespace Arches
} // namespace Mivo
