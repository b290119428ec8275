#include "components/dialogs/modalrunner.h"

#include <QDialog>

#include <utility>

namespace Mivo {
namespace Components {

namespace {

ModalRunner::Runner& InstalledRunner()
{
    static ModalRunner::Runner runner;
    return runner;
}

ModalRunner::Clock& InstalledClock()
{
    static ModalRunner::Clock clock;
    return clock;
}

} // namespace

void ModalRunner::SetRunner(Runner runner)
{
    InstalledRunner() = std::move(runner);
}

void ModalRunner::SetClock(Clock clock)
{
    InstalledClock() = std::move(clock);
}

int ModalRunner::Run(QDialog& dialog)
{
    // A copy: the runner may install another one while it answers.
    const Runner runner = InstalledRunner();
    return runner ? runner(dialog) : dialog.exec();
}

QDate ModalRunner::Today()
{
    const Clock& clock = InstalledClock();
    return clock ? clock() : QDate::currentDate();
}

} // namespace Components
} // namespace Mivo
