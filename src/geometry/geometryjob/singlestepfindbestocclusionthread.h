#pragma once
// A worker thread of the best-occlusion search: each start runs one trial for its record.
#include <QThread>

namespace Mivo {
namespace Geometry {

class Geometry;
struct BestOcclusionCandidate;

class SingleStepFindBestOcclusionThread : public QThread
{
    Q_OBJECT

public:
    SingleStepFindBestOcclusionThread() : QThread(nullptr) {}
    // The record belongs to the thread from start until wait has returned true.
    void Init(Geometry* scene, BestOcclusionCandidate* record);

protected:
    void run() override;

private:
    Geometry* scene = nullptr;
    BestOcclusionCandidate* record = nullptr;
};

} // namespace Geometry
} // namespace Mivo
