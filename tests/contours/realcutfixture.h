#pragma once
// Tooth 11 cut out of a generated upper jaw: its contour made by the contour job, the jaw's
// working mesh cut along it, compacted, and the crown separated.
#include <QTemporaryDir>

#include <list>
#include <memory>
#include <vector>

#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "contourfixtures.h"
#include "contours/geometryjobcontour.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/segmentrecord.h"
#include "support/scenewithparts.h"
#include "workingmeshfixtures.h"

namespace ContourTest {

struct RealCut
{
    QTemporaryDir dir;
    std::unique_ptr<Mivo::Geometry::Geometry> own;
    Mivo::Geometry::Geometry* scene = nullptr;
    GeometryObject* jaw = nullptr;
    Mivo::Contours::ToothContour* contour = nullptr;
    std::vector<Point> points;
    std::vector<Triangle> triangles;
    std::vector<WorkFace> faces;
    std::vector<WorkVertex> vertices;
    std::vector<int32_t> region;
    static constexpr int32_t kLabel = 11; // tooth index 0 + 11

    // The jaw in the scene (a scene of its own when none is given) and tooth 11's finished
    // contour; false when the jaw generator did not run or the contour job failed.
    bool Prepare(int triangleCount, Mivo::Geometry::Geometry* into = nullptr)
    {
        if (!into) {
            own = std::make_unique<TestUtil::SceneWithParts>(nullptr);
            into = own.get();
        }
        scene = into;
        const QString stl = MakeSampleJaw(dir, "upper", triangleCount);
        if (stl.isEmpty() || !ReadStl(stl, points, triangles))
            return false;
        jaw = AddMesh(*scene, 0, points, triangles);
        if (!jaw)
            return false;
        contour = new Mivo::Contours::ToothContour(scene, 0);
        contour->SetNameFromToothIndex(0);
        // A picked point that misses every face straight below goes to a random spot near
        // the nearest corner; a fixed seed keeps the contour, and so the cut, the same each run.
        contour->SetRandomSeed(1);
        scene->toothContours[0] = contour;
        for (const GeometryObjectPoint& p : PickAroundTooth11(points, triangles, *jaw))
            contour->AppendPoint(p, false, nullptr);
        scene->GetParameters().activeTooth = 0;
        Mivo::Geometry::GeometryJobContour job(scene);
        job.SetParams(false, false, false, true, false, false, false, nullptr, true);
        job.Run(nullptr, L"Creating tooth contour...");
        return job.IsOk() && contour->IsFinished() && Mivo::Brackets::ItemsOf(scene).GetToothBracket(0);
    }

    // The working mesh filled from the jaw, the contour turned against the tooth axis and
    // the region around it.
    void Fill()
    {
        FillWorkingMesh(*jaw, faces, vertices);
        const Mivo::Brackets::BracketSettings& settings =
            Mivo::Brackets::ItemsOf(scene).GetToothBracket(0)->GetSettings();
        const Point e0 = settings.GetAxisLinePoint(0), e1 = settings.GetAxisLinePoint(1);
        OrientAgainstAxis(*contour, Mivo::Math::DoublePoint(e1.x - e0.x, e1.y - e0.y, e1.z - e0.z));
        region = RegionAroundContour(*contour, faces, vertices);
    }

    // Cut, compaction and separation; each step's result.
    bool Clip() { return contour->ClipToothByToothContour(faces, vertices, region); }
    void Compact() { Mivo::Contours::ToothContour::RemoveMarkedFaces(faces); }
    bool Separate() { return contour->FindClipedTeeth(faces, vertices, kLabel); }

    // The crown (label 11) or the rest of the jaw (label 0) as a new object of the scene,
    // not yet in its list.
    GeometryObject* Build(int32_t label) const
    {
        return GeometryObject::CreateFromWorkingMesh(faces, const_cast<std::vector<WorkVertex>&>(vertices),
                                                     label, jaw->GetParameters(), {}, scene);
    }
};

} // namespace ContourTest
