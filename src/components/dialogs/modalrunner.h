#pragma once

#include <QDate>

#include <functional>

class QDialog;

namespace Mivo {
namespace Components {

// Runs the modal windows of the patient-record dialogs (message boxes, file dialogs and
// the dialogs they open in turn) and tells them today's date. Tests install a runner that
// answers each window in place of the user and a fixed date; unset, windows run with exec()
// and the date is the system's.
class ModalRunner
{
public:
    using Runner = std::function<int(QDialog& dialog)>;
    using Clock = std::function<QDate()>;

    static void SetRunner(Runner runner);
    static void SetClock(Clock clock);

    // The runner's answer, else exec(): for a message box the button pressed.
    static int Run(QDialog& dialog);
    static QDate Today();
};

} // namespace Components
} // namespace Mivo
