/*
 * Stores the settings of brackets, motion appliances and attachments as chunks of the study file
 * and reads them back. They share one settings block: WriteBlock writes its newest form, and
 * BlockReader reads that or an older, shorter form into a StoredBlock. Apply then copies the block
 * into a BracketSettings record, and for brackets and motion appliances FinishRecord sets what
 * depends on several fields. Attachments are looked up in the scene, so they must exist before
 * their chunk is read. Reader and writer must agree on the order and width of the fields.
 */
#include "studies/studybracketchunks.h"

#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "brackets/bracketsettings.h"
#include "brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "math/geometryobjectpoint.h"
#include "studies/studyappliancechunks.h"
#include "studies/studyfilechunks.h"
#include "studies/studyfilereader.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace Mivo {
namespace Studies {
namespace BracketChunks {

namespace Chunks = StudyFileChunks;
using Brackets::BracketSettings;
using Math::GeometryObjectPoint;

namespace {

// The bytes of a stored settings block apart from its two texts, with the tooth's code
// in front: the payload of LAB_BRACKET is this plus the two texts.
constexpr uint32_t kBracketRecordLength = 535;
// The tooth code and two floats: 4 + 4 + 4 = 12.
constexpr uint32_t kBracketValuesLength = 12;
// MOTION: the record and the appliance's own five fields.
constexpr uint32_t kMotionLength = kBracketRecordLength + 14;
// Attachment settings: a chunk this short is taken as its count alone; an entry of the
// second form is counted at this size when the count does not fit the payload.
constexpr uint32_t kShortAttachmentSettingsLength = 99;
// The smallest entry accepted below is 535 + 8 = 543 bytes; the one flag byte of the second form
// makes it 544.
constexpr uint32_t kAttachmentEntryLength = 544;

// The first molars (16, 26, 36, 46) carry a motion appliance.
bool CarriesMotion(int32_t tooth)
{
    // Tooth codes run from 0, eight to a quadrant, so the sixth tooth of each is 5, 8 + 5 = 13, 16
    // + 5 = 21 and 24 + 5 = 29.
    return tooth == 5 || tooth == 13 || tooth == 21 || tooth == 29;
}

// Which parts of the block a chunk holds.
struct BlockForm
{
    // All parts are on by default, so a plain BlockForm() is the newest form; ReadMotion and
    // ReadAttachmentSettings rely on that.
    bool modeAnglesAndObjectPoints = true; // S5 to S9
    bool wireValue = true;                 // S21
    bool refinedAngulation = true;         // S22
    bool referencePoints = true;           // S23 to S25
};

// Each version adds one part to those of the version before, so a single number chooses the parts.
// Id 0x959 gives version 1: mode, angles and object points are there, but no wire value, refined
// angulation or reference points. An id that is none of the older ones is taken as version 4.
BlockForm FormOfLabBracket(uint32_t id)
{
    // Versions 0 to 4 in id order: 0x958, 0x959, 0x95a, 0x1020, 0x1021.
    int version = 4;
    if (id >= Chunks::LAB_BRACKET_OLD_FIRST && id <= Chunks::LAB_BRACKET_OLD_LAST)
        version = static_cast<int>(id - Chunks::LAB_BRACKET_OLD_FIRST);
    else if (id == Chunks::LAB_BRACKET_FIRST)
        version = 3;
    BlockForm form;
    form.modeAnglesAndObjectPoints = version >= 1;
    form.wireValue = version >= 2;
    form.refinedAngulation = version >= 3;
    form.referencePoints = version >= 4;
    return form;
}

// The stored block as read, before it goes into a record.
struct StoredBlock
{
    int32_t library = -1;
    int32_t bracketNr = 0;
    int32_t tork = 0;
    bool accept = false;
    // Stays false for the oldest form, which does not hold it; FinishRecord then takes its branch
    // without the after mode.
    bool afterMode = false;
    // The flags beginning with "has" are set from the form by BlockReader::Read. Apply tests them
    // so that the initial values of parts the file lacks do not pass for stored ones.
    bool hasModeAnglesAndObjectPoints = false;
    float aroundSagittal = 0.0f;
    float aroundAxial = 0.0f;
    float offset = 0.0f;
    GeometryObjectPoint objectPoints[4];
    GeometryObjectPoint toothPoints[4];
    bool toothPointSet[4] = {false, false, false, false};
    float verticalPosition = 0.0f;
    float horizontalPosition = 0.0f;
    float arcPosition = 0.0f;
    float angulation = 0.0f;
    bool use = false;
    bool glued = false;
    bool onWire = false;
    bool extraFlag = false;
    float archValue = 0.0f;
    Math::Point archPoint;
    float secondOffset = 0.0f;
    float thirdOffset = 0.0f;
    GeometryObjectPoint basePoints[4];
    GeometryObjectPoint midPointPairs[4];
    GeometryObjectPoint axisLine[2];
    bool axisLineReversed = false;
    float extraValue = 0.0f;
    bool extraSwitch = false;
    int32_t extraIndex = 0;
    bool hasWireValue = false;
    float wireValue = -1.0f;
    bool hasRefinedAngulation = false;
    float refinedAngulation = 0.0f;
    bool hasReferencePoints = false;
    // The last byte of the block. When it is false, FinishRecord works out the mid points from the
    // pairs, even if Apply has just restored some.
    bool midPointsStored = false;
    Math::Point midPoints[2];
    bool midPointSet[2] = {false, false};
    Math::Point planePoints[4];
    bool planePointSet[4] = {false, false, false, false};
};

// Reads the fields of one block in file order, logging "<who> <ending>" at the first
// field the file does not hold.
class BlockReader
{
public:
    // Keeps a reference and a pointer, not copies, so the reader and the name must outlive this
    // object.
    BlockReader(StudyFileReader& in_, const char* who_) : in(in_), who(who_) {}

