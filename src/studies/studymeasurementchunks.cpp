/*
 * Stores a scene's measurements, planes, guide lines, macro programs, symmetry points, index
 * values and tooth contours as chunks with a declared length, and loads them back. Each payload
 * length is computed before the chunk's frame is opened, so the size sums and the field writes
 * have to change together. On loading, Read gives the payload a reader of its own and ReadPayload
 * picks the function for the chunk id; new items stay in a unique_ptr until their fields are read
 * and then pass to the scene. Plane references are list positions, so planes must be loaded before
 * the measurements that refer to them.
 */
#include "studies/studymeasurementchunks.h"

#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryparameters.h"
#include "math/geometryobjectpoint.h"
#include "measurements/anglemeasurement.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/macro.h"
#include "measurements/macroprogram.h"
#include "measurements/macrostep.h"
#include "measurements/measurementitems.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/overjetmeasurement.h"
#include "measurements/parindexanalyse.h"
#include "measurements/planetoplanemeasurement.h"
#include "measurements/pointtolinemeasurement.h"
#include "measurements/pointtoplanemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/pointtoptpmeasurement.h"
#include "measurements/referencepointmeasurement.h"
#include "measurements/segmentareameasurement.h"
#include "measurements/segmentmeasurement.h"
#include "measurements/symetry.h"
#include "studies/studychunkfields.h"
#include "studies/studyfilechunks.h"
#include "studies/studyfilereader.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <string>

