#pragma once
// The generated jaw pair brought in as File > Import maxilla / mandible STL brings it (x
// mirrored, the pair centred on the upper jaw), then cut into teeth the way the contour panel
// leads the user: the segmentation started in manual mode, a few clicks around each tooth in
// the occlusal view, Next through the wizard's steps to the cut. Each crown's outline, foot
// plane and volume come from the generator, moved into the imported frame, so that the cut
// teeth can be judged against the geometry they were cut from.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "math/point.h"

namespace Mivo {
namespace Geometry {
class Geometry;
class GeometryObject;
} // namespace Geometry
namespace Math {
class Matrix;
}
namespace Studies {
class Study;
}
} // namespace Mivo

namespace ImportedJawsTest {

using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;
using Mivo::Studies::Study;

// Faces per jaw: about 0.3 mm between samples of the generated surface, fine enough for
// contours along the gum line and a crown of 1,500 to 3,000 faces, coarse enough that the
// several hundred cuts of the pick tables run in minutes.
constexpr int kTrianglesPerJaw = 60000;
// Faces per jaw of the fine pair: a tooth or two cut alone on it takes seconds.
constexpr int kFineTrianglesPerJaw = 200000;

// How far beyond the crowns' feet a scan without base reaches (see GeneratedJaws::WithoutBase).
constexpr double kBaseCutDepth = 8.0; // mm

// One crown of the generator, in the frame of the imported jaw.
struct Crown
{
    int fdi = 0;
    int32_t tooth = -1; // tooth index 0-31
    bool lower = false;
    std::vector<Point> outline; // closed, on the gum just round the crown's foot
    Point centre;               // crown centre on its foot plane
    double footZ = 0.0;         // height of the foot plane
    int occlusal = 1;           // +1: the crown stands above its foot plane, -1 below it
    double volume = 0.0;        // mm^3 the crown stands out of its foot plane (see the generator)
};

// The jaws written once per test program: binary STL as a scanner gives them, and the
// crowns' records. ok false, with the reason, when the generator could not run.
struct GeneratedJaws
{
    bool ok = false;
    QString error;
    QString upperStl, lowerStl;
    std::vector<Crown> crowns; // upper 17 .. 27, then lower 47 .. 37 (arch order)
    Point shift;               // the importer's centring shift of the pair
    std::vector<const Crown*> Jaw(bool lower) const;
    const Crown* ByTooth(int32_t tooth) const;

