/*
 * Wraps, measures, draws and edits a note shown as a box in a view. Text flows from
 * GetDisplayText, which wraps it, through GetShownLines, which splits it, to UpdateTextExtent,
 * whose pixel size Draw and HitTest share. The undoable setters follow one order: compare, record
 * the undo step, write the fields, then notify the owner scene. The fields are public, so code
 * that writes the text directly must call UpdateTextExtent itself to refresh an earlier
 * measurement.
 */
#include "studies/regionnote.h"

#include "geometry/geometry.h"
#include "studies/historycommandregionnote.h"
#include "history/historymanager.h"

#include <QDateTime>
#include <QFont>
#include <QGuiApplication>

#include <GL/gl.h>

#include <algorithm>

namespace Mivo {
namespace Studies {

namespace {

constexpr int kWhite = 0xFFFFFF;

// The result has at least one line: an empty text gives one empty line, and a break at the end
// gives an empty last line.
std::vector<std::wstring> SplitLines(const std::wstring& text)
{
    std::vector<std::wstring> result;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(L'\n', start);
        result.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos)
            return result;
        start = end + 1;
    }
}

} // namespace

RegionNote::RegionNote(Geometry::Geometry* owner)
    : position(0.0f, 0.0f, 0.0f), colour{1.0f, 1.0f, 1.0f, 1.0f}, textWidth(0), textHeight(0), visible(true),
      owner(owner), id(0), sceneIndex(0)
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

// Wraps in place while scanning. A header of 250 letters without a blank is broken at positions
// 100 and 200: the first line holds 100 letters, the second 99, because its break counts as one of
// the 100.
std::wstring RegionNote::GetDisplayText() const
{
    std::wstring result = header + L"\n" + text;
    // A line counts from the break that begins it (the break is its first character).
    size_t lineStart = 0;
    size_t lastSpace = std::wstring::npos;
    for (size_t i = 0; i < result.size(); ++i) {
        if (result[i] == L'\n' && i != lineStart) {
            lineStart = i;
            lastSpace = std::wstring::npos;
        }
        if (result[i] == L' ')
            lastSpace = i;
        if (i + 1 - lineStart >= size_t(kWrapWidth)) {
            // The break goes behind the last blank of the line, which stays at the end of the
            // upper line; a line without a blank is cut at the limit.
            const size_t at = lastSpace != std::wstring::npos ? lastSpace + 1 : i + 1;
            // A break at the very end would only add an empty line to the box.
            if (at >= result.size())
                break;
            result.insert(at, 1, L'\n');
            lineStart = at;
            lastSpace = std::wstring::npos;
            // Scanning goes on from the break, so characters moved down to the new line are
            // counted for it.
            i = at;
        }
    }
    return result;
}

// A line of 105 characters stays whole; one of 106 becomes its first 105 and three dots.
std::wstring RegionNote::ShownLine(const std::wstring& line)
{
    return line.size() > size_t(kShownWidth) ? line.substr(0, size_t(kShownWidth)) + L"..." : line;
}

std::vector<std::wstring> RegionNote::GetShownLines() const
{
    std::vector<std::wstring> shown = SplitLines(GetDisplayText());
    for (std::wstring& line : shown)
        line = ShownLine(line);
    return shown;
}

// Without an owner the width stays 0 while the height still counts the lines, three lines giving
// 45. Draw and HitTest take a zero in either as not yet measured and call this again.
void RegionNote::UpdateTextExtent()
{
    lines = GetShownLines();
    int32_t widest = 0;
    for (const std::wstring& line : lines)
        widest = std::max(widest, owner ? owner->GetTextWidth(line) : 0);
    textWidth = widest;
    textHeight = kLineHeight * static_cast<int32_t>(lines.size());
}

// Maps -1..1 to 0..size: in a view 800 wide, x = 0.5 gives 400 * 0.5 + 400 = 600.
void RegionNote::Anchor(int width, int height, double& x, double& y) const
{
    x = width / 2.0 * position.x + width / 2.0;
    y = height / 2.0 * position.y + height / 2.0;
}

