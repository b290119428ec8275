/*
 * Formats a text and passes it to one replaceable handler kept in a static behind a mutex.
 */
#include "utils/log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Mivo {
namespace Utils {

namespace {

std::mutex& HandlerMutex()
{
    static std::mutex m;
    return m;
}

LogHandler& Handler()
{
    static LogHandler h;
    return h;
}

} // namespace

void Log(const char* format, ...)
{
    LogHandler handler;
    {
        // The handler is copied under the lock and called after it, so a handler may itself call
        // Log or SetLogHandler without deadlock.
        std::lock_guard<std::mutex> lock(HandlerMutex());
        handler = Handler();
    }
    if (!handler || !format)
        return;
    va_list args;
    va_start(args, format);
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (n > 0) {
        // n leaves out the closing null: "ab" gives n = 2 and a buffer of 3.
        std::vector<char> buffer(static_cast<size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(n));
    }
    va_end(args);
    handler(text);
}

LogHandler SetLogHandler(LogHandler handler)
{
    std::lock_guard<std::mutex> lock(HandlerMutex());
    LogHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

} // namespace Utils
} // namespace Mivo
