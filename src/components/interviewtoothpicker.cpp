/*
 * Keeps a state for each of 32 teeth and tests a press against 32 chart areas, working in unscaled
 * chart coordinates while the widget itself is sized by a scale factor.
 */
#include "components/interviewtoothpicker.h"

#include <QMouseEvent>
#include <QPainter>

namespace Mivo {
namespace Components {

// Placeholder until the chart's areas and pictures are built: no tooth answers a press yet.
InterviewToothPicker::InterviewToothPicker(QWidget* parent, float scale_) : QWidget(parent), scale(scale_)
{
    setFocusPolicy(Qt::StrongFocus);
    // The unscaled chart measures 870 by 414.
    setMinimumSize(static_cast<int>(870 * scale), static_cast<int>(414 * scale));
}

InterviewToothPicker::~InterviewToothPicker() = default;

void InterviewToothPicker::SetSelectedTeeth(const int32_t* teeth)
{
    for (int i = 0; i < 32; ++i)
        states[i] = teeth[i];
    repaint();
}

void InterviewToothPicker::mousePressEvent(QMouseEvent* event)
{
    // Undoes the scale: at 0.5 the widget point (100, 50) is chart point (200, 100).
    const QPoint chart(static_cast<int>(event->pos().x() / scale),
                       static_cast<int>(event->pos().y() / scale));
    for (int i = 0; i < 32; ++i)
        if (areas[i].containsPoint(chart, Qt::OddEvenFill))
            emit clicked(static_cast<Geometry::GeometryParameters::eTOOTH_MEASUREMENT>(i));
    repaint();
}

void InterviewToothPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
}

} // namespace Components
} // namespace Mivo
