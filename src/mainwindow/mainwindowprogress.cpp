// The main window as the application's progress sink and job runner: the one shared
// progress dialog, the worker runs behind it, the hand-over of the GL context to a
// worker and back, and the questions that background objects ask the user.
#include "mainwindow/mainwindow.h"

#include "components/dialogs/progressdialog.h"
#include "components/views/glwidget.h"
#include "mainwindow/mainwindowthreadprogressjob.h"
#include "mainwindow/mainwindowthreadworker.h"
#include "opengl/openglfunctions.h"
#include "utils/log.h"
#include "utils/threadjob.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QGLContext>
#include <QInputDialog>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <limits>
#include <new>

using Mivo::Components::GLWidget;
using Mivo::Components::ProgressDialog;

namespace {

// One progress dialog for the whole application. Guarded, so that a window that is
// destroyed (and its child dialog with it) never leaves a dangling pointer.
QPointer<ProgressDialog>& SharedProgressDialog()
{
    static QPointer<ProgressDialog> dialog;
    return dialog;
}

// A worker's report waits until the GUI thread has shown it, and a modal dialog processes
// the whole event queue for each new value: a million-triangle import reporting every
// thousand triangles spent most of its time waiting. A report is handed over when it moves
// the bar by a visible step (1/kVisibleSteps of the range), goes back, or reaches either
// end; the others are only stored. Kept per worker thread: each run starts afresh.
constexpr int64_t kVisibleSteps = 200;
thread_local int32_t shownMinimum = 0;
thread_local int32_t shownValue = 0;

bool IsVisibleStep(int32_t value, int32_t maximum)
{
    const int64_t span = int64_t(maximum) - shownMinimum;
    return span <= 0 || value <= shownValue || value >= maximum || value == shownMinimum ||
           (int64_t(value) - shownValue) * kVisibleSteps >= span;
}

// Set while a worker runs with drawing switched off (and, for jobs, loads of study
// files and saves, with the context handed to it) until the GUI thread has it back.
std::atomic<bool> contextHeldByJob{false};

// The context of the view that painted last. The record of that view belongs to the GUI
// thread: a worker is told the context it was handed and never asks here.
QOpenGLContext* CurrentViewContext()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return nullptr;
    QGLWidget* view = Mivo::OpenGL::GetOpenGLFunctions()->GetContextWidget();
    if (!view || !view->context())
        return nullptr;
    return view->context()->contextHandle();
}

} // namespace

ProgressDialog* MainWindow::GetProgressDialog()
{
    QPointer<ProgressDialog>& dialog = SharedProgressDialog();
    if (dialog)
        return dialog;
    dialog = new ProgressDialog(this, Qt::CustomizeWindowHint);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setCancelButton(nullptr);
    dialog->setFixedHeight(dialog->height());
    dialog->setFixedWidth(dialog->width());
    // The dialog is shown only by the code that runs a worker behind it, never by itself: a
    // report that arrives after its worker ended (a late value from a relay or a watcher)
    // would otherwise pop it up over a window with nothing left to close it.
    dialog->setMinimumDuration(std::numeric_limits<int>::max());
    dialog->reset();
    dialog->hide();

    // The batch drives the dialog from its watcher; the worker relays are connected by
    // each worker for the length of its run only.
    connect(futureWatcher, &QFutureWatcher<void>::finished, dialog, &QProgressDialog::reset);
    connect(batchFutureWatcher, &QFutureWatcher<void>::finished, dialog, &QProgressDialog::reset);
    connect(batchFutureWatcher, &QFutureWatcher<void>::progressValueChanged, dialog, &QProgressDialog::setValue);
    connect(batchFutureWatcher, &QFutureWatcher<void>::progressRangeChanged, dialog, &QProgressDialog::setRange);
    return dialog;
}

bool MainWindow::IsGLContextHeldByJob()
{
    return contextHeldByJob.load();
}

QOpenGLContext* MainWindow::MoveOpenGLContextToThread(QThread* thread)
{
    Mivo::OpenGL::OpenGLFunctions* gl = Mivo::OpenGL::GetOpenGLFunctions();
    gl->SetOpenGLUpdatesEnabled(false);
    contextHeldByJob = true;
    QOpenGLContext* context = CurrentViewContext();
    if (!context || !thread)
        return nullptr;
    if (QOpenGLContext::currentContext() == context)
        gl->DoneContextCurrent();
    context->moveToThread(thread);
    return context;
}

void MainWindow::ReturnOpenGLContextToMainThread(QOpenGLContext* context)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!context || !application || context->thread() != QThread::currentThread())
        return;
    if (QOpenGLContext::currentContext() == context)
        context->doneCurrent();
    context->moveToThread(application->thread());
}

