#include "mainwindow/singleinstanceguard.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <unistd.h>

const char* const SingleInstanceGuard::Key = "83AD391C-1208-765d-2491-";

SingleInstanceGuard::SingleInstanceGuard(const QString& folder)
    : path(QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath(QLatin1String(Key) + QStringLiteral(".lock")))
    , held(false)
    , lockedByOther(false)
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
    if (TryLock(path))
        return true;
    if (lockedByOther)
        return false;
    // The data folder cannot hold the lock (read-only, full, missing): guard in
    // the temporary folder instead, named for this user.
    const QString fallback = QDir(QDir::tempPath()).filePath(QLatin1String(Key) + QStringLiteral("-") +
                                                             QString::number(qulonglong(getuid())) +
                                                             QStringLiteral(".lock"));
    if (TryLock(fallback))
        return true;
    // Only a lock held by another running copy refuses the start; a guard that
    // cannot be created anywhere must not lock the user out.
    return !lockedByOther;
}

bool SingleInstanceGuard::TryLock(const QString& file)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    lock.reset(new QLockFile(file));
    // No age limit: a copy that runs for days keeps its lock. A lock whose owner
    // process no longer exists is recognised as stale and taken over by tryLock,
    // which never waits here.
    lock->setStaleLockTime(0);
    held = lock->tryLock(0);
    lockedByOther = !held && lock->error() == QLockFile::LockFailedError;
    if (held)
        path = file;
    return held;
}
