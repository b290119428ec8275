#pragma once
// Reader of the older chunked model file ("*.mvd"): read only, never written. It fills one
// scene with the jaw and tooth meshes of the file's mesh chunk, the measurements, arches,
// brackets, contours, notes, pictures and attached files, and checks the signature the
// file carries.
#include "math/point.h"

#include <QByteArray>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Mivo {
namespace Geometry {
class Geometry;
class GeometryObject;
} // namespace Geometry
namespace Math {
struct GeometryObjectPoint;
class MD5;
} // namespace Math
namespace Utils {
class Progress;
}

namespace Studies {

class StudyFileReader;

class OlderModelFileReader
{
public:
    explicit OlderModelFileReader(Geometry::Geometry& scene);

    // Reads the file into the scene (emptied first, once the file is known to be one).
    // With dropPicturesAndNotes the pictures and region notes read are deleted again.
    // False when the file cannot be read; the scene then holds what was read so far, so
    // callers hand in a scene that is not shown yet.
    bool Load(const std::wstring& path, Utils::Progress* progress, bool dropPicturesAndNotes);

    // The code page of the file's 8-bit texts (the files were written on Windows with the
    // Polish texts of the program: windows-1250 unless set otherwise).
    static void SetTextCodecName(const QByteArray& name);
    static QByteArray GetTextCodecName();
    static std::wstring DecodeText(const char* bytes, uint32_t length);

    // Values the file carries that the study keeps beside the scene.
    uint32_t modificationCounter = 0;
    uint32_t ipa = 0;
    bool gridRead = false;
    Math::Point gridPosition{0.0f, 0.0f, 0.0f};
    Math::Point gridRotation{0.0f, 0.0f, 0.0f};
    // The stored digest equalled the one computed over the file's hashed chunks.
    bool signatureMatched = false;

    OlderModelFileReader(const OlderModelFileReader&) = delete;
    OlderModelFileReader& operator=(const OlderModelFileReader&) = delete;

private:
    // The older file keeps its models a quarter turn about z against the model coordinates.
    static Math::Point QuarterTurn(const Math::Point& p) { return Math::Point(-p.y, p.x, p.z); }
    // Jaw byte (low seven bits 1: lower jaw) and tooth byte to a type code.
    static int32_t TypeCode(uint8_t jaw, uint8_t tooth);
    static bool Fail(const char* who, int number);
    static bool FailText(const char* text);

    bool ReadChunk(StudyFileReader& in, uint32_t id, uint32_t size, uint32_t offset);
    bool ReadInlineChunk(StudyFileReader& in, uint32_t id, uint32_t size);
    // Fixed text field of n bytes, ended by the first zero byte.
    static bool ReadTextField(StudyFileReader& in, uint32_t n, std::wstring& text);
    // u32 length and that many 8-bit bytes.
    static bool ReadCountedText(StudyFileReader& in, std::wstring& text);
    // Point, then jaw and tooth bytes (no set byte).
    static bool ReadObjectPoint(StudyFileReader& in, Math::GeometryObjectPoint& point);
    Geometry::GeometryObject* FindObject(int32_t typeCode) const;

    // Mesh chunk.
    bool LoadCompressedMIVOData(StudyFileReader& in, uint32_t size, uint32_t offset);
    // Measurement and object chunks.
    bool LoadFreeMeasurements(StudyFileReader& in, uint32_t id, uint32_t size);
    bool LoadMIVOMeasurements(StudyFileReader& in, uint32_t size, int32_t firstId, bool midPoints);
    bool LoadMIVOSymetry(StudyFileReader& in);
    bool LoadMIVOPARIndex(StudyFileReader& in);
    bool LoadMIVOGuides(StudyFileReader& in, uint32_t size);
    bool LoadMIVOToothGeometry(StudyFileReader& in, uint32_t size);
    bool LoadMIVOObjectNameAndColor(StudyFileReader& in, uint32_t size);
    // Arch, bracket, contour, note, picture and file chunks.
    bool LoadMIVOArches(StudyFileReader& in);
    bool LoadMIVOLabBrackets(StudyFileReader& in);
    bool LoadMIVOLabBracketPoints(StudyFileReader& in);
    bool LoadMIVORegions(StudyFileReader& in);
    bool LoadMIVOToothContours(StudyFileReader& in, uint32_t size);
    bool LoadMIVOImageData(StudyFileReader& in);
    bool LoadMIVOAttachedFile(StudyFileReader& in);

    // Second pass over the whole file: the digest of the hashed chunks and the stored one.
    bool CheckSignature(std::istream& stream, uint64_t fileSize, uint8_t stored[16], uint8_t computed[16]);
    // The steps that bring the loaded scene into the state the rest of the program expects.
    void FinishLoad(const std::wstring& path, const uint8_t stored[16], const uint8_t computed[16]);

    Geometry::Geometry& scene;
    Utils::Progress* progress = nullptr;
    bool versionOne = false;
    bool meshRead = false;
    // Per face of the mesh chunk: its index inside its object after the face ordering, and
    // the type code of that object.
    std::vector<uint32_t> faceIndexInObject;
    std::vector<int32_t> faceObjectType;
    // Per object: for a face's index before the ordering, its index after it.
    std::map<const Geometry::GeometryObject*, std::vector<uint32_t>> loadedFaceOrder;
};

} // namespace Studies
} // namespace Mivo
