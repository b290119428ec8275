#pragma once

// What the declarations of the scene and of its members' bases need: the types they hold
// and the names of the subsystems' types they point to.

#include "geometry/bigimagewithmatrix.h"
#include "geometry/geometrygroupobserver.h"
#include "geometry/geometryjob/bestocclusioncandidate.h"
#include "geometry/geometryobjectobserver.h"
#include "geometry/geometryparameters.h"
#include "geometry/importers/meshimportsettings.h"
#include "geometry/penetrationdepthlist.h"
#include "geometry/scenedrawrecorder.h"
#include "geometry/scenedrawstate.h"
#include "geometry/scenekeystate.h"
#include "geometry/scenemousestate.h"
#include "geometry/sceneoverlaystate.h"
#include "geometry/scenesubdrawstate.h"
#include "history/historyupdatecounter.h"
#include "images/externalimageobserver.h"
#include "images/internalimagelistowner.h"
#include "images/internalimageobserver.h"
#include "math/boundbox.h"
#include "math/matrix.h"
#include "math/vector.h"
#include "namedmatrices/namedmatricesmanager.h"
#include "utils/threadjob.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QString;

namespace Mivo {
namespace Arches {
class Arch;
class ArchCurve;
class ArchMandible;
class ArchMaxilla;
class FiorelliArch;
struct AlignersData;
} // namespace Arches
namespace Brackets {
class Bracket;
class Motion;
} // namespace Brackets
namespace Cephalometry {
class Cephalometry;
}
namespace Contours {
class ToothContour;
struct WorkFace;
struct WorkVertex;
} // namespace Contours
namespace History {
class HistorySet;
}
namespace Images {
class InternalImage;
}
namespace Implants {
class Implant;
class ImplantSettings;
} // namespace Implants
namespace Measurements {
class Analyse;
class CustomPlane;
class GuideLine;
class Macro;
class Measurement;
class Symetry;
} // namespace Measurements
namespace Studies {
class AttachedFile;
struct CustomViewLayout;
class GeometryAttachementFile;
class RegionNote;
class RusianCardData;
class Study;
} // namespace Studies
namespace Utils {
class Progress;
}
namespace Zebris {
class Zebris;
}
namespace Math {
class BoundBox;
class MD5;
} // namespace Math

namespace Geometry {

struct ColorRGBA;
class GeometryGroup;
class GeometryObject;
class GeometryObserver;
class ViewModelSource;
class Item3D;
class Moveable;
class Selection;
class GridSettings;
class SceneOwner;
class ScenePart;
enum class SceneKey;
enum class ScenePass;
class Geometry;

// A base of Geometry that declares one group of the scene's members. Its code reaches the
// rest of the scene (the data, the other groups) through Self().
template <class Members> class SceneMembers
{
protected:
    Geometry& Self() { return static_cast<Geometry&>(static_cast<Members&>(*this)); }
    const Geometry& Self() const { return static_cast<const Geometry&>(static_cast<const Members&>(*this)); }
};

// One area of the scene's core that the scene holds as a member of its own: the area's
// members and the data only they use. Callers reach it through the scene's accessor
// (scene.Picking() ...); its code reaches the rest of the scene through Self().
class SceneComponent
{
public:
    explicit SceneComponent(Geometry& scene) : owner(scene) {}
    SceneComponent(const SceneComponent&) = delete;
    SceneComponent& operator=(const SceneComponent&) = delete;

protected:
    Geometry& Self() { return owner; }
    const Geometry& Self() const { return owner; }

private:
    Geometry& owner;
};

} // namespace Geometry
} // namespace Mivo
