#pragma once

#include <QDateTime>
#include <QString>

#include <string>
#include <vector>

namespace Mivo {
namespace Geometry {
class Geometry;
}

namespace Implants {

class Implant;
class ImplantLayer;

// Writes the files of a surgical-guide order into the upload folder: the scene's "Model"
// and "Set-up" meshes and one guide part per implant with a guiding sleeve, each as
// binary STL under a ".stlx" name that starts with one time-stamped base name. Nothing of
// it is recorded for undo; the message boxes are the caller's.
class GuidePartExporter
{
public:
    enum class Status
    {
        // Every file was written (files may be empty: then nothing was to be exported).
        Exported,
        // Two safety zones, or a zone and a surgery object, meet; nothing was written.
        SafetyZonesMeet,
        // The upload folder is missing or cannot be written; nothing was written.
        UploadFolderUnusable,
        // A file could not be written; the files before it stay, no part of it does.
        ExportFailed
    };

    struct Result
    {
        Status status = Status::Exported;
        // The names of the two parties whose safety zones meet.
        std::wstring first;
        std::wstring second;
        // The files written, in order.
        std::vector<std::wstring> files;
        // The file that could not be written.
        std::wstring failedPath;
    };

    // The upload folder (ending with a separator), the installation identifier and the
    // date and time, formatted "_yyyyMMdd" and "_HHmmss_".
    static std::wstring BaseName(const std::wstring& uploadFolder, const QString& installationId,
                                 const QDateTime& now);
    // An implant name made fit for a file name: path separators, "..", ':' and control
    // characters become '_'; everything else keeps its text.
    static std::wstring SafeFileNamePart(const std::wstring& name);
    // base + name (+ "tooth" + FDI number when the tooth is 0 or more) + ".stlx", with
    // "(i)" before the extension, i = 1, 2 ..., while that file exists.
    static std::wstring GuidePartPath(const std::wstring& base, const std::wstring& name, int32_t tooth);
    // Reshapes the implant's guide-part layer (kind 10, made when missing) into a plain
    // 4 mm cylinder where the sleeve stands, placed in scene coordinates. Null when the
    // implant has no sleeve height (or no memory for the layer).
    static ImplantLayer* PrepareGuidePart(const Geometry::Geometry& scene, Implant& implant);

    // The whole export: the safety-zone check (when asked), then the scene objects, then
    // the guide parts. now is read once by the caller.
    static Result Export(Geometry::Geometry& scene, const std::wstring& uploadFolder,
                         const QString& installationId, const QDateTime& now, bool checkSafetyZones = true);
};

} // namespace Implants
} // namespace Mivo
