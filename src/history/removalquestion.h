#pragma once

#include <QString>

namespace Mivo {
namespace History {

// The question the model asks before it takes an object out of the scene. The main window
// installs its message box; tests install one that answers for them. Without one installed
// the answer is No, so nothing disappears without the user having agreed.
class RemovalQuestion
{
public:
    virtual ~RemovalQuestion() = default;
    // True for Yes.
    virtual bool AskRemoval(const QString& title, const QString& text) = 0;

    // The installed question (not owned); null installs none.
    static void Install(RemovalQuestion* question);
    static RemovalQuestion* Installed();
    // Asks the installed question; false without one.
    static bool Ask(const QString& title, const QString& text);
};

} // namespace History
} // namespace Mivo
