// Clipping a generated upper jaw of about 300,000 faces along the 14 contours the contour
// job made around its crowns (cut, separation, closing and clean-up: what the user waits
// for behind the progress dialog), against importing the same jaw from its STL file.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"

#define CONTOUR_FIXTURES_SCRIPT QStringLiteral(VELUNDA_SOURCE_DIR "/scripts/make-sample-jaws")
#include "contours/jawclipfixture.h"
#include "scene/registersceneparts.h"

using namespace ContourTest;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int faces = argc > 1 ? std::atoi(argv[1]) : 300000;

    JawClip clip;
    if (!clip.Prepare(faces)) {
        std::fprintf(stderr, "make-sample-jaws failed\n");
        return 1;
    }
    if (!clip.CreateContoursByJob()) {
        std::fprintf(stderr, "the contour job failed\n");
        return 1;
    }
    const QString stl = clip.dir.filePath("upper.stl");

    // Baseline: the importer reading the jaw's STL file into an object.
    Geometry importScene(nullptr);
    Mivo::Geometry::RegisterSceneParts(importScene);
    QElapsedTimer timer;
    timer.start();
    Mivo::Geometry::Importers::MeshImportSettings settings;
    auto importer = Mivo::Geometry::Importers::CreateGeometryObjectImporter(stl.toStdWString(), nullptr,
                                                                            &importScene, &settings);
    std::vector<GeometryObject*> imported = importer ? importer->Import() : std::vector<GeometryObject*>{};
    const double importMs = double(timer.nsecsElapsed()) / 1e6;
    if (imported.size() != 1) {
        std::fprintf(stderr, "import failed\n");
        return 1;
    }

    timer.restart();
    const bool ok = clip.Run();
    const double clipMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("jaw: %u faces, 14 contours\n", clip.jaw->GetFaceCount());
    std::printf("import from STL:   %10.1f ms\n", importMs);
    if (!ok) {
        std::printf("clipping failed at tooth index %d (%s) after %.1f ms\n", clip.failedTooth, clip.failedStep,
                    clipMs);
        return 2;
    }
    std::printf("clipping the jaw:  %10.1f ms (%zu crowns, rest %u faces)\n", clipMs, clip.crowns.size(),
                clip.rest->GetFaceCount());
    std::printf("ratio clip / import: %.2f\n", clipMs / importMs);
    for (GeometryObject* object : imported)
        delete object;
    for (auto& crown : clip.crowns)
        delete crown.second;
    delete clip.rest;
    return 0;
}
