#include "utils/log.h"
#include "utils/progress.h"
#include "utils/progressguard.h"
#include "utils/threadjob.h"

#include <QThread>

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <vector>

using namespace Mivo::Utils;

namespace {

// Records every log text while alive.
class LogTexts
{
public:
    LogTexts()
    {
        previous = SetLogHandler([this](const std::string& text) { texts.push_back(text); });
    }
    ~LogTexts() { SetLogHandler(previous); }
    std::vector<std::string> texts;

private:
    LogHandler previous;
};

// A Progress that runs the job on the calling thread and remembers what it was told.
class TestProgress : public Progress
{
public:
    void SetRange(int32_t minimum, int32_t maximum) override
    {
        Progress::SetRange(minimum, maximum);
        ranges.emplace_back(minimum, maximum);
    }
    void SetValue(int32_t v) override
    {
        Progress::SetValue(v);
        requested.push_back(v);
    }
    std::vector<std::pair<int32_t, int32_t>> ranges;
    std::vector<int32_t> requested;
};

// A Progress as the main window implements it: the job runs on a worker thread, Execute
// waits for it, and the display (here a list under a lock) takes the values from there.
class WorkerThreadProgress : public Progress
{
public:
    void Execute(const std::wstring& title) override
    {
        shownTitle = title;
        QThread* thread = QThread::create([this] { Progress::Execute(std::wstring()); });
        thread->start();
        thread->wait();
        delete thread;
    }
    void SetRange(int32_t minimum, int32_t maximum) override
    {
        Progress::SetRange(minimum, maximum);
        std::lock_guard<std::mutex> lock(mutex);
        display = minimum;
        threads.push_back(QThread::currentThread());
    }
    void SetValue(int32_t v) override
    {
        Progress::SetValue(v);
        std::lock_guard<std::mutex> lock(mutex);
        display = v;
        threads.push_back(QThread::currentThread());
    }
    std::mutex mutex;
    int32_t display = -100;
    std::wstring shownTitle;
    std::vector<QThread*> threads;
};

// Sums the squares of its items, reporting one step per item; can fail half-way, either
// by giving up or by an exception it catches at its own top level.
class SumJob : public ThreadJob
{
public:
    enum class Failure
    {
        None,
        GiveUp,
        Throw
    };
    SumJob(Progress* p, int items, Failure f) : progress(p), count(items), failure(f)
    {
        SetTitle(L"Summing");
    }

    void DoThreadJob() override
    {
        try {
            Work();
        } catch (const std::exception& e) {
            success = false;
            errors.emplace_back(e.what());
        }
    }

    Progress* progress;
    int count;
    Failure failure;
    bool success = false;
    long long sum = 0;
    std::vector<std::string> errors;

private:
    void Work()
    {
        ProgressGuard guard(progress, count);
        if (progress) {
            progress->SetRange(0, count);
            progress->SetValue(0);
        }
        for (int i = 0; i < count; ++i) {
            if (i == count / 2 && failure == Failure::GiveUp) {
                errors.emplace_back("gave up");
                return;
            }
            if (i == count / 2 && failure == Failure::Throw)
                throw std::runtime_error("thrown");
            sum += static_cast<long long>(i) * i;
            if (progress)
                progress->Step();
        }
        success = true;
    }
};

} // namespace

TEST(Progress, BaseValueRules)
{
    LogTexts log;
    TestProgress p;
    EXPECT_EQ(p.GetValue(), 0);
    EXPECT_EQ(p.GetJob(), nullptr);

    p.SetRange(0, 10);
    p.SetValue(4);
    p.SetValue(11);
    EXPECT_EQ(p.GetValue(), 4);
    ASSERT_EQ(log.texts.size(), 1u);
    EXPECT_EQ(log.texts[0], "Progress::SetValue out of range 11 from 10");

    p.SetValue(-1); // negative is out of range whatever the maximum
    EXPECT_EQ(p.GetValue(), 4);
    EXPECT_EQ(log.texts.size(), 2u);

    p.SetValue(5);
    p.SetValue(3); // never backwards
    EXPECT_EQ(p.GetValue(), 5);

    p.SetRange(0, 100);
    p.SetValue(90);
    p.SetRange(40, 100); // a second phase moves the value to its minimum
    EXPECT_EQ(p.GetValue(), 40);
    EXPECT_EQ(p.GetMaximum(), 100);
}

TEST(Progress, StepStopsAtMaximum)
{
    LogTexts log;
    TestProgress p;
    p.SetRange(0, 10);
    p.SetValue(0);
    for (int i = 0; i < 10; ++i)
        p.Step();
    EXPECT_EQ(p.GetValue(), 10);
    EXPECT_TRUE(log.texts.empty());
    p.Step();
    EXPECT_EQ(p.GetValue(), 10);
    EXPECT_EQ(log.texts.size(), 1u);
}

TEST(Progress, ExecuteJobRunsOrClears)
{
    TestProgress p;
    SumJob job(&p, 10, SumJob::Failure::None);
    p.ExecuteJob(&job);
    EXPECT_TRUE(job.success);
    EXPECT_EQ(p.GetJob(), &job);
    EXPECT_EQ(p.GetValue(), 10);

    p.ExecuteJob(nullptr);
    EXPECT_EQ(p.GetJob(), nullptr);
}

TEST(Progress, GuardSetsFinalValueWhenTheJobFails)
{
    for (auto failure : {SumJob::Failure::GiveUp, SumJob::Failure::Throw}) {
        TestProgress direct;
        SumJob a(&direct, 20, failure);
        direct.ExecuteJob(&a);
        EXPECT_FALSE(a.success);
        EXPECT_EQ(a.errors.size(), 1u);
        EXPECT_EQ(direct.GetValue(), 20);
        ASSERT_FALSE(direct.requested.empty());
        EXPECT_EQ(direct.requested.back(), 20);

        WorkerThreadProgress worker;
        SumJob b(&worker, 20, failure);
        worker.ExecuteJob(&b);
        EXPECT_FALSE(b.success);
        EXPECT_EQ(worker.display, 20);
        EXPECT_EQ(b.sum, a.sum);
    }
}

TEST(Progress, SameResultOnAWorkerThreadAndWithoutProgress)
{
    const int items = 5000;
    SumJob alone(nullptr, items, SumJob::Failure::None);
    alone.DoThreadJob();

    WorkerThreadProgress worker;
    SumJob threaded(&worker, items, SumJob::Failure::None);
    worker.ExecuteJob(&threaded);

    EXPECT_TRUE(alone.success);
    EXPECT_TRUE(threaded.success);
    EXPECT_EQ(alone.sum, threaded.sum);
    EXPECT_EQ(worker.shownTitle, L"Summing");
    EXPECT_EQ(worker.display, items);
    EXPECT_EQ(worker.GetValue(), items);
    // Every report came from the worker, not from the thread that called Execute.
    ASSERT_FALSE(worker.threads.empty());
    for (QThread* t : worker.threads)
        EXPECT_NE(t, QThread::currentThread());
}
