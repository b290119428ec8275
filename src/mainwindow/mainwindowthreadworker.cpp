#include "mainwindow/mainwindowthreadworker.h"

#include "mainwindow/mainwindow.h"

namespace {

std::atomic<int>& PendingPermits()
{
    static std::atomic<int> pending{0};
    return pending;
}

} // namespace

MainWindowThreadWorker::MainWindowThreadWorker(QObject* parent) : QThread(parent) {}

MainWindowThreadWorker::~MainWindowThreadWorker() = default;

bool MainWindowThreadWorker::StartWithHandOver(QThread::Priority priority,
                                               const std::function<void()>& handOver)
{
    // A thread still running would not start again, and its run took its permit long ago.
    if (isRunning())
        return false;
    handOverExpected = true;
    start(priority);
    // The run cannot end before its permit is given, so a thread that is not running
    // here never started.
    if (!isRunning()) {
        handOverExpected = false;
        return false;
    }
    if (handOver)
        handOver();
    ++PendingPermits();
    handOverGate.release();
    return true;
}

int MainWindowThreadWorker::PendingHandOverPermits()
{
    return PendingPermits().load();
}

void MainWindowThreadWorker::run()
{
    MainWindowThreadHandOver handOver(*this);
    Work();
}

MainWindowThreadHandOver::MainWindowThreadHandOver(MainWindowThreadWorker& owner) : worker(owner)
{
    if (!worker.handOverExpected)
        return;
    worker.handOverGate.acquire();
    --PendingPermits();
    // A later plain start of the same thread waits for nothing.
    worker.handOverExpected = false;
}

MainWindowThreadHandOver::~MainWindowThreadHandOver()
{
    MainWindow::ReturnOpenGLContextToMainThread(worker.handedContext);
    worker.handedContext = nullptr;
}
