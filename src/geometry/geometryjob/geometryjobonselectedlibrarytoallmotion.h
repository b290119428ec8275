#pragma once
// Sets up a motion appliance on each first molar of the chosen jaws from one catalogue
// library, choosing the appliance length that the library offers nearest to the distance
// between the molar's and the canine's brackets. Worker threads as in the bracket job.
#include "geometry/geometryjob/geometryjob.h"

#include <QList>
#include <QMutex>

#include <cstdint>
#include <string>
#include <vector>

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Geometry {

class MotionThread;

class GeometryJobOnSelectedLibraryToAllMotion : public GeometryJob
{
public:
    explicit GeometryJobOnSelectedLibraryToAllMotion(Geometry* owner);
    ~GeometryJobOnSelectedLibraryToAllMotion() override;

    void SetParams(int32_t library, bool upper, bool lower, bool reset, History::HistorySet* set);
    void DoThreadJob() override;

    // The first of distance (truncated), +1, -1, +2, -2, ... that lengths holds; false for
    // an empty list or a distance that is not a number.
    static bool ChooseLength(const std::vector<int32_t>& lengths, double distance, int32_t& length);

    static void SetWorkerCountForTesting(int count);
    static int GetWorkerCount();

    QMutex mutex;
    int32_t library = -1;
    bool upper = false;
    bool lower = false;
    bool reset = false;
    History::HistorySet* historySet = nullptr;
    QList<int> queue;
    int running = 0;
    bool ownsSet = false;
    // Lengths offered for the upper right, upper left, lower right and lower left side.
    std::vector<int32_t> upperRightLengths;
    std::vector<int32_t> upperLeftLengths;
    std::vector<int32_t> lowerRightLengths;
    std::vector<int32_t> lowerLeftLengths;
    std::wstring errorText;

private:
    friend class MotionThread;
    int TakeTooth();
    void Step();
    void AppendError(const std::wstring& text);
    void WorkerEnded();
};

} // namespace Geometry
} // namespace Mivo
