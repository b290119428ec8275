// The round-trip study's measurement content: planes, every measurement kind, a macro
// program, tooth measurements, symmetry points, PAR inputs, guide lines and contours in
// all three maps.
#include "studies/roundtrip/roundtripstudy.h"

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryhelpline.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "implants/guidinglayer.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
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
#include "studies/study.h"
#include "zebris/zebris.h"

#include <QImage>

#include <memory>
#include <vector>

using namespace Mivo;
using namespace Mivo::Measurements;
using Math::GeometryObjectPoint;
using Mivo::Cephalometry::CephalometryContour;
using Mivo::Cephalometry::CephalometryFunction;
using Mivo::Cephalometry::CephalometryHelpLine;
using Mivo::Cephalometry::CephalometryLine;
using Mivo::Cephalometry::CephalometryPoint;

namespace RoundTrip {

namespace {

// Bundles one picked point: position, type code and the index of the hit face. The values given by
// callers are markers for the comparison and need not match real geometry, so face indexes simply
// count up or differ from point to point.
GeometryObjectPoint Pick(float x, float y, float z, int32_t type, uint32_t face)
{
    GeometryObjectPoint p;
    p.point = Math::Point(x, y, z);
    p.typeCode = type;
    p.faceIndex = face;
    return p;
}

// Colours whose channels survive packing (multiples of 1/255 read back exactly).
Geometry::ColorRGBA Colour(uint32_t packed)
{
    Geometry::ColorRGBA c;
    c.SetColorFromRGBA(packed);
    return c;
}

// Planes taken out of a scene's list stay alive as long as the measurements that still
// point at them (an undo command would hold them in the program).
std::vector<std::unique_ptr<CustomPlane>>& RemovedPlanes()
{
    // The list owns its planes until the program ends, and it grows by one with each call of
    // AddMeasurements. Holding unique_ptr rather than CustomPlane by value keeps every plane at
    // its address when the vector reallocates, so raw pointers taken from it stay valid.
    static std::vector<std::unique_ptr<CustomPlane>> planes;
    return planes;
}

// Planes are built first because the plane measurements further down store raw pointers to them.
// The values differ from field to field and flags are mixed on purpose: a field that is skipped,
// shifted or swapped on the way through the file changes something that can be compared.
void AddMeasurements(Geometry::Geometry& scene)
{
    auto* sagittal = new CustomPlane(&scene, L"Sagittal \U0001F600", Math::Point(0, 0, 0), 2);
    for (int i = 0; i < 3; ++i) {
        // Gives (0, 0, 1.5), (1, 2, 1.5) and (2, 4, 1.5) on faces 10, 11 and 12, so the order of
        // the three points can be told from any one field.
        sagittal->points[i] = Pick(float(i), 2.0f * i, 1.5f, 0x10000, 10u + i);
        sagittal->pointSet[i] = true;
    }
    // Four different bytes, so two exchanged colour channels would show.
    sagittal->colour = Colour(0x80402010u);
    sagittal->measurementsProjectionPlane = true;
    auto* frontal = new CustomPlane(&scene, L"Frontal", Math::Point(1, 1, 1), 1);
    // A partly picked plane: one point is set and the other two are left as constructed. It also
    // carries the mandible projection flag, while the sagittal plane carries the measurements one,
    // so the two flags cannot stand in for each other.
    frontal->points[0] = Pick(1, 1, 1, 0, 0);
    frontal->pointSet[0] = true;
    frontal->visible = false;
    frontal->mandibleProjectionPlane = true;
    Mivo::Measurements::ItemsOf(scene).planes = {sagittal, frontal};
    // This plane goes to RemovedPlanes and not into the scene's list, so a measurement can hold a
    // valid pointer to a plane that no search of the list will find.
    RemovedPlanes().emplace_back(new CustomPlane(&scene, L"removed", Math::Point(0, 0, 0), 0));
    CustomPlane* removed = RemovedPlanes().back().get();

    auto* p2p = new PointToPointMeasurement(&scene, L"Odległość \U0001F600");
    p2p->data.points[0] = Pick(1, 2, 3, 0, 7);
    p2p->data.points[1] = Pick(-4, 5.5f, 6, 0x10000, 9);
    p2p->data.pointSet[0] = p2p->data.pointSet[1] = true;
    p2p->data.colour = Colour(0xFF00FF00u);

    auto* angle = new AngleMeasurement(&scene, L"Angle");
    for (int i = 0; i < 3; ++i) {
        angle->data.points[i] = Pick(float(i), 1, 0, 0, i);
        // Set, unset, set: the gap in the middle shows that the flags are kept per point and not
        // as a count. The unset point still has coordinates, which must not make it count as
        // picked.
        angle->data.pointSet[i] = i != 1;
    }
    auto* overjet = new OverjetMeasurement(&scene, L"Overjet");
    overjet->unavailable = true;
    auto* overbite = new OverbiteMeasurement(&scene, L"Overbite");
    overbite->visible = false;

    auto* segment = new SegmentMeasurement(&scene, L"Segment");
    for (int i = 0; i < 3; ++i) {
        SegmentMeasurement::Entry entry;
        entry.point = Pick(float(i), float(i * i), 0.25f, 0x100, 20u + i);
        // Entries 0 and 1 are picked and entry 2 is not, although the measurement as a whole is
        // marked finished below; the two kinds of flag are independent here.
        entry.picked = i < 2;
        segment->data.points.push_back(entry);
    }
    segment->data.allFinished = true;
    // Left exactly as constructed, to cover a segment measurement without entries.
    auto* area = new SegmentAreaMeasurement(&scene, L"Area");

    auto* reference = new ReferencePointMeasurement(&scene, L"Reference");
    reference->data.point = Pick(3, 3, 3, 0x1500, 4);
    reference->data.pointSet = true;

    auto* onPlane = new PointToPlaneMeasurement(&scene, L"To plane");
    onPlane->data.plane = frontal;
    onPlane->data.point = Pick(0.5f, 0.5f, 0.5f, 0, 1);
    onPlane->data.pointSet = true;
    onPlane->data.coefficients[0] = 0.25;
    onPlane->data.coefficients[3] = -12.5;
    // The counterpart of the measurement above: its plane pointer is not null, yet the plane is
    // absent from the scene's list, and its own point stays unset.
    auto* onRemoved = new PointToPlaneMeasurement(&scene, L"To removed plane");
    onRemoved->data.plane = removed;
    onRemoved->data.coefficients[2] = 1.0;

    auto* planes = new PlaneToPlaneMeasurement(&scene, L"Planes");
    planes->visible = true;
    planes->unavailable = false;
    planes->data.planes[0] = sagittal;
    planes->data.planes[1] = frontal;
    // The cells are chosen off any symmetric pattern, [0][0], [1][1] and [1][3], so mixing up the
    // two planes or the positions inside one plane's coefficients would show.
    planes->data.coefficients[0][0] = 1.0;
    planes->data.coefficients[1][1] = -1.0;
    planes->data.coefficients[1][3] = 3.75;
    planes->data.colour = Colour(0x11223344u);

    Mivo::Measurements::ItemsOf(scene).measurements = {p2p,  angle,     overjet, overbite,  segment,
                                                       area, reference, onPlane, onRemoved, planes};

    // A macro program with an angle and an overbite item, and a segment step that the file
    // cannot carry.
    auto* program = new MacroProgram(Mivo::Measurements::ItemsOf(scene).macroRecord, L"Makro \U0001F600");
    auto* first = new MacroStep(program, new AngleMeasurement(&scene, L"Macro angle"));
    // Every component differs in size or sign, so exchanged axes, or rotation read as translation,
    // cannot go unnoticed.
    first->data.rotation = Math::Point(10, 20, 30);
    first->data.translation = Math::Point(-1, -2, -3);
    first->data.scale = 1.5f;
    first->maxilla = true;
    first->mandible = false;
    auto* second = new MacroStep(program, new OverbiteMeasurement(&scene, L"Macro overbite"));
    second->maxilla = false;
    second->mandible = true;
    auto* dropped = new MacroStep(program, new SegmentMeasurement(&scene, L"Macro segment"));
    // The segment step stands between the other two, so leaving it out must close the gap and keep
    // the order: three steps here become two, the angle and then the overbite.
    program->steps = {first, dropped, second};
    Mivo::Measurements::ItemsOf(scene).macroRecord->programs.push_back(program);
    Mivo::Measurements::ItemsOf(scene).macroRecord->programs.push_back(
        new MacroProgram(Mivo::Measurements::ItemsOf(scene).macroRecord, L"Empty"));

    // Tooth measurements: a width of an upper (3) and a lower (20) tooth, a point-to-line
    // (53) and a point-to-PTP (90) one.
    auto* upper = new PointToPointMeasurement(&scene, L"Width 3");
    // The kind goes with the jaw: 2 for the upper tooth in slot 3, and 3 for the lower tooth in
    // slot 20, which has no points set at all.
    upper->data.kind = 2;
    upper->data.points[0] = Pick(1, 0, 0, 0x1500, 3);
    upper->data.pointSet[0] = true;
    auto* lower = new PointToPointMeasurement(&scene, L"Width 20");
    lower->data.kind = 3;
    lower->unavailable = true;
    auto* line = new PointToLineMeasurement(&scene, L"Line 53", 2);
    for (int i = 0; i < 3; ++i) {
        line->data.points[i] = Pick(float(i), 0, 1, 0x1600, i);
        line->data.pointSet[i] = true;
    }
    auto* ptp = new PointToPTPMeasurement(&scene, L"PTP 90");
    ptp->data.argument = 42;
    ptp->data.point = Pick(9, 9, 9, 0x2400, 99);
    ptp->data.pointSet = true;
    // Loading a study marks every incomplete tooth measurement unavailable; these are
    // marked already, so a study opened and saved again in the program keeps its bytes.
    upper->unavailable = line->unavailable = ptp->unavailable = true;
    // The index is the number of the tooth measurement itself, the same one its name ends with.
    // Slots in between are not touched, so the file has to carry the number and not just the
    // sequence.
    Mivo::Measurements::ItemsOf(scene).toothMeasurements[3] = upper;
    Mivo::Measurements::ItemsOf(scene).toothMeasurements[20] = lower;
    Mivo::Measurements::ItemsOf(scene).toothMeasurements[53] = line;
    Mivo::Measurements::ItemsOf(scene).toothMeasurements[90] = ptp;

    Symetry& symetry = *Mivo::Measurements::ItemsOf(scene).measurementRecord;
    for (int i = 0; i < 3; ++i)
        symetry.axisPoints.push_back(new GeometryObjectPoint(Pick(float(i), 0, 0, 0, i)));
    // The two upper points mirror each other in x, 1 and -1, across an axis whose points all have
    // y and z at zero.
    symetry.upperPoints.push_back(new GeometryObjectPoint(Pick(1, 2, 3, 0x1100, 5)));
    symetry.upperPoints.push_back(new GeometryObjectPoint(Pick(-1, 2, 3, 0x1500, 6)));

    // The PAR analysis is found by its type among the scene's analyses, and the others keep their
    // values. Its inputs become 1, 4, 7 and so on, so a shifted entry shows; the cast keeps the
    // low byte should a value pass 255.
    for (Analyse* analyse : Mivo::Measurements::ItemsOf(scene).analyses)
        if (auto* par = dynamic_cast<PARIndexAnalyse*>(analyse))
            for (int i = 0; i < PARIndexAnalyse::kValueCount; ++i)
                par->values[i] = uint8_t(i * 3 + 1);

    auto* guide = new GuideLine(&scene, L"Guide \U0001F600", Math::Point(1, 2, 3));
    guide->points[1] = Pick(4, 5, 6, 0x10000, 8);
    // Only the first end is flagged here, while the line above gave coordinates to the second, so
    // position and flag are seen to travel separately.
    guide->pointSet[0] = true;
    guide->colour = Colour(0xFF0000FFu);
    Mivo::Measurements::ItemsOf(scene).guideLines.push_back(guide);
    Mivo::Measurements::ItemsOf(scene).guideLines.push_back(
        new GuideLine(&scene, L"Second", Math::Point(0, 0, 0)));

    // Builds a contour whose points carry their own index in x and the tooth in y: contour(5, 4,
    // true) gives (0, 5, 0) to (3, 5, 0) on faces 0 to 3. A count of zero is allowed and leaves
    // the contour empty.
    auto contour = [&scene](int tooth, int points, bool closed) {
        auto* c = new Contours::ToothContour(&scene, tooth);
        c->SetNameFromToothIndex(tooth);
        for (int i = 0; i < points; ++i)
            c->points.push_back(Pick(float(i), float(tooth), 0, 0x10000, uint32_t(i)));
        c->SetFinished(closed);
        return c;
    };
    scene.toothContours[5] = contour(5, 4, true);
    scene.toothContours[30] = contour(30, 0, false);
    // Tooth 5 is in two maps with different content, four points and closed above, two points and
    // open here. A contour read into the wrong map would therefore be noticed.
    scene.jobToothContours[5] = contour(5, 2, false);
    scene.loadedToothContours[12] = contour(12, 3, true);
}

void AddImplant(Geometry::Geometry& scene)
{
    auto* implant = new Implants::Implant(&scene);
    Implants::ImplantParameters& p = implant->parameters;
    p.name = L"Implant \U0001F600";
    p.color = Colour(0xFF204060u);
    p.transform.m[12] = 12.5;
    p.transform.m[13] = -3.0;
    p.centerPoints[0] = Math::Point(1, 2, 3);
    p.locked = true;
    p.leading = true;
    p.mandibular = 1;
    p.tooth = 36;
    Implants::ImplantSettings& s = *implant->settings;
    s.name = L"Body 4.1";
    s.producer = L"Producent Ż";
    s.line = L"Line \U0001F600";
    s.colour = Colour(0xFF808080u);
    s.boneLevelOffset = 0.75;
    // Clearing has to come before the SetLayer calls, as it would otherwise drop the layers placed
    // below. Slots 3 to 8 get nothing afterwards.
    s.ClearLayers();

    // Layer 0 carries a stored mesh of 10 kB; layer 1 is derived (not stored); layer 2 has
    // a profile only; the guiding sleeve (9) has no mesh.
    auto* body = new Implants::ImplantLayer;
    body->SetNumberOfSegments(2);
    // Two segments take three radii, one for each boundary, and two heights, one for each segment.
    // Keep the sizes in step with SetNumberOfSegments when changing the profile.
    body->radiusVector = {2.0, 2.05, 1.5};
    body->heightVector = {5.0, 6.5};
    body->offset = -0.5;
    body->topSegmentAngle = 15.0;
    body->rotation = 30.0;
    body->SetOuterRadius(2.5);
    body->fileName = L"body.stl";
    std::vector<uint8_t> mesh(10240);
    // Bytes run 0, 221, 187 and so on: for i = 1, 7919 >> 3 is 989, whose low byte is 221. The
    // pattern repeats only after 2048 bytes, so a lost or moved piece of the mesh is likely to
    // show.
    for (size_t i = 0; i < mesh.size(); ++i)
        mesh[i] = uint8_t((i * 7919u) >> 3);
    body->SetFileData(mesh);
    s.SetLayer(0, body);
    auto* derived = new Implants::ImplantLayer;
    derived->MarkGenerated();
    s.SetLayer(1, derived);
    auto* profile = new Implants::ImplantLayer;
    profile->SetNumberOfSegments(1);
    s.SetLayer(2, profile);
    auto* sleeve = new Implants::GuidingLayer;
    // The sleeve has a file name but no file data, so a name alone must not be taken as a sign
    // that a mesh follows.
    sleeve->guidingType = true;
    sleeve->cylinderDistance = 17.5f;
    sleeve->fileName = L"sleeve";
    s.SetLayer(9, sleeve);
    scene.implants.push_back(implant);

    auto* hidden = new Implants::Implant(&scene);
    hidden->parameters.visible = false;
    hidden->parameters.name = L"Hidden";
    // Built as every implant the program places is (its derived layers are not stored).
    hidden->Build();
    scene.implants.push_back(hidden);
}

void AddRecording(Geometry::Geometry& scene)
{
    auto* recording = new Zebris::Zebris;
    // All eight headers are filled first, then header 0 is replaced by a text with a character
    // outside the Basic Multilingual Plane.
    for (int i = 0; i < 8; ++i)
        recording->headers[i] = L"Header " + std::to_wstring(i);
    recording->headers[0] = L"Pacjent \U0001F600";
    // Points 3 and 4 are left as constructed. The others follow one rule, so point 6 is (6, -6,
    // 3).
    for (int i : {0, 1, 2, 5, 6, 7, 8, 9, 10})
        recording->referencePoints[i] = Math::Point(float(i), float(-i), 0.5f * i);
    for (int r = 0; r < 3; ++r) {
        // The middle record is empty and the outer two have four frames, so reading must go on
        // correctly after a record without frames. Each point holds frame, point and record
        // number: record 2, frame 3, point 4 is (3, 4, 2).
        std::vector<Zebris::ZebrisFrame> record(r == 1 ? 0 : 4);
        for (size_t f = 0; f < record.size(); ++f) {
            record[f].index = int32_t(f);
            for (int k = 0; k < 5; ++k)
                record[f].points[k] = Math::Point(float(f), float(k), float(r));
            record[f].values[2] = 0.25f * float(f);
        }
        recording->records.push_back(record);
    }
    scene.zebrisData = recording;
}

} // namespace

// Builds a complete tracing, hands it to the chosen picture and returns it, so a caller can still
// change or inspect it. pictureIndex must be below internalImages.size().
Cephalometry::Cephalometry* AddCephalometryTracing(Geometry::Geometry& scene, size_t pictureIndex)
{
    auto* c = new Cephalometry::Cephalometry(&scene);
    c->name = L"Ricketts \U0001F600";
    c->useR = true;
    // The landmarks added below have ids 0 and 1, so the current index stands one past the last of
    // them.
    c->SetCurrentPointIndex(2);
    c->diagnosis = L"Klasa II";
    for (int i = 0; i < 2; ++i) {
        auto* p = new CephalometryPoint;
        p->id = i;
        p->name = L"Point " + std::to_wstring(i);
        p->sign = L"P";
        p->description = L"Opis \U0001F600";
        p->position = Math::Point(1.5f * i, 2, 0);
        // Landmark 1 has a position, (1.5, 2, 0), but is not placed, so the flag cannot be derived
        // from the coordinates.
        p->placed = i == 0;
        p->function = 3;
        p->arg1 = 4;
        p->colorR = 17;
        p->arg3 = 2.5f;
        p->toothPoint = true;
        c->landmarks.push_back(p);
    }
    auto* line = new CephalometryLine;
    line->name = L"NS";
    line->p2 = 1;
    line->pararel = 4;
    line->endFirst = true;
    c->lines.push_back(line);
    auto* function = new CephalometryFunction;
    function->name = L"SNB";
    function->exp = 80.0f;
    function->angle = true;
    function->arg4 = 9;
    c->functions.push_back(function);
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 255, 255));
    // The list holds pointers, so it gets its own QImage on the heap; the local one goes away when
    // the function returns.
    c->helpPictures.push_back(new QImage(picture));
    auto* outline = new CephalometryContour(c);
    Math::GeometryObjectPoint at;
    at.point = Math::Point(3, 4, 0);
    at.typeCode = 9;
    at.faceIndex = 7;
    outline->points.push_back(at);
    outline->parameters.centre = Math::Point(1, 1, 1);
    outline->parameters.placement.m[13] = 2.0;
    c->contours.push_back(outline);
    c->contours.push_back(new CephalometryContour(c)); // no points: 144 bytes
    auto* help = new CephalometryHelpLine(c);
    help->record.name = L"Line 1";
    // Only the second end is given, leaving the first as constructed, so the two ends cannot be
    // exchanged unnoticed.
    help->record.secondSet = true;
    help->record.secondEnd = Math::Point(5, 6, 7);
    c->helpLines.push_back(help);
    scene.internalImages.at(pictureIndex)->SetCephalometry(c);
    return c;
}

// Needs a study with at least two scenes. It should run after AddAppliancesAligners, which adds
// the pictures: on a scene still without any, the tracing is left out silently. The unused
// parameter keeps the signature the same as that function's.
void AddMeasurementsCephImplants(Studies::Study& study, const QString& /*workDir*/)
{
    AddMeasurements(*study.GetGeometry(0));
    AddImplant(*study.GetGeometry(0));
    // The second scene keeps its symmetry analysis without points and no measurements, and
    // holds the only jaw-motion recording.
    AddRecording(*study.GetGeometry(1));
    // A tracing with its diagnosis on the last picture of the first scene, when the study
    // has pictures.
    Geometry::Geometry& first = *study.GetGeometry(0);
    // The test also protects the subtraction, since an unsigned size of 0 minus 1 would wrap to a
    // huge index. With nine pictures the tracing goes to index 8.
    if (!first.internalImages.empty())
        AddCephalometryTracing(first, first.internalImages.size() - 1);
}

} // namespace RoundTrip
