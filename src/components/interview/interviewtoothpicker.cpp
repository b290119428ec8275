#include "components/interview/interviewtoothpicker.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

// The resource's initialiser is declared by the macro in the scope it stands in, which must be
// the global one.
static void InitInterviewResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(interview);
        done = true;
    }
}

namespace Mivo {
namespace Components {

namespace {

constexpr int kChartWidth = 870;
constexpr int kChartHeight = 414;
constexpr int kInterviewToothPickerTeeth = 32;
constexpr int kPictures = 1 + 2 * kInterviewToothPickerTeeth;

// Corner points of every tooth in chart coordinates, in tooth-index order (11-18, 21-28,
// 31-38, 41-48). The chart's pictures are drawn from the same table
// (scripts/make-interview-pictures), so what is seen is what a press picks.
const std::vector<std::vector<QPoint>>& ToothCorners()
{
    static const std::vector<std::vector<QPoint>> corners = {
        {{198, 129}, {213, 129}, {213, 59}, {162, 59}, {175, 109}},
        {{175, 138}, {170, 103}, {155, 72}, {121, 98}, {151, 127}},
        {{106, 101}, {132, 108}, {155, 131}, {163, 171}, {129, 155}, {99, 139}, {97, 114}},
        {{148, 187}, {131, 158}, {88, 138}, {66, 173}, {91, 185}, {119, 196}, {143, 192}},
        {{134, 217}, {116, 195}, {70, 178}, {49, 191}, {50, 215}, {82, 225}, {110, 227}},
        {{102, 232}, {42, 222}, {40, 277}, {57, 277}, {92, 288}, {127, 278}, {130, 254}},
        {{97, 291}, {34, 274}, {32, 333}, {91, 343}, {138, 306}},
        {{34, 338}, {111, 338}, {111, 395}, {35, 397}},
        {{213, 60}, {214, 104}, {223, 129}, {255, 105}, {267, 67}, {241, 55}},
        {{248, 138}, {252, 110}, {269, 69}, {309, 93}, {292, 109}, {271, 130}, {256, 140}},
        {{263, 167}, {273, 127}, {313, 99}, {325, 111}, {327, 139}, {297, 156}, {265, 173}},
        {{335, 140}, {350, 153}, {352, 176}, {317, 194}, {282, 192}, {277, 180}, {294, 157}, {335, 142}},
        {{290, 216}, {320, 229}, {375, 218}, {373, 188}, {359, 175}, {285, 211}},
        {{380, 224}, {377, 277}, {300, 293}, {293, 240}, {338, 226}},
        {{294, 304}, {381, 274}, {396, 299}, {392, 332}, {323, 342}, {295, 318}},
        {{309, 339}, {395, 337}, {392, 398}, {310, 394}},
        {{652, 353}, {652, 311}, {663, 279}, {680, 310}, {687, 344}},
        {{687, 346}, {728, 340}, {716, 319}, {700, 286}, {684, 273}, {680, 306}, {684, 332}, {687, 342}},
        {{728, 330},
         {750, 322},
         {756, 297},
         {737, 277},
         {706, 247},
         {695, 257},
         {707, 295},
         {715, 314},
         {729, 331}},
        {{715, 226}, {790, 257}, {786, 282}, {759, 301}, {742, 280}, {719, 249}, {713, 233}},
        {{784, 253}, {801, 246}, {811, 224}, {798, 206}, {747, 195}, {740, 211}, {750, 235}, {782, 254}},
        {{741, 191}, {811, 210}, {828, 144}, {744, 121}},
        {{833, 138}, {800, 137}, {741, 118}, {749, 57}, {833, 64}},
        {{746, 6}, {746, 71}, {775, 66}, {817, 68}, {833, 47}, {827, 7}},
        {{639, 285}, {650, 308}, {652, 331}, {651, 356}, {616, 344}, {625, 314}},
        {{617, 345}, {592, 309}, {614, 272}, {623, 279}, {621, 322}, {617, 340}},
        {{590, 248}, {610, 258}, {597, 296}, {586, 319}, {567, 328}, {545, 311}, {545, 296}, {572, 271}},
        {{586, 231}, {571, 273}, {542, 298}, {511, 273}, {514, 252}, {576, 227}},
        {{564, 206}, {553, 234}, {515, 255}, {495, 241}, {496, 210}, {528, 200}},
        {{555, 122}, {566, 192}, {489, 207}, {474, 141}},
        {{550, 64}, {572, 118}, {523, 133}, {488, 138}, {461, 116}, {468, 65}, {527, 64}},
        {{473, 3}, {475, 63}, {546, 68}, {558, 47}, {557, 7}},
    };
    return corners;
}

// FDI number of a tooth index.
int FdiNumber(int index)
{
    return (index / 8 + 1) * 10 + index % 8 + 1;
}

// The chart's pictures, shared by every picker: background, 32 plain and 32 highlighted
// layers. Loaded by the first picker and released with the last, on the GUI thread only.
QImage* interviewToothPickerPictures[kPictures] = {};
// The part of each picture that is not fully transparent, with a margin for smooth scaling:
// a tooth covers a small part of its full-chart layer, and drawing only that part keeps a
// scaled paint fast; unscaled the result is the same to the bit.
QRect drawnParts[kPictures];
int32_t instances = 0;

QString PicturePath(int slot)
{
    if (slot == 0)
        return QStringLiteral(":/resources/interview/shadows-with-numbers.png");
    const int index = (slot - 1) % kInterviewToothPickerTeeth;
    const bool highlighted = slot > kInterviewToothPickerTeeth;
    return QStringLiteral(":/resources/interview/%1%2.png")
        .arg(FdiNumber(index))
        .arg(highlighted ? QStringLiteral("green") : QString());
}

QRect DrawnPart(const QImage& image)
{
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied)
        return image.rect();
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-2, -2, 2, 2).intersected(image.rect());
}

} // namespace

