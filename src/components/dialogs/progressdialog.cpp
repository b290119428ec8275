#include "components/dialogs/progressdialog.h"

#include <QCloseEvent>

namespace Mivo {
namespace Components {

ProgressDialog::ProgressDialog(QWidget* parent, Qt::WindowFlags flags)
    : QProgressDialog(parent, flags)
{
}

bool ProgressDialog::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Escape would cancel the running job; every key is swallowed instead.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::Show)
        setCancelButton(nullptr); // a reset and re-shown dialog never regains it
    return QProgressDialog::event(event);
}

void ProgressDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace Components
} // namespace Mivo
