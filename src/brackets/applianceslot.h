#pragma once

// The kind of the appliance records that every mesh object's parameters hold
// (geometry/appliancerecord.h): the records are brackets, made, copied, freed and read here.

#include "geometry/appliancerecord.h"

namespace Mivo {
namespace Brackets {

const Geometry::ApplianceRecordKind& BracketRecordKind();

// Makes it the kind of the scene's appliance records. The brackets' scene part does so while
// the program starts and again for each scene it joins.
void InstallBracketRecordKind();

} // namespace Brackets
} // namespace Mivo