namespace Mivo {
namespace Studies {
namespace MeasurementChunks {

namespace Chunks = StudyFileChunks;
using Math::GeometryObjectPoint;
using namespace Measurements;

namespace {

// --- Sizes. ---
constexpr uint32_t kPickedPointSize = 21; // object point and its set flag
constexpr uint32_t kTailSize = 6;         // two flag bytes and the colour
// Four doubles of 8 bytes each, as WriteCoefficients puts them out.
constexpr uint32_t kCoefficientsSize = 32;
// Rotation and translation at 12 bytes each, a 4-byte scale and two flags: 12 + 12 + 4 + 1 + 1 =
// 30. A nested measurement's declared length does not count these bytes.
constexpr uint32_t kMacroStepSize = 30;
// Has to equal the number of entries in PARIndexAnalyse::values, because that whole array is
// written under this declared length.
constexpr uint32_t kParIndexLength = 13;

// The stored size of a string in the current form. It has to count everything WriteWString puts
// out, or each chunk length built on it is wrong.
uint32_t W(const std::wstring& text)
{
    return StudyFileWriter::WStringSize(text);
}

// --- Writing. ---

void WritePicked(StudyFileWriter& out, const GeometryObjectPoint& point, bool set)
{
    // 12 bytes of position, 4 of type code, 4 of face index and 1 flag byte give the 21 of
    // kPickedPointSize. A field added here has to be added to that size and to Fields::Picked as
    // well.
    out.WritePoint(point.point);
    out.WriteI32(point.typeCode);
    out.WriteU32(point.faceIndex);
    out.WriteFlag(set);
}

// The 20-byte form without a set flag, used by the symmetry point lists and the tooth contours.
// Chunks::kObjectPointSize has to match it.
void WriteObjectPoint(StudyFileWriter& out, const GeometryObjectPoint& point)
{
    out.WritePoint(point.point);
    out.WriteI32(point.typeCode);
    out.WriteU32(point.faceIndex);
}

// Fields::Tail reads these three in the same order. The colour is a separate argument because it
// comes from each kind's own data, while the two flags are members of Measurement.
void WriteTail(StudyFileWriter& out, const Measurement& m, const Geometry::ColorRGBA& colour)
{
    out.WriteFlag(m.visible);
    out.WriteFlag(m.unavailable);
    out.WriteColour(colour);
}

// N is deduced from both arrays, so points and flags of different lengths do not compile. Each
// flag directly follows its point in the file; the flags are not stored as a block.
template <size_t N>
void WritePicked(StudyFileWriter& out, const GeometryObjectPoint (&points)[N], const bool (&sets)[N])
{
    for (size_t i = 0; i < N; ++i)
        WritePicked(out, points[i], sets[i]);
}

// The name, the picked points and the tail of a measurement on picked points.
template <class Points, class Sets>
void WritePickedMeasurement(StudyFileWriter& out, const Measurement& m, const Points& points,
                            const Sets& sets, const Geometry::ColorRGBA& colour)
{
    // Points and Sets may be one point with its flag or two arrays; overload resolution picks the
    // matching WritePicked. ReadPickedMeasurement is the counterpart and depends on this order.
    out.WriteWString(m.name);
    WritePicked(out, points, sets);
    WriteTail(out, m, colour);
}

// The caller has to pass at least four doubles; no count is stored, since the number is fixed on
// both sides.
void WriteCoefficients(StudyFileWriter& out, const double* c)
{
    for (int i = 0; i < 4; ++i)
        out.WriteDouble(c[i]);
}

// Position of the plane in the scene's plane list (the order CUSTOM_PLANE chunks are
// written in), -1 when it is not there.
int32_t PlaneReference(const Geometry::Geometry& scene, const CustomPlane* plane)
{
    // The -1 is stored as four bytes of 0xFF, which the readers take in as the unsigned
    // 4294967295. PlaneAt finds that beyond the list and returns null, so "no plane" needs no
    // special case on loading.
    if (!plane)
        return -1;
    // Pointers are compared, not contents: a plane with the same name and points that is not
    // itself in the list gives -1.
    const auto at = std::find(Measurements::ItemsOf(scene).planes.begin(),
                              Measurements::ItemsOf(scene).planes.end(), plane);
    return at == Measurements::ItemsOf(scene).planes.end()
               ? -1
               : static_cast<int32_t>(at - Measurements::ItemsOf(scene).planes.begin());
}

// The chunk of a free measurement: its id and payload length; id 0 for a kind without one.
struct FreeChunk
{
    // Zero also means "nothing to write": WriteFree returns early on it, and IsNestable does not
    // accept it for a macro step.
    uint32_t id = 0;
    uint32_t length = 0;
};

// Finds the chunk from the object's dynamic type. The overjet and overbite kinds derive from
// AngleMeasurement, so they have to be tested before it; otherwise the angle test would match them
// and they would be loaded back as plain angles.
FreeChunk ChunkOf(const Measurement& m)
{
    const uint32_t w = W(m.name);
    if (dynamic_cast<const OverjetMeasurement*>(&m))
        return {Chunks::OVERJET_MEASUREMENT, w + 3 * kPickedPointSize + kTailSize};
    if (dynamic_cast<const OverbiteMeasurement*>(&m))
        return {Chunks::OVERBITE_MEASUREMENT, w + 3 * kPickedPointSize + kTailSize};
    if (dynamic_cast<const AngleMeasurement*>(&m))
        return {Chunks::ANGLE_MEASUREMENT, w + 3 * kPickedPointSize + kTailSize};
    if (dynamic_cast<const PointToPointMeasurement*>(&m))
        return {Chunks::POINT_TO_POINT_MEASUREMENT, w + 2 * kPickedPointSize + kTailSize};
    if (auto* s = dynamic_cast<const SegmentMeasurement*>(&m)) {
        // The 11 is the 4-byte point count, the 6-byte tail and the finished flag. Three points
        // give w + 63 + 11. The sum is made in 64 bits, so a list too long for the 32-bit length
        // field yields id 0 and not a wrapped length.
        const uint64_t length = uint64_t(w) + kPickedPointSize * uint64_t(s->data.points.size()) + 11;
        if (length > 0xFFFFFFFFull)
            return {};
        // The area kind is also a SegmentMeasurement and shares its layout, so only the id tells
        // the two apart in the file.
        return {dynamic_cast<const SegmentAreaMeasurement*>(&m) ? Chunks::SEGMENT_AREA_MEASUREMENT
                                                                : Chunks::SEGMENT_MEASUREMENT,
                uint32_t(length)};
    }
    if (dynamic_cast<const ReferencePointMeasurement*>(&m))
        return {Chunks::REFERENC_POINT_MEASUREMENT, w + kPickedPointSize + kTailSize};
    // The 4 is the plane reference: w + 4 + 21 + 6 + 32 = w + 63.
    if (dynamic_cast<const PointToPlaneMeasurement*>(&m))
        return {Chunks::POINT_TO_PLANE_MEASUREMENT, w + 4 + kPickedPointSize + kTailSize + kCoefficientsSize};
    // No picked points here, but two blocks of a 4-byte plane reference and 32 bytes of
    // coefficients: w + 6 + 72 = w + 78.
    if (dynamic_cast<const PlaneToPlaneMeasurement*>(&m))
        return {Chunks::PLANE_TO_PLANE_MEASUREMENT, w + kTailSize + 2 * (4 + kCoefficientsSize)};
    return {};
}

// The payload of a free measurement's chunk (the frame is the caller's).
void WriteFreePayload(StudyFileWriter& out, const Geometry::Geometry& scene, const Measurement& m,
                      uint32_t id)
{
    // The static casts below hold only because id comes from ChunkOf for this same object. An id
    // from elsewhere would make them undefined behaviour.
    switch (id) {
    case Chunks::POINT_TO_POINT_MEASUREMENT: {
        const auto& d = static_cast<const PointToPointMeasurement&>(m).data;
        WritePickedMeasurement(out, m, d.points, d.pointSet, d.colour);
        break;
    }
    case Chunks::ANGLE_MEASUREMENT:
    case Chunks::OVERJET_MEASUREMENT:
    case Chunks::OVERBITE_MEASUREMENT: {
        // Overjet and overbite add no stored fields, so all three kinds are written through their
        // common base.
        const auto& d = static_cast<const AngleMeasurement&>(m).data;
        WritePickedMeasurement(out, m, d.points, d.pointSet, d.colour);
        break;
    }
    case Chunks::SEGMENT_MEASUREMENT:
    case Chunks::SEGMENT_AREA_MEASUREMENT: {
        const auto& d = static_cast<const SegmentMeasurement&>(m).data;
        out.WriteWString(m.name);
        // The reader has no other way to tell how many entries follow, as the tail and the
        // finished flag come after them.
        out.WriteU32(static_cast<uint32_t>(d.points.size()));
        for (const SegmentMeasurement::Entry& entry : d.points)
            WritePicked(out, entry.point, entry.picked);
        WriteTail(out, m, d.colour);
        out.WriteFlag(d.allFinished);
        break;
    }
    case Chunks::REFERENC_POINT_MEASUREMENT: {
        const auto& d = static_cast<const ReferencePointMeasurement&>(m).data;
        WritePickedMeasurement(out, m, d.point, d.pointSet, d.colour);
        break;
    }
    case Chunks::POINT_TO_PLANE_MEASUREMENT: {
        const auto& d = static_cast<const PointToPlaneMeasurement&>(m).data;
        // The reference goes in front of the name, so the common part that follows can still be
        // written by WritePickedMeasurement.
        out.WriteI32(PlaneReference(scene, d.plane));
        WritePickedMeasurement(out, m, d.point, d.pointSet, d.colour);
        WriteCoefficients(out, d.coefficients);
        break;
    }
    case Chunks::PLANE_TO_PLANE_MEASUREMENT: {
        const auto& d = static_cast<const PlaneToPlaneMeasurement&>(m).data;
        out.WriteWString(m.name);
        // The unavailable flag comes first here.
        out.WriteFlag(m.unavailable);
        // WriteTail cannot be used here, because it puts the visible flag first. ReadFree takes
        // the two flags in this swapped order too.
        out.WriteFlag(m.visible);
        out.WriteColour(d.colour);
        for (int i = 0; i < 2; ++i) {
            // Each reference is followed at once by its own coefficients, 36 bytes per plane.
            out.WriteI32(PlaneReference(scene, d.planes[i]));
            WriteCoefficients(out, d.coefficients[i]);
        }
        break;
    }
    default:
        break;
    }
}

// Writes one entry of the scene's measurement list. A kind that ChunkOf does not know is left out
// and counts as success, so it does not stop the rest of the save.
bool WriteFree(StudyFileWriter& out, const Geometry::Geometry& scene, const Measurement& m)
{
    const FreeChunk chunk = ChunkOf(m);
    if (chunk.id == 0)
        return true; // a kind without a chunk of its own
    out.BeginChunk(chunk.id, chunk.length);
    WriteFreePayload(out, scene, m, chunk.id);
    return out.EndChunk();
}

bool WritePlane(StudyFileWriter& out, const CustomPlane& plane)
{
    // The 4 is the plane type, and the 8 is the visible flag, the 4-byte colour and the three
    // projection flags. A plane has no unavailable flag, so kTailSize does not fit here.
    out.BeginChunk(Chunks::CUSTOM_PLANE, W(plane.name) + 4 + 3 * kPickedPointSize + 8);
    out.WriteI32(plane.planeType);
    out.WriteWString(plane.name);
    WritePicked(out, plane.points, plane.pointSet);
    out.WriteFlag(plane.visible);
    out.WriteColour(plane.colour);
    out.WriteFlag(plane.measurementsProjectionPlane);
    out.WriteFlag(plane.maxillaProjectionPlane);
    out.WriteFlag(plane.mandibleProjectionPlane);
    return out.EndChunk();
}

// Only the point-to-point, angle, overjet and overbite kinds can be nested in a macro
// program, because only those are read back from one.
bool IsNestable(uint32_t id)
{
    // Used by both the writer and ReadMacroProgram, so a kind added here also has to be handled by
    // WriteFreePayload and ReadFree.
    return id == Chunks::POINT_TO_POINT_MEASUREMENT || id == Chunks::ANGLE_MEASUREMENT ||
           id == Chunks::OVERJET_MEASUREMENT || id == Chunks::OVERBITE_MEASUREMENT;
}

// Works in two passes: the first selects the steps and adds up their sizes, the second writes the
// selected ones. The payload length has to be known before the chunk is opened, and keeping each
// FreeChunk makes both passes use the same numbers.
bool WriteMacroProgram(StudyFileWriter& out, const Geometry::Geometry& scene, const MacroProgram& program)
{
    // A step whose measurement cannot be nested is left out: its placement bytes alone
    // would be read as the start of a nested chunk and fail the whole file.
    std::vector<std::pair<const MacroStep*, FreeChunk>> steps;
    uint64_t length = W(program.name);
    for (const MacroStep* step : program.steps) {
        // Empty steps and steps without a measurement are dropped without an error; the remaining
        // ones keep their order.
        if (!step || !step->measurement)
            continue;
        const FreeChunk chunk = ChunkOf(*step->measurement);
        if (!IsNestable(chunk.id))
            continue;
        steps.emplace_back(step, chunk);
        // A point-to-point step whose name takes 20 bytes has a chunk length of 20 + 42 + 6 = 68.
        // With its 8 bytes of id and length and its 30 placement bytes it adds 106 to the program.
        length += Chunks::kFrameSize + uint64_t(chunk.length) + kMacroStepSize;
    }
    // Checked before BeginChunk, so an oversized program fails without leaving a started chunk
    // behind.
    if (length > 0xFFFFFFFFull)
        return false;
    out.BeginChunk(Chunks::MACROPROGRAM, uint32_t(length));
    out.WriteWString(program.name);
    for (const auto& entry : steps) {
        const MacroStep& step = *entry.first;
        // The nested frame is plain payload of the program chunk, so its id and length are written
        // as ordinary fields. The placement that follows the measurement lies outside this nested
        // length.
        out.WriteU32(entry.second.id);
        out.WriteU32(entry.second.length);
        WriteFreePayload(out, scene, *step.measurement, entry.second.id);
        out.WritePoint(step.data.rotation);
        out.WritePoint(step.data.translation);
        out.WriteFloat(step.data.scale);
        out.WriteFlag(step.maxilla);
        out.WriteFlag(step.mandible);
    }
    return out.EndChunk();
}

// Writes a measurement that belongs to a tooth measurement id. The id goes first, because the
// reader needs it to work out the measurement's kind number, which is not stored.
bool WriteToothMeasurement(StudyFileWriter& out, int32_t id, const Measurement& m)
{
    const uint32_t w = W(m.name);
    if (auto* p = dynamic_cast<const PointToPointMeasurement*>(&m)) {
        out.BeginChunk(Chunks::TOOTH_MEASUREMENT, w + 4 + 2 * kPickedPointSize + kTailSize);
        out.WriteI32(id);
        WritePickedMeasurement(out, m, p->data.points, p->data.pointSet, p->data.colour);
        return out.EndChunk();
    }
    if (auto* l = dynamic_cast<const PointToLineMeasurement*>(&m)) {
        out.BeginChunk(Chunks::POINT_TO_LINE_TOOTH_MEASUREMENT, w + 4 + 3 * kPickedPointSize + kTailSize);
        out.WriteI32(id);
        WritePickedMeasurement(out, m, l->data.points, l->data.pointSet, l->data.colour);
        return out.EndChunk();
    }
    if (auto* t = dynamic_cast<const PointToPTPMeasurement*>(&m)) {
        // The 8 covers two integers, the id and the argument.
        out.BeginChunk(Chunks::POINT_TO_PTP_TOOTH_MEASUREMENT, w + 8 + kPickedPointSize + kTailSize);
        out.WriteI32(id);
        out.WriteI32(t->data.argument);
        WritePickedMeasurement(out, m, t->data.point, t->data.pointSet, t->data.colour);
        return out.EndChunk();
    }
    // Other kinds have no tooth chunk and are passed over as a success, in the same way as in
    // WriteFree.
    return true;
}

// Writes the points without a count; the reader divides the chunk length by the point size
// instead. An empty list still produces a chunk, of length 0, which loads as no points.
bool WritePointList(StudyFileWriter& out, uint32_t id, const std::vector<GeometryObjectPoint*>& points)
{
    uint64_t count = 0;
    // Null entries are skipped here and again in the write loop. Counting them would declare more
    // bytes than are written.
    for (const GeometryObjectPoint* point : points)
        count += point ? 1 : 0;
    if (Chunks::kObjectPointSize * count > 0xFFFFFFFFull)
        return false;
    out.BeginChunk(id, uint32_t(Chunks::kObjectPointSize * count));
    for (const GeometryObjectPoint* point : points)
        if (point)
            WriteObjectPoint(out, *point);
    return out.EndChunk();
}

// Returns the first analysis of this type, or null if the scene has none. A null entry is
// harmless, since dynamic_cast on a null pointer gives null.
const PARIndexAnalyse* FindParIndex(const Geometry::Geometry& scene)
{
    for (const Analyse* analyse : Measurements::ItemsOf(scene).GetAnalyses())
        if (auto* par = dynamic_cast<const PARIndexAnalyse*>(analyse))
            return par;
    return nullptr;
}

// Has to be true before measurementRecord is dereferenced, which WritePlanesAndMeasurements does
// right after asking.
bool HasSymetryAnalyse(const Geometry::Geometry& scene)
{
    return Measurements::ItemsOf(scene).measurementRecord != nullptr;
}

// Writes one chunk per tooth, in ascending key order. The first failure ends the loop, so chunks
// of earlier teeth may already be in the output when this returns false.
bool WriteContourMap(StudyFileWriter& out, uint32_t id, const std::map<int32_t, Contours::ToothContour*>& map)
{
    for (const auto& entry : map) {
        const Contours::ToothContour* contour = entry.second;
        if (!contour)
            continue;
        // The 13 is the tooth key, the point count and the kind at 4 bytes each, and the finished
        // flag. With 100 points of 20 bytes the payload is 2013 bytes.
        const uint64_t length = Chunks::kObjectPointSize * uint64_t(contour->points.size()) + 13;
        if (length > 0xFFFFFFFFull)
            return false;
        out.BeginChunk(id, uint32_t(length));
        out.WriteI32(entry.first);
        out.WriteU32(static_cast<uint32_t>(contour->points.size()));
        for (const GeometryObjectPoint& point : contour->points)
            WriteObjectPoint(out, point);
        // ReadToothContour reads this number and drops it, but it has to stay in place, or the
        // finished flag would be taken from the wrong byte.
        out.WriteU32(3); // the contour's stored kind, always 3
        out.WriteFlag(contour->IsFinished());
        if (!out.EndChunk())
            return false;
    }
    return true;
}

// --- Reading. ---

// The failure texts of the picked-point and tail fields: numbers in most chunks, the
// field names in the segment ones.
struct FieldTexts
{
    // The texts are filled in by position, so the order of these members has to match the
    // initialisers of the two constants below.
    const char* point;
    const char* object;
    const char* face;
    const char* picked;
    const char* visible;
    const char* unavailable;
    const char* colour;
};
constexpr FieldTexts kNumberedTexts{"3", "4", "5", "6", "7", "7.1", "8"};
constexpr FieldTexts kSegmentTexts{" Point xyz", " GeometryObject ", " FaceIndex", " Point Picked",
                                   " Visible ",  " Unavailable ",    " RGBA "};

// The fields of one chunk with its failure texts ("Study::LoadChunk" + name + " read
// error(" + field + ")").
class Fields
{
public:
    // The reader is held by reference and has to outlive this object. The texts are copied, so a
    // temporary set would do as well.
    Fields(StudyFileReader& in, const char* name, const FieldTexts& texts = kNumberedTexts)
        : in(in), who(std::string("Study::LoadChunk") + name), texts(texts)
    {
    }

