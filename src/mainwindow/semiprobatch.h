#pragma once

#include <QFuture>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The semi-professional model batch: each source model file is prepared by one worker of
// the global thread pool and written beside its source under the output name.
class SemiProBatch
{
public:
    using Job = std::function<void(const QString& source, const QString& output)>;

    // The source path with "_semi_pro" inserted before the first ".mvd" (as written, case
    // and all) and the model-file extension ".qel"; a path without ".mvd" keeps its name.
    static QString OutputName(const QString& source);

    // Starts the parallel map of the job over the files and returns its future at once; the
    // order in which the files are taken is not fixed. A file whose output exists already is
    // not given to the job (an existing file is never overwritten); it is listed as skipped.
    QFuture<void> Launch(const QStringList& files, const Job& job);
    // Sources skipped so far. The batch must outlive the future.
    QStringList Skipped() const;

private:
    struct Shared
    {
        Job job;
        QStringList files; // the mapped sequence, alive as long as the batch
        QMutex mutex;
        QStringList skipped;
        QStringList claimed; // outputs given to a worker
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};
