// The guide-part export of a surgical-guide order: a scene with the "Model" and "Set-up"
// objects of about 300,000 triangles each and 8 implants with guiding sleeves, written to
// the upload folder (with and without the safety-zone check), against the bare binary STL
// writer on the same meshes: the two objects and the 8 guide parts as they are placed.
//   bench_guidepartexport [triangles per object] [folder]
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "implants/guidepartexporter.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "scene/registersceneparts.h"

using Mivo::Geometry::GeometryObject;
using Mivo::Implants::GuidePartExporter;

namespace {

// A wavy height field of columns x rows cells, two triangles per cell, away from the
// implants (so that no surgery object meets a safety zone).
bool BuildGrid(GeometryObject& object, uint32_t triangles, float y)
{
    // The root is cut down and the rows are rounded up, so the mesh has at least the triangles
    // asked for. 300000 gives 387 columns and (150000 + 386) / 387 = 388 rows, which makes 300312
    // triangles. The count must be 2 or more, as columns is a divisor.
    const uint32_t columns = static_cast<uint32_t>(std::sqrt(triangles / 2.0));
    const uint32_t rows = (triangles / 2 + columns - 1) / columns;
    if (!object.CreateVertices((columns + 1) * (rows + 1)) || !object.CreateFaces(2 * columns * rows))
        return false;
    auto* v = object.GetVertices();
    // Vertices lie row by row, columns + 1 to a row; the face indices below rely on this order. At
    // 387 columns the sheet is 19.35 wide, and z stays between -1 and 1.
    for (uint32_t r = 0; r <= rows; ++r)
        for (uint32_t c = 0; c <= columns; ++c)
            v[r * (columns + 1) + c].position =
                Mivo::Math::Point(c * 0.05f, y + r * 0.05f, std::sin(c * 0.01f) * std::cos(r * 0.013f));
    auto* f = object.GetFaces();
    uint32_t k = 0;
    for (uint32_t r = 0; r < rows; ++r)
        for (uint32_t c = 0; c < columns; ++c) {
            // i is the cell's first corner and i + columns + 2 the opposite one. Both triangles
            // share that diagonal and wind the same way. With 387 columns, the first cell of row 1
            // has i = 388 and gives 388, 389, 777 and 388, 777, 776.
            const uint32_t i = r * (columns + 1) + c;
            f[k].a = i, f[k].b = i + 1, f[k].c = i + columns + 2, f[k].flags = 1;
            ++k;
            f[k].a = i, f[k].b = i + columns + 2, f[k].c = i + columns + 1, f[k].flags = 1;
            ++k;
        }
    object.UpdateBoundBox();
    return true;
}

// Deletes the plain files directly in the folder and leaves subfolders alone. It runs before each
// measured export, outside the timed span, so that every export creates its files anew instead of
// some runs overwriting old ones.
void Empty(const QString& folder)
{
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files))
        dir.remove(name);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const uint32_t triangles = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 300000u;
    // With a folder argument the working folder is made inside it, which lets the caller choose
    // the disk to measure. That folder must exist already, since QTemporaryDir does not create
    // parents. An empty template means the system's temporary place.
    QTemporaryDir temporary(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/guidebench-XXXXXX" : QString());
    if (!temporary.isValid()) {
        std::fprintf(stderr, "cannot create a working folder\n");
        return 1;
    }
    const QString upload = temporary.filePath(QStringLiteral("upload"));
    const QString bare = temporary.filePath(QStringLiteral("bare"));
    QDir().mkpath(upload);
    QDir().mkpath(bare);

    Mivo::Geometry::Geometry scene(nullptr);

    Mivo::Geometry::RegisterSceneParts(scene);
    // Start of each object in y. At the default size a sheet is about 19.4 deep, so the two cover
    // 200 to 219.4 and 400 to 419.4, apart from each other and from the implants, which are placed
    // at y = 0.
    const float rows[2] = {200.0f, 400.0f};
    int n = 0;
    for (const wchar_t* name : {L"Model", L"Set-up"}) {
        GeometryObject* object = scene.AddGeometryObject(0, name);
        if (!object || !BuildGrid(*object, triangles, rows[n++])) {
            std::fprintf(stderr, "cannot allocate the mesh\n");
            return 1;
        }
    }
    for (int i = 0; i < 8; ++i) {
        Mivo::Implants::ImplantSettings type;
        type.name = L"Implant";
        // The radius list is one entry longer than the height list: one height with two radii
        // here, two heights with three radii for the sleeve below.
        type.GetLayer(0)->SetHeightVector({10.0});
        type.GetLayer(0)->SetRadiusVector({2.0, 2.0});
        Mivo::Implants::ImplantLayer* sleeve = type.GetLayer(Mivo::Implants::ImplantSettings::kGuidingLayer);
        sleeve->SetHeightVector({4.0, 1.5});
        sleeve->SetRadiusVector({1.5, 1.5, 1.5});
        sleeve->offset = -12.0;
        Mivo::Math::Matrix placement;
        // The implants are spaced 12 apart along x, from 0 to 84, well over the radius of 2, and
        // each gets a different rotation.
        placement.Translate(i * 12.0f, 0.0f, 0.0f);
        placement.RotateX(float(i));
        if (!Mivo::Implants::ItemsOf(scene).CreateImplant(&type, placement)) {
            std::fprintf(stderr, "cannot build the implants\n");
            return 1;
        }
        // The implant just created is the last in the list, so back() must be used before another
        // is added. The numbers run from 11 to 18.
        scene.implants.back()->parameters.tooth = 11 + i;
    }

    const std::wstring folder = (upload + QLatin1Char('/')).toStdWString();
    const QString id = QStringLiteral("00000000-0000-4000-8000-000000000000");
    const int runs = 5;
    // -1 means no run has been measured yet, so the first run's time is taken as it is and later
    // ones only lower it.
    qint64 bestFull = -1, bestWithoutCheck = -1, bestBare = -1;
    uint64_t faces = 0;
    for (int run = 0; run < runs; ++run) {
        Empty(upload);
        QElapsedTimer timer;
        timer.start();
        GuidePartExporter::Result result =
            GuidePartExporter::Export(scene, folder, id, QDateTime::currentDateTime(), true);
        const qint64 full = timer.nsecsElapsed();
        // Ten files are the two objects and the eight guide parts. An export that wrote fewer
        // would look too fast, so the benchmark stops instead of reporting it. The time was
        // already taken above, so this check is not in it.
        if (result.status != GuidePartExporter::Status::Exported || result.files.size() != 10) {
            std::fprintf(stderr, "export failed (%d, %zu files)\n", int(result.status), result.files.size());
            return 1;
        }
        Empty(upload);
        timer.restart();
        result = GuidePartExporter::Export(scene, folder, id, QDateTime::currentDateTime(), false);
        const qint64 withoutCheck = timer.nsecsElapsed();

        // The bare writer on the same meshes: the objects and the guide parts as placed.
        Empty(bare);
        // Reset in each run, so the total printed at the end counts the meshes once and not five
        // times.
        faces = 0;
        timer.restart();
        // The counter runs on through both loops, so no two files share a number: the objects get
        // o0 and o1, the guide parts g2 to g9.
        int k = 0;
        for (GeometryObject* object : scene.GetGeometryObjects()) {
            object->SetExportFileName(bare.toStdWString() + L"/o" + std::to_wstring(k++) + L".stl");
            faces += object->GetFaceCount();
            if (!object->ExportToSTL(nullptr))
                return 1;
        }
        for (Mivo::Implants::Implant* implant : scene.implants) {
            Mivo::Implants::ImplantLayer* part = implant->GetSettings()->GetLayer(10);
            // The name has to be set before the export, as the ExportToSTL call is given no path.
            part->SetExportFileName(bare.toStdWString() + L"/g" + std::to_wstring(k++) + L".stl");
            faces += part->GetFaceCount();
            if (!part->ExportToSTL(nullptr))
                return 1;
        }
        const qint64 bareTime = timer.nsecsElapsed();
        bestFull = bestFull < 0 ? full : std::min(bestFull, full);
        bestWithoutCheck = bestWithoutCheck < 0 ? withoutCheck : std::min(bestWithoutCheck, withoutCheck);
        bestBare = bestBare < 0 ? bareTime : std::min(bestBare, bareTime);
    }
    std::printf("2 objects and 8 guide parts, %llu triangles, best of %d runs\n", (unsigned long long)faces,
                runs);
    std::printf("guide-part export with the safety-zone check: %8.1f ms\n", bestFull / 1e6);
    std::printf("guide-part export without the check:          %8.1f ms\n", bestWithoutCheck / 1e6);
    std::printf("bare binary STL writer, same meshes:          %8.1f ms\n", bestBare / 1e6);
    // Compares the fastest run of each kind; 1.00 would mean the export costs no more than writing
    // the bare files. The lower bound of 1 ns keeps the divisor from being zero.
    std::printf("export / bare writer: %.2f (with the check %.2f)\n",
                double(bestWithoutCheck) / std::max<qint64>(1, bestBare),
                double(bestFull) / std::max<qint64>(1, bestBare));
    return 0;
}
