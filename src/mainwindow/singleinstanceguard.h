#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Keeps a second copy of the program from running beside the first.
//
// The guard is a lock file named after the instance key. Unlike a shared-memory
// segment it cannot outlive its owner: when the owning process has died (even by
// SIGKILL) the next start finds the lock stale, takes it over and runs.
class SingleInstanceGuard
{
public:
    // The key that names the guard; the same in every copy of the program.
    static const char* const Key;
    // Size the guard was reserved with; kept for callers that reserve a segment.
    static const int Size = 512;

    // The lock lives in the given folder; nothing is claimed yet.
    explicit SingleInstanceGuard(const QString& folder);
    ~SingleInstanceGuard();

    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // Claims the guard; false only when another running copy holds it.
    bool Create();
    bool IsHeld() const { return held; }
    QString GetLockFilePath() const { return path; }

private:
    bool TryLock(const QString& file);

    QString path;
    std::unique_ptr<QLockFile> lock;
    bool held;
    bool lockedByOther;
};
