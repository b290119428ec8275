// The appliances, aligner and object-side content of the round-trip study: teeth with
// aligner matrices, brackets, motion appliances, attachments with their appliances and
// vectors, arch curves, set-up lengths, distance tables, aligner parameters, a textured
// object, named-matrix sets, a curve object, a locked object and smile-design points.
#include "arches/architems.h"
#include "brackets/bracketitems.h"
#include "studies/roundtrip/roundtripstudy.h"

#include "arches/alignersdata.h"
#include "arches/archcurve.h"
#include "brackets/bracket.h"
#include "brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "images/internalimage.h"
#include "studies/study.h"

#include "support/testutil.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QProcess>

#include <cstring>
#include <memory>

using namespace Mivo;

namespace RoundTrip {

namespace {

// A small closed tetrahedron.
void MakeTetrahedron(Geometry::GeometryObject& object, float scale, float shift)
{
    // Lower-jaw objects follow the base matrix, as the jaw import and the reader have it.
    object.GetParameters().followsBaseMatrix =
        Geometry::GeometryObjectTypes::IsLowerJawObject(object.GetType());
    object.CreateVertices(4);
    object.CreateFaces(4);
    const Math::Point corners[4] = {
        {shift, 0, 0}, {shift + scale, 0, 0}, {shift, scale, 0}, {shift, 0, scale}};
    for (int i = 0; i < 4; ++i)
        object.GetVertices()[i].position = corners[i];
    const uint32_t faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
    for (int i = 0; i < 4; ++i) {
        object.GetFaces()[i].a = faces[i][0];
        object.GetFaces()[i].b = faces[i][1];
        object.GetFaces()[i].c = faces[i][2];
        object.GetFaces()[i].flags = 1;
    }
    object.CalculateNormals();
    object.UpdateBoundBox();
}

Math::Matrix Translation(float x, float y, float z)
{
    Math::Matrix m;
    m.Translate(x, y, z);
    return m;
}

// A bracket whose stored block reads back as it was (tooth points left unset, the mid
// points kept as stored).
void FillSettings(Brackets::BracketSettings& s, int seed)
{
    s.SetLibraryID(2);
    s.SetBracketNr(seed % 8);
    s.SetTork(seed % 3);
    s.SetAccept(seed % 2 == 0);
    s.SetAfterMode(seed % 3 == 0);
    s.SetValueAroundSagittal(1.5f + seed);
    s.SetValueAroundAxial(-2.0f);
    s.SetOffset(0.25f * seed);
    s.SetPlainAngulation(4.0f);
    s.SetUseBracket(true);
    s.SetGlued(seed % 2 == 1);
    s.SetWireValue(0.5f);
    s.SetRefinedAngulation(7.5f);
    s.SetSecondOffset(0.125f);
    s.SetThirdOffset(-0.375f);
    s.SetMidPointsBuilt(true);
    s.RestoreMidPoint(0, Math::Point(1.0f, 2.0f, 3.0f), true);
    s.RestoreMidPoint(1, Math::Point(4.0f, 5.0f, 6.0f), false);
    for (unsigned i = 0; i < 4; ++i)
        s.RestorePlanePoint(i, Math::Point(float(i), float(seed), 0.5f), i % 2 == 0);
}

// Pictures reach the file only where the picture family writes them; a study saved with
// one picture tells.
bool PicturesAreStored(const QString& workDir)
{
    Studies::Study probe(true);
    auto* picture = new Images::InternalImage(-1);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::gray);
    picture->LoadFromFile(image, L"probe", L"");
    probe.GetGeometry(0)->internalImages.push_back(picture);
    const QString path = QDir(workDir).filePath("picture_probe.qel");
    if (!SaveTo(probe, path))
        return false;
    const QByteArray bytes = TestUtil::ReadAll(path);
    for (int at = 4; at + 8 <= bytes.size();) {
        uint32_t id = 0, length = 0;
        std::memcpy(&id, bytes.constData() + at, 4);
        std::memcpy(&length, bytes.constData() + at + 4, 4);
        if (id == 0x604)
            return true;
        at += 8 + int(length);
    }
    return false;
}

} // namespace

