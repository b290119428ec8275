#pragma once

#include "arches/arch.h"

namespace Mivo {
namespace Arches {

class ArchMandible : public Arch
{
public:
    explicit ArchMandible(Geometry::Geometry* geometry);
    ~ArchMandible() override;

    bool IsMaxilla() const override { return false; }
};

} // namespace Arches
} // namespace Mivo
