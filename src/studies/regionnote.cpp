#include "studies/regionnote.h"

#include <QDateTime>

namespace Mivo {
namespace Studies {

RegionNote::RegionNote(Geometry::Geometry* owner)
    : colour{1.0f, 1.0f, 1.0f, 1.0f}, textWidth(0), textHeight(0), visible(true), owner(owner), id(0),
      sceneIndex(0)
{
    const QDateTime now = QDateTime::currentDateTime();
    year = now.date().year();
    month = now.date().month();
    day = now.date().day();
    hour = now.time().hour();
    minute = now.time().minute();
    second = now.time().second();
}

} // namespace Studies
} // namespace Mivo