void MainWindow::TakeOpenGLContextBack()
{
    // The context is back on this thread after a run that was handed it; the GUI side
    // makes it current again.
    if (QOpenGLContext* context = CurrentViewContext())
        if (context->thread() == thread())
            Mivo::OpenGL::GetOpenGLFunctions()->MakeContextCurrent();
}

void MainWindow::RunWorkerBehindDialog(MainWindowThreadWorker* worker, ContextHandOver handOver)
{
    Mivo::OpenGL::OpenGLFunctions* gl = Mivo::OpenGL::GetOpenGLFunctions();
    if (handOver != ContextHandOver::None) {
        gl->SetOpenGLUpdatesEnabled(false);
        contextHeldByJob = true;
    }

    ProgressDialog* dialog = GetProgressDialog();
    // A worker that ends without reporting its final value must still close the dialog,
    // or the modal loop below would never return.
    connect(worker, &QThread::finished, dialog, &QProgressDialog::reset);
    // The context goes only to a thread that runs: a thread that could not start would
    // keep it for ever, and no view could paint again. The worker waits at its gate
    // until the move is done.
    worker->StartWithHandOver(QThread::InheritPriority, [this, worker, handOver] {
        if (handOver == ContextHandOver::MoveContext)
            worker->SetHandedContext(MoveOpenGLContextToThread(worker));
    });
    // The dialog is shown application-modal and the GUI thread keeps processing events
    // (the worker's blocking reports among them) until the worker has ended. A nested
    // exec() here could miss a hide that the worker's final report causes while the
    // dialog is still being shown, and then wait for ever.
    if (worker->isRunning())
        dialog->show();
    while (worker->isRunning()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    // Queued reports and the finished signal still pending are delivered now, so that
    // nothing from this run reaches the dialog later.
    QCoreApplication::processEvents();
    dialog->reset();

    if (handOver != ContextHandOver::None) {
        contextHeldByJob = false;
        gl->SetOpenGLUpdatesEnabled(true);
    }
}

void MainWindow::Execute(const std::wstring& title)
{
    if (progressJobThread) {
        progressJobThread->wait();
        delete progressJobThread;
        progressJobThread = nullptr;
    }
    progressJobThread = new (std::nothrow) MainWindowThreadProgressJob(this);
    if (!progressJobThread) {
        QMessageBox::critical(this, tr("Memory error"), tr("Error during memory allocation"), QMessageBox::Ok);
        return;
    }
    if (workerStackSize != 0)
        progressJobThread->setStackSize(workerStackSize);
    GetProgressDialog()->setLabelText(QString::fromStdWString(title));
    RunWorkerBehindDialog(progressJobThread, ContextHandOver::MoveContext);
    TakeOpenGLContextBack();

    delete progressJobThread;
    progressJobThread = nullptr;
}

void MainWindow::SetRange(int32_t minimum, int32_t maximum)
{
    Mivo::Utils::Progress::SetRange(minimum, maximum);
    if (QThread::currentThread() == thread()) {
        // A blocking queued signal sent from the GUI thread would wait for itself;
        // here the dialog, when it exists, is set directly.
        if (ProgressDialog* dialog = SharedProgressDialog()) {
            dialog->setRange(minimum, maximum);
            dialog->setValue(minimum);
        }
        return;
    }
    shownMinimum = minimum;
    shownValue = minimum;
    emit SetProgressDialogRange(minimum, maximum);
    emit SetProgressDialogValue(minimum);
}

void MainWindow::SetValue(int32_t value)
{
    Mivo::Utils::Progress::SetValue(value);
    // The dialog moves to the reported value even when the stored one did not change.
    if (QThread::currentThread() == thread()) {
        if (ProgressDialog* dialog = SharedProgressDialog())
            dialog->setValue(value);
        return;
    }
    if (!IsVisibleStep(value, GetMaximum()))
        return;
    shownValue = value;
    emit SetProgressDialogValue(value);
}

void MainWindow::ThreadFinished()
{
    UpdateActions();
    RepaintViews();
}

void MainWindow::OnUserAskYesNoQuestion(const QString& question)
{
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, tr("Question"), question, QMessageBox::Yes | QMessageBox::No);
    emit UserYesNoResponse(answer == QMessageBox::Yes);
}

void MainWindow::OnUserAskTextQuestion(const QString& question)
{
    QString text;
    for (;;) {
        bool ok = false;
        text = QInputDialog::getText(this, tr("Question"), question, QLineEdit::Normal, QString(), &ok);
        if (!ok) {
            text.clear();
            break;
        }
        if (!text.isEmpty())
            break;
    }
    emit UserTextRespone(text);
}
