/*
 * Routes a yes-or-no removal question through one process-wide pointer that Install replaces; Ask
 * gives false while that pointer is null.
 */
#include "history/removalquestion.h"

namespace Mivo {
namespace History {

namespace {
RemovalQuestion* installed = nullptr;
}

void RemovalQuestion::Install(RemovalQuestion* question)
{
    installed = question;
}

RemovalQuestion* RemovalQuestion::Installed()
{
    return installed;
}

bool RemovalQuestion::Ask(const QString& title, const QString& text)
{
    return installed && installed->AskRemoval(title, text);
}

} // namespace History
} // namespace Mivo