void InterviewToothPicker::LinkPictures()
{
    InitInterviewResources();
}

InterviewToothPicker::InterviewToothPicker(QWidget* parent, float scale_) : QWidget(parent), scale(scale_)
{
    const auto& corners = ToothCorners();
    for (int i = 0; i < kInterviewToothPickerTeeth; ++i)
        areas[i] = QPolygon(QVector<QPoint>(corners[i].begin(), corners[i].end()));
    states.fill(0);

    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(static_cast<int>(kChartWidth * scale), static_cast<int>(kChartHeight * scale));

    LinkPictures();
    for (int slot = 0; slot < kPictures; ++slot)
        if (!interviewToothPickerPictures[slot]) {
            // A picture that does not load stays a null image and draws as nothing.
            auto* image = new QImage(PicturePath(slot));
            // Premultiplied layers blend without a conversion on every paint.
            if (!image->isNull())
                *image = image->convertToFormat(QImage::Format_ARGB32_Premultiplied);
            interviewToothPickerPictures[slot] = image;
            drawnParts[slot] = DrawnPart(*image);
        }
    ++instances;
}

InterviewToothPicker::~InterviewToothPicker()
{
    if (--instances == 0)
        for (int slot = 0; slot < kPictures; ++slot) {
            delete interviewToothPickerPictures[slot];
            interviewToothPickerPictures[slot] = nullptr;
            drawnParts[slot] = QRect();
        }
}

void InterviewToothPicker::SetSelectedTeeth(const int32_t* teeth)
{
    if (!teeth)
        return;
    for (int i = 0; i < kInterviewToothPickerTeeth; ++i)
        states[i] = teeth[i];
    repaint();
}

void InterviewToothPicker::mousePressEvent(QMouseEvent* event)
{
    const QPoint chart(static_cast<int>(event->pos().x() / scale),
                       static_cast<int>(event->pos().y() / scale));
    // Neighbouring areas overlap along their edges; a press there picks both, lower index first.
    for (int i = 0; i < kInterviewToothPickerTeeth; ++i)
        if (areas[i].containsPoint(chart, Qt::OddEvenFill))
            emit clicked(static_cast<Geometry::GeometryParameters::eTOOTH_MEASUREMENT>(i));
    repaint();
}

void InterviewToothPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (scale != 1.0f) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
    }
    // Every layer is drawn whole at the chart origin; only its transparent border is skipped.
    auto draw = [&painter](int slot) {
        const QRect& part = drawnParts[slot];
        if (interviewToothPickerPictures[slot] && !part.isEmpty())
            painter.drawImage(part.topLeft(), *interviewToothPickerPictures[slot], part);
    };
    draw(0);
    for (int i = 0; i < kInterviewToothPickerTeeth; ++i)
        draw(1 + i + (states[i] != 0 ? kInterviewToothPickerTeeth : 0));
    painter.end();
}

} // namespace Components
} // namespace Mivo
