#pragma once
// The four first molars (16, 26, 36, 46) as crown boxes in one scene, each with a motion
// appliance glued from the catalogue library: the content of the tests that save, open
// and draw a study with glued appliances. The library must be loaded (WithMotionCatalogue
// or LoadMotionCatalog).

#include <algorithm>
#include <memory>

#include "brackets/bracketitems.h"
#include "motionfixtures.h"

namespace MotionFixtures {

// Where each molar lies: the crown of tooth 16 (MolarScene) mirrored across x = 0 for the
// left side; for the lower jaw mirrored across z = 0 (the crown points up) and moved down
// by 16, so that the lower occlusal face (z = -9) sits 2 below the upper one (z = -7).
struct MolarPlace
{
    int index;
    int32_t code;
    const wchar_t* name;
    bool right;
    bool upper;

    Point Map(const Point& p) const { return Point(right ? p.x : -p.x, p.y, upper ? p.z : -p.z - 16.0f); }
};

inline const MolarPlace kFirstMolars[4] = {{kMolar, kMolarCode, L"16", true, true},
                                           {13, 26 << 8, L"26", false, true},
                                           {21, (256 + 36) << 8, L"36", false, false},
                                           {29, (256 + 46) << 8, L"46", true, false}};

// Adds the four crowns to scene, puts an appliance on each (tooth points as on tooth 16,
// mirrored) and applies the catalogue library (library 0, length 20). The number of
// appliances left glued.
inline int AddGluedFirstMolars(Geometry& scene, int subdivisions = 8)
{
    int glued = 0;
    for (const MolarPlace& place : kFirstMolars) {
        const Point a = place.Map(kCrownLow), b = place.Map(kCrownHigh);
        const Point low(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z));
        const Point high(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
        const std::unique_ptr<GeometryObject> crown = MakeBox(low, high, subdivisions);
        GeometryObject* tooth = scene.AddGeometryObject(place.code, place.name);
        if (!tooth)
            continue;
        tooth->CopyMesh(crown.get(), 0);
        tooth->CalculateNormals();
        tooth->UpdateBoundBox();
        auto* motion = new Motion(&scene, place.index, nullptr);
        Mivo::Brackets::ItemsOf(scene).motions[place.index] = motion;
        // The tooth points of tooth 16, carried to this molar.
        Mivo::Brackets::BracketSettings probe;
        SetMolarToothPoints(probe);
        Mivo::Brackets::BracketSettings& s = motion->GetSettings();
        for (unsigned i = 0; i < 4; ++i) {
            const Point p = place.Map(probe.GetToothPoint(i));
            s.RestoreToothPoint(i, Picked(p.x, p.y, p.z), true);
        }
        s.SetVerticalPosition(probe.GetVerticalPosition());
        s.SetHorizontalPosition(probe.GetHorizontalPosition());
        motion->ApplyLibrary(place.index, 0, 20, 0, place.right, place.upper, tooth);
        glued += s.IsGlued() ? 1 : 0;
    }
    return glued;
}

} // namespace MotionFixtures
