// Opening a model file with two jaws of about 300,000 triangles each and 8 teeth, saved
// with a valid signature and without the zero-model mark: the open (kind 3) reads it,
// makes the set-up copy of the model set and links the attachments. Compared with the
// bare read of the same file, the ratio shows what the arrangement adds.
//   bench_model_sets [triangles per jaw] [rounds]
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "studies/study.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Mivo;

namespace {

// A wavy height field of about the given number of triangles.
void FillGrid(Geometry::GeometryObject& object, uint32_t triangles, float lift)
{
    const uint32_t columns = static_cast<uint32_t>(std::sqrt(triangles / 2.0));
    const uint32_t rows = (triangles / 2 + columns - 1) / columns;
    object.CreateVertices((columns + 1) * (rows + 1));
    object.CreateFaces(2 * columns * rows);
    Geometry::Vertex* vertices = object.GetVertices();
    for (uint32_t r = 0; r <= rows; ++r)
        for (uint32_t c = 0; c <= columns; ++c)
            vertices[r * (columns + 1) + c].position =
                Math::Point(c * 0.05f, r * 0.05f, lift + std::sin(c * 0.01f) * std::cos(r * 0.013f));
    Geometry::Face* faces = object.GetFaces();
    uint32_t f = 0;
    for (uint32_t r = 0; r < rows; ++r) {
        for (uint32_t c = 0; c < columns; ++c) {
            const uint32_t i = r * (columns + 1) + c;
            faces[f].a = i, faces[f].b = i + 1, faces[f].c = i + columns + 2, faces[f++].flags = 1;
            faces[f].a = i, faces[f].b = i + columns + 2, faces[f].c = i + columns + 1, faces[f++].flags = 1;
        }
    }
    object.UpdateBoundBox();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const uint32_t triangles = argc > 1 ? uint32_t(std::atoi(argv[1])) : 300000u;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    QTemporaryDir dir;
    const QString path = dir.filePath("model.qel");
    {
        Studies::Study study(true);
        Geometry::Geometry& scene = *study.GetGeometry(0);
        FillGrid(*scene.AddGeometryObject(0, L"Maxilla"), triangles, 0.0f);
        Geometry::GeometryObject* mandible = scene.AddGeometryObject(0x10000, L"Mandible");
        mandible->GetParameters().followsBaseMatrix = true; // as the jaw import leaves it
        FillGrid(*mandible, triangles, -5.0f);
        for (int index = 0; index < 8; ++index)
            FillGrid(*scene.AddGeometryObject(Geometry::Geometry::GetToothTypeCode(index), L"Tooth"), 2000,
                     float(index));
        study.SetSaveFile(path.toStdWString(), nullptr, false);
        if (!study.Save()) {
            std::fprintf(stderr, "save failed\n");
            return 1;
        }
    }

    qint64 bestOpen = -1, bestRead = -1;
    for (int round = 0; round < rounds; ++round) {
        {
            Studies::Study study(false);
            study.SkipRecentFilesFlag() = 1;
            study.SetModelFile(path.toStdWString(), nullptr);
            QElapsedTimer timer;
            timer.start();
            const bool ok = study.Load(nullptr, false, false);
            const qint64 ns = timer.nsecsElapsed();
            if (!ok || study.GetGeometryCount() != 2 || !study.GetGeometry(1)->setupScene) {
                std::fprintf(stderr, "open failed or no set-up copy\n");
                return 1;
            }
            bestOpen = bestOpen < 0 || ns < bestOpen ? ns : bestOpen;
        }
        {
            Studies::Study study(false);
            study.fileName = path.toStdWString();
            study.currentGeometry = study.MakeScene();
            QElapsedTimer timer;
            timer.start();
            const bool ok = study.LoadStudyFile(false);
            const qint64 ns = timer.nsecsElapsed();
            if (!ok) {
                std::fprintf(stderr, "read failed\n");
                return 1;
            }
            bestRead = bestRead < 0 || ns < bestRead ? ns : bestRead;
        }
    }
    std::printf("open with arrangement %.1f ms, bare read %.1f ms, ratio %.2f\n", bestOpen / 1e6,
                bestRead / 1e6, double(bestOpen) / double(bestRead));
    return 0;
}
