#pragma once
// The pages of the medical card PDF. Each function draws one page's marks (the patient's
// entries) over the form picture that the job has already drawn; coordinates are device
// pixels of the 600 dpi printer. Pages 3 to 9 are drawn with the thin pen that page 2 leaves
// in force, so their functions set no pen.
#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

class QPainter;
class QPen;
class QRect;

namespace Mivo {
namespace Studies {
class PersonalInformation;
class RusianCardData;
} // namespace Studies

namespace Geometry {

// Cuts a long text into lines of about 130 characters for drawing one under the other.
QStringList PrepareText(const QString& text);
// The short text of a tooth-anomaly code, as the anomaly tables show it.
std::wstring AnomalyCodeText(int32_t row, int32_t code);

namespace RusianCardPdf {

// Every entry is typed in one font that has Cyrillic; a text that does not fit its field is
// drawn smaller, down to the minimum size, and what still does not fit ends in "…".
constexpr qreal kTextPointSize = 9.0;
constexpr qreal kMinimumPointSize = 6.0;
QFont CardFont();

// The marks every page draws with, in the painter's current pen (a circle mark is drawn
// with the thick pen, which its page sets).
void CircleMark(QPainter& painter, int x, int y);
void CrossMark(QPainter& painter, int x1, int y1, int x2, int y2);
void TextBox(QPainter& painter, const QRect& box, int flags, const QString& text);
void PointText(QPainter& painter, int x, int y, const QString& text);
void NumberBox(QPainter& painter, const QRect& box, int flags, int32_t value);

// Pages 1 to 3 (rusiancardpdfpages123.cpp): identification,
// passport, complaints and anamnesis, face and mouth examination.
void DrawPage1(QPainter& painter, const QPen& thickPen, const QPen& thinPen, const Studies::RusianCardData& card,
               const Studies::PersonalInformation& person);
void DrawPage2(QPainter& painter, const QPen& thickPen, const QPen& thinPen, const Studies::RusianCardData& card);
void DrawPage3(QPainter& painter, const Studies::RusianCardData& card);

// Pages 4 to 7 (rusiancardpdfpages.cpp): dentition, occlusion with X-ray findings and
// functional tests, diagnosis with plan and consent, the doctor's diary. Pages 8 and 9 carry
// the form picture only.
void DrawPage4(QPainter& painter, const Studies::RusianCardData& card);
void DrawPage5(QPainter& painter, const Studies::RusianCardData& card);
void DrawPage6(QPainter& painter, const Studies::RusianCardData& card);
void DrawPage7(QPainter& painter, const Studies::RusianCardData& card);

} // namespace RusianCardPdf
} // namespace Geometry
} // namespace Mivo
