// The arch, lab-bracket, contour, note, picture and attached-file chunks of the older model
// file.
#include "brackets/bracketitems.h"
#include "studies/oldermodelfilereader.h"

#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "brackets/bracket.h"
#include "brackets/bracketsettings.h"
#include "brackets/motion.h"
#include "contours/toothcontour.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "images/internalimage.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "measurements/measurementitems.h"
#include "studies/attachedfile.h"
#include "studies/regionnote.h"
#include "studies/studyfilereader.h"
#include "utils/log.h"

#include <memory>
#include <new>

namespace Mivo {
namespace Studies {

namespace {

using Math::GeometryObjectPoint;

constexpr uint32_t kRegionNoteHeader = 12 + 511 + 4;
// Bytes of one face record: a four-byte face number, then the jaw byte and the tooth byte.
constexpr uint32_t kRegionFaceRecord = 6;
// Bytes of one contour point: three floats of position (12) and a four-byte face number.
constexpr uint32_t kContourPoint = 16;

// Puts a value into an owning map and deletes the one it displaces. A new key starts as a null
// slot, whose deletion does nothing. The comparison keeps a value that is stored again under its
// own key from being deleted while still in use.
template <class T> void Replace(std::map<int32_t, T*>& map, int32_t key, T* value)
{
    T*& slot = map[key];
    if (slot != value)
        delete slot;
    slot = value;
}

} // namespace

// Reads two records of equal layout, the upper arch first: a shape number, three points and three
// floats. Both arch objects must already exist, because the values go straight into them. A read
// that fails in the second record therefore leaves the first arch already changed.
bool OlderModelFileReader::LoadMIVOArches(StudyFileReader& in)
{
    const char* who = "LoadMIVOArches";
    if (!scene.archMaxilla || !scene.archMandible)
        return FailText("Geometry::LoadMIVOArches arch objects not found");
    Arches::Arch* arches[2] = {scene.archMaxilla, scene.archMandible};
    int n = 1;
    for (Arches::Arch* arch : arches) {
        uint32_t form = 0;
        Math::Point a, b, c;
        float values[3];
        if (!in.ReadU32(form))
            return Fail(who, n);
        // A shape number beyond the arch's list is passed over and the current shape stays, so the
        // index can't run out of the vector.
        if (form < arch->m_vShapes.size())
            arch->m_pCurrentShape = arch->m_vShapes[form];
        if (!in.ReadPoint(a))
            return Fail(who, n + 1);
        if (!in.ReadPoint(b))
            return Fail(who, n + 2);
        if (!in.ReadPoint(c))
            return Fail(who, n + 3);
        for (int i = 0; i < 3; ++i) {
            if (!in.ReadFloat(values[i]))
                return Fail(who, n + 4 + i);
        }
        // Each arch takes seven error numbers, so the upper arch reports 1 to 7 and the lower one
        // 8 to 14.
        n += 7;
        // The file's axes lie a quarter turn from the scene's, so the x and y scales change
        // places. A scale has no direction, so neither takes the minus sign that the position
        // needs below.
        arch->m_ptScale = Math::Point(b.y, b.x, b.z);
        arch->m_fBeginClipping = values[0];
        arch->m_fEndClipping = values[1];
        arch->m_fMiddlePointOffset = values[2];
        // The placement is built as a matrix and then taken apart into the angles and position
        // that the arch stores. Of the third point only z, the turn about the vertical axis, is
        // used. A file position of (3, 5, 2) enters the translation as (-5, 3, 2).
        Math::Matrix m;
        m.SetIdentity();
        m.RotateZ(c.z);
        m.Translate(-a.y, a.x, a.z);
        m.GetRotationAngles(arch->m_ptRotation);
        arch->m_ptPosition = m.GetTranslation();
    }
    return true;
}

// Reads 32 records with no count or tooth number between them: the place in the chunk is the tooth
// index. Each bracket belongs to the local pointer until its record is complete, so a failed read
// drops that bracket alone, while the brackets of earlier teeth remain in the scene.
bool OlderModelFileReader::LoadMIVOLabBrackets(StudyFileReader& in)
{
    const char* who = "LoadMIVOLabBrackets";
    for (int tooth = 0; tooth < 32; ++tooth) {
        std::unique_ptr<Brackets::Bracket> bracket(new (std::nothrow) Brackets::Bracket(&scene, tooth, 0));
        if (!bracket)
            return FailText("Geometry::LoadMIVOLabBrackets memory error");
        Brackets::BracketSettings& s = bracket->GetSettings();
        for (unsigned i = 0; i < 4; ++i) {
            GeometryObjectPoint point;
            uint8_t set = 0, jaw = 0, toothByte = 0;
            if (!in.ReadPoint(point.point))
                return Fail(who, 1);
            if (!in.ReadU8(set))
                return Fail(who, 2);
            if (!in.ReadU8(jaw) || !in.ReadU8(toothByte))
                return Fail(who, 2);
            // The type code is made from the jaw and tooth bytes and names the object the point
            // lies on. The point is turned into the scene's axes before the settings receive it.
            point.typeCode = TypeCode(jaw, toothByte);
            point.point = QuarterTurn(point.point);
            s.RestoreToothPoint(i, point, set != 0);
        }
        float placement[4];
        for (int i = 0; i < 4; ++i) {
            if (!in.ReadFloat(placement[i]))
                return Fail(who, 3 + i);
        }
        s.RestorePositions(placement[0], placement[1], placement[2]);
        s.SetPlainAngulation(placement[3]);
        uint8_t flags[4];
        for (int i = 0; i < 4; ++i) {
            if (!in.ReadU8(flags[i]))
                return Fail(who, 7 + i);
        }
        s.SetUseBracket(flags[0] != 0);
        s.SetGlued(flags[1] != 0);
        s.RestoreOnWire(flags[2] != 0);
        s.SetExtraFlag(flags[3] != 0);
        float archValue = 0.0f;
        Math::Point archPoint;
        if (!in.ReadFloat(archValue))
            return Fail(who, 11);
        if (!in.ReadPoint(archPoint))
            return Fail(who, 12);
        s.SetArchValue(archValue);
        s.SetArchPoint(QuarterTurn(archPoint));
        // The file holds all four base points before the four mid-point pairs, so both groups are
        // read in full before they are stored index by index.
        Math::Point groups[2][4];
        for (int g = 0; g < 2; ++g) {
            for (int i = 0; i < 4; ++i) {
                if (!in.ReadPoint(groups[g][i]))
                    return Fail(who, 13 + g);
            }
        }
        for (unsigned i = 0; i < 4; ++i) {
            // The file gives coordinates alone for these points. Each is fetched, changed and put
            // back so that its other fields keep the values the new bracket gave them.
            GeometryObjectPoint base = s.GetBasePoint(i);
            base.point = QuarterTurn(groups[0][i]);
            s.SetBasePoint(i, base);
            GeometryObjectPoint pair = s.GetMidPointPair(i);
            pair.point = QuarterTurn(groups[1][i]);
            s.SetMidPointPair(i, pair);
        }
        Math::Point axis[2];
        for (int i = 0; i < 2; ++i) {
            if (!in.ReadPoint(axis[i]))
                return Fail(who, 15);
            s.SetAxisLinePoint(static_cast<unsigned>(i), QuarterTurn(axis[i]));
        }
        float extraValue = 0.0f;
        uint8_t extraSwitch = 0;
        if (!in.ReadFloat(extraValue))
            return Fail(who, 17);
        if (!in.ReadU8(extraSwitch))
            return Fail(who, 18);
        s.SetExtraValue(extraValue);
        s.SetExtraSwitch(extraSwitch != 0);
        // Nine values the program never interpreted, and two texts that are cleared anyway.
        if (!in.Skip(9 * 4))
            return Fail(who, 19);
        if (!in.Skip(2 * 32))
            return Fail(who, 20);
        int32_t extraIndex = 0;
        if (!in.ReadI32(extraIndex))
            return Fail(who, 21);
        s.SetExtraIndex(extraIndex);
        s.SetExtraText(std::wstring());
        s.SetExtraInfoText(std::wstring());
        // The axis line is extended after both of its end points have been set above.
        s.ExtendAxisLine();
        // This chunk carries no mid points. LoadMIVOLabBracketPoints restores them and then sets
        // the mark to true.
        s.SetMidPointsBuilt(false);
        // The map takes ownership here, and a bracket already held for this tooth is deleted.
        Replace(Brackets::ItemsOf(scene).brackets, tooth, bracket.release());
    }
    return true;
}

// Completes the brackets made by LoadMIVOLabBrackets with six points per tooth: numbers 0 to 3 are
// plane points, 4 and 5 become mid points 0 and 1. The teeth follow in index order, again without
// a number in the file.
bool OlderModelFileReader::LoadMIVOLabBracketPoints(StudyFileReader& in)
{
    const char* who = "LoadMIVOLabBracketPoints";
    for (int tooth = 0; tooth < 32; ++tooth) {
        // The points belong to the brackets of the lab-bracket chunk, which must come first.
        const auto found = Brackets::ItemsOf(scene).brackets.find(tooth);
        if (found == Brackets::ItemsOf(scene).brackets.end() || !found->second)
            return FailText("Geometry::LoadMIVOLabBracketPoints bracket not found");
        Brackets::Bracket& bracket = *found->second;
        Brackets::BracketSettings& s = bracket.GetSettings();
        for (unsigned i = 0; i < 6; ++i) {
            GeometryObjectPoint point;
            uint8_t set = 0, jaw = 0, toothByte = 0;
            if (!in.ReadPoint(point.point) || !in.ReadU8(set) || !in.ReadU8(jaw) || !in.ReadU8(toothByte))
                return Fail(who, static_cast<int>(i) + 1);
            point.typeCode = TypeCode(jaw, toothByte);
            point.point = QuarterTurn(point.point);
            if (i < 4) {
                // The first call passes the whole point with its type code, the second the turned
                // position and the file's set mark. Mid points below are restored from position
                // and mark alone.
                s.SetPlanePoint(point, static_cast<int>(i));
                s.RestorePlanePoint(i, point.point, set != 0);
            } else {
                s.RestoreMidPoint(i - 4, point.point, set != 0);
            }
        }
        s.SetMidPointsBuilt(true);
        // The first molars carry a motion appliance with the bracket's settings.
        if (tooth == 5 || tooth == 13 || tooth == 21 || tooth == 29) {
            std::unique_ptr<Brackets::Motion> motion(new (std::nothrow) Brackets::Motion(&scene, 0, nullptr));
            if (!motion)
                return FailText("Geometry::LoadMIVOLabBracketPoints memory error");
            // The settings are copied after the plane and mid points are in place, so the motion
            // appliance starts with them too. Copying earlier in the loop would miss the points of
            // this chunk.
            motion->GetSettings() = s;
            Replace(Brackets::ItemsOf(scene).motions, tooth, motion.release());
        }
    }
    // The measurements are made once the loop has restored the points of all 32 brackets.
    Measurements::ItemsOf(scene).CreateBracketPointMeasurements();
    Measurements::ItemsOf(scene).CreateFrontMeasurement();
    return true;
}

// Reads notes until the chunk ends. Each has a position, a text and a list of faces, and its
// number is chosen here from the scene's free ones, since the file gives none. The faces are then
// marked with that number. The position is stored as read, without the quarter turn that model
// points get.
bool OlderModelFileReader::LoadMIVORegions(StudyFileReader& in)
{
    const char* who = "LoadMIVORegions";
    while (in.BytesLeft() > 0) {
        Math::Point position;
        std::wstring text;
        uint32_t count = 0;
        if (!in.ReadPoint(position))
            return Fail(who, 1);
        if (!ReadTextField(in, 511, text))
            return Fail(who, 2);
        // The product is formed in 64 bits. In 32 bits a count of 715827883 times 6 would wrap
        // round to 2 and pass the test.
        if (!in.ReadU32(count) || uint64_t(count) * kRegionFaceRecord > in.BytesLeft())
            return Fail(who, 3);
        unsigned char id = 0;
        bool noted = false;
        // Without a free number or memory the note is left out, but its face records are still
        // read below so that the next note starts at the right byte.
        if (scene.GetFreeRegionNoteId(&id)) {
            std::unique_ptr<RegionNote> note(new (std::nothrow) RegionNote(&scene));
            if (note) {
                note->position = position;
                note->text = text;
                note->id = id;
                note->UpdateTextExtent();
                scene.regionNotes[id] = note.release();
                noted = true;
            }
        } else {
            Utils::Log("Geometry::LoadMIVORegions memory region - note skipped");
        }
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t face = 0;
            uint8_t jaw = 0, tooth = 0;
            if (!in.ReadU32(face))
                return Fail(who, 5);
            if (!in.ReadU8(jaw))
                return Fail(who, 6);
            if (!in.ReadU8(tooth))
                return Fail(who, 7);
            if (!noted)
                continue;
            Geometry::GeometryObject* object = FindObject(TypeCode(jaw, tooth));
            if (!object)
                continue;
            // The file numbers faces as they stood when the object was loaded. This table turns
            // such a number into the face's present place. A face with no entry, or whose place is
            // past the object's current face count, is left unmarked and reading goes on.
            const auto order = loadedFaceOrder.find(object);
            if (order == loadedFaceOrder.end() || face >= order->second.size())
                continue;
            const uint32_t present = order->second[face];
            if (present >= object->GetFaceCount())
                continue;
            Geometry::Face& marked = object->GetFaces()[present];
            // The mark is added to the face's other flags, while the note number is overwritten,
            // so a face listed by two notes ends up with the later one.
            marked.flags |= 2;
            marked.flags2 = id;
        }
    }
    return true;
}

// Reads the contour of one tooth: its index, a point count and the points. An empty chunk is
// accepted before the mesh is asked for. A bad face number fails the whole chunk, unlike in
// LoadMIVORegions, and the unfinished contour is freed with its local pointer.
bool OlderModelFileReader::LoadMIVOToothContours(StudyFileReader& in, uint32_t size)
{
    const char* who = "LoadMIVOToothContours";
    if (size == 0)
        return true;
    // Contour points name faces of the mesh chunk, which must come first.
    if (!meshRead)
        return FailText("Geometry::LoadMIVOToothContours mesh not found");
    uint32_t tooth = 0, count = 0;
    if (!in.ReadU32(tooth))
        return Fail(who, 1);
    if (!in.ReadU32(count) || uint64_t(count) * kContourPoint > in.BytesLeft())
        return Fail(who, 2);
    std::unique_ptr<Contours::ToothContour> contour(
        new (std::nothrow) Contours::ToothContour(&scene, static_cast<int32_t>(tooth)));
    if (!contour)
        return FailText("Geometry::LoadMIVOToothContours memory error");
    contour->points.resize(count);
    for (GeometryObjectPoint& point : contour->points) {
        uint32_t face = 0;
        if (!in.ReadPoint(point.point))
            return Fail(who, 3);
        if (!in.ReadU32(face))
            return Fail(who, 4);
        // The face number counts through the whole mesh. Two parallel tables turn it into the
        // index within an object and that object's type code; both are read at the same place, so
        // they must have equal length.
        if (face >= faceIndexInObject.size())
            return FailText("Geometry::LoadMIVOToothContours face index error");
        point.point = QuarterTurn(point.point);
        point.faceIndex = faceIndexInObject[face];
        point.typeCode = faceObjectType[face];
    }
    // A contour without points is dropped, and one already stored for the tooth stays.
    if (count > 0) {
        contour->SetNameFromToothIndex(static_cast<int32_t>(tooth));
        contour->SetFinished(true);
        Replace(scene.toothContours, static_cast<int32_t>(tooth), contour.release());
    }
    // The test looks at all the scene's contours, so it also acts when this chunk brought no
    // points. Stage 5 is kept and any other stage becomes 1.
    if (!scene.toothContours.empty() && scene.GetParameters().segmentationStage != 5)
        scene.GetParameters().segmentationStage = 1;
    return true;
}

// Reads one picture: two counted texts, a byte count and the bytes. The count is compared with
// what the chunk still holds before any buffer is requested, so a damaged count can't ask for more
// memory than the chunk's own size.
bool OlderModelFileReader::LoadMIVOImageData(StudyFileReader& in)
{
    std::wstring name, description;
    if (!ReadCountedText(in, name))
        return FailText("Geometry::LoadMIVOImageData read image name error");
    if (!ReadCountedText(in, description))
        return FailText("Geometry::LoadMIVOImageData read image description error");
    uint32_t size = 0;
    if (!in.ReadU32(size) || size > in.BytesLeft())
        return FailText("Geometry::LoadMIVOImageData read error");
    std::unique_ptr<Images::InternalImage> image(new (std::nothrow) Images::InternalImage(-1));
    if (!image)
        return FailText("Geometry::LoadMIVOImageData memory error (1)");
    // SetData must come before the read, which writes size bytes straight into the picture's
    // buffer.
    if (!image->SetData(size, name, description))
        return FailText("Geometry::LoadMIVOImageData memory error (2)");
    if (size > 0 && !in.ReadBytes(image->GetBuffer(), size))
        return FailText("Geometry::LoadMIVOImageData read error (3)");
    // The scene is registered as observer before its list takes over the picture.
    image->AddObserver(&scene);
    scene.internalImages.push_back(image.release());
    return true;
}

// Reads one attached file as a counted name, a byte count and the contents. Until the last line
// the local pointer owns the record, so a failure leaves the scene's list unchanged.
bool OlderModelFileReader::LoadMIVOAttachedFile(StudyFileReader& in)
{
    const char* who = "LoadMIVOAttachedFile";
    std::wstring name;
    if (!ReadCountedText(in, name))
        return Fail(who, 0);
    uint32_t size = 0;
    if (!in.ReadU32(size) || size > in.BytesLeft())
        return Fail(who, 1);
    std::unique_ptr<AttachedFile> file(new (std::nothrow) AttachedFile());
    if (!file)
        return Fail(who, 2);
    if (!file->Allocate(size, name))
        return Fail(who, 3);
    if (size > 0 && !in.ReadBytes(file->buffer.data(), size))
        return Fail(who, 4);
    // The inversion works on the stored buffer, so it has to follow the read; done earlier, the
    // read would overwrite its result.
    file->InvertBytes();
    Utils::Log("Found file: %ls", name.c_str());
    scene.attachedFiles.push_back(file.release());
    return true;
}

} // namespace Studies
} // namespace Mivo