    // Returns false every time, which lets callers write "read || Fail(...)": a good read skips
    // the log, a bad one logs the field and gives false.
    bool Fail(const char* field) const
    {
        Utils::Log("%s read error(%s)", who.c_str(), field);
        return false;
    }
    // Fields read in turn, numbered from first on.
    template <class... T> bool Numbered(int first, T&... fields)
    {
        return ChunkFields::ReadNumbered(in, who.c_str(), first, fields...);
    }
    // Both the length and the text of the string are covered by one field label, hence the default
    // "1-2".
    bool Name(std::wstring& text, const char* field = "1-2") { return in.ReadWString(text) || Fail(field); }
    bool NarrowName(std::wstring& text)
    {
        // The u16 length and the 8-bit text are one read here; a failure counts as the text's.
        return in.ReadShortLocalString(text) || Fail("2");
    }
    // A picked point: position, object type code, face index and its set flag.
    bool Picked(GeometryObjectPoint& point, bool& set)
    {
        // The reads stop at the first failure. What was read before it stays in the point, so
        // callers have to discard the object and not use it half filled.
        uint32_t face = 0;
        if (!in.ReadPoint(point.point))
            return Fail(texts.point);
        if (!in.ReadI32(point.typeCode))
            return Fail(texts.object);
        if (!in.ReadU32(face))
            return Fail(texts.face);
        point.faceIndex = face;
        if (!in.ReadFlag(set))
            return Fail(texts.picked);
        return true;
    }
    template <size_t N> bool Picked(GeometryObjectPoint (&points)[N], bool (&sets)[N])
    {
        for (size_t i = 0; i < N; ++i) {
            if (!Picked(points[i], sets[i]))
                return false;
        }
        return true;
    }
    // The visible flag, the unavailable flag (not in the older forms) and the colour.
    bool Tail(Measurement& m, Geometry::ColorRGBA& colour, bool withUnavailable = true)
    {
        if (!in.ReadFlag(m.visible))
            return Fail(texts.visible);
        // Without the flag in the file, m.unavailable keeps whatever value the constructor gave
        // it, and the colour is read directly after the visible flag.
        if (withUnavailable && !in.ReadFlag(m.unavailable))
            return Fail(texts.unavailable);
        return Colour(colour, texts.colour);
    }
    // The visible flag and the colour of a plane or a guide line.
    bool Shown(bool& visible, Geometry::ColorRGBA& colour)
    {
        // The labels are fixed here because planes and guide lines use the numbered texts. Neither
        // of them stores an unavailable flag.
        return (in.ReadFlag(visible) || Fail("7")) && Colour(colour, "8");
    }
    bool Colour(Geometry::ColorRGBA& colour, const char* field)
    {
        uint32_t packed = 0;
        if (!in.ReadU32(packed))
            return Fail(field);
        colour.SetColorFromRGBA(packed);
        return true;
    }
    bool Coefficients(double* c, int firstField)
    {
        for (int i = 0; i < 4; ++i) {
            // The labels count up from firstField: 9 gives "9" to "12". The temporary string lives
            // until the end of the full expression, so the pointer stays valid throughout Fail.
            if (!in.ReadDouble(c[i]))
                return Fail(std::to_string(firstField + i).c_str());
        }
        return true;
    }

