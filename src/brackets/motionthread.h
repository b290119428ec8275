#pragma once
// One worker of the apply-library-to-all-motion-appliances job: takes first molars from
// the job's queue until it is empty.
#include <QThread>

namespace Mivo {
namespace Geometry {

class GeometryJobOnSelectedLibraryToAllMotion;

class MotionThread : public QThread
{
public:
    explicit MotionThread(GeometryJobOnSelectedLibraryToAllMotion* job);

protected:
    void run() override;

private:
    GeometryJobOnSelectedLibraryToAllMotion* job;
    int toothIndex = -1;
};

} // namespace Geometry
} // namespace Mivo
