#pragma once
// The object through which a ThreadJob is run and reports its advance. The main window
// implements it (worker thread behind a modal dialog); code without a Progress calls the
// job's DoThreadJob directly. Implementers override SetRange and SetValue, call the base
// bodies first (so value and maximum stay current for Step) and forward to their display
// in a thread-safe way; Execute must run DoThreadJob exactly once and return after it ended.
#include <cstdint>
#include <string>

namespace Mivo {
namespace Utils {

class ThreadJob;

class Progress
{
public:
    Progress();
    virtual ~Progress();

    // Remembers the job and, when it is not null, runs it through Execute with its title.
    // A null job only clears the remembered job.
    void ExecuteJob(ThreadJob* job);

    // Runs the remembered job; the base body calls its DoThreadJob on the calling thread.
    virtual void Execute(const std::wstring& title);
    // Base body: value = minimum, maximum stored.
    virtual void SetRange(int32_t minimum, int32_t maximum) = 0;
    // Base body: ignores (and logs) a value above the maximum, compared unsigned, so a
    // negative value is always rejected; otherwise the value only ever moves forward.
    virtual void SetValue(int32_t value) = 0;
    // SetValue(value + 1).
    virtual void Step();

    int32_t GetValue() const { return value; }
    int32_t GetMaximum() const { return maximum; }
    ThreadJob* GetJob() const { return job; }

protected:
    int32_t value = 0;
    ThreadJob* job = nullptr; // not owned; valid only while Execute runs
    int32_t maximum = 0;
};

} // namespace Utils
} // namespace Mivo
