#pragma once

#include <cstdint>
#include <string>

namespace Mivo {
namespace Studies {

// A parent or other legal guardian of the patient.
class Guardian
{
public:
    Guardian();

    // True when all seven texts match (identifier and edit state are not compared).
    bool HasSameData(const Guardian& other) const;

    int32_t identifier;
    std::wstring firstName;
    std::wstring lastName;
    std::wstring identificationNumber;
    std::wstring documentType;
    std::wstring documentNumber;
    std::wstring phone;
    std::wstring email;
    // Edit state of the guardian dialogs: 1 as constructed, 2 created, 3 edited, 4 left out.
    int32_t state;
};

} // namespace Studies
} // namespace Mivo
