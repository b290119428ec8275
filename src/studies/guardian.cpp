/*
 * Sets up a guardian with identifier 0 and compares two of them text by text, where even a
 * difference in case or spacing counts.
 */
#include "studies/guardian.h"

namespace Mivo {
namespace Studies {

Guardian::Guardian() : identifier(0), state(1) {}

bool Guardian::HasSameData(const Guardian& other) const
{
    return firstName == other.firstName && lastName == other.lastName &&
           identificationNumber == other.identificationNumber && documentType == other.documentType &&
           documentNumber == other.documentNumber && phone == other.phone && email == other.email;
}

} // namespace Studies
} // namespace Mivo
