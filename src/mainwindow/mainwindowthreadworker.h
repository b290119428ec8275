#pragma once

#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <functional>

class QOpenGLContext;

// A worker that the main window runs behind its progress dialog (jobs, study loads and
// saves, the disc container, the teeth merge of the set-up). Started through
// StartWithHandOver, its run first waits for the permit that the GUI thread gives once it
// has made the run's GL context hand-over, and at its end gives back the context it was
// handed. Both happen in the base's run for every kind of worker, so no run can leave a
// permit behind for a later one or run ahead of its own hand-over. The worker keeps the
// context it was handed and never looks one up: the view that was current when the run
// started may be gone or another by its end, and the GUI thread's record of it is not the
// worker's to read. Started with plain start() (tests), a worker waits for nothing.
class MainWindowThreadWorker : public QThread
{
    Q_OBJECT

public:
    explicit MainWindowThreadWorker(QObject* parent);
    ~MainWindowThreadWorker() override;

    // Starts the thread; once it runs, handOver is called on the calling thread and only
    // then is the worker let past its gate. False, with handOver not called, when the
    // system refuses the thread.
    bool StartWithHandOver(QThread::Priority priority, const std::function<void()>& handOver);

    // Permits given to started workers that their runs have not taken yet, over all workers;
    // 0 whenever no worker is starting.
    static int PendingHandOverPermits();

    // The GL context handed to this worker for its run (null when none was); set on the GUI
    // thread during the hand-over, before the run passes its gate.
    void SetHandedContext(QOpenGLContext* context) { handedContext = context; }
    QOpenGLContext* HandedContext() const { return handedContext; }

protected:
    // The worker's own work, past the gate.
    virtual void Work() = 0;

private:
    void run() final;

    friend class MainWindowThreadHandOver;
    // Set before a start that will give a permit; the run reads it and clears it once it
    // has taken the permit.
    bool handOverExpected = false;
    QSemaphore handOverGate;
    QOpenGLContext* handedContext = nullptr;
};

// For the length of a worker's run: takes the permit of the hand-over (when the start
// gives one) and, at the end, gives the GL context handed to the worker back to the
// application's main thread.
class MainWindowThreadHandOver
{
public:
    explicit MainWindowThreadHandOver(MainWindowThreadWorker& worker);
    ~MainWindowThreadHandOver();

    MainWindowThreadHandOver(const MainWindowThreadHandOver&) = delete;
    MainWindowThreadHandOver& operator=(const MainWindowThreadHandOver&) = delete;

private:
    MainWindowThreadWorker& worker;
};