    StudyFileReader& in;

private:
    std::string who;
    FieldTexts texts;
};

// The fields every measurement on picked points stores in this order: its name, the
// points, the tail. The older forms hold a narrow name and no unavailable flag.
template <class Points, class Sets>
bool ReadPickedMeasurement(Fields& f, Measurement& m, Points& points, Sets& sets, Geometry::ColorRGBA& colour,
                           bool old = false)
{
    // The && chain is also the order in the stream: a failed part stops the later ones from
    // reading at a wrong position. One switch, old, controls both differences, the narrow name and
    // the absent flag.
    return (old ? f.NarrowName(m.name) : f.Name(m.name)) && f.Picked(points, sets) && f.Tail(m, colour, !old);
}

// Any index outside the list gives null, so the measurement is loaded without a plane and the
// chunk does not fail. Only planes already in the list can be found.
CustomPlane* PlaneAt(Geometry::Geometry& scene, uint32_t index)
{
    return index < Measurements::ItemsOf(scene).planes.size() ? Measurements::ItemsOf(scene).planes[index]
                                                              : nullptr;
}

const char* NameOf(uint32_t id)
{
    switch (id) {
    case Chunks::POINT_TO_POINT_MEASUREMENT:
        return "POINT_TO_POINT_MEASUREMENT";
    case Chunks::ANGLE_MEASUREMENT:
        return "ANGLE_MEASUREMENT";
    case Chunks::OVERJET_MEASUREMENT:
        return "OVERJET_MEASUREMENT";
    case Chunks::OVERBITE_MEASUREMENT:
        return "OVERBITE_MEASUREMENT";
    case Chunks::POINT_TO_PLANE_MEASUREMENT:
        return "POINT_TO_PLANE_MEASUREMENT";
    case Chunks::PLANE_TO_PLANE_MEASUREMENT:
        return "PLANE_TO_PLANE_MEASUREMENT";
    case Chunks::SEGMENT_MEASUREMENT:
        return "SEGMENT_MEASUREMENT";
    case Chunks::SEGMENT_AREA_MEASUREMENT:
        return "SEGMENT_AREA_MEASUREMENT";
    case Chunks::REFERENC_POINT_MEASUREMENT:
        return "REFERENC_POINT_MEASUREMENT";
    default:
        return "MEASUREMENT";
    }
}

// The segment chunks name their fields in the failure texts.
bool ReadSegment(StudyFileReader& in, const char* name, SegmentMeasurement& m)
{
    // Replaces the numbered texts that ReadFree set up for the same chunk.
    Fields f(in, name, kSegmentTexts);
    if (!f.Name(m.name, " Name "))
        return false;
    uint32_t count = 0;
    // The count is checked before memory is reserved for it. In 64 bits the product cannot wrap: a
    // count of 10 needs 210 bytes left, and a damaged count of several billion is rejected here
    // and not allocated.
    if (!in.ReadU32(count) || uint64_t(count) * kPickedPointSize > in.BytesLeft())
        return f.Fail("SizeOfPoints");
    // Sets the exact number of entries first, so the loop can read straight into them.
    m.data.points.assign(count, SegmentMeasurement::Entry());
    for (SegmentMeasurement::Entry& entry : m.data.points) {
        if (!f.Picked(entry.point, entry.picked))
            return false;
    }
    return f.Tail(m, m.data.colour) && (in.ReadFlag(m.data.allFinished) || f.Fail(" AllFinish "));
}

// A free measurement of a current-form chunk (also the nested ones of a macro program);
// null on a failed read.
std::unique_ptr<Measurement> ReadFree(Geometry::Geometry& scene, StudyFileReader& in, uint32_t id)
{
    // Nothing is added to a scene list here. The caller decides where the measurement goes:
    // ReadPayload appends it to the free ones, ReadMacroProgram hands it to a step.
    Fields f(in, NameOf(id));
    switch (id) {
    case Chunks::POINT_TO_POINT_MEASUREMENT: {
        std::unique_ptr<PointToPointMeasurement> m(new PointToPointMeasurement(&scene));
        // The kind is not in the file. Free measurements get a fixed number here, while tooth
        // measurements derive theirs in ToothKind.
        m->data.kind = 1;
        if (!ReadPickedMeasurement(f, *m, m->data.points, m->data.pointSet, m->data.colour))
            return nullptr;
        return m;
    }
    case Chunks::ANGLE_MEASUREMENT:
    case Chunks::OVERJET_MEASUREMENT:
    case Chunks::OVERBITE_MEASUREMENT: {
        // The three layouts are the same, so one read through the base serves them all. The chunk
        // id alone decides which class is created.
        std::unique_ptr<AngleMeasurement> m(id == Chunks::OVERJET_MEASUREMENT ? new OverjetMeasurement(&scene)
                                            : id == Chunks::OVERBITE_MEASUREMENT
                                                ? new OverbiteMeasurement(&scene)
                                                : new AngleMeasurement(&scene));
        if (!ReadPickedMeasurement(f, *m, m->data.points, m->data.pointSet, m->data.colour))
            return nullptr;
        return m;
    }
    case Chunks::SEGMENT_MEASUREMENT:
    case Chunks::SEGMENT_AREA_MEASUREMENT: {
        std::unique_ptr<SegmentMeasurement> m(id == Chunks::SEGMENT_AREA_MEASUREMENT
                                                  ? new SegmentAreaMeasurement(&scene)
                                                  : new SegmentMeasurement(&scene));
        m->data.kind = 1;
        if (!ReadSegment(in, NameOf(id), *m))
            return nullptr;
        return m;
    }
    case Chunks::REFERENC_POINT_MEASUREMENT: {
        std::unique_ptr<ReferencePointMeasurement> m(new ReferencePointMeasurement(&scene));
        m->data.kind = 0;
        if (!ReadPickedMeasurement(f, *m, m->data.point, m->data.pointSet, m->data.colour))
            return nullptr;
        return m;
    }
    case Chunks::POINT_TO_PLANE_MEASUREMENT: {
        uint32_t index = 0;
        // The reference is written signed and read unsigned, so a single upper bound test in
        // PlaneAt also rejects negative values.
        if (!in.ReadU32(index)) {
            f.Fail("0");
            return nullptr;
        }
        std::unique_ptr<PointToPlaneMeasurement> m(new PointToPlaneMeasurement(&scene));
        m->data.plane = PlaneAt(scene, index);
        if (!ReadPickedMeasurement(f, *m, m->data.point, m->data.pointSet, m->data.colour) ||
            !f.Coefficients(m->data.coefficients, 9))
            return nullptr;
        return m;
    }
    case Chunks::PLANE_TO_PLANE_MEASUREMENT: {
        std::unique_ptr<PlaneToPlaneMeasurement> m(new PlaneToPlaneMeasurement(&scene));
        // Unavailable comes before visible, as it was written. The two flags are fields 2 and 3,
        // which makes the colour field 4.
        if (!f.Name(m->name, "1") || !f.Numbered(2, m->unavailable, m->visible) ||
            !f.Colour(m->data.colour, "4"))
            return nullptr;
        for (int i = 0; i < 2; ++i) {
            uint32_t index = 0;
            if (!in.ReadU32(index)) {
                // Each plane takes five field numbers: 5 for the first reference and 6 to 9 for
                // its coefficients, then 10 and 11 to 14 for the second.
                f.Fail(i == 0 ? "5" : "10");
                return nullptr;
            }
            m->data.planes[i] = PlaneAt(scene, index);
            if (!f.Coefficients(m->data.coefficients[i], i == 0 ? 6 : 11))
                return nullptr;
        }
        return m;
    }
    default:
        return nullptr;
    }
}

// The older forms: a narrow name, no unavailable byte; they append to the list themselves.
bool ReadOld(Geometry::Geometry& scene, StudyFileReader& in, uint32_t id)
{
    // Filled by one of the branches and appended once at the end. An early return from a branch
    // destroys the partly read measurement and leaves the scene's list as it was.
    std::unique_ptr<Measurement> read;
    if (id == Chunks::POINT_TO_POINT_MEASUREMENT_OLD) {
        Fields f(in, "POINT_TO_POINT_MEASUREMENT_OLD");
        std::unique_ptr<PointToPointMeasurement> m(new PointToPointMeasurement(&scene));
        m->data.kind = 1;
        if (!ReadPickedMeasurement(f, *m, m->data.points, m->data.pointSet, m->data.colour, true))
            return false;
        read = std::move(m);
    } else if (id == Chunks::ANGLE_MEASUREMENT_OLD) {
        Fields f(in, "ANGLE_MEASUREMENT_OLD");
        std::unique_ptr<AngleMeasurement> m(new AngleMeasurement(&scene));
        if (!ReadPickedMeasurement(f, *m, m->data.points, m->data.pointSet, m->data.colour, true))
            return false;
        read = std::move(m);
    } else {
        // ReadPayload sends just three ids here, so what remains is the point-to-plane form. An id
        // added there without a branch of its own would be read with this layout.
        Fields f(in, "POINT_TO_PLANE_MEASUREMENT_OLD");
        uint32_t index = 0;
        if (!in.ReadU32(index))
            return f.Fail("0");
        std::unique_ptr<PointToPlaneMeasurement> m(new PointToPlaneMeasurement(&scene));
        m->data.plane = PlaneAt(scene, index);
        if (!ReadPickedMeasurement(f, *m, m->data.point, m->data.pointSet, m->data.colour, true) ||
            !f.Coefficients(m->data.coefficients, 9))
            return false;
        read = std::move(m);
    }
    Measurements::ItemsOf(scene).measurements.push_back(read.release());
    return true;
}

// Takes ownership of m. If the id already has a measurement, that one is deleted and the later
// chunk wins. For a new id the map creates a null slot, and deleting null does nothing.
void StoreToothMeasurement(Geometry::Geometry& scene, int32_t id, Measurement* m)
{
    Measurement*& slot = Measurements::ItemsOf(scene).toothMeasurements[id];
    delete slot;
    slot = m;
}

// Upper is tested first, so an id accepted by both tests would get 2. An id that neither accepts
// gets 0 and is still loaded.
int32_t ToothKind(int32_t id)
{
    if (Geometry::GeometryParameters::IsUpperToothMeasurement(id))
        return 2;
    if (Geometry::GeometryParameters::IsLowerToothMeasurement(id))
        return 3;
    return 0;
}

// Reads the three tooth forms, which share the leading id. The two forms other than PTP also share
// one name in the log.
bool ReadToothMeasurement(Geometry::Geometry& scene, StudyFileReader& in, uint32_t chunkId)
{
    const bool ptp = chunkId == Chunks::POINT_TO_PTP_TOOTH_MEASUREMENT;
    Fields f(in, ptp ? "POINT_TO_PTP_TOOTH_MEASUREMENT" : "TOOTH_MEASUREMENT");
    int32_t id = 0;
    if (!in.ReadI32(id))
        return f.Fail("0");
    std::unique_ptr<Measurement> read;
    if (ptp) {
        std::unique_ptr<PointToPTPMeasurement> m(new PointToPTPMeasurement(&scene));
        // This is the second integer of the payload; its failure carries the same label "0" as
        // that of the id.
        if (!in.ReadI32(m->data.argument))
            return f.Fail("0");
        if (!ReadPickedMeasurement(f, *m, m->data.point, m->data.pointSet, m->data.colour))
            return false;
        read = std::move(m);
    } else if (chunkId == Chunks::TOOTH_MEASUREMENT) {
        std::unique_ptr<PointToPointMeasurement> m(new PointToPointMeasurement(&scene));
        m->data.kind = ToothKind(id);
        if (!ReadPickedMeasurement(f, *m, m->data.points, m->data.pointSet, m->data.colour))
            return false;
        read = std::move(m);
    } else {
        // The kind goes in through the constructor here, and the empty name is replaced by the
        // stored one just below.
        std::unique_ptr<PointToLineMeasurement> m(
            new PointToLineMeasurement(&scene, std::wstring(), ToothKind(id)));
        if (!ReadPickedMeasurement(f, *m, m->data.points, m->data.pointSet, m->data.colour))
            return false;
        read = std::move(m);
    }
    // Reached only after a complete read, so a damaged chunk does not remove a measurement already
    // stored under this id.
    StoreToothMeasurement(scene, id, read.release());
    return true;
}

// Handles three layouts. CUSTOM_PLANE_OLD has a narrow name and CUSTOM_PLANE_FIRST a wide one,
// both without projection flags; CUSTOM_PLANE has the wide name and the flags.
bool ReadPlane(Geometry::Geometry& scene, StudyFileReader& in, uint32_t id)
{
    const bool old = id == Chunks::CUSTOM_PLANE_OLD;
    Fields f(in, old ? "CUSTOM_PLANE_OLD" : "CUSTOM_PLANE");
    int32_t type = 0;
    if (!in.ReadI32(type))
        return f.Fail("0");
    // The type has to be read first because the constructor takes it. The name and position given
    // here are placeholders for the fields that follow. With nothrow, an allocation failure comes
    // back as null and is tested below.
    std::unique_ptr<CustomPlane> plane(new (std::nothrow)
                                           CustomPlane(&scene, std::wstring(), Math::Point(0, 0, 0), type));
    if (!plane)
        return false;
    if (!(old ? f.NarrowName(plane->name) : f.Name(plane->name)))
        return false;
    if (!f.Picked(plane->points, plane->pointSet) || !f.Shown(plane->visible, plane->colour))
        return false;
    // In the two earlier forms the payload ends with the colour, so reading on would fail. The
    // three flags then keep their constructed values.
    if (id == Chunks::CUSTOM_PLANE &&
        !f.Numbered(9, plane->measurementsProjectionPlane, plane->maxillaProjectionPlane,
                    plane->mandibleProjectionPlane))
        return false;
    // Appending keeps the order of the chunks, and that position is what later measurements use as
    // their plane reference.
    Measurements::ItemsOf(scene).planes.push_back(plane.release());
    return true;
}

// The line is appended to the scene only after its name, points, visible flag and colour have all
// been read; until then a failure simply destroys it.
bool ReadGuideLine(Geometry::Geometry& scene, StudyFileReader& in)
{
    Fields f(in, "GUIDELINE");
    std::unique_ptr<GuideLine> line(new GuideLine(&scene, std::wstring(), Math::Point(0, 0, 0)));
    if (!f.Name(line->name) || !f.Picked(line->points, line->pointSet) ||
        !f.Shown(line->visible, line->colour))
        return false;
    Measurements::ItemsOf(scene).guideLines.push_back(line.release());
    return true;
}

// Builds the whole program on the side and appends it at the end. Each item is a nested id and
// length, the measurement's own payload, and then its placement.
bool ReadMacroProgram(Geometry::Geometry& scene, StudyFileReader& in, uint32_t length)
{
    auto fail = [](const char* text) {
        Utils::Log("Study::LoadChunkMACROPROGRAM %s", text);
        return false;
    };
    // Without a record there is nothing to attach the program to, and the chunk fails. The
    // symmetry chunks behave differently: they are skipped when their record is absent.
    if (!Measurements::ItemsOf(scene).macroRecord)
        return fail("macro not found");
    std::wstring name;
    if (!in.ReadWString(name))
        return fail("read error(1)");
    std::unique_ptr<MacroProgram> program(new (std::nothrow)
                                              MacroProgram(Measurements::ItemsOf(scene).macroRecord, name));
    if (!program)
        return fail("memory error(1)");
    // Items run to the chunk's end; one that runs past it fails the chunk. Other
    // installations declare 4 bytes more than they write for each character outside the
    // Basic Multilingual Plane, so the end is where no whole item can follow any more.
    constexpr uint64_t kSmallestItem = 8 + kMacroStepSize;
    // An item takes at least 38 bytes, 8 of frame and 30 of placement. If two such characters
    // leave 8 declared bytes unwritten, 8 is below 38 and the loop ends without trying to read an
    // item from them.
    while (in.LeftOf(length) > 0 && length - in.Consumed() >= kSmallestItem) {
        uint32_t kind = 0, size = 0;
        if (!in.ReadU32(kind))
            return fail("read error(2)");
        if (!in.ReadU32(size))
            return fail("read error(3)");
        // The frame's 8 bytes are already consumed here. With 98 bytes left, a size of 68 just
        // fits, as 68 + 30 = 98; a size of 69 is refused before any of its fields are read.
        if (uint64_t(size) + kMacroStepSize > length - in.Consumed())
            return fail("read error(3)");
        if (!IsNestable(kind))
            return fail("unknown measurement type");
        const uint64_t before = in.Consumed();
        const uint64_t nonBmpBefore = in.NonBmpRead();
        // ReadFree uses the program's reader and does not know the nested size, so it could run on
        // into the placement bytes. The consumed count taken before and after shows how much it
        // really read.
        std::unique_ptr<Measurement> measurement = ReadFree(scene, in, kind);
        const uint64_t used = in.Consumed() - before;
        if (!measurement || used > size)
            return fail("unknown measurement type");
        // A nested chunk of a newer writer may hold more; one of another installation
        // declares its surplus for the wide characters it holds.
        const uint64_t surplus = 4 * (in.NonBmpRead() - nonBmpBefore);
        // With size 68 and 68 used nothing is left. With size 72, 68 used and one wide character,
        // the 4 surplus bytes were never written and must not be skipped. With size 80, 68 used
        // and no such character, 12 unknown bytes are skipped, so that the placement is read from
        // its proper position.
        if (size - used != surplus && !in.Skip(size - used))
            return fail("read error(3)");
        // The raw pointer is passed while the unique_ptr still owns the measurement. If the
        // allocation gives null, the measurement is freed on return; release comes only once the
        // step exists.
        std::unique_ptr<MacroStep> step(new (std::nothrow) MacroStep(program.get(), measurement.get()));
        if (!step)
            return fail("memory error(2)");
        measurement.release(); // the step's now
        // These fields follow the nested payload in the order WriteMacroProgram puts them out. The
        // helper gets the full log prefix itself, so the fail lambda is not used here.
        if (!ChunkFields::ReadNumbered(in, "Study::LoadChunkMACROPROGRAM", 4, step->data.rotation,
                                       step->data.translation, step->data.scale, step->maxilla,
                                       step->mandible))
            return false;
        program->steps.push_back(step.release());
    }
    // The record takes over the raw pointer only now, so a program with a damaged step never
    // becomes visible in it.
    Measurements::ItemsOf(scene).macroRecord->programs.push_back(program.release());
    return true;
}

// Appends the points of the chunk to list; points already there stay. The number of points is the
// length divided by the point size, as no count is stored.
bool ReadPointList(StudyFileReader& in, uint32_t length, std::vector<GeometryObjectPoint*>& list,
                   const char* name)
{
    // A remainder means the chunk does not hold whole points, so it is refused before anything is
    // read.
    if (length % Chunks::kObjectPointSize != 0) {
        Utils::Log("Study::LoadChunk%s read error(1)", name);
        return false;
    }
    // Points are gathered here first, so a failure halfway frees them and leaves the caller's list
    // unchanged.
    std::vector<std::unique_ptr<GeometryObjectPoint>> read;
    for (uint32_t i = 0; i < length / Chunks::kObjectPointSize; ++i) {
        std::unique_ptr<GeometryObjectPoint> point(new GeometryObjectPoint);
        uint32_t face = 0;
        if (!in.ReadPoint(point->point) || !in.ReadI32(point->typeCode) || !in.ReadU32(face)) {
            // Error 1 says that the reader had no bytes left, error 2 that some remained although
            // the read failed.
            Utils::Log("Study::LoadChunk%s read error(%d)", name, !in.BytesLeft() ? 1 : 2);
            return false;
        }
        point->faceIndex = face;
        read.push_back(std::move(point));
    }
    // From here on the list holds the points as raw pointers, and each unique_ptr gives up its
    // own.
    for (auto& point : read)
        list.push_back(point.release());
    return true;
}

bool ReadParIndex(Geometry::Geometry& scene, StudyFileReader& in)
{
    PARIndexAnalyse* par = nullptr;
    // The assignment inside the condition leaves par null after a loop without a match, which the
    // test below relies on.
    for (Analyse* analyse : Measurements::ItemsOf(scene).analyses)
        if ((par = dynamic_cast<PARIndexAnalyse*>(analyse)) != nullptr)
            break;
    // A scene without this analysis does not make the chunk an error; its bytes are passed over so
    // that the stream ends up behind them.
    if (!par)
        return in.Skip(kParIndexLength);
    for (int i = 0; i < PARIndexAnalyse::kValueCount; ++i) {
        // The values go straight into the existing analysis. If a read fails at the fourth one,
        // the first three have already been replaced.
        if (!in.ReadU8(par->values[i])) {
            Utils::Log("Study::LoadChunkPARINDEX read error(%d)", i + 1);
            return false;
        }
    }
    return true;
}

// Reads a contour of any of the three contour chunks, which share one layout; the id matters only
// at the end, for the choice of map.
bool ReadToothContour(Geometry::Geometry& scene, StudyFileReader& in, uint32_t id)
{
    const char* who = "Study::LoadChunkTOOTH_CONTOUR";
    auto fail = [who](int n) { return ChunkFields::Failed(who, n); };
    int32_t tooth = 0;
    if (!in.ReadI32(tooth))
        return fail(1);
    std::unique_ptr<Contours::ToothContour> contour(new (std::nothrow) Contours::ToothContour(&scene, tooth));
    if (!contour)
        return fail(0);
    contour->SetNameFromToothIndex(tooth);
    uint32_t count = 0;
    // Tests the count against the remaining bytes before resize uses it. The product is made in 64
    // bits, so a huge count cannot wrap round to a small one and pass.
    if (!in.ReadU32(count) || uint64_t(count) * Chunks::kObjectPointSize > in.BytesLeft())
        return fail(2);
    contour->points.resize(count);
    for (GeometryObjectPoint& point : contour->points) {
        uint32_t face = 0;
        // The coordinates, type code and face index are numbered 3 to 7, starting again at 3 for
        // each point, so a logged number does not tell which point failed.
        if (!ChunkFields::ReadNumbered(in, who, 3, point.point.x, point.point.y, point.point.z,
                                       point.typeCode, face))
            return false;
        point.faceIndex = face;
    }
    // Takes the place of the kind number that WriteContourMap stores; the value is not used.
    uint32_t spare = 0;
    uint8_t flag = 0;
    if (!ChunkFields::ReadNumbered(in, who, 8, spare, flag))
        return false;
    // Any value other than 0 counts as finished.
    contour->SetFinished(flag != 0);
    // Has to mirror the pairs of id and map in WriteToothContours and WriteAuxToothContours, or
    // contours would change maps between saving and loading.
    std::map<int32_t, Contours::ToothContour*>& map = id == Chunks::TOOTH_CONTOUR ? scene.toothContours
                                                      : id == Chunks::AUX_TOOTH_CONTOUR_1
                                                          ? scene.jobToothContours
                                                          : scene.loadedToothContours;
    // A second contour of the same tooth leaves the first in place.
    if (map.find(tooth) == map.end())
        map[tooth] = contour.release();
    // A repeated tooth counts as success too. Its contour was not released, so the unique_ptr
    // deletes it here.
    return true;
}

// Passes on the chunk length only where the layout needs it: to walk the macro items, to count the
// symmetry points, or to skip. The other readers find their end from the fields themselves.
bool ReadPayload(Geometry::Geometry& scene, StudyFileReader& in, uint32_t id, uint32_t length)
{
    switch (id) {
    case Chunks::POINT_TO_POINT_MEASUREMENT:
    case Chunks::ANGLE_MEASUREMENT:
    case Chunks::OVERJET_MEASUREMENT:
    case Chunks::OVERBITE_MEASUREMENT:
    case Chunks::POINT_TO_PLANE_MEASUREMENT:
    case Chunks::PLANE_TO_PLANE_MEASUREMENT:
    case Chunks::SEGMENT_MEASUREMENT:
    case Chunks::SEGMENT_AREA_MEASUREMENT:
    case Chunks::REFERENC_POINT_MEASUREMENT: {
        std::unique_ptr<Measurement> m = ReadFree(scene, in, id);
        if (!m)
            return false;
        Measurements::ItemsOf(scene).measurements.push_back(m.release());
        return true;
    }
    case Chunks::POINT_TO_POINT_MEASUREMENT_OLD:
    case Chunks::ANGLE_MEASUREMENT_OLD:
    case Chunks::POINT_TO_PLANE_MEASUREMENT_OLD:
        return ReadOld(scene, in, id);
    case Chunks::TOOTH_MEASUREMENT:
    case Chunks::POINT_TO_LINE_TOOTH_MEASUREMENT:
    case Chunks::POINT_TO_PTP_TOOTH_MEASUREMENT:
        return ReadToothMeasurement(scene, in, id);
    case Chunks::CUSTOM_PLANE_OLD:
    case Chunks::CUSTOM_PLANE_FIRST:
    case Chunks::CUSTOM_PLANE:
        return ReadPlane(scene, in, id);
    case Chunks::GUIDELINE:
        return ReadGuideLine(scene, in);
    case Chunks::MACROPROGRAM:
        return ReadMacroProgram(scene, in, length);
    case Chunks::SYMETRY_AXIS_POINTS:
    case Chunks::SYMETRY_UPPERJAW_POINTS:
    case Chunks::SYMETRY_LOWERJAW_POINTS: {
        // The points have no place to go without a record. Skipping them and reporting success
        // lets the rest of the file load.
        if (!Measurements::ItemsOf(scene).measurementRecord)
            return in.Skip(length);
        Symetry& record = *Measurements::ItemsOf(scene).measurementRecord;
        if (id == Chunks::SYMETRY_AXIS_POINTS)
            return ReadPointList(in, length, record.axisPoints, "SYMETRY_AXIS_POINTS");
        if (id == Chunks::SYMETRY_UPPERJAW_POINTS)
            return ReadPointList(in, length, record.upperPoints, "SYMETRY_UPPERJAW_POINTS");
        return ReadPointList(in, length, record.lowerPoints, "SYMETRY_LOWERJAW_POINTS");
    }
    case Chunks::PARINDEX:
        return ReadParIndex(scene, in);
    case Chunks::TOOTH_CONTOUR:
    case Chunks::AUX_TOOTH_CONTOUR_1:
    case Chunks::AUX_TOOTH_CONTOUR_2:
        return ReadToothContour(scene, in, id);
    default:
        return false;
    }
}

} // namespace

// Its cases have to be the same ids that ReadPayload handles. An id accepted here but absent there
// would end in that function's default branch and be reported as a failed read.
bool IsMeasurementChunk(uint32_t id)
{
    switch (id) {
    case Chunks::POINT_TO_POINT_MEASUREMENT:
    case Chunks::ANGLE_MEASUREMENT:
    case Chunks::OVERJET_MEASUREMENT:
    case Chunks::OVERBITE_MEASUREMENT:
    case Chunks::POINT_TO_PLANE_MEASUREMENT:
    case Chunks::PLANE_TO_PLANE_MEASUREMENT:
    case Chunks::SEGMENT_MEASUREMENT:
    case Chunks::SEGMENT_AREA_MEASUREMENT:
    case Chunks::REFERENC_POINT_MEASUREMENT:
    case Chunks::POINT_TO_POINT_MEASUREMENT_OLD:
    case Chunks::ANGLE_MEASUREMENT_OLD:
    case Chunks::POINT_TO_PLANE_MEASUREMENT_OLD:
    case Chunks::TOOTH_MEASUREMENT:
    case Chunks::POINT_TO_LINE_TOOTH_MEASUREMENT:
    case Chunks::POINT_TO_PTP_TOOTH_MEASUREMENT:
    case Chunks::CUSTOM_PLANE_OLD:
    case Chunks::CUSTOM_PLANE_FIRST:
    case Chunks::CUSTOM_PLANE:
    case Chunks::GUIDELINE:
    case Chunks::MACROPROGRAM:
    case Chunks::SYMETRY_AXIS_POINTS:
    case Chunks::SYMETRY_UPPERJAW_POINTS:
    case Chunks::SYMETRY_LOWERJAW_POINTS:
    case Chunks::PARINDEX:
    case Chunks::TOOTH_CONTOUR:
    case Chunks::AUX_TOOTH_CONTOUR_1:
    case Chunks::AUX_TOOTH_CONTOUR_2:
        return true;
    default:
        return false;
    }
}

// Loads one chunk whose id and length the caller has already read, so the stream has to stand at
// the start of the payload.
bool Read(Geometry::Geometry* scene, StudyFileReader& in, uint32_t id, uint32_t length)
{
    if (!scene) {
        Utils::Log("Study::LoadChunk %x geometry not found", id);
        return false;
    }
    // A length greater than what is left is refused before anything is read, so the scene is not
    // touched by a chunk that is cut off.
    if (length > in.BytesLeft()) {
        Utils::Log("Study::LoadChunk %x cut off", id);
        return false;
    }
    // The new reader works on the same stream but is created with this chunk's length. The readers
    // compare counts and declared lengths with what it has consumed or has left, so those figures
    // have to refer to this payload alone.
    StudyFileReader chunk(in.Stream(), length);
    return ReadPayload(*scene, chunk, id, length);
}

// Returns false at the first chunk that fails, without undoing those already written. Null entries
// in the lists are passed over.
bool WritePlanesAndMeasurements(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    // The planes come first because PlaneAt looks a reference up at the moment a measurement is
    // read. A plane stored later would not be in the list yet, and the measurement would load with
    // a null plane.
    for (const CustomPlane* plane : Measurements::ItemsOf(scene).planes)
        if (plane && !WritePlane(out, *plane))
            return false;
    for (const Measurement* m : Measurements::ItemsOf(scene).measurements)
        if (m && !WriteFree(out, scene, *m))
            return false;
    // The record is optional; without one there are simply no program chunks.
    if (Measurements::ItemsOf(scene).macroRecord) {
        for (const MacroProgram* program : Measurements::ItemsOf(scene).macroRecord->programs)
            if (program && !WriteMacroProgram(out, scene, *program))
                return false;
    }
    for (const auto& entry : Measurements::ItemsOf(scene).toothMeasurements) // ascending id
        if (entry.second && !WriteToothMeasurement(out, entry.first, *entry.second))
            return false;
    // All three lists are written even when they are empty, so a scene with a record always gets
    // three chunks here.
    if (HasSymetryAnalyse(scene)) {
        const Symetry& record = *Measurements::ItemsOf(scene).measurementRecord;
        if (!WritePointList(out, Chunks::SYMETRY_AXIS_POINTS, record.axisPoints) ||
            !WritePointList(out, Chunks::SYMETRY_UPPERJAW_POINTS, record.upperPoints) ||
            !WritePointList(out, Chunks::SYMETRY_LOWERJAW_POINTS, record.lowerPoints))
            return false;
    }
    // Only the first matching analysis is stored, and ReadParIndex likewise fills the first one it
    // finds.
    if (const PARIndexAnalyse* par = FindParIndex(scene)) {
        out.BeginChunk(Chunks::PARINDEX, kParIndexLength);
        for (uint8_t value : par->values)
            out.WriteByte(value);
        if (!out.EndChunk())
            return false;
    }
    // Asks the writer once more, so a failure it already holds is reported even when the scene had
    // nothing to write.
    return !out.Failed();
}

bool WriteToothContours(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    return WriteContourMap(out, Chunks::TOOTH_CONTOUR, scene.toothContours);
}

// Writes the job contours and then the loaded ones, each map under its own id. If the first map
// fails, the second is not started.
bool WriteAuxToothContours(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    return WriteContourMap(out, Chunks::AUX_TOOTH_CONTOUR_1, scene.jobToothContours) &&
           WriteContourMap(out, Chunks::AUX_TOOTH_CONTOUR_2, scene.loadedToothContours);
}

bool WriteGuideLines(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    for (const GuideLine* line : Measurements::ItemsOf(scene).guideLines) {
        if (!line)
            continue;
        // Two picked points make 42 bytes, and the 5 is the visible flag with the 4-byte colour. A
        // name of 20 bytes gives 20 + 42 + 5 = 67.
        out.BeginChunk(Chunks::GUIDELINE, W(line->name) + 2 * kPickedPointSize + 5);
        out.WriteWString(line->name);
        WritePicked(out, line->points, line->pointSet);
        out.WriteFlag(line->visible);
        out.WriteColour(line->colour);
        if (!out.EndChunk())
            return false;
    }
    return true;
}

} // namespace MeasurementChunks
} // namespace Studies
} // namespace Mivo
