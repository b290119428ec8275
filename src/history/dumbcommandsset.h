#pragma once

#include "history/commandsset.h"

namespace Mivo {
namespace History {

// A command set whose changes take effect without leaving an undo step when it is
// the outermost one (used while a study is built from a file). Nested inside a
// recording set it behaves like an ordinary command set.
class DumbCommandsSet : public CommandsSet
{
public:
    DumbCommandsSet();
    ~DumbCommandsSet() override;
};

} // namespace History
} // namespace Mivo
