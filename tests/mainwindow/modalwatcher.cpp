/*
 * Polls for a visible modal window and hands the first one found to a handler. The timer also
 * fires inside the event loop that the modal window runs, which lets a test answer it while the
 * calling code is blocked.
 */
#include "modalwatcher.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "support/testutil.h"

ModalWatcher::ModalWatcher(std::function<void(QWidget*)> onModal)
    : handler(std::move(onModal))
    , timer(new QTimer(this))
{
    connect(timer, &QTimer::timeout, this, &ModalWatcher::Poll);
    timer->start(TestUtil::kPollMs);
}

ModalWatcher::~ModalWatcher() = default;

void ModalWatcher::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || seen || !modal->isVisible())
        return;
    // The progress dialog is modal too; only other windows are answered.
    if (modal->inherits("QProgressDialog"))
        return;
    // Marked as seen, with the timer stopped, before the handler runs: the handler may process
    // events itself.
    seen = true;
    title = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        text = box->text();
    timer->stop();
    handler(modal);
}

std::function<void(QWidget*)> ModalWatcher::AcceptMessageBox()
{
    return [](QWidget* widget) {
        if (auto* box = qobject_cast<QMessageBox*>(widget))
            box->accept();
        else
            widget->close();
    };
}
