#pragma once
// One start-up news message as the program entry hands it to the message viewer.
#include <QString>

#include <cstdint>

namespace Mivo {
namespace Components {

struct MessageRecord
{
    int32_t id = 0;  // key in the message history
    QString message; // rich text allowed
    QString href;    // opened on a left click on the picture or the text
    QString url;     // address of the picture
};

} // namespace Components
} // namespace Mivo
