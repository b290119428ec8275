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

RegionNote::~RegionNote() = default;

void RegionNote::UpdateLines()
{
    lines.clear();
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(L'\n', start);
        std::wstring line = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        lines.push_back(line);
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
}

} // namespace Studies
} // namespace Mivo
