#pragma once

#include "geometry/geometryparameters.h"

#include <QPolygon>
#include <QWidget>

#include <array>
#include <cstdint>

namespace Mivo {
namespace Components {

// A chart of both dental arches seen from the occlusal side; a press on a tooth reports its
// tooth index. The owner keeps the per-tooth states and hands them back after each change.
class InterviewToothPicker : public QWidget
{
    Q_OBJECT

public:
    InterviewToothPicker(QWidget* parent, float scale);
    ~InterviewToothPicker() override;

    // Links the interview pictures (the chart's and the wizards' icons) into the program: they
    // live in a static library's resources. Calling it again does nothing.
    static void LinkPictures();

    // Copies the 32 tooth states (non-zero draws the tooth highlighted) and repaints at once.
    void SetSelectedTeeth(const int32_t* teeth);

signals:
    void clicked(Mivo::Geometry::GeometryParameters::eTOOTH_MEASUREMENT tooth);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QPolygon, 32> areas;
    std::array<int32_t, 32> states{};
    float scale = 1.0f;
};

} // namespace Components
} // namespace Mivo
