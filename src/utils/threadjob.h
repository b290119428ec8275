#pragma once
// A unit of long work that can run on a worker thread through a Progress. Derived jobs
// keep their own results (success flag, error texts); the job itself returns nothing.
#include <string>

namespace Mivo {
namespace Utils {

class ThreadJob
{
public:
    ThreadJob();
    // Virtual so that a job deleted through its base is destroyed completely.
    virtual ~ThreadJob();

    // The body of the work.
    virtual void DoThreadJob() = 0;

    // The text shown while the job runs; set by the job's owner before it is started.
    const std::wstring& GetTitle() const { return title; }
    void SetTitle(const std::wstring& text) { title = text; }

protected:
    std::wstring title;
};

} // namespace Utils
} // namespace Mivo