    static const GeneratedJaws& Instance();
    // The same pair made as fine as a scanner's (kFineTrianglesPerJaw), for the cases that
    // only fail where the faces are small; made on first use.
    static const GeneratedJaws& Fine();
    // The same jaws scanned without a base, as an intra-oral scan leaves them: every face that
    // reaches more than kBaseCutDepth beyond the crowns' feet on the side away from the crowns
    // (below the lower jaw's highest foot, above the upper jaw's lowest) dropped from the
    // generated files, which are written again as binary STL. The generator's side walls run
    // from the gum's edge to the base in one face, so each jaw is then open along one loop
    // round the edge of its gum; the crowns and their records are the same.
    static const GeneratedJaws& WithoutBase();
    // The pair of the second generator (scripts/make-crowded-jaws): another arch form,
    // crowded and turned incisors, other crown shapes, an open scan whose gum ends 0.4 mm
    // behind the last molars; kFineTrianglesPerJaw faces a jaw. Made on first use.
    static const GeneratedJaws& Crowded();
    // The same crowded pair with the generator's --smooth-ends: its lingual wall does not
    // fold over itself at the scan's ends (the plain pair's does), so the scan and the rest
    // cut from it cut into themselves nowhere.
    static const GeneratedJaws& CrowdedSmoothEnds();

private:
    // A pair of this many faces per jaw from the generator script, kept for the test program.
    static const GeneratedJaws& Make(int triangles, const char* script = "make-sample-jaws",
                                     const QStringList& options = QStringList());
    std::unique_ptr<QTemporaryDir> dir;
};

// How the user picks around a tooth: this many clicks, each this far outside the crown's
// outline (away from the crown centre, in the occlusal plane). Four clicks go to the crown's
// corners, six all round it starting at the contact with the neighbour; a click that would
// land inside a neighbouring crown's outline is pulled back towards the crown until it does
// not, as a user clicks between two teeth.
struct PickPattern
{
    int picks;
    double offset; // mm
    std::string Name() const;
};

// The points in the occlusal plane (x, y of the imported frame) the user clicks for a crown;
// pulledBack counts the clicks moved back out of a neighbour.
std::vector<Point> PickTargets(const Crown& crown, const PickPattern& pattern, int* pulledBack = nullptr);

// A study holding the two jaws as File > Import maxilla / mandible STL leaves it (default
// options of the import dialog: centred, not inverted, unscaled). Null on failure.
std::unique_ptr<Study> ImportBothJaws(const GeneratedJaws& jaws);

// The contour panel's segmentation, on the study's set-up scene.
namespace Panel {
// The panel shown (its tab clicked): the set-up scene made, active and flagged for picking.
Geometry* Show(Study& study);
// The start offered when the panel shows, answered with manual mode: step 1.
void StartManualSegmentation(Geometry& g);
// A tooth edit of the panel receiving focus.
void FocusTooth(Geometry& g, int32_t tooth);
// A right click in the occlusal view of the jaw straight over (x, y); the point the scene
// picked is given back. False when the view hit nothing or the scene refused the point.
bool ClickOnJaw(Geometry& g, int32_t jawCode, int occlusal, double x, double y, Point* picked = nullptr);
// The Next button. False when the cut failed; failure then holds the panel's message text.
bool Next(Geometry& g, std::wstring* failure);
} // namespace Panel

// The whole manual segmentation of the given crowns: start, focus and clicks per tooth, Next
// to the cut (step 7). False when the cut or a click failed; what holds the message.
struct PanelCut
{
    bool clicksPlaced = true;
    bool cut = false;
    int pulledBack = 0;
    std::wstring failure;
    std::string what;
};
PanelCut CutByPanel(Study& study, const std::vector<const Crown*>& crowns, const PickPattern& pattern);
// The same with the clicks given per tooth (points in the occlusal plane, as PickTargets
// gives them); a click that finds no scan under it (beyond the scan's end) is made again up
// to 1 mm nearer the crown centre, as a user clicks on the last of the gum.
struct ToothClicks
{
    const Crown* crown;
    std::vector<Point> clicks;
    // Zero: the clicks are made in the occlusal view. Otherwise the horizontal direction
    // the user looks from (towards the jaw), as in a front or side view, and each click's x
    // is its place across that view (along side x up) and y its height.
    Point side = Point(0.0f, 0.0f, 0.0f);
};
// A right click in an orthographic view of the jaw looking along -side (side horizontal):
// across is the place along side x (0, 0, 1), height the z. The point the scene picked is
// given back. False when the view hit nothing or the scene refused the point.
bool ClickOnJawFromSide(Geometry& g, int32_t jawCode, const Point& side, double across, double height,
                        Point* picked = nullptr);
PanelCut CutByPanelClicks(Study& study, const std::vector<ToothClicks>& teeth);

// The cut of all 28 crowns with one pattern, on a fresh import, made once per test program and
// shared by every test of the program that asks for the same pattern (the cut of 28 teeth is
// what the contour tests spend most of their time on). Tests only read the shared study; a
// test that changes what it cut saves the shared study and opens its own copy of it. The
// history is left empty and the shared studies go when the program's tests have run.
struct SharedCut
{
    std::unique_ptr<Study> study; // as the cut left it; null when the import failed
    PanelCut cut;
    double jawVolume[2] = {0.0, 0.0}; // signed volumes of the imported upper and lower jaw
};
const SharedCut& SharedCutOfAllTeeth(const PickPattern& pattern);

// A fresh undo history and a fixed draw for the contour projection's fallback, so that a
// cut repeats exactly; both put back afterwards.
struct CutGuard
{
    CutGuard();
    ~CutGuard();
    CutGuard(const CutGuard&) = delete;
    CutGuard& operator=(const CutGuard&) = delete;
};

// The scene's tooth objects proper (no attachments), in list order.
std::vector<GeometryObject*> ToothObjects(const Geometry& g);

// A triangle mesh as positions (in one frame) and corner triples.
struct Mesh
{
    std::vector<Point> points;
    std::vector<uint32_t> corners; // three per face
    size_t FaceCount() const { return corners.size() / 3; }
};
// The object's faces in its live placement (times extra, when given).
Mesh MeshOf(const GeometryObject& object, const Mivo::Math::Matrix* placement = nullptr);
void Append(Mesh& to, const Mesh& from);

// Edge and vertex counts of a mesh, its corners merged where they lie at the same position
// (as an STL file would join them).
struct MeshReport
{
    size_t faces = 0;
    size_t degenerate = 0;  // faces with two corners at one position
    size_t border = 0;      // edges with one face
    size_t overused = 0;    // edges with three faces or more
    size_t misoriented = 0; // edges whose two faces run it the same way
    size_t pinched = 0;     // vertices whose faces form separate fans
    // Signed; positive for outward winding. Each loop of open edges is closed by a fan round
    // the mean of its corners, so that an open scan's volume tells its winding too.
    double volume = 0.0;
    bool Clean() const { return faces > 0 && degenerate == 0 && border == 0 && overused == 0 && misoriented == 0 && pinched == 0; }
    std::string Describe() const;
};
MeshReport Inspect(const Mesh& mesh);

// The open edges of a mesh, each as the positions of its two ends (the smaller first), sorted.
using EdgeAt = std::array<float, 6>;
std::vector<EdgeAt> OpenEdges(const Mesh& mesh);

// How many open edges of a jaw's rest lie on no run of open edges (joined end to end) that
// holds one of the scan's open edges as imported (scanOpen, from OpenEdges of the jaw): a
// tooth's hole left open. The hole of a tooth that reaches the end of an open scan opens
// onto the scan's own open loop, as the scan was.
size_t OpenEdgesAwayFromTheScansEdge(const Mesh& rest, const std::vector<EdgeAt>& scanOpen);

// The signed volume of the part of a closed mesh on the given side of the horizontal plane
// z = planeZ (side +1: above, -1: below); positive for outward winding.
double VolumeBeyondPlane(const Mesh& mesh, double planeZ, int side);

// How far a point lies outside a closed outline, seen along z; 0 inside.
double DistanceOutside(const std::vector<Point>& outline, const Point& p);

} // namespace ImportedJawsTest
