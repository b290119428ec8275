#pragma once
// Answers the modal windows a command opens one after the other (a dialog, then a file
// dialog, then a message box...), each with its own step, from a timer; the progress
// dialog is left alone and a window already answered is left to close.
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "support/testutil.h"

#include <functional>
#include <vector>

class ModalSequence : public QObject
{
public:
    explicit ModalSequence(std::vector<std::function<void(QWidget*)>> steps_) : steps(std::move(steps_))
    {
        connect(&timer, &QTimer::timeout, this, [this]() { Poll(); });
        timer.start(TestUtil::kPollMs);
    }
    size_t Done() const { return done; }
    // Waits until every step has run; false when time ran out first.
    [[nodiscard]] bool WaitDone(int milliseconds = 10000)
    {
        return TestUtil::WaitUntil([this] { return done == steps.size(); }, milliseconds);
    }
    // Title and text (message or input label) of each window answered, in order.
    QStringList titles;
    QStringList texts;

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == last || modal->inherits("QProgressDialog"))
            return;
        if (done >= steps.size())
            return;
        last = modal;
        titles << modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            texts << box->text();
        else if (auto* input = qobject_cast<QInputDialog*>(modal))
            texts << input->labelText();
        else
            texts << QString();
        steps[done++](modal);
    }
    std::vector<std::function<void(QWidget*)>> steps;
    size_t done = 0;
    QPointer<QWidget> last;
    QTimer timer;
};
