#pragma once
// The round-trip study: one generator that every study-file family adds its content to,
// so that a study holding one of every kind of content can be saved, loaded and saved
// again and compared byte for byte.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <memory>
#include <string>

namespace Mivo {
namespace Cephalometry {
class Cephalometry;
}
namespace Geometry {
class Geometry;
}
namespace Studies {
class Study;
}
} // namespace Mivo

namespace RoundTrip {

constexpr uint32_t kChecksumId = 0xb00;
constexpr uint32_t kSaveHistoryId = 0x2700;

// Two scenes (the second the set-up scene) with the jaws and group of the small
// two-scene fixture, names holding characters outside the Basic Multilingual Plane.
std::unique_ptr<Mivo::Studies::Study> MakeBaseStudy();

// Loads a study or model file into a fresh study the way the file reader is driven by
// the load of a model file (all scenes, pictures and notes kept).
bool LoadInto(Mivo::Studies::Study& study, const QString& path);
// Saves to path (no progress sink).
bool SaveTo(Mivo::Studies::Study& study, const QString& path);

// Compares two files this program wrote: the same chunk ids in the same order and the
// same payloads, apart from the save history and the checksum counter (which must rise
// by one from a to b). Empty when equal, else a description of the first differences.
std::string CompareSaves(const QByteArray& a, const QByteArray& b);

// Saves study to dir/first, loads it, saves to dir/second and compares; the description
// of any difference (empty when equal). The reloaded study is handed back when asked.
std::string SaveLoadSave(Mivo::Studies::Study& study, const QString& dir,
                         std::unique_ptr<Mivo::Studies::Study>* reloaded = nullptr);

// The content of each family of chunks, one source file each. workDir is a folder the
// adders may write helper files to (pictures made by ImageMagick and the like).
void AddNotesPicturesVolume(Mivo::Studies::Study& study, const QString& workDir);
void AddMeasurementsCephImplants(Mivo::Studies::Study& study, const QString& workDir);
void AddAppliancesAligners(Mivo::Studies::Study& study, const QString& workDir);
void AddPatientRecord(Mivo::Studies::Study& study, const QString& workDir);

// A cephalometric tracing with landmarks, lines, functions, a help picture, contours, a help
// line and a diagnosis, on the scene's picture at pictureIndex.
Mivo::Cephalometry::Cephalometry* AddCephalometryTracing(Mivo::Geometry::Geometry& scene, size_t pictureIndex);

} // namespace RoundTrip
