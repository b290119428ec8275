#pragma once
// Cutting a long loop into parts that run on threads of their own.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace Mivo {
namespace Utils {

// The most parts PartsFor gives on this thread, 0 for no limit. A thread that works side by
// side with others of its kind sets it (ScopedPartsLimit) so that its loops do not start
// threads of their own on cores the others already use.
inline size_t& ThreadPartsLimit()
{
    thread_local size_t limit = 0;
    return limit;
}

class ScopedPartsLimit
{
public:
    explicit ScopedPartsLimit(size_t limit) : previous(ThreadPartsLimit()) { ThreadPartsLimit() = limit; }
    ~ScopedPartsLimit() { ThreadPartsLimit() = previous; }
    ScopedPartsLimit(const ScopedPartsLimit&) = delete;
    ScopedPartsLimit& operator=(const ScopedPartsLimit&) = delete;

private:
    size_t previous;
};

// How many parts a loop over count items is cut into: one below minimum items (starting
// threads would cost more than they save), otherwise one per core, at most eight (and at
// most the thread's limit).
inline size_t PartsFor(size_t count, size_t minimum)
{
    if (count < minimum)
        return 1;
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t parts =
        std::max<size_t>(1, std::min<size_t>({cores, size_t(8), count / std::max<size_t>(1, minimum / 2)}));
    const size_t limit = ThreadPartsLimit();
    return limit > 0 && parts > limit ? limit : parts;
}

// Runs work(part, begin, end) over [0, count) cut into parts consecutive runs, part 0 on the
// calling thread. Results gathered per part and joined in part order are the same for any
// number of parts. An exception of any part is thrown again after all parts have ended.
template <class Work> void RunInParts(size_t count, size_t parts, Work&& work)
{
    if (parts <= 1) {
        work(size_t(0), size_t(0), count);
        return;
    }
    std::vector<std::thread> threads;
    std::vector<std::exception_ptr> errors(parts);
    for (size_t part = 1; part < parts; ++part)
        threads.emplace_back([&, part] {
            try {
                work(part, count * part / parts, count * (part + 1) / parts);
            } catch (...) {
                errors[part] = std::current_exception();
            }
        });
    try {
        work(size_t(0), size_t(0), count / parts);
    } catch (...) {
        errors[0] = std::current_exception();
    }
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}

} // namespace Utils
} // namespace Mivo