    // The result is always false, so a read can be written as "read || Fail(ending)": success
    // skips the log, failure logs and yields false.
    bool Fail(const char* ending)
    {
        Utils::Log("%s %s", who, ending);
        return false;
    }

    bool I32(int32_t& value, const char* ending) { return in.ReadI32(value) || Fail(ending); }
    bool Float(float& value, const char* ending) { return in.ReadFloat(value) || Fail(ending); }
    // Any byte other than 0 counts as set.
    bool Byte(bool& value, const char* ending)
    {
        uint8_t byte = 0;
        if (!in.ReadU8(byte))
            return Fail(ending);
        value = byte != 0;
        return true;
    }
    // x, y, z, object, face with the five endings given.
    bool ObjectPoint(GeometryObjectPoint& p, const char* const endings[5])
    {
        uint32_t face = 0;
        if (!Float(p.point.x, endings[0]) || !Float(p.point.y, endings[1]) || !Float(p.point.z, endings[2]) ||
            !I32(p.typeCode, endings[3]))
            return false;
        if (!in.ReadU32(face))
            return Fail(endings[4]);
        p.faceIndex = face;
        return true;
    }
    // The set flag first, then x, y, z; endings are those of x, y, z and the flag.
    bool FlaggedPoint(Math::Point& p, bool& set, const char* const endings[4])
    {
        // The coordinates are in the file even when the flag is 0, so they are read in both cases;
        // leaving them out would shift all later fields.
        return Byte(set, endings[3]) && Float(p.x, endings[0]) && Float(p.y, endings[1]) &&
               Float(p.z, endings[2]);
    }

