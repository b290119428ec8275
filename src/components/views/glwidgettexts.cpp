// Texts of the scene's labels, painted over the GL image of the view that is drawing.
#include "components/views/glwidget.h"

#include <GL/gl.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <memory>

#include "opengl/openglfunctions.h"

namespace Mivo {
namespace Components {

void ReleasePainterState();

namespace {

// After a painter on the view: the scene's drawing goes on with these.
void RestoreSceneState()
{
    // Runs first, so that the states enabled below have the last word.
    ReleasePainterState();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// 0x00BBGGRR as a colour of the given alpha.
QColor FromBgr(int colour, int alpha)
{
    // Red sits in the lowest byte: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, alpha);
}

} // namespace

// Here y counts from the bottom edge, while the painter counts from the top: y 20 in a view 600
// high puts the baseline at 580. A pointSize of 0 or less keeps the painter's own size.
void GLWidget::DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize)
{
    if (!OpenGL::DrawingEnabled())
        return;
    QPainter painter(this);
    QFont font = painter.font();
    if (pointSize > 0.0f)
        font.setPointSizeF(pointSize);
    painter.setFont(font);
    // Red is in the high byte here, the reverse of FromBgr(): 0x00FF0000 is red in this method and
    // blue in DrawTextAtDevice().
    painter.setPen(QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF, 255));
    painter.drawText(x, height() - y, QString::fromStdWString(text));
    painter.end();
    RestoreSceneState();
}

void GLWidget::DrawTextAtDevice(float x, float y, const std::wstring& text, int colour, float pointSize)
{
    if (!OpenGL::DrawingEnabled())
        return;
    const int w = width();
    const int h = height();
    // Device coordinates run from -1 to 1 with y upwards. In a view of 800 by 600 the point (0.5,
    // 0.5) becomes 400 + 200 = 600 across and 300 - 150 = 150 down.
    const int px = int(w / 2 + w * x * 0.5f);
    const int py = int(h / 2 - h * y * 0.5f);
    QPainter painter(this);
    QFont font = painter.font();
    if (pointSize > 0.0f)
        font.setPointSizeF(pointSize);
    painter.setFont(font);
    painter.setPen(FromBgr(colour, 255));
    painter.drawText(px, py, QString::fromStdWString(text));
    // The painter must be finished before the scene's GL state is set, or its own state changes
    // would follow.
    painter.end();
    RestoreSceneState();
}

void GLWidget::DrawLabelBubbles(double anchorX, double anchorY, double labelX, double labelY,
                                const std::vector<std::wstring>& lines, int textColour, int fontSize,
                                int bubbleColour)
{
    if (!OpenGL::DrawingEnabled())
        return;
    const int w = width();
    const int h = height();
    QPainter painter(this);
    const QPen textPen(FromBgr(textColour, 255));
    QFont font(painter.font().family());
    if (fontSize > 0)
        font.setPointSize(fontSize);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const double px = w / 2 + w * labelX * 0.5;
    const double py = h / 2 - h * labelY * 0.5;
    const double ax = w / 2 + w * anchorX * 0.5;
    const double ay = h / 2 - h * anchorY * 0.5;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromStdWString(lines[i]);
        // Each line gets its own pill, 30 pixels below the one before: the third sits 60 pixels
        // under the first.
        const double offset = 30.0 * double(i);
        const QRectF bounds = painter.boundingRect(QRectF(px, py, 200, 10), line);
        const double textWidth = bounds.width();
        // The measured rectangle starts at px, so moving it left by half its width centres the
        // bubble there. With px 400 and a text 100 wide it runs from 347.5 to 452.5.
        const QRectF bubble(bounds.left() - 2.5 - textWidth / 2, bounds.top() - 22.5 + offset, textWidth + 5,
                            30);

        glDisable(GL_CULL_FACE);
        // Two half-circle caps of radius fontSize joined into a pill.
        const double r = fontSize;
        QPolygonF shape;
        const QPointF rightCentre(bubble.right(), bubble.center().y());
        // With y pointing down, angle 0 is the lowest point of the right cap; the points rise
        // round the right side to the top. The left cap goes on from its top down to its bottom,
        // so the outline does not cross itself and drawPolygon() closes it.
        for (double a = 0.0; a < 3.14; a += 0.1)
            shape << QPointF(rightCentre.x() + r * std::sin(a), rightCentre.y() + r * std::cos(a));
        const QPointF leftCentre(bubble.left(), bubble.center().y());
        for (double a = 3.14; a < 6.28; a += 0.1)
            shape << QPointF(leftCentre.x() + r * std::sin(a), leftCentre.y() + r * std::cos(a));

        QColor fill;
        // Only the first line takes the caller's colour, drawn opaque. 0 stands for the
        // translucent blue default, so pure black cannot be chosen; further lines are translucent
        // red.
        if (i == 0)
            fill = bubbleColour == 0 ? QColor(0, 0, 255, 100) : FromBgr(bubbleColour, 255);
        else
            fill = QColor(255, 0, 0, 100);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawPolygon(shape);
        // Only the first pill is tied to the anchor. The line runs to the pill's centre and is
        // drawn before the text, which therefore stays on top.
        if (i == 0) {
            painter.setPen(QPen(fill, 5));
            painter.drawLine(QPointF(ax, ay), bubble.center());
        }
        painter.setPen(textPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawText(int(px - (textWidth + 5) / 2), int(py + offset), line);
    }
    painter.end();
    // Undoes the glDisable() in the loop, and also switches culling on when there were no lines.
    glEnable(GL_CULL_FACE);
    RestoreSceneState();
}

int GLWidget::GetTextWidth(const std::wstring& text)
{
    // One font and its metrics for the whole run: every label laid out asks.
    static std::unique_ptr<QFontMetrics> metrics;
    if (!metrics) {
        // Returns 0 without storing anything, so a call made once the application exists can still
        // build the metrics. After that the font family is fixed, and a later change of the
        // application font does not alter the widths.
        if (!QApplication::instance())
            return 0;
        QFont font(QApplication::font().family());
        font.setPixelSize(11);
        metrics.reset(new QFontMetrics(font));
    }
    return metrics->boundingRect(QString::fromStdWString(text)).width();
}

} // namespace Components
} // namespace Mivo
