/*
 * Fills a local table of function pointers from the exports of the motion catalogue module and
 * installs it only when every one of them was found. A missing module or export therefore leaves
 * the catalogue installed before untouched, and a half-filled table never gets past this function.
 * Installing is the last step, after nothing more can fail.
 */
#include "brackets/motioncatalog.h"

#include <QString>

#include "utils/catalogmodule.h"

namespace Mivo {
namespace Brackets {

using Utils::ResolveExport;

bool LoadMotionCatalog(const QString& folder)
{
    // QLibrary does not unload the module when this object goes out of scope, only through
    // unload(), so the installed pointers stay valid after the return.
    QLibrary library;
    if (!Utils::LoadCatalogModule(library, folder, QStringLiteral(VELUNDA_MOTION_CATALOG_NAME)))
        return false;
    MotionCatalogFunctions table;
    // The chain stops at the first export that is missing, so the table may be partly filled when
    // complete is false.
    const bool complete =
        ResolveExport(library, "GetNumberOfMotionLibrary", table.GetNumberOfMotionLibrary) &&
        ResolveExport(library, "GetAvalibleMotion", table.GetAvalibleMotion) &&
        ResolveExport(library, "GetMotionLengthName", table.GetMotionLengthName) &&
        ResolveExport(library, "GetMotionCatalogNr", table.GetMotionCatalogNr) &&
        ResolveExport(library, "GetMotionCatalogNrAdditonalInfo", table.GetMotionCatalogNrAdditonalInfo) &&
        ResolveExport(library, "GetNumberOfVerticesForHead", table.GetNumberOfVerticesForHead) &&
        ResolveExport(library, "GetNumberOfFaceForHead", table.GetNumberOfFaceForHead) &&
        ResolveExport(library, "GetVerticeForHeadAtIndex", table.GetVerticeForHeadAtIndex) &&
        ResolveExport(library, "GetFaceForHeadAtIndex", table.GetFaceForHeadAtIndex) &&
        ResolveExport(library, "GetNumberOfCriticalPointsForHead", table.GetNumberOfCriticalPointsForHead) &&
        ResolveExport(library, "GetNumberOfCriticalPointsForArm", table.GetNumberOfCriticalPointsForArm) &&
        ResolveExport(library, "GetCriticalPointsForHeadAtIndex", table.GetCriticalPointsForHeadAtIndex) &&
        ResolveExport(library, "GetCriticalPointsForArmAtIndex", table.GetCriticalPointsForArmAtIndex) &&
        ResolveExport(library, "OGLRenderHead", table.OGLRenderHead) &&
        ResolveExport(library, "OGLRenderArm", table.OGLRenderArm);
    if (!complete) {
        library.unload();
        return false;
    }
    SetMotionCatalog(table);
    return true;
}

} // namespace Brackets
} // namespace Mivo
