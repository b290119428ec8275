#pragma once

namespace Mivo {
namespace Geometry {

// What the mesh drawing needs of the OpenGL support object for its colours: the stereo
// colour factors (the anaglyph views tint every colour) and a colour call that applies
// them. The support object lives in the view layer, above the mesh objects, so it installs
// itself here; until then the factors are 1 and colours go straight to glColor4f.
class StereoColorTable
{
public:
    virtual ~StereoColorTable() = default;

    virtual float GetStereoRedFactor() const { return 1.0f; }
    virtual float GetStereoGreenFactor() const { return 1.0f; }
    virtual float GetStereoBlueFactor() const { return 1.0f; }
    // The colour with the stereo factors applied becomes the current OpenGL colour.
    virtual void SetOpenGLColor(float r, float g, float b, float a) const;

    // The installed table, or the plain one when none is installed (never null).
    static StereoColorTable* Get();
    // Null goes back to the plain table. The caller keeps ownership.
    static void Install(StereoColorTable* table);
};

} // namespace Geometry
} // namespace Mivo
