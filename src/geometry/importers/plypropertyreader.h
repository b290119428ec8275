#pragma once

#include <cstdint>

namespace Mivo {
namespace Geometry {
namespace Importers {

// How one property of a PLY element is read from the body and where its value goes.
class PlyPropertyReader
{
public:
    // File formats.
    enum Format
    {
        Ascii = 0,
        BinaryLittleEndian = 1,
        BinaryBigEndian = 2
    };
    // Value types; the names are matched lower-cased.
    enum ValueType
    {
        Char = 0,
        UChar = 1,
        Short = 2,
        UShort = 3,
        Int = 4,
        UInt = 5,
        Float = 6,
        Double = 7,
        List = 8,
        NoType = 9
    };

    PlyPropertyReader(int32_t format_, int32_t component_, int32_t type_)
        : format(format_), component(component_), type(type_)
    {
    }
    virtual ~PlyPropertyReader() = default;

    int32_t format;
    int32_t component;
    int32_t type;
};

} // namespace Importers
} // namespace Geometry
} // namespace Mivo