void AddAppliancesAligners(Studies::Study& study, const QString& workDir)
{
    Geometry::Geometry& scene = *study.GetGeometry(0);

    // 28 teeth (no wisdom teeth) with three aligner steps each, the last one with none.
    std::vector<Geometry::GeometryObject*> teeth;
    for (int index = 0; index < 32; ++index) {
        if (index % 8 == 7)
            continue;
        Geometry::GeometryObject* tooth = scene.AddGeometryObject(Geometry::Geometry::GetToothTypeCode(index),
                                                                  L"Ząb " + std::to_wstring(index));
        MakeTetrahedron(*tooth, 1.0f, float(index) * 2.0f);
        teeth.push_back(tooth);
    }
    for (size_t t = 0; t + 1 < teeth.size(); ++t)
        for (int step = 0; step < 3; ++step)
            teeth[t]->GetParameters().stepMatrices[100 + step] = Translation(0.1f * step, float(t), 0.0f);
    Arches::AlignersData& aligners = Mivo::Arches::ItemsOf(scene).alignersData;
    aligners.upperPositions = {{100, L"Górny 1"}, {101, L"Upper \U0001F600"}};
    aligners.lowerPositions = {{100, L"Dolny 1"}};
    aligners.steps = {{100, 101}, {101, 102}};
    aligners.parameters[0] = 0.3f;
    aligners.parameters[1] = 2.5f;
    aligners.parameters[2] = 0.15f;
    for (int i = 0; i < 8; ++i)
        aligners.beforeSetupLengths[i] = 0x3F800000u + uint32_t(i); // floats near 1.0
    Arches::ToothDistanceRow row;
    row.rowNumber = 0x0B00;
    row.distances[{0x0B00, 0x0C00}] = 0.25f;
    row.distances[{0x0B00, 0x1500}] = -0.5f;
    aligners.alignerDistances.push_back(row);
    row.rowNumber = 0x0C00;
    row.distances.clear();
    row.distances[{0x0C00, 0x0D00}] = 1.75f;
    aligners.setupDistances.push_back(row);
    aligners.setupDistances.push_back(Arches::ToothDistanceRow{0x0D00, {}});

    // Arch curves: points and the sixteen tooth entries.
    for (Arches::ArchCurve* curve : {scene.upperArchRecord, scene.lowerArchRecord}) {
        if (!curve)
            continue;
        for (int i = 0; i < 5; ++i)
            curve->m_vPoints.emplace_back(float(i), float(i * i), curve == scene.upperArchRecord ? 1.0f : -1.0f);
        for (int i = 0; i < 16; ++i)
            curve->m_Parameters.m_aEntries[i] = {float(i), 2.0f - i, 3.0f + 0.5f * i};
    }

    // Brackets on teeth 0 and 5, motion appliances on 5 (with its bracket) and 13 (without).
    for (int index : {0, 5}) {
        auto* bracket = new Brackets::Bracket(&scene, index, 0);
        FillSettings(bracket->GetSettings(), index);
        Brackets::ItemsOf(scene).brackets[index] = bracket;
    }
    for (int index : {5, 13}) {
        auto* motion = new Brackets::Motion(&scene, index, nullptr);
        FillSettings(motion->GetSettings(), index + 1);
        motion->GetSettings().SetMotionVariant(index);
        motion->GetSettings().SetRightSide(index == 5);
        motion->GetSettings().SetUpperJaw(true);
        motion->GetSettings().SetArmAngleZ(index == 5 ? 12.5f : -7.25f);
        motion->GetSettings().SetArmAngleX(index == 5 ? 3.0f : 9.0f);
        Brackets::ItemsOf(scene).motions[index] = motion;
    }

    // Two attachments of tooth 11 (0xB00): kinds 0 and 2; the second carries an appliance
    // that starts from its tooth's bracket.
    for (int n = 1; n <= 2; ++n) {
        const int32_t code = -(0x0B00 * 10 + n);
        Geometry::GeometryObject* attachment =
            scene.AddGeometryObject(code, L"Attachment " + std::to_wstring(n));
        MakeTetrahedron(*attachment, 0.3f, float(n));
        Geometry::GeometryObjectParameters& p = attachment->GetParameters();
        p.attachmentKind = n == 1 ? 0 : 2;
        attachment->furtherPoints[0] = Math::Point(0.5f, 0.25f, float(n));
        p.scaleMatrix.Scale(1.0f, 1.5f, 2.0f);
        attachment->furtherPoints[1] = Math::Point(1.0f, 0.0f, 0.0f);
        attachment->furtherPoints[2] = Math::Point(0.0f, 1.0f, 0.0f);
        attachment->furtherPoints[3] = Math::Point(0.0f, 0.0f, 1.0f);
        const int32_t seat = 17;
        std::memcpy(&attachment->furtherPoints[4].x, &seat, sizeof(seat));
        if (n == 2) {
            p.appliance = *Brackets::ItemsOf(scene).brackets[0];
            p.appliance.GetSettings().SetOffset(0.75f);
            p.appliance.GetSettings().SetPlainAngulation(-3.0f);
            p.appliance.SetLingual(true);
        }
    }

    // A textured object: an ImageMagick JPEG kept as encoded, 1000 coordinates.
    Geometry::GeometryObject* textured = scene.objects[0];
    const QString jpeg = QDir(workDir).filePath("texture.jpg");
    QProcess::execute("convert", {"-size", "32x24", "gradient:red-blue", "-quality", "85", jpeg});
    const QByteArray bytes = TestUtil::ReadAll(jpeg);
    textured->SetTextureFromEncoded(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    textured->CreateTextureCooridnates(1000);
    for (uint32_t i = 0; i < 1000; ++i)
        for (int c = 0; c < 3; ++c)
            textured->GetTextureCoordinates()[i].uv[c][0] = float(i % 37) / 37.0f + 0.01f * c;

    // Named-matrix sets: the two initial ones, one renamed, one added.
    scene.CreateInitialMatrices(nullptr);
    const uint32_t initial = scene.GetInitialId();
    scene.RenameNamedMatrix(initial, L"Początek \U0001F600", nullptr);
    const uint32_t added = scene.CreateNamedMatrix(L"Krok 2", nullptr);
    teeth[0]->SetNamedMatrix(added, Translation(1.0f, 2.0f, 3.0f), nullptr);

    // A curve (nerve) of five points and thickness 2.0.
    Geometry::GeometryObject* curve = scene.AddGeometryObject(0x7000, L"Kanał");
    curve->SetCurveObject(true);
    curve->GetParameters().curveThickness = 2.0f;
    for (int i = 0; i < 5; ++i)
        curve->GetParameters().curvePoints.emplace_back(float(i), 0.5f * i, -1.0f);

    // A locked object with a surgery matrix.
    Geometry::GeometryObjectParameters& lower = scene.objects[1]->GetParameters();
    lower.locked = true;
    lower.supportMatrix = Translation(0.0f, 0.0f, 2.5f);

    // Smile-design values and points on the pictures numbered 3 and 8 (their flags come
    // back with the pictures' family, which reads the smile-design chunk).
    Geometry::GeometryParameters& p = scene.GetParameters();
    p.pictureScale1 = 1.25f;
    if (PicturesAreStored(workDir)) {
        p.displayFlags[3] = true;
        p.displayFlags[5] = true;
        p.tiltFlag = true;
        for (int number = 0; number < 9; ++number) {
            auto* picture = new Images::InternalImage(-1);
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(QColor(number * 20, 40, 60));
            picture->LoadFromFile(image, L"Zdjęcie " + std::to_wstring(number), L"");
            picture->number = number;
            if (number == 3 || number == 8)
                picture->SetPoints({QPointF(1.5, 2.5), QPointF(-3.0, 4.25), QPointF(number, 0.0)});
            scene.internalImages.push_back(picture);
        }
    }
}

} // namespace RoundTrip
