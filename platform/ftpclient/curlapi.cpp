/*
 * Binds libcurl at run time with dlopen and gives the program thin wrappers around the functions
 * it uses. Load takes the loader's lock, lets TryLoad fill an Api table and run the global set-up,
 * and the table is then published through the atomic g_api. The wrappers fetch that pointer
 * through Current without a lock; while it is null they return null, an error code or a fixed
 * text, or do nothing. A failed attempt is remembered and not repeated until SetLibraryName resets
 * the loader.
 */
#include "ftpclient/curlapi.h"

#include <QCoreApplication>

#include <dlfcn.h>

#include <atomic>
#include <mutex>

#ifndef VELUNDA_CURL_SONAME
#define VELUNDA_CURL_SONAME "libcurl.so.4"
#endif

namespace Mivo {
namespace Platform {
namespace Curl {

namespace {

// One pointer for each libcurl function used here. TryLoad fills a table completely before
// publishing it and nothing changes it afterwards, which is what lets readers use it without a
// lock.
struct Api
{
    void* handle = nullptr;
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    void (*easyReset)(CURL*) = nullptr;
    Detail::SetOptFunction easySetopt = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
};

struct Loader
{
    std::mutex mutex;
    QByteArray name = QByteArrayLiteral(VELUNDA_CURL_SONAME);
    bool tried = false;
    QString error;
    // The table of the library loaded last; kept for the life of the process (libcurl is
    // never unloaded, and a transfer still running may be reading it).
    const Api* loaded = nullptr;
};

// A function-local static is built on first use, and C++ lets only one thread build it when
// several arrive together.
Loader& TheLoader()
{
    static Loader loader;
    return loader;
}

// The table the functions call through: null until a load succeeds.
std::atomic<const Api*> g_api{nullptr};

// The acquire pairs with the release stores in TryLoad: a thread that sees the new pointer also
// sees the filled table and the finished global set-up.
const Api* Current()
{
    return g_api.load(std::memory_order_acquire);
}

template <typename F> bool Resolve(void* handle, const char* symbol, F* target, QString* error)
{
    // Clears an older error, so that the text read after a failed dlsym belongs to this symbol.
    dlerror();
    void* address = dlsym(handle, symbol);
    if (!address) {
        const char* why = dlerror();
        *error =
            why ? QString::fromLocal8Bit(why) : QStringLiteral("%1 is missing").arg(QLatin1String(symbol));
        return false;
    }
    *target = reinterpret_cast<F>(address);
    return true;
}

// Opens the library, resolves every function and runs the global set-up; empty on success,
// else why it failed. Called under the loader's lock.
QString TryLoad(Loader& loader)
{
    // RTLD_NOW lets unresolved functions fail here, not in the middle of a transfer; RTLD_LOCAL
    // keeps libcurl's symbols out of the lookups of libraries loaded later.
    void* handle = dlopen(loader.name.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        return why ? QString::fromLocal8Bit(why) : QString::fromLocal8Bit(loader.name);
    }
    if (loader.loaded && loader.loaded->handle == handle) {
        // The same library again (a test put the name back): its set-up has run already.
        dlclose(handle);
        g_api.store(loader.loaded, std::memory_order_release);
        return QString();
    }
    auto* api = new Api;
    api->handle = handle;
    QString error;
    const bool resolved = Resolve(handle, "curl_global_init", &api->globalInit, &error) &&
                          Resolve(handle, "curl_easy_init", &api->easyInit, &error) &&
                          Resolve(handle, "curl_easy_cleanup", &api->easyCleanup, &error) &&
                          Resolve(handle, "curl_easy_reset", &api->easyReset, &error) &&
                          Resolve(handle, "curl_easy_setopt", &api->easySetopt, &error) &&
                          Resolve(handle, "curl_easy_perform", &api->easyPerform, &error) &&
                          Resolve(handle, "curl_easy_getinfo", &api->easyGetinfo, &error) &&
                          Resolve(handle, "curl_easy_strerror", &api->easyStrerror, &error) &&
                          Resolve(handle, "curl_slist_append", &api->slistAppend, &error) &&
                          Resolve(handle, "curl_slist_free_all", &api->slistFreeAll, &error);
    if (resolved) {
        // Not safe beside other threads' use of libcurl; the lock and the unpublished table
        // keep every other caller out until it is done.
        const CURLcode rc = api->globalInit(CURL_GLOBAL_DEFAULT);
        if (rc != CURLE_OK)
            error = QStringLiteral("curl_global_init: %1").arg(QString::fromLatin1(api->easyStrerror(rc)));
    }
    // Covers a missing function and a failed global set-up alike. The table has not been
    // published, so no other thread can hold it and it can be deleted.
    if (!error.isEmpty()) {
        delete api;
        dlclose(handle);
        return error;
    }
    loader.loaded = api;
    g_api.store(api, std::memory_order_release);
    return QString();
}

} // namespace

bool Load(QString* error)
{
    if (Current())
        return true;
    Loader& loader = TheLoader();
    std::lock_guard<std::mutex> lock(loader.mutex);
    // One attempt only: after a failure, later calls return the stored error without searching for
    // the library again.
    if (!loader.tried) {
        loader.tried = true;
        loader.error = TryLoad(loader);
    }
    if (Current())
        return true;
    if (error)
        *error = NotLoadedText(loader.error);
    return false;
}

QString NotLoadedText(const QString& why)
{
    return QCoreApplication::translate("FtpClient", "The network library libcurl could not be loaded: %1")
        .arg(why);
}

CURL* EasyInit()
{
    const Api* api = Current();
    return api ? api->easyInit() : nullptr;
}

void EasyCleanup(CURL* easy)
{
    const Api* api = Current();
    if (api && easy)
        api->easyCleanup(easy);
}

void EasyReset(CURL* easy)
{
    const Api* api = Current();
    if (api && easy)
        api->easyReset(easy);
}

CURLcode Perform(CURL* easy)
{
    const Api* api = Current();
    return api && easy ? api->easyPerform(easy) : CURLE_FAILED_INIT;
}

const char* StrError(CURLcode code)
{
    const Api* api = Current();
    return api ? api->easyStrerror(code) : "libcurl is not loaded";
}

curl_slist* SlistAppend(curl_slist* list, const char* line)
{
    const Api* api = Current();
    return api ? api->slistAppend(list, line) : nullptr;
}

void SlistFreeAll(curl_slist* list)
{
    const Api* api = Current();
    if (api && list)
        api->slistFreeAll(list);
}

CURLcode GetInfo(CURL* easy, CURLINFO info, long* value)
{
    const Api* api = Current();
    if (!api || !easy)
        return CURLE_FAILED_INIT;
    // libcurl writes through the pointer as the type coded in info, so a string item here would
    // put a char pointer into a long.
    if ((info & CURLINFO_TYPEMASK) != CURLINFO_LONG)
        return CURLE_BAD_FUNCTION_ARGUMENT;
    return api->easyGetinfo(easy, info, value);
}

CURLcode GetInfo(CURL* easy, CURLINFO info, char** value)
{
    const Api* api = Current();
    if (!api || !easy)
        return CURLE_FAILED_INIT;
    if ((info & CURLINFO_TYPEMASK) != CURLINFO_STRING)
        return CURLE_BAD_FUNCTION_ARGUMENT;
    return api->easyGetinfo(easy, info, value);
}

namespace Detail {
SetOptFunction SetOptEntry()
{
    const Api* api = Current();
    return api ? api->easySetopt : nullptr;
}
} // namespace Detail

namespace Testing {
// Withdrawing the table makes the wrappers fail again, but loader.loaded still keeps it, so a
// later Load that finds the same library reuses it and skips the global set-up.
void SetLibraryName(const QByteArray& name)
{
    Loader& loader = TheLoader();
    std::lock_guard<std::mutex> lock(loader.mutex);
    loader.name = name.isEmpty() ? QByteArrayLiteral(VELUNDA_CURL_SONAME) : name;
    loader.tried = false;
    loader.error.clear();
    g_api.store(nullptr, std::memory_order_release);
}
} // namespace Testing

} // namespace Curl
} // namespace Platform
} // namespace Mivo
