// The measurement and object chunks of the older model file: free measurements, tooth
// measurements, symmetry points, PAR index scores, guide lines, tooth geometry, object names
// and colours.
#include "studies/oldermodelfilereader.h"

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryparameters.h"
#include "math/geometryobjectpoint.h"
#include "math/plane.h"
#include "measurements/analyse.h"
#include "measurements/anglemeasurement.h"
#include "measurements/guideline.h"
#include "measurements/measurementitems.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/overjetmeasurement.h"
#include "measurements/parindexanalyse.h"
#include "measurements/pointtoplanemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/pointtoptpmeasurement.h"
#include "measurements/symetry.h"
#include "studies/studyfilereader.h"
#include "utils/log.h"

#include <memory>
#include <new>

namespace Mivo {
namespace Studies {

namespace {

using Math::GeometryObjectPoint;

// One visible byte and two points of 15 bytes each: 1 + 2 * 15 = 31.
constexpr uint32_t kToothMeasurementRecord = 31;
// A position of 12 bytes, then the set, jaw and tooth bytes.
constexpr uint32_t kSymetryRecord = 15;

// Gives the record length by chunk id. All kinds share 49 bytes: a 32-byte name, three colour
// floats, the visible byte and a closing four-byte value. Two object points of 14 bytes make 77
// and three make 91. One object point with three plain points of 12 bytes makes 99, which serves
// 2411 as well as the last two kinds.
uint32_t FreeRecordSize(uint32_t id)
{
    switch (id) {
    case 2410:
        return 77;
    case 2412:
        return 91;
    default:
        return 99;
    }
}

// Picks the name under which LoadFreeMeasurements reports errors, since one method reads five
// chunk kinds.
const char* FreeReaderName(uint32_t id)
{
    switch (id) {
    case 2410:
        return "LoadMIVOPointToPointMeasurements";
    case 2411:
        return "LoadMIVOPointToPlaneMeasurements";
    case 2412:
        return "LoadMIVOAngleMeasurements";
    case 2413:
        return "LoadMIVOOverbite";
    default:
        return "LoadMIVOOverjet";
    }
}

// Stores a tooth measurement under its id and takes ownership. The measurement it displaces is
// deleted, unless it is the same object.
void StoreToothMeasurement(Geometry::Geometry& scene, int32_t id, Measurements::Measurement* measurement)
{
    Measurements::Measurement*& slot = Measurements::ItemsOf(scene).toothMeasurements[id];
    if (slot != measurement)
        delete slot;
    slot = measurement;
}

} // namespace

// Reads all five kinds of free measurement. The name, colour and visible byte come first in each
// record, the points in the middle depend on the id, and the closing steps are shared again.
// Records completed before a failure stay in the scene.
bool OlderModelFileReader::LoadFreeMeasurements(StudyFileReader& in, uint32_t id, uint32_t size)
{
    const char* who = FreeReaderName(id);
    // A size that isn't a whole number of records is refused before anything is read. A size of
    // zero passes and the loop has nothing to do.
    if (size % FreeRecordSize(id) != 0)
        return Fail(who, 1);
    while (in.BytesLeft() > 0) {
        std::wstring name;
        float colour[3];
        uint8_t visible = 0;
        int n = 1;
        if (!ReadTextField(in, 32, name))
            return Fail(who, n);
        for (float& c : colour) {
            if (!in.ReadFloat(c))
                return Fail(who, 2);
        }
        if (!in.ReadU8(visible))
            return Fail(who, 3);
        n = 4;
        std::unique_ptr<Measurements::Measurement> measurement;
        // The colour lies in a different data block for each kind. The branch notes its address
        // before the measurement moves to the common pointer; the move hands over ownership but
        // leaves the object where it is, so the address stays valid.
        Geometry::ColorRGBA* colourField = nullptr;
        if (id == 2410) {
            std::unique_ptr<Measurements::PointToPointMeasurement> m(
                new (std::nothrow) Measurements::PointToPointMeasurement(&scene));
            if (!m)
                return FailText("Geometry::LoadMIVOPointToPointMeasurements memory error");
            m->data.kind = 1;
            for (int i = 0; i < 2; ++i) {
                if (!ReadObjectPoint(in, m->data.points[i]))
                    return Fail(who, n + i);
                m->data.pointSet[i] = true;
                m->data.points[i].point = QuarterTurn(m->data.points[i].point);
            }
            colourField = &m->data.colour;
            measurement = std::move(m);
        } else if (id == 2411) {
            std::unique_ptr<Measurements::PointToPlaneMeasurement> m(
                new (std::nothrow) Measurements::PointToPlaneMeasurement(&scene));
            if (!m)
                return FailText("Geometry::LoadMIVOPointToPlaneMeasurements memory error");
            Math::Point plane[3];
            if (!ReadObjectPoint(in, m->data.point))
                return Fail(who, n);
            for (int i = 0; i < 3; ++i) {
                if (!in.ReadPoint(plane[i]))
                    return Fail(who, n + 1 + i);
                // The three points are turned before the plane is computed, so the stored
                // coefficients already hold for the scene's axes and need no turn of their own.
                plane[i] = QuarterTurn(plane[i]);
            }
            m->data.pointSet = true;
            m->data.point.point = QuarterTurn(m->data.point.point);
            Math::Plane through;
            through.SetPlaneFromPoints(plane[0], plane[1], plane[2]);
            m->data.coefficients[0] = through.a;
            m->data.coefficients[1] = through.b;
            m->data.coefficients[2] = through.c;
            m->data.coefficients[3] = through.d;
            colourField = &m->data.colour;
            measurement = std::move(m);
        } else {
            std::unique_ptr<Measurements::AngleMeasurement> m;
            if (id == 2412)
                m.reset(new (std::nothrow) Measurements::AngleMeasurement(&scene));
            else if (id == 2413)
                m.reset(new (std::nothrow) Measurements::OverbiteMeasurement(&scene));
            else
                m.reset(new (std::nothrow) Measurements::OverjetMeasurement(&scene));
            if (!m) {
                Utils::Log("Geometry::%s memory error", who);
                return false;
            }
            // An angle record gives its three points directly. The other two kinds give one point
            // and a plane, from which three points have to be made.
            if (id == 2412) {
                for (int i = 0; i < 3; ++i) {
                    if (!ReadObjectPoint(in, m->data.points[i]))
                        return Fail(who, n + i);
                    m->data.pointSet[i] = true;
                    m->data.points[i].point = QuarterTurn(m->data.points[i].point);
                }
            } else {
                // The plane and the foot of the perpendicular in the file's coordinates.
                GeometryObjectPoint third;
                Math::Point plane[3];
                if (!ReadObjectPoint(in, third))
                    return Fail(who, n);
                for (int i = 0; i < 3; ++i) {
                    if (!in.ReadPoint(plane[i]))
                        return Fail(who, n + 1 + i);
                }
                Math::Plane through;
                through.SetPlaneFromPoints(plane[0], plane[1], plane[2]);
                // Here the projection is done in the file's axes and its result is turned
                // afterwards. With the plane z = 0 and the point (2, 3, 5) the foot is (2, 3, 0):
                // points 0 and 1 both receive the foot and point 2 the given point, each turned
                // when stored.
                const Math::Point foot = through.ProjectPointOnPlane(third.point);
                for (int i = 0; i < 3; ++i) {
                    // The foot has no object of its own in the file, so all three points take the
                    // type code of the measured point.
                    m->data.points[i].typeCode = third.typeCode;
                    m->data.points[i].point = QuarterTurn(i < 2 ? foot : third.point);
                    m->data.pointSet[i] = true;
                }
            }
            colourField = &m->data.colour;
            measurement = std::move(m);
        }
        // This value isn't kept, but it has to be read so that the next record begins at its name.
        uint32_t dropped = 0;
        if (!in.ReadU32(dropped))
            return Fail(who, 9);
        measurement->name = name;
        measurement->visible = visible != 0;
        colourField->red = colour[0];
        colourField->green = colour[1];
        colourField->blue = colour[2];
        // The file holds red, green and blue alone, so the colour is made opaque here.
        colourField->alpha = 1.0f;
        Measurements::ItemsOf(scene).measurements.push_back(measurement.release());
    }
    return true;
}

// Reads tooth measurements whose ids aren't in the file: the first record has the caller's first
// id and each further one the next. With a first id of 50, the record at byte 62 is the third and
// gets id 52. A skipped record would shift all later ids, so each one is read in full, even when
// it isn't stored.
bool OlderModelFileReader::LoadMIVOMeasurements(StudyFileReader& in, uint32_t size, int32_t firstId,
                                                bool midPoints)
{
    const char* who = "LoadMIVOMeasurements";
    if (size % kToothMeasurementRecord != 0)
        return Fail(who, 1);
    for (int32_t id = firstId; in.BytesLeft() > 0; ++id) {
        int32_t kind = 0;
        // Mid-point measurements keep kind 0, as does an id that belongs to neither the upper nor
        // the lower teeth.
        if (!midPoints) {
            if (Geometry::GeometryParameters::IsUpperToothMeasurement(id))
                kind = 2;
            else if (Geometry::GeometryParameters::IsLowerToothMeasurement(id))
                kind = 3;
        }
        std::unique_ptr<Measurements::PointToPointMeasurement> m(
            new (std::nothrow) Measurements::PointToPointMeasurement(&scene));
        if (!m)
            return FailText("Geometry::LoadMIVOMeasurements memory error");
        m->data.kind = kind;
        uint8_t visible = 0;
        if (!in.ReadU8(visible))
            return Fail(who, 1);
        for (int i = 0; i < 2; ++i) {
            uint8_t set = 0, jaw = 0, tooth = 0;
            // The first point reports errors 2 to 5 and the second 6 to 9.
            if (!in.ReadPoint(m->data.points[i].point))
                return Fail(who, 2 + 4 * i);
            if (!in.ReadU8(set))
                return Fail(who, 3 + 4 * i);
            if (!in.ReadU8(jaw))
                return Fail(who, 4 + 4 * i);
            if (!in.ReadU8(tooth))
                return Fail(who, 5 + 4 * i);
            m->data.pointSet[i] = set != 0;
            m->data.points[i].typeCode = TypeCode(jaw, tooth);
        }
        m->visible = visible != 0;
        // Both points set but hidden: the tooth is marked missing.
        if (m->data.pointSet[0] && m->data.pointSet[1] && !m->visible) {
            // The measurement itself is shown again, with no points set and the unavailable mark
            // in place of the hidden state. This comes before the conversion of ids 52 and 53
            // below, which copies the changed visible and set values.
            m->data.pointSet[0] = false;
            m->data.pointSet[1] = false;
            m->visible = true;
            m->unavailable = true;
        }
        for (GeometryObjectPoint& point : m->data.points)
            point.point = QuarterTurn(point.point);

        if (midPoints) {
            // Mid-point ids above 107 have no place in the scene. Their records are read and the
            // measurement is freed at the end of the pass.
            if (id <= 107)
                StoreToothMeasurement(scene, id, m.release());
            continue;
        }
        // These two ids are kept as another measurement type, which takes just the first point
        // along with its set mark. The two-point object served to read the record and is freed at
        // the continue. Id 52 gets the argument 50 and id 53 gets 49.
        if (id == 52 || id == 53) {
            std::unique_ptr<Measurements::PointToPTPMeasurement> ptp(
                new (std::nothrow) Measurements::PointToPTPMeasurement(&scene));
            if (!ptp)
                return FailText(id == 53 ? "Geometry::LoadMIVOMeasurements memory error (2)"
                                         : "Geometry::LoadMIVOMeasurements memory error (3)");
            ptp->data.argument = id == 53 ? 49 : 50;
            ptp->visible = m->visible;
            ptp->data.pointSet = m->data.pointSet[0];
            ptp->data.point = m->data.points[0];
            StoreToothMeasurement(scene, id, ptp.release());
            continue;
        }
        StoreToothMeasurement(scene, id, m.release());
    }
    return true;
}

// Reads three axis points and then two counted lists, upper before lower, into the scene's
// symmetry record. When the scene has no such record, the bytes are still read and checked but
// nothing is kept.
bool OlderModelFileReader::LoadMIVOSymetry(StudyFileReader& in)
{
    const char* who = "LoadMIVOSymetry";
    Measurements::Symetry* record = Measurements::ItemsOf(scene).measurementRecord;
    int n = 1;
    // Reads one 15-byte record and turns its position. The jaw and tooth bytes are read to step
    // over them and aren't passed on to the point.
    const auto readRecord = [&](GeometryObjectPoint& point, uint8_t& set) {
        uint8_t jaw = 0, tooth = 0;
        if (!in.ReadPoint(point.point) || !in.ReadU8(set) || !in.ReadU8(jaw) || !in.ReadU8(tooth))
            return false;
        point.point = QuarterTurn(point.point);
        return true;
    };
    for (int i = 0; i < 3; ++i, ++n) {
        GeometryObjectPoint point;
        uint8_t set = 0;
        if (!readRecord(point, set))
            return Fail(who, n);
        // An axis point that isn't set is left out, so the list can be shorter than three and a
        // place in it doesn't tell which of the file's points it was.
        if (set != 0 && record) {
            auto* kept = new (std::nothrow) GeometryObjectPoint(point);
            if (!kept)
                return FailText("Geometry::LoadMIVOSymetry memory error (1)");
            record->axisPoints.push_back(kept);
        }
    }
    for (int list = 0; list < 2; ++list) {
        uint32_t count = 0;
        // After the axis loop n is 4, so the counts report errors 4 and 5 and the points of the
        // lists 6 and 7. The 64-bit product keeps a huge count from wrapping round and passing.
        if (!in.ReadU32(count) || uint64_t(count) * kSymetryRecord > in.BytesLeft())
            return Fail(who, n + list);
        for (uint32_t i = 0; i < count; ++i) {
            GeometryObjectPoint point;
            uint8_t set = 0;
            if (!readRecord(point, set))
                return Fail(who, n + 2 + list);
            if (!record)
                continue;
            // The record's lists hold pointers, so each point gets its own copy on the heap.
            // Unlike the axis points, these are kept whatever their set byte says.
            auto* kept = new (std::nothrow) GeometryObjectPoint(point);
            if (!kept)
                return FailText(list == 0 ? "Geometry::LoadMIVOSymetry memory error (2)"
                                          : "Geometry::LoadMIVOSymetry memory error (3)");
            (list == 0 ? record->upperPoints : record->lowerPoints).push_back(kept);
        }
    }
    return true;
}

// Carries 16 score bytes over to the first PAR index analysis in the scene. The bytes are read
// before the analysis is checked, so a scene without one still consumes the chunk and succeeds.
// The first five bytes are read but not used.
bool OlderModelFileReader::LoadMIVOPARIndex(StudyFileReader& in)
{
    Measurements::PARIndexAnalyse* par = nullptr;
    for (Measurements::Analyse* analyse : Measurements::ItemsOf(scene).analyses) {
        if ((par = dynamic_cast<Measurements::PARIndexAnalyse*>(analyse)) != nullptr)
            break;
    }
    uint8_t bytes[16];
    for (int i = 0; i < 16; ++i) {
        if (!in.ReadU8(bytes[i]))
            return Fail("LoadMIVOPARIndex", i + 1);
    }
    if (!par)
        return true;
    // Inputs are numbered from 1.
    const auto input = [par](int n) -> uint8_t& { return par->values[n - 1]; };
    input(1) = bytes[5];
    input(2) = bytes[6];
    input(3) = bytes[7];
    // The byte is taken as signed. A value of 3 gives input 4 = 0 and input 6 = 3, while 128 to
    // 255 count as negative and leave both inputs as they were.
    if (static_cast<int8_t>(bytes[8]) >= 0) {
        input(4) = 0;
        input(6) = bytes[8];
    }
    input(5) = bytes[9];
    const int8_t eleventh = static_cast<int8_t>(bytes[10]);
    // One byte carries two inputs. Below 64 it goes to input 7 unchanged and input 9 becomes 255.
    // From 64 to 127 input 7 is 1 and input 9 takes the rest, so 66 gives 1 and 2. Bytes from 128
    // up are negative as signed values and take the first path.
    if (eleventh < 64) {
        input(7) = bytes[10];
        input(9) = 255;
    } else {
        input(7) = 1;
        input(9) = static_cast<uint8_t>(eleventh - 64);
    }
    input(8) = bytes[11];
    input(10) = bytes[12];
    input(11) = bytes[13];
    input(12) = bytes[14];
    input(13) = bytes[15];
    return true;
}

// Reads guide lines of 61 bytes: two object points of 14 bytes, a visible byte and a 32-byte name.
// Each guide is made with an empty name and a point at the origin, and the record then fills in
// both points and the name.
bool OlderModelFileReader::LoadMIVOGuides(StudyFileReader& in, uint32_t size)
{
    const char* who = "LoadMIVOGuides";
    if (size % 61 != 0)
        return Fail(who, 1);
    while (in.BytesLeft() > 0) {
        std::unique_ptr<Measurements::GuideLine> guide(new (std::nothrow) Measurements::GuideLine(
            &scene, std::wstring(), Math::Point(0.0f, 0.0f, 0.0f)));
        if (!guide)
            return FailText("Geometry::LoadMIVOGuides memory error");
        for (int i = 0; i < 2; ++i) {
            if (!ReadObjectPoint(in, guide->points[i]))
                return Fail(who, 1 + 3 * i);
            guide->pointSet[i] = true;
            guide->points[i].point = QuarterTurn(guide->points[i].point);
        }
        uint8_t visible = 0;
        if (!in.ReadU8(visible))
            return Fail(who, 7);
        if (!ReadTextField(in, 32, guide->name))
            return Fail(who, 8);
        guide->visible = visible != 0;
        // The scene's list takes the guide once its record is complete; after a failed read the
        // local pointer frees it.
        Measurements::ItemsOf(scene).guideLines.push_back(guide.release());
    }
    return true;
}

// Reads records of 86 bytes: the jaw and tooth bytes and seven points. All seven have to be read
// to reach the next record, though the fourth alone is used. A record whose object isn't in the
// scene is passed over.
bool OlderModelFileReader::LoadMIVOToothGeometry(StudyFileReader& in, uint32_t size)
{
    const char* who = "LoadMIVOToothGeometry";
    if (size % 86 != 0)
        return Fail(who, 1);
    while (in.BytesLeft() > 0) {
        uint8_t jaw = 0, tooth = 0;
        if (!in.ReadU8(jaw))
            return Fail(who, 1);
        if (!in.ReadU8(tooth))
            return Fail(who, 2);
        Math::Point points[7];
        for (int i = 0; i < 7; ++i) {
            if (!in.ReadPoint(points[i]))
                return Fail(who, 3 + i);
        }
        if (Geometry::GeometryObject* object = FindObject(TypeCode(jaw, tooth))) {
            Geometry::GeometryObjectParameters& p = object->GetParameters();
            // An object keeps two centre points, and the one written is chosen by its pivot index:
            // the second for index 1, the first for any other value.
            p.centerPoints[p.pivotIndex == 1 ? 1 : 0] = QuarterTurn(points[3]);
        }
    }
    return true;
}

// Reads records of 50 bytes: the jaw and tooth bytes, a 32-byte name and four colour floats. A
// missing object doesn't end the loop; its name and colour are read and dropped so that later
// records stay in step.
bool OlderModelFileReader::LoadMIVOObjectNameAndColor(StudyFileReader& in, uint32_t size)
{
    const char* who = "LoadMIVOObjectNameAndColor";
    if (size % 50 != 0)
        return Fail(who, 1);
    while (in.BytesLeft() > 0) {
        uint8_t jaw = 0, tooth = 0;
        if (!in.ReadU8(jaw) || !in.ReadU8(tooth))
            return Fail(who, 1);
        Geometry::GeometryObject* object = FindObject(TypeCode(jaw, tooth));
        std::wstring name;
        if (!ReadTextField(in, 32, name))
            return Fail(who, 2);
        // The name is set before the colour is read, so a failure in the colour leaves the object
        // with its new name and its old colour.
        if (object)
            object->GetParameters().name = name;
        float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (int i = 0; i < 4; ++i) {
            if (!in.ReadFloat(colour[i]))
                return Fail(who, 3);
        }
        if (object)
            object->GetParameters().color = Geometry::ColorRGBA(colour[0], colour[1], colour[2], colour[3]);
    }
    return true;
}

} // namespace Studies
} // namespace Mivo
