#include "mainwindow/semiprobatch.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QtConcurrent/QtConcurrentMap>

#include "applicationsettings/applicationsettings.h"
#include "utils/pathfunctions.h"

QString SemiProBatch::OutputName(const QString& source)
{
    QString name = source;
    const int at = name.indexOf(QStringLiteral(".mvd"));
    if (at >= 0)
        name.insert(at, QStringLiteral("_semi_pro"));
    // The save request gives the name the model-file extension, by the same rule.
    const std::wstring extension =
        L"." + Mivo::ApplicationSettings::ApplicationSettings::Instance().GetModelFileExtension().toStdWString();
    return QString::fromStdWString(Mivo::Utils::ChangeFileExtension(name.toStdWString(), extension));
}

QFuture<void> SemiProBatch::Launch(const QStringList& files, const Job& job)
{
    shared = std::make_shared<Shared>();
    shared->job = job;
    shared->files = files;
    Shared* state = shared.get();
    return QtConcurrent::map(shared->files, [state](const QString& source) {
        const QString output = OutputName(source);
        // Two sources may share an output name ("a.mvd" and "a.qel"): the check and the
        // claim happen under the lock, so only one of them is written.
        {
            QMutexLocker lock(&state->mutex);
            if (QFileInfo::exists(output) || state->claimed.contains(output)) {
                state->skipped.push_back(source);
                return;
            }
            state->claimed.push_back(output);
        }
        if (state->job)
            state->job(source, output);
    });
}

QStringList SemiProBatch::Skipped() const
{
    QMutexLocker lock(&shared->mutex);
    return shared->skipped;
}
