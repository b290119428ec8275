// Applying one catalogue library to every tooth: the scene's two launchers.
#include "geometry/geometry.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <new>

#include "brackets/bracketlibrarytoallteethjob.h"
#include "brackets/motionlibrarytoallteethjob.h"

namespace Mivo {
namespace Geometry {

// A separate sink from the one in BracketItems: setting one does not set the other. It stays empty
// until assigned, so it is tested before use.
std::function<void(const QString&, const QString&)> Geometry::libraryMessageSink;

// Runs the job on this scene itself and refreshes afterwards, when all teeth are done. True is
// returned even if the job could not be allocated, so the result is no sign that brackets were
// made.
bool Geometry::ApplyBracketLibraryToAllTeeth(int library, bool upperJaw, bool lowerJaw, bool option,
                                             History::HistorySet* set)
{
    std::unique_ptr<GeometryJobOnSelectedLibraryToAllBrackets> job(
        new (std::nothrow) GeometryJobOnSelectedLibraryToAllBrackets(this));
    if (!job)
        return true;
    job->SetParams(library, upperJaw, lowerJaw, option, set);
    job->Run(progress, QCoreApplication::translate("QLabel", "Creating brackets set...").toStdWString());
    Changed0();
    Changed1();
    Modified();
    return true;
}

// The refresh comes before the message, so the scene is already up to date when the sink is
// called. An empty errorText means there is nothing to report, and the result is true either way.
bool Geometry::ApplyMotionLibraryToAllTeeth(int library, bool upperJaw, bool lowerJaw, bool option,
                                            History::HistorySet* set)
{
    std::unique_ptr<GeometryJobOnSelectedLibraryToAllMotion> job(
        new (std::nothrow) GeometryJobOnSelectedLibraryToAllMotion(this));
    if (!job)
        return true;
    job->SetParams(library, upperJaw, lowerJaw, option, set);
    job->Run(progress, QCoreApplication::translate("QLabel", "Creating motion set...").toStdWString());
    Changed0();
    Changed1();
    Modified();
    if (!job->errorText.empty() && libraryMessageSink)
        libraryMessageSink(QCoreApplication::translate("QMessageBox", "Error"),
                           QString::fromStdWString(job->errorText));
    return true;
}

} // namespace Geometry
} // namespace Mivo