    // S1 to S25 in file order, as far as the form holds them. attachmentEndings selects the
    // failure texts of the attachment-settings chunk for S23 to S25.
    bool Read(StoredBlock& b, const BlockForm& form, bool attachmentEndings)
    {
        static const char* const objectEndings[5] = {"read error(22)", "read error(23)", "read error(24)",
                                                     "read error(25)", "read error(26)"};
        static const char* const toothEndings[5] = {"read error(2)", "read error(3)", "read error(4)",
                                                    "read error(5)", "read error(6)"};
        static const char* const pairEndings[5] = {"read error(27)", "read error(28)", "read error(29)",
                                                   "read error(30)", "read error(31)"};
        static const char* const axisEndings[5] = {"read error(32)", "read error(23)", "read error(33)",
                                                   "read error(34)", "read error(35)"};
        static const char* const midEndings[4] = {"read error(44)", "read error(45)", "read error(46)",
                                                  "read AfterMode error(43)"};
        static const char* const midEndingsAttachment[4] = {"read error(44)", "read error(45)",
                                                            "read error(46)", "read error(47)"};
        static const char* const planeEndingsAttachment[4] = {"read error(48)", "read error(49)",
                                                              "read error(50)", "read error(51)"};

        // The || chain stops at the first field that fails, so one failure gives one log line. The
        // block is then only partly filled, and the callers return without applying it.
        if (!I32(b.library, "read Library error(1)") || !I32(b.bracketNr, "read Bracket NR error(1)") ||
            !I32(b.tork, "read Tork error(1)") || !Byte(b.accept, "read Accept error(1)"))
            return false;
        b.hasModeAnglesAndObjectPoints = form.modeAnglesAndObjectPoints;
        if (form.modeAnglesAndObjectPoints) {
            if (!Byte(b.afterMode, "read AfterMode error(1)") ||
                !Float(b.aroundSagittal, "read ValueAroundSagittal error(1)") ||
                !Float(b.aroundAxial, "read ValueAroundAxial error(1)") ||
                !Float(b.offset, "read Offset error(1)"))
                return false;
            for (GeometryObjectPoint& p : b.objectPoints)
                if (!ObjectPoint(p, objectEndings))
                    return false;
        }
        // First the four points, then their four flags in a run, unlike the mid and plane points
        // below, where each flag stands before its own point.
        for (GeometryObjectPoint& p : b.toothPoints)
            if (!ObjectPoint(p, toothEndings))
                return false;
        for (bool& set : b.toothPointSet)
            if (!Byte(set, "read error(7)"))
                return false;
        if (!Float(b.verticalPosition, "read error(8)") || !Float(b.horizontalPosition, "read error(9)") ||
            !Float(b.arcPosition, "read error(10)") || !Float(b.angulation, "read error(11)"))
            return false;
        if (!Byte(b.use, "read error(12)") || !Byte(b.glued, "read error(13)") ||
            !Byte(b.onWire, "read error(14)") || !Byte(b.extraFlag, "read error(15)"))
            return false;
        if (!Float(b.archValue, "read error(16)") || !Float(b.archPoint.x, "read error(17)") ||
            !Float(b.archPoint.y, "read error(18)") || !Float(b.archPoint.z, "read error(19)") ||
            !Float(b.secondOffset, "read error(20)") || !Float(b.thirdOffset, "read error(21)"))
            return false;
        for (GeometryObjectPoint& p : b.basePoints)
            if (!ObjectPoint(p, objectEndings))
                return false;
        for (GeometryObjectPoint& p : b.midPointPairs)
            if (!ObjectPoint(p, pairEndings))
                return false;
        for (GeometryObjectPoint& p : b.axisLine)
            if (!ObjectPoint(p, axisEndings))
                return false;
        if (!Byte(b.axisLineReversed, "read error(35a)") || !Float(b.extraValue, "read error(36)") ||
            !Byte(b.extraSwitch, "read error(37)") || !I32(b.extraIndex, "read error(38)"))
            return false;
        // The two texts are read past and not kept.
        std::wstring text;
        // Both texts must be read although they are dropped: their length varies, and the fields
        // behind them are found only by reading through them.
        if (!in.ReadWString(text))
            return Fail("read error(39)");
        if (!in.ReadWString(text))
            return Fail("read error(40)");
        b.hasWireValue = form.wireValue;
        // The && keeps Float from being called for a form without the value, so the file position
        // stays right for the next field.
        if (form.wireValue && !Float(b.wireValue, "read error(41)"))
            return false;
        b.hasRefinedAngulation = form.refinedAngulation;
        if (form.refinedAngulation && !Float(b.refinedAngulation, "read error(42)"))
            return false;
        b.hasReferencePoints = form.referencePoints;
        // The two mid points and the four plane points, each a set flag and a Point, then
        // the byte that tells whether the mid points were stored.
        if (form.referencePoints) {
            // This part takes 79 bytes: six points of 1 + 12 bytes each and the closing byte.
            for (int i = 0; i < 2; ++i)
                if (!FlaggedPoint(b.midPoints[i], b.midPointSet[i],
                                  attachmentEndings ? midEndingsAttachment : midEndings))
                    return false;
            for (int i = 0; i < 4; ++i)
                if (!FlaggedPoint(b.planePoints[i], b.planePointSet[i],
                                  attachmentEndings ? planeEndingsAttachment : midEndings))
                    return false;
            if (!Byte(b.midPointsStored, attachmentEndings ? "read error(43)" : "read AfterMode error(43)"))
                return false;
        }
        return true;
    }

private:
    StudyFileReader& in;
    const char* who;
};

// Copies the stored fields into a record. The accept flag, the after mode and the mid
// point flag are left to FinishRecord; S21 and S22 only when withOwnValues.
void Apply(const StoredBlock& b, BracketSettings& s, bool withOwnValues)
{
    if (b.hasModeAnglesAndObjectPoints) {
        s.SetValueAroundSagittal(b.aroundSagittal);
        s.SetValueAroundAxial(b.aroundAxial);
        s.SetOffset(b.offset);
        for (unsigned i = 0; i < 4; ++i)
            s.SetObjectPoint(i, b.objectPoints[i]);
    } else {
        // The oldest form has no angles, so they are set to 0; the offset and the object points of
        // the record stay as they were.
        s.SetValueAroundSagittal(0.0f);
        s.SetValueAroundAxial(0.0f);
    }
    for (unsigned i = 0; i < 4; ++i)
        s.RestoreToothPoint(i, b.toothPoints[i], b.toothPointSet[i]);
    // Stored as read: the clamps belong to the editing setters.
    s.RestorePositions(b.verticalPosition, b.horizontalPosition, b.arcPosition);
    s.SetPlainAngulation(b.angulation);
    s.SetUseBracket(b.use);
    s.SetGlued(b.glued);
    s.RestoreOnWire(b.onWire);
    s.SetExtraFlag(b.extraFlag);
    s.SetArchValue(b.archValue);
    s.SetArchPoint(b.archPoint);
    s.SetSecondOffset(b.secondOffset);
    s.SetThirdOffset(b.thirdOffset);
    for (unsigned i = 0; i < 4; ++i) {
        s.SetBasePoint(i, b.basePoints[i]);
        s.SetMidPointPair(i, b.midPointPairs[i]);
    }
    s.SetAxisLine(b.axisLine[0], b.axisLine[1]);
    s.SetAxisLineReversed(b.axisLineReversed);
    s.SetExtraValue(b.extraValue);
    s.SetExtraSwitch(b.extraSwitch);
    s.SetExtraIndex(b.extraIndex);
    // Without withOwnValues, or with an older form, the record keeps the values it already has.
    // ReadLabBracket uses this to give the motion appliance the bracket's block without these two.
    if (withOwnValues && b.hasWireValue)
        s.SetWireValue(b.wireValue);
    if (withOwnValues && b.hasRefinedAngulation)
        s.SetRefinedAngulation(b.refinedAngulation);
    // Blocks before the newest form hold neither mid nor plane points, and Apply then leaves the
    // record's own alone.
    if (b.hasReferencePoints) {
        for (unsigned i = 0; i < 2; ++i)
            s.RestoreMidPoint(i, b.midPoints[i], b.midPointSet[i]);
        for (unsigned i = 0; i < 4; ++i)
            s.RestorePlanePoint(i, b.planePoints[i], b.planePointSet[i]);
    }
}

// The catalogue choice, the modes and handle switches from the accept flag and the after
// mode, the mid points (from the pairs unless stored), then the check of the tooth points.
// A motion appliance's library is not a bracket library: it leaves the last library alone.
void FinishRecord(const StoredBlock& b, BracketSettings& s, bool accept, bool motion = false)
{
    // This has to run after Apply, because the mid points and the tooth point check below work on
    // what Apply has put into the record. The texts are emptied since the stored ones were not
    // kept; otherwise an appliance already in the scene would go on showing its earlier texts.
    s.SetExtraText(std::wstring());
    s.SetExtraInfoText(std::wstring());
    if (motion)
        s.RestoreLibraryID(b.library);
    else
        s.SetLibraryID(b.library);
    s.SetBracketNr(b.bracketNr);
    s.SetTork(b.tork);
    const bool afterMode = b.afterMode;
    s.SetAfterMode(afterMode);
    s.SetXAxis(true);
    s.SetYAxis(true);
    // With the after mode on, the x and y axes stay on, while the z axis and the sagittal and
    // axial handles follow !accept. With it off, all three axes follow !accept and both handles
    // are off. So an accepted record without the after mode has all five switched off, and one not
    // accepted with the after mode has all five on.
    if (afterMode) {
        s.SetZAxis(!accept);
        s.SetSagittalHandle(!accept);
        s.SetAxialHandle(!accept);
    } else {
        s.SetZAxis(!accept);
        s.SetXAxis(!accept);
        s.SetYAxis(!accept);
        s.SetSagittalHandle(false);
        s.SetAxialHandle(false);
    }
    s.SetAccept(accept);
    const bool midPointsStored = b.hasReferencePoints && b.midPointsStored;
    s.SetMidPointsBuilt(midPointsStored);
    if (!midPointsStored) {
        // A mid point is the mean of two paired points: (2, 0, 0) and (4, 0, 0) give (6, 0, 0) *
        // 0.5 = (3, 0, 0). Pair points 0 and 1 make mid point 0, 2 and 3 make mid point 1.
        const auto middle = [&](unsigned i, unsigned j) {
            return (s.GetMidPointPair(i).point + s.GetMidPointPair(j).point) * 0.5f;
        };
        s.SetMidPoint(0, middle(0, 1));
        s.SetMidPoint(1, middle(2, 3));
    }
    s.ResetToothPointsIfIncomplete();
}

// Writes 20 bytes, three coordinates of 4 and two numbers of 4, in the order
// BlockReader::ObjectPoint reads them.
void WriteObjectPoint(StudyFileWriter& out, const GeometryObjectPoint& p)
{
    out.WritePoint(p.point);
    out.WriteI32(p.typeCode);
    out.WriteU32(p.faceIndex);
}

// Writes the newest form, field for field in the order of BlockReader::Read. Apart from the two
// texts this is 531 bytes: 18 object points of 20, six flagged points of 13 and 93 for the rest.
// With the 4-byte code the callers write first, it makes the 535 of kBracketRecordLength. A field
// added here also changes Read and that constant, and blocks already stored need a form without
// it.
void WriteBlock(StudyFileWriter& out, const BracketSettings& s)
{
    out.WriteI32(s.GetLibraryID());
    out.WriteI32(s.GetBracketNr());
    out.WriteI32(s.GetTork());
    out.WriteFlag(s.GetAccept());
    out.WriteFlag(s.GetAfterMode());
    out.WriteFloat(s.GetValueAroundSagittal());
    out.WriteFloat(s.GetValueAroundAxial());
    out.WriteFloat(s.GetOffset());
    for (unsigned i = 0; i < 4; ++i)
        WriteObjectPoint(out, s.GetObjectPoint(i));
    for (unsigned i = 0; i < 4; ++i)
        WriteObjectPoint(out, s.GetToothObjectPoint(i));
    for (unsigned i = 0; i < 4; ++i)
        out.WriteFlag(s.IsToothPointSet(i));
    out.WriteFloat(s.GetVerticalPosition());
    out.WriteFloat(s.GetHorizontalPosition());
    out.WriteFloat(s.GetArcPosition());
    out.WriteFloat(s.GetPlainAngulation());
    out.WriteFlag(s.GetUseBracket());
    out.WriteFlag(s.GetGluedFlag());
    out.WriteFlag(s.IsOnWire());
    out.WriteFlag(s.IsExtraFlag());
    out.WriteFloat(s.GetArchValue());
    out.WritePoint(s.GetArchPoint().point);
    out.WriteFloat(s.GetSecondOffset());
    out.WriteFloat(s.GetThirdOffset());
    for (unsigned i = 0; i < 4; ++i)
        WriteObjectPoint(out, s.GetBasePoint(i));
    for (unsigned i = 0; i < 4; ++i)
        WriteObjectPoint(out, s.GetMidPointPair(i));
    for (unsigned i = 0; i < 2; ++i)
        WriteObjectPoint(out, s.GetAxisLineObjectPoint(i));
    out.WriteFlag(s.IsAxisLineReversed());
    out.WriteFloat(s.GetExtraValue());
    out.WriteFlag(s.GetExtraSwitch());
    out.WriteI32(s.GetExtraIndex());
    out.WriteWString(s.GetExtraText());
    out.WriteWString(s.GetExtraInfoText());
    out.WriteFloat(s.GetWireValue());
    out.WriteFloat(s.GetRefinedAngulation());
    // A point is written even when its flag is off, so that only the two texts make the block's
    // length vary.
    for (int i = 0; i < 2; ++i) {
        out.WriteFlag(s.IsMidPointSet(static_cast<unsigned>(i)));
        out.WritePoint(s.GetMidPoint(i));
    }
    for (unsigned i = 0; i < 4; ++i) {
        out.WriteFlag(s.IsPlanePointSet(i));
        out.WritePoint(s.GetPlanePoint(i));
    }
    out.WriteFlag(s.AreMidPointsBuilt());
}

} // namespace

// Makes a bracket from one chunk and, from the same block, a motion appliance that is kept only
// for a first molar. The scene's two maps are touched only once the whole block has been read; on
// a failed read both new objects are dropped and the maps stay as they were.
bool ReadLabBracket(Geometry::Geometry& scene, StudyFileReader& in, uint32_t id)
{
    const char* who = "Study::LoadChunkLAB_BRACKET";
    BlockReader reader(in, who);
    int32_t tooth = 0;
    if (!reader.I32(tooth, "read error(1)"))
        return false;
    // With nothrow, a failed allocation of either object gives a null pointer, which is reported
    // as a read error and not thrown.
    std::unique_ptr<Brackets::Motion> motion(new (std::nothrow) Brackets::Motion(&scene, tooth, nullptr));
    std::unique_ptr<Brackets::Bracket> bracket(new (std::nothrow) Brackets::Bracket(&scene, tooth, 0));
    if (!motion || !bracket)
        return reader.Fail("read error(0)");

    StoredBlock block;
    if (!reader.Read(block, FormOfLabBracket(id), false))
        return false;

    BracketSettings& settings = bracket->GetSettings();
    Apply(block, settings, true);
    FinishRecord(block, settings, block.accept);

    BracketSettings& motionSettings = motion->GetSettings();
    // Apply also copies the stored use flag, so SetUseBracket(true) has to come after it.
    Apply(block, motionSettings, false);
    // A motion appliance read with a bracket is in use and never accepted yet.
    motionSettings.SetUseBracket(true);
    FinishRecord(block, motionSettings, false, true);

    // A second chunk for one tooth leaves the first bracket (and appliance) in place.
    if (Brackets::ItemsOf(scene).brackets.find(tooth) == Brackets::ItemsOf(scene).brackets.end())
        Brackets::ItemsOf(scene).brackets[tooth] = bracket.release();
    // release hands the pointer over to the map, while an object not handed over is deleted by its
    // unique_ptr on return. An appliance from a MOTION chunk read earlier therefore stays in place
    // of the one made here.
    if (CarriesMotion(tooth) &&
        Brackets::ItemsOf(scene).motions.find(tooth) == Brackets::ItemsOf(scene).motions.end())
        Brackets::ItemsOf(scene).motions[tooth] = motion.release();
    return true;
}

// Sets two offsets of a bracket already in the scene, replacing those from its block, so this
// chunk has to follow the LAB_BRACKET chunk of its tooth. If the tooth has no bracket, the values
// are read and dropped, and the result is still true.
bool ReadLabBracketValues(Geometry::Geometry& scene, StudyFileReader& in)
{
    uint32_t tooth = 0;
    float first = 0.0f, second = 0.0f;
    if (!in.ReadU32(tooth) || !in.ReadFloat(first) || !in.ReadFloat(second)) {
        Utils::Log("Study::LoadChunkLAB_BRACKET_VALUES read error(1)");
        return false;
    }
    // The pair is stored second value first.
    if (Brackets::Bracket* bracket = Brackets::ItemsOf(scene).GetToothBracket(static_cast<int>(tooth))) {
        bracket->GetSettings().SetThirdOffset(first);
        bracket->GetSettings().SetSecondOffset(second);
    }
    return true;
}

// Fills the appliance of one tooth from the newest form of the block and five fields of its own. A
// tooth that has no appliance and is not a first molar fails the read. All fields are read before
// the record is changed, so a chunk that breaks off leaves an existing appliance as it was.
bool ReadMotion(Geometry::Geometry& scene, StudyFileReader& in)
{
    const char* who = "Study::LoadChunkMOTION";
    BlockReader reader(in, who);
    int32_t tooth = 0;
    if (!reader.I32(tooth, "read error(1)"))
        return false;
    Brackets::Motion* motion = Brackets::ItemsOf(scene).GetMotion(tooth);
    // A first molar keeps its appliance also without a bracket: one is made for it.
    std::unique_ptr<Brackets::Motion> created;
    // The new appliance belongs to created until the end, so it is deleted if a later read fails.
    // For one found in the scene, created stays null.
    if (!motion && CarriesMotion(tooth)) {
        created.reset(new (std::nothrow) Brackets::Motion(&scene, tooth, nullptr));
        motion = created.get();
    }
    if (!motion)
        return reader.Fail("read error(0)");
    StoredBlock block;
    if (!reader.Read(block, BlockForm(), false))
        return false;
    int32_t variant = 0;
    bool rightSide = false, upperJaw = false;
    float armAngleZ = 0.0f, armAngleX = 0.0f;
    if (!reader.I32(variant, "read error(53)") || !reader.Byte(rightSide, "read error(54)") ||
        !reader.Byte(upperJaw, "read error(55)") || !reader.Float(armAngleZ, "read error(56)") ||
        !reader.Float(armAngleX, "read error(57)"))
        return false;

    BracketSettings& s = motion->GetSettings();
    Apply(block, s, true);
    s.SetUseBracket(true);
    s.SetMotionVariant(variant);
    s.SetRightSide(rightSide);
    s.SetUpperJaw(upperJaw);
    s.SetArmAngleZ(armAngleZ);
    s.SetArmAngleX(armAngleX);
    FinishRecord(block, s, block.accept, true);
    // An appliance found by GetMotion was changed in place; only a new one has to be added to the
    // map.
    if (created)
        Brackets::ItemsOf(scene).motions[tooth] = created.release();
    return true;
}

// Writes two chunks for each bracket, the values right after the main one, because
// ReadLabBracketValues looks up the bracket that the main chunk creates. Empty entries of the map
// are passed over.
bool WriteLabBrackets(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    for (const auto& entry : Brackets::ItemsOf(scene).brackets) {
        if (!entry.second)
            continue;
        const BracketSettings& s = entry.second->GetSettings();
        // The length is given before the contents, so it is worked out from the fixed bytes and
        // the present size of both texts. It has to match what is written up to EndChunk.
        out.BeginChunk(Chunks::LAB_BRACKET, kBracketRecordLength +
                                                StudyFileWriter::WStringSize(s.GetExtraText()) +
                                                StudyFileWriter::WStringSize(s.GetExtraInfoText()));
        out.WriteU32(static_cast<uint32_t>(entry.first));
        WriteBlock(out, s);
        if (!out.EndChunk())
            return false;
        out.BeginChunk(Chunks::LAB_BRACKET_VALUES, kBracketValuesLength);
        out.WriteU32(static_cast<uint32_t>(entry.first));
        out.WriteFloat(s.GetThirdOffset());
        out.WriteFloat(s.GetSecondOffset());
        if (!out.EndChunk())
            return false;
    }
    // With no bracket to write, no EndChunk is called here and the result rests on the writer's
    // state alone.
    return !out.Failed();
}

bool WriteMotions(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    for (const auto& entry : Brackets::ItemsOf(scene).motions) {
        if (!entry.second)
            continue;
        const BracketSettings& s = entry.second->GetSettings();
        out.BeginChunk(Chunks::MOTION, kMotionLength + StudyFileWriter::WStringSize(s.GetExtraText()) +
                                           StudyFileWriter::WStringSize(s.GetExtraInfoText()));
        out.WriteI32(entry.first);
        WriteBlock(out, s);
        // ReadMotion takes these five fields in the same order. They are 4 + 1 + 1 + 4 + 4 = 14
        // bytes, the 14 added in kMotionLength.
        out.WriteI32(s.GetMotionVariant());
        out.WriteFlag(s.IsRightSide());
        out.WriteFlag(s.IsUpperJaw());
        out.WriteFloat(s.GetArmAngleZ());
        out.WriteFloat(s.GetArmAngleX());
        if (!out.EndChunk())
            return false;
    }
    return !out.Failed();
}

// Puts stored settings into attachments of the scene, from three forms of chunk told apart by id.
// A code without an object in the scene ends the read with false; entries handled before it stay
// applied.
bool ReadAttachmentSettings(Geometry::Geometry& scene, StudyFileReader& in, uint32_t length, uint32_t id)
{
    const char* who = "Study::LoadChunkLAB_BRACKET";
    BlockReader reader(in, who);
    // Taken before the count is read, because length covers the count as well.
    const uint64_t start = in.Consumed();
    // What the chunk holds after the point where a short chunk is accepted is passed over,
    // so that the next chunk is read from its own header.
    const auto skipRest = [&]() {
        const uint64_t read = in.Consumed() - start;
        // Testing read >= length first keeps the unsigned length - read from wrapping round.
        return read >= length || in.Skip(length - read) || reader.Fail("read error(1)");
    };
    int32_t count = 0;
    if (!reader.I32(count, "read error(1)"))
        return false;
    // No attachment is touched in this case, and the read still succeeds.
    if (count >= 1 && length <= kShortAttachmentSettingsLength)
        return skipRest();
    // A count too large for the payload is cut to the whole entries that fit. With length 1092 and
    // count 3, 4 + 544 * 3 = 1636 exceeds 1092, so count becomes (1092 - 4) / 544 = 2. The product
    // is formed in 64 bits, so a large count cannot overflow it.
    if (id == Chunks::ATTACHMENT_BRACKETS_FIRST && count > 0 &&
        uint64_t(length) < 4 + uint64_t(kAttachmentEntryLength) * uint64_t(count))
        count = static_cast<int32_t>((length < 4 ? 0 : length - 4) / kAttachmentEntryLength);
    // A count of zero or less is not an error. The cut above can lead here too: length 500 with
    // count 1 gives 496 / 544 = 0.
    if (count <= 0)
        return skipRest();
    // Every entry holds at least its fixed bytes.
    if (uint64_t(count) * (kBracketRecordLength + 8) > in.BytesLeft())
        return reader.Fail("read error(1)");
    // Relies on newer forms having higher ids. An entry of the oldest form ends with the block,
    // ATTACHMENT_BRACKETS_FIRST adds the lingual flag, and ATTACHMENT_BRACKETS adds the free
    // movement flag after it.
    const bool firstByte = id >= Chunks::ATTACHMENT_BRACKETS_FIRST;
    const bool secondByte = id >= Chunks::ATTACHMENT_BRACKETS;
    for (int32_t i = 0; i < count; ++i) {
        int32_t code = 0;
        if (!reader.I32(code, "read error(1)"))
            return false;
        Geometry::GeometryObject* object = scene.GetGeometryObjectOfType(code);
        if (!object)
            return reader.Fail("object not found");
        // This is a reference, so the steps below change the object's own appliance. The tooth
        // comes from the code by integer division: -52 / -10 gives 5, the remainder dropped.
        // Without a bracket on that tooth the appliance starts from the settings it has.
        Brackets::Bracket& appliance = object->GetParameters().appliance;
        // The attachment starts from the settings of its tooth's bracket.
        if (Brackets::Bracket* toothBracket = scene.GetBracketOfType(code / -10))
            appliance = *toothBracket;
        // Set after the copy, so that the appliance refers to this scene whatever the assignment
        // brought along.
        appliance.SetGeometry(&scene);
        // Made anew for each entry, so nothing from the entry before remains in it.
        StoredBlock block;
        if (!reader.Read(block, BlockForm(), true))
            return false;
        // The accept flag, the after mode and the mid-point flag stay those the attachment
        // has; the record is not finished here.
        BracketSettings& settings = appliance.GetSettings();
        // These three are set here because Apply does not copy them and FinishRecord, which does
        // so for brackets, is not called.
        settings.SetLibraryID(block.library);
        settings.SetBracketNr(block.bracketNr);
        settings.SetTork(block.tork);
        Apply(block, settings, true);
        // These start from what the appliance now has, possibly copied from the tooth's bracket,
        // so a form without the bytes leaves them unchanged.
        bool lingual = appliance.GetLingualFlag(), freeMovement = appliance.IsFreeMovementAllowed();
        if (firstByte && !reader.Byte(lingual, "read error(52)"))
            return false;
        if (secondByte && !reader.Byte(freeMovement, "read error(52)"))
            return false;
        appliance.SetLingual(lingual);
        appliance.SetFreeMovementAllowed(freeMovement);
    }
    return true;
}

// Goes over the attachments twice: the chunk's length is needed before its contents, so the first
// pass collects them and adds up their sizes, and the second writes that same list. With nothing
// to list, a chunk with count 0 is still written.
bool WriteAttachmentBrackets(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    std::vector<const Geometry::GeometryObject*> listed;
    uint64_t length = 4;
    for (const Geometry::GeometryObject* object : scene.GetGeometryObjects()) {
        if (!object || !ApplianceChunks::IsStoredAttachment(*object) ||
            object->GetParameters().attachmentKind == 0)
            continue;
        const BracketSettings& s = object->GetParameters().appliance.GetSettings();
        listed.push_back(object);
        // 535 covers the object's code and its block, 2 the closing flags. Two attachments give 4
        // + 2 * 537 = 1078 bytes plus their texts.
        length += kBracketRecordLength + 2 + StudyFileWriter::WStringSize(s.GetExtraText()) +
                  StudyFileWriter::WStringSize(s.GetExtraInfoText());
    }
    // Tested before the cast to 32 bits, which would cut a larger sum, and before BeginChunk, so
    // in this case nothing is written.
    if (length > 0xFFFFFFFFull)
        return false;
    out.BeginChunk(Chunks::ATTACHMENT_BRACKETS, static_cast<uint32_t>(length));
    out.WriteU32(static_cast<uint32_t>(listed.size()));
    for (const Geometry::GeometryObject* object : listed) {
        const Brackets::Bracket& appliance = object->GetParameters().appliance;
        out.WriteI32(object->GetType());
        WriteBlock(out, appliance.GetSettings());
        // The reader takes the lingual flag first. Both are single bytes, so a swap would read
        // without an error and exchange their meaning.
        out.WriteFlag(appliance.GetLingualFlag());
        out.WriteFlag(appliance.IsFreeMovementAllowed());
    }
    return out.EndChunk();
}

} // namespace BracketChunks
} // namespace Studies
} // namespace Mivo
