#pragma once

#include <QProgressDialog>

namespace Mivo {
namespace Components {

// The application's progress window: modal, and neither the keyboard nor the
// window system can cancel or close it. Only its owner resets or hides it.
class ProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    explicit ProgressDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace Components
} // namespace Mivo
