#include "mainwindow/singleinstanceguard.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

const char* const SingleInstanceGuard::Key = "83AD391C-1208-765d-2491-";

SingleInstanceGuard::SingleInstanceGuard(const QString& folder)
    : path(QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath(QLatin1String(Key) + QStringLiteral(".lock")))
    , held(false)
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (lock && held)
        lock->unlock();
}

bool SingleInstanceGuard::Create()
{
    if (held)
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    lock.reset(new QLockFile(path));
    // No age limit: a copy that runs for days keeps its lock. A lock whose owner
    // process no longer exists is still recognised as stale and taken over.
    lock->setStaleLockTime(0);
    // tryLock checks a held lock for staleness (its owner process has gone) and
    // takes it over; it never waits.
    held = lock->tryLock(0);
    return held;
}
