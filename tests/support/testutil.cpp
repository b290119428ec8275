/*
 * Gives the tests their paths, file access, timed waits, generated files and process-wide hooks.
 * The largest path runs through GeneratedFiles: it hashes the script and its arguments into a key,
 * takes a file lock for that key, runs the script only if no folder of that name exists, and
 * copies the folder's files to the caller after unlocking. BuildTreePath and ProcessStateHooks
 * keep their data in function-local statics, so they can be called while other static objects are
 * still being made. The two waits run the event loop between looks at their condition.
 */
#include "support/testutil.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <mutex>
#include <string>

#include <cerrno>

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

namespace TestUtil {

QString DataPath(const QString& relative)
{
    // Nothing tidies the joined path, so relative may climb out of the data folder with "..", as
    // GeneratedFiles does to reach the scripts.
    return QString::fromUtf8(VELUNDA_TEST_DATA) + '/' + relative;
}

const char* BuildTreePath(const char* relative)
{
    // Read from the executable's own link, not from the application object: catalogue
    // folders are asked for during static initialisation.
    static std::mutex mutex;
    // Callers keep the returned pointers. Map nodes do not move when others are added and no entry
    // is erased or changed here, so each text stays where it is.
    static std::map<std::string, std::string> paths;
    std::lock_guard<std::mutex> lock(mutex);
    auto found = paths.find(relative);
    if (found != paths.end())
        return found->second.c_str();
    char exe[PATH_MAX] = {};
    // readlink writes no terminating zero, so the text is built from the returned length. With
    // /b/tests/app and "cache", the two cuts below leave /b/tests and then /b, giving /b/cache.
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    std::string path = length > 0 ? std::string(exe, size_t(length)) : std::string();
    path = path.substr(0, path.find_last_of('/'));            // .../tests
    path = path.substr(0, path.find_last_of('/')) + '/' + relative; // the build tree's folder
    return paths.emplace(relative, path).first->second.c_str();
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The flush matters to the result: QFile buffers, so a full disk may show only when the bytes
    // are really written out.
    return f.write(bytes) == bytes.size() && f.flush();
}

bool WaitUntil(const std::function<bool()>& done, int milliseconds)
{
    // Checked every few milliseconds, between the events: a wait costs little more than
    // the time its condition takes to come true.
    QDeadlineTimer deadline(milliseconds);
    // The condition is looked at before the clock, so one that already holds succeeds even with 0
    // milliseconds, and one that comes true during the last wait still counts.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(kPollMs);
    }
    return true;
}

bool StaysTrue(const std::function<bool()>& holds, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    do {
        if (!holds())
            return false;
        QTest::qWait(10);
    } while (!deadline.hasExpired());
    // The loop ends right after a wait, so this last look covers what happened during it.
    return holds();
}

namespace {

// The folder the generated files are kept in: the run's, or this process's own.
QString GeneratedCacheRoot()
{
    const QString shared = qEnvironmentVariable("VELUNDA_GENERATED_CACHE");
    if (!shared.isEmpty())
        return shared;
    static QTemporaryDir own;
    return own.isValid() ? own.path() : QString();
}

// The key of a script's files: its bytes, the bytes of the scripts beside it that it names
// (a generator may load another), and the arguments.
QByteArray GeneratedKey(const QString& scriptPath, const QStringList& arguments)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QByteArray text = ReadAll(scriptPath);
    hash.addData(text);
    const QFileInfo info(scriptPath);
    // Sorted by name, so that the hash does not depend on the order in which the file system lists
    // the folder.
    QStringList siblings = info.dir().entryList(QDir::Files, QDir::Name);
    for (const QString& name : siblings)
        if (name != info.fileName() && text.contains(name.toUtf8())) {
            hash.addData("\0file\0" + name.toUtf8() + '\0');
            hash.addData(ReadAll(info.dir().filePath(name)));
        }
    for (const QString& argument : arguments)
        hash.addData("\0arg\0" + argument.toUtf8());
    return hash.result().toHex();
}

