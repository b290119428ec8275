#pragma once
// Both generated jaws in one scene, cut into teeth by the contour job along contours it
// made from a few outline points of each crown (as the user picks them), and then closed by
// the job's cone step: the whole segmentation as the contour panel runs it.
#include <string>
#include <vector>

#include "contours/geometryjobcontour.h"
#include "contours/workface.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "jawclipfixture.h"

namespace ContourTest {

struct CutJaws
{
    JawClip upper, lower;
    Mivo::Geometry::Geometry* scene = nullptr;
    std::wstring error; // the failed job's first error
    int cutWinding[2] = {0, 0}; // the cut's finding of each jaw's winding ([0] lower)

    // Both jaws (or the upper alone) with their 14 crowns' contours and brackets in the
    // given scene; false when the jaw generator did not run.
    bool Load(Mivo::Geometry::Geometry& into, int triangles, bool withLower = true)
    {
        scene = &into;
        return upper.Prepare(triangles, &into, false) && (!withLower || lower.Prepare(triangles, &into, true));
    }

    // The contours remade from picked points, then the jaws cut into teeth (one undo step).
    bool Cut()
    {
        return RemakeContoursByJob(*scene, *upper.jaw, false) &&
               (!lower.jaw || RemakeContoursByJob(*scene, *lower.jaw, true)) && RunJob(true, false);
    }

    // The cut teeth closed with cones (one undo step of its own).
    bool Close() { return RunJob(false, true); }

    bool RunJob(bool clip, bool cones)
    {
        Mivo::Geometry::GeometryJobContour job(scene);
        job.SetParams(false, clip, cones, false, false, false, false, nullptr, true);
        // As the panel runs it: the closing is handed the winding its cut found.
        if (!clip) {
            job.jawWinding[0] = cutWinding[0];
            job.jawWinding[1] = cutWinding[1];
        }
        job.Run(nullptr, L"Teeth segmentation...");
        if (clip) {
            cutWinding[0] = job.jawWinding[0];
            cutWinding[1] = job.jawWinding[1];
        }
        if (!job.IsOk())
            error = job.errors.empty() ? L"(no error named)" : job.errors[0];
        return job.IsOk();
    }

    // The scene's tooth objects proper (no attachments, no jaw pieces), in list order.
    std::vector<GeometryObject*> Teeth() const
    {
        std::vector<GeometryObject*> teeth;
        for (GeometryObject* object : scene->GetGeometryObjects())
            if (object && object->GetType() > 0 &&
                Mivo::Geometry::GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
                teeth.push_back(object);
        return teeth;
    }
};

// The object's faces as working-mesh faces, for the edge checks.
inline std::vector<Mivo::Contours::WorkFace> WorkFacesOf(const GeometryObject& object)
{
    std::vector<Mivo::Contours::WorkFace> faces(object.GetFaceCount());
    for (uint32_t i = 0; i < object.GetFaceCount(); ++i) {
        faces[i].a = object.GetFaces()[i].a;
        faces[i].b = object.GetFaces()[i].b;
        faces[i].c = object.GetFaces()[i].c;
    }
    return faces;
}

} // namespace ContourTest
