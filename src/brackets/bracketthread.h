#pragma once
// One worker of the apply-library-to-all-brackets job: takes teeth from the job's queue
// until it is empty.
#include <QThread>

namespace Mivo {
namespace Geometry {

class GeometryJobOnSelectedLibraryToAllBrackets;

class BracketThread : public QThread
{
public:
    explicit BracketThread(GeometryJobOnSelectedLibraryToAllBrackets* job);

protected:
    void run() override;

private:
    GeometryJobOnSelectedLibraryToAllBrackets* job;
    int toothIndex = -1;
};

} // namespace Geometry
} // namespace Mivo