bool CopyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir source(from);
    bool any = false;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        if (!QDir().mkpath(QFileInfo(target).path()))
            return false;
        // QFile::copy refuses to replace an existing file.
        QFile::remove(target);
        if (!QFile::copy(path, target))
            return false;
        // The copy takes over the source's permissions; a read-only file would otherwise stay
        // read-only for the test that wants to change it.
        QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::WriteOwner);
        any = true;
    }
    // Only files are counted and copied: an empty folder is not recreated, and a tree without
    // files gives false.
    return any;
}

} // namespace

bool GeneratedFiles(const QString& script, const QStringList& arguments, const QString& into, QString* error,
                    int timeoutMs)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString scriptPath = DataPath(QStringLiteral("../../scripts/") + script);
    const QString root = GeneratedCacheRoot();
    if (root.isEmpty() || !QDir().mkpath(root))
        return fail(QStringLiteral("no folder for the generated files"));
    // The arguments are hashed with their placeholder still in place, so the key is the same
    // whichever process makes the files.
    const QString key = QString::fromLatin1(GeneratedKey(scriptPath, arguments));
    const QString done = QDir(root).filePath(key);
    // One process makes the files, the others wait for it and then find them.
    const QByteArray lockPath = QFile::encodeName(done + QStringLiteral(".lock"));
    // Closed on exec, so that the script does not inherit the descriptor and with it a share in
    // the lock, which could outlast this process.
    const int lock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0)
        return fail(QStringLiteral("the lock of the generated files cannot be opened"));
    // Waits without limit while another process holds the lock; timeoutMs bounds only the script's
    // run. A signal merely restarts the wait.
    while (::flock(lock, LOCK_EX) != 0)
        if (errno != EINTR) {
            ::close(lock);
            return fail(QStringLiteral("the generated files cannot be locked"));
        }
    QString why;
    // Looked at under the lock, so a process that waited finds the folder its predecessor finished
    // and goes straight to the copy.
    if (!QFileInfo(done).isDir()) {
        // Made under a name of this process's own and renamed when complete: a folder under
        // the key always holds everything the script wrote.
        const QString making = done + QStringLiteral(".making-") + QString::number(qint64(::getpid()));
        // An earlier process with the same number may have died and left its half-made folder
        // here.
        QDir(making).removeRecursively();
        if (!QDir().mkpath(making)) {
            why = QStringLiteral("no folder for the generated files");
        } else {
            QStringList expanded;
            for (const QString& argument : arguments)
                expanded << QString(argument).replace(QLatin1String(kGeneratedOut), making);
            QProcess process;
            process.start(scriptPath, expanded);
            if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit ||
                process.exitCode() != 0) {
                // A script that ran out of time is still writing; it is ended and waited for
                // before its folder is removed below.
                process.kill();
                process.waitForFinished(5000);
                why = script + QStringLiteral(" did not run: ") + QString::fromLocal8Bit(process.readAllStandardError());
            } else if (QDir(making).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
                why = script + QStringLiteral(" wrote nothing");
            } else if (::rename(QFile::encodeName(making).constData(), QFile::encodeName(done).constData()) != 0) {
                why = QStringLiteral("the generated files cannot be kept");
            }
        }
        // A failure leaves nothing under the key, so the next caller runs the script again.
        if (!why.isEmpty())
            QDir(making).removeRecursively();
    }
    ::flock(lock, LOCK_UN);
    ::close(lock);
    if (!why.isEmpty())
        return fail(why);
    // No lock is needed here, since a folder is not changed once it bears its key.
    if (!CopyTree(done, into))
        return fail(QStringLiteral("the generated files cannot be copied to ") + into);
    return true;
}

bool HaveProgram(const QString& name)
{
    return !QStandardPaths::findExecutable(name).isEmpty();
}

StateHooks& ProcessStateHooks()
{
    // Made on the first call, so hooks can be registered during static initialisation in whatever
    // order the files come.
    static StateHooks hooks;
    return hooks;
}

bool UnderCI()
{
    // Only the exact text "1" counts; unset or "true" gives false.
    return qEnvironmentVariable("VELUNDA_CI") == QLatin1String("1");
}

double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // For example, 1 s and 250000000 ns give 1000 + 250 = 1250 ms.
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1.0e6;
}

} // namespace TestUtil
