#pragma once
// The program's one log function. Failure texts of readers and allocating functions
// ("Class::Method kind of failure [n]") go here; by default they are discarded, but a
// handler can be installed (tests use it to check that a failure was reported).
#include <functional>
#include <string>

namespace Mivo {
namespace Utils {

using LogHandler = std::function<void(const std::string& text)>;

// printf-style; the formatted text goes to the installed handler, if any.
void Log(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Installs a handler for every later log text and returns the previous one.
// An empty handler restores the default (texts discarded).
LogHandler SetLogHandler(LogHandler handler);

} // namespace Utils
} // namespace Mivo