// A note with a header but no text is not drawn, and HitTest refuses it in the same way. The
// vertices are pixel values, so the current projection must map pixels.
void RegionNote::Draw(int width, int height)
{
    if (!visible || text.empty())
        return;
    if (textWidth == 0 || textHeight == 0)
        UpdateTextExtent();
    double x = 0, y = 0;
    Anchor(width, height, x, y);
    const double left = x - 10, right = x + textWidth + 30;
    const double top = y - 20, bottom = y + textHeight;

    glBegin(GL_TRIANGLES);
    const auto upper = [&](double px) {
        glColor4f(colour.red, colour.green, colour.blue, colour.alpha);
        glVertex2d(px, top);
    };
    // These corners are a tenth darker and have a fixed alpha, so the box shades from one side to
    // the other.
    const auto lower = [&](double px) {
        glColor4f(colour.red * 0.9f, colour.green * 0.9f, colour.blue * 0.9f, 0.9f);
        glVertex2d(px, bottom);
    };
    upper(left);
    upper(right);
    lower(right);
    upper(left);
    lower(right);
    lower(left);
    glEnd();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_LINE_LOOP);
    glVertex2d(left, top);
    glVertex2d(right, top);
    glVertex2d(right, bottom);
    glVertex2d(left, bottom);
    glEnd();

    if (!owner)
        return;
    const float pointSize = static_cast<float>(QGuiApplication::font().pointSizeF());
    double lineY = y + textHeight - 20;
    for (const std::wstring& line : GetShownLines()) {
        owner->NotifyPixelLabel(static_cast<int>(x), static_cast<int>(lineY), line, kWhite, pointSize);
        lineY -= kLineHeight;
    }
}

bool RegionNote::HitTest(double px, double py, int width, int height)
{
    if (!visible || text.empty())
        return false;
    if (textWidth == 0 || textHeight == 0)
        UpdateTextExtent();
    double x = 0, y = 0;
    Anchor(width, height, x, y);
    // The pointer takes the same mapping as the anchor, because the text extent is in pixels.
    const double pointerX = width / 2.0 * px + width / 2.0;
    const double pointerY = height / 2.0 * py + height / 2.0;
    return pointerX >= x - 10 && pointerX <= x + textWidth + 10 && pointerY >= y - 20 &&
           pointerY <= y + textHeight;
}

void RegionNote::SetHeader(const std::wstring& value)
{
    header = value;
    UpdateTextExtent();
}

// Has to run before a setter writes, while the note still holds the values to go back to.
void RegionNote::RecordUndo()
{
    History::HistoryManager::Instance().AddCommand(new History::Measurements::HistoryCommandRegionNote(
        nullptr, 0, owner, this, static_cast<const RegionNoteRecord*>(nullptr)));
}

void RegionNote::AfterChange()
{
    if (!owner)
        return;
    owner->UpdateVertexBuffers(1);
    owner->Changed0();
    owner->Changed1();
    owner->Changed2();
}

void RegionNote::SetTimeToNow()
{
    const QTime now = QTime::currentTime();
    hour = now.hour();
    minute = now.minute();
    second = now.second();
}

// Colours are compared in packed form, so two that pack to the same value count as equal and leave
// no undo step.
void RegionNote::SetColor(const Geometry::ColorRGBA& value)
{
    if (value.PackColorRGBA() != colour.PackColorRGBA()) {
        RecordUndo();
        colour = value;
        AfterChange();
    }
    UpdateTextExtent();
}

void RegionNote::SetTextAndDate(const std::wstring& value, int32_t newYear, int32_t newMonth, int32_t newDay)
{
    if (value != text || newYear != year || newMonth != month || newDay != day) {
        RecordUndo();
        text = value;
        year = newYear;
        month = newMonth;
        day = newDay;
        // A change of text or date also moves the time of day to now; it comes after RecordUndo,
        // so the old time is still in place when the command is built.
        SetTimeToNow();
        UpdateTextExtent();
        AfterChange();
    }
    UpdateTextExtent();
}

void RegionNote::SetTextDateAndColor(const std::wstring& value, int32_t newYear, int32_t newMonth,
                                     int32_t newDay, const Geometry::ColorRGBA& newColour)
{
    if (value != text || newYear != year || newMonth != month || newDay != day ||
        newColour.PackColorRGBA() != colour.PackColorRGBA()) {
        // Text, date and colour share one undo step here; calling the two separate setters would
        // record two.
        RecordUndo();
        text = value;
        year = newYear;
        month = newMonth;
        day = newDay;
        colour = newColour;
        SetTimeToNow();
        UpdateTextExtent();
        AfterChange();
    }
    UpdateTextExtent();
}

void RegionNote::SetVisible(bool value)
{
    if (value == visible)
        return;
    RecordUndo();
    visible = value;
    AfterChange();
}

void RegionNote::SetPosition(const Math::Point& point, bool undoable)
{
    if (undoable)
        RecordUndo();
    // Only x has a limit, and only downwards: -1.4 becomes -1, while 1.5 stays.
    position = point;
    if (position.x < -1.0f)
        position.x = -1.0f;
    if (owner) {
        owner->Changed0();
        owner->Changed1();
        owner->Changed2();
    }
}

} // namespace Studies
} // namespace Mivo
