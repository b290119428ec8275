#pragma once

// libcurl, loaded from the installed library at the first transfer rather than bound by the
// dynamic linker at every start: its dependencies (TLS, Kerberos, LDAP ...) cost each start of
// the program, and of every test, several milliseconds that only a transfer needs.
// <curl/curl.h> gives the types and constants; the functions are called through here.

#include <QByteArray>
#include <QString>

#include <curl/curl.h>

#include <type_traits>

namespace Mivo {
namespace Platform {
namespace Curl {

// Loads libcurl and runs its global set-up, once for the process, from any thread. False when
// the library or one of its functions is missing; *error then holds the user's message. Every
// function below fails harmlessly (null handle, error code) while the library is not loaded.
bool Load(QString* error);

// "The network library libcurl could not be loaded: <why>".
QString NotLoadedText(const QString& why);

CURL* EasyInit();
void EasyCleanup(CURL* easy);
void EasyReset(CURL* easy);
CURLcode Perform(CURL* easy);
const char* StrError(CURLcode code);
// Appends a copy of line; on failure returns nullptr and list stays as it was.
curl_slist* SlistAppend(curl_slist* list, const char* line);
void SlistFreeAll(curl_slist* list);

// The value of a CURLINFO_LONG or a CURLINFO_STRING item; any other item is refused.
CURLcode GetInfo(CURL* easy, CURLINFO info, long* value);
CURLcode GetInfo(CURL* easy, CURLINFO info, char** value);

namespace Detail {
using SetOptFunction = CURLcode (*)(CURL*, CURLoption, ...);
// The library's curl_easy_setopt, or nullptr while it is not loaded.
SetOptFunction SetOptEntry();
} // namespace Detail

// curl_easy_setopt reads its value with va_arg as the type the option's number band names, so
// the value is passed on as exactly that type: whole numbers as long or curl_off_t, callbacks
// as their own function pointer, data as a pointer. Other argument types (int, bool, enums)
// do not compile; a value of the wrong kind for the option is refused, never passed.
template <typename T> CURLcode SetOpt(CURL* easy, CURLoption option, T value)
{
    const Detail::SetOptFunction set = Detail::SetOptEntry();
    if (!set || !easy)
        return CURLE_FAILED_INIT;
    const long band = static_cast<long>(option) / 10000 * 10000;
    if constexpr (std::is_integral<T>::value) {
        static_assert(std::is_same<T, long>::value || std::is_same<T, curl_off_t>::value,
                      "libcurl takes whole numbers as long or curl_off_t");
        if (band == CURLOPTTYPE_LONG)
            return set(easy, option, static_cast<long>(value));
        if (band == CURLOPTTYPE_OFF_T)
            return set(easy, option, static_cast<curl_off_t>(value));
    } else if constexpr (std::is_pointer<T>::value && std::is_function<std::remove_pointer_t<T>>::value) {
        if (band == CURLOPTTYPE_FUNCTIONPOINT)
            return set(easy, option, value);
    } else {
        static_assert(std::is_pointer<T>::value, "libcurl takes a long, a curl_off_t or a pointer");
        if (band == CURLOPTTYPE_OBJECTPOINT || band == CURLOPTTYPE_BLOB)
            return set(easy, option, value);
    }
    return CURLE_BAD_FUNCTION_ARGUMENT;
}

namespace Testing {
// For tests only: the library name the next Load() tries, as if libcurl had never been loaded;
// empty puts back the installed library. A library already loaded stays in the process.
void SetLibraryName(const QByteArray& name);
} // namespace Testing

} // namespace Curl
} // namespace Platform
} // namespace Mivo
