#pragma once
// One work item of the mesh boolean's crossing-candidate search: it walks one box of one
// operand's tree against the whole tree of the other operand, tests the triangles of every
// two leaves that meet, and merges the pairs it found into the job's map once at the end.
#include "geometry/geometryjob/booleanarray.h"
#include "geometry/geometryjob/booleanface.h"
#include "geometry/geometryjob/booleanoperand.h"
#include "geometry/geometryjob/booleanvertex.h"
#include "math/doubleplane.h"

#include <QObject>
#include <QRunnable>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

class QMutex;

namespace Mivo {
namespace Geometry {

class BooleanCrossingCandidatesJob : public QObject, public QRunnable
{
    Q_OBJECT

public:
    BooleanCrossingCandidatesJob(const BooleanArray<BooleanVertex>* vertices,
                                 const BooleanArray<BooleanFace>* faces, const Math::DoubleBoundBox* box,
                                 const BooleanOperand* otherRoot, QMutex* mutex, double epsilon,
                                 std::map<int32_t, std::set<int32_t>>* resultMap, bool* failed = nullptr);
    ~BooleanCrossingCandidatesJob() override;

    void run() override;
    void FindCandidates(const Math::DoubleBoundBox& x, const Math::DoubleBoundBox& y);
    // With both planes set: the sides of g's vertices against the plane of f and of f's
    // vertices against the plane of g, in vertex order.
    void ClassifyFaceVertices(int32_t f, int32_t g);
    // The pairs this item found, (smaller, larger) face index; ascending and unique once the
    // item has run.
    const std::vector<std::pair<int32_t, int32_t>>& GetOwnPairs() const { return ownPairs; }

    // Whether two axis-aligned boxes meet, faces touching included (2^-52 tolerance): the
    // box test of two trees that share one frame.
    static bool BoxesMeet(const Math::DoubleBoundBox& a, const Math::DoubleBoundBox& b);

private:
    const BooleanArray<BooleanVertex>* vertices;
    const BooleanArray<BooleanFace>* faces;
    const Math::DoubleBoundBox* box;
    const BooleanOperand* otherRoot;
    QMutex* mutex;
    double epsilon;
    std::map<int32_t, std::set<int32_t>>* resultMap;
    // Flat, so that finding a pair costs no allocation of its own; sorted before the
    // merge, which then appends at the end of each set.
    std::vector<std::pair<int32_t, int32_t>> ownPairs;
    // Set under the mutex when the item ran out of memory: an exception must not leave a
    // pool thread, so the job learns of it here after waiting for the pool.
    bool* failed;
    Math::DoublePlane firstPlane;
    Math::DoublePlane secondPlane;
    int32_t firstSides[3] = {0, 0, 0};
    int32_t secondSides[3] = {0, 0, 0};
    struct TriangleBox
    {
        double low[3];
        double high[3];
    };
    // Boxes and planes of the faces of the other leaf, made once per pair of leaves (the
    // planes when first needed).
    std::vector<TriangleBox> leafBoxes;
    std::vector<Math::DoublePlane> leafPlanes;
    std::vector<uint8_t> leafPlaneMade;
};

} // namespace Geometry
} // namespace Mivo
