#pragma once

#include "math/point.h"
#include "utils/colorrgba.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Mivo {
namespace Geometry {
class Geometry;
}

namespace Studies {

// A short coloured note pinned into the 3D view of a scene: a header, a text, the date
// and time of its last edit, a colour and an anchor in normalised view coordinates.
class RegionNote
{
public:
    static constexpr int kWrapWidth = 100;  // characters of a display line
    static constexpr int kShownWidth = 105; // characters drawn of a longer line
    static constexpr int kLineHeight = 15;  // pixels

    explicit RegionNote(Geometry::Geometry* owner = nullptr);
    virtual ~RegionNote();

    // The header, a line break and the text, wrapped at 100 characters.
    std::wstring GetDisplayText() const;
    // The display lines as drawn: each cut to 105 characters with "..." when longer.
    std::vector<std::wstring> GetShownLines() const;
    static std::wstring ShownLine(const std::wstring& line);
    // Measures the shown lines through the owner scene (the active view answers): text
    // width = the widest line, text height = 15 pixels a line. Also refreshes lines.
    void UpdateTextExtent();
    // Draws the note's box and lines into a view of width x height pixels.
    void Draw(int width, int height);
    // True when the pointer at (x, y) in normalised view coordinates lies on the box.
    bool HitTest(double x, double y, int width, int height);

    // No undo, no notification.
    void SetHeader(const std::wstring& value);
    // Undoable setters: each acts only when something changes.
    void SetColor(const Geometry::ColorRGBA& value);
    void SetTextAndDate(const std::wstring& value, int32_t newYear, int32_t newMonth, int32_t newDay);
    void SetTextDateAndColor(const std::wstring& value, int32_t newYear, int32_t newMonth, int32_t newDay,
                             const Geometry::ColorRGBA& newColour);
    void SetVisible(bool value);
    // x is kept at -1 or more.
    void SetPosition(const Math::Point& point, bool undoable);

    int32_t year, month, day, hour, minute, second;
    Math::Point position; // x and y in normalised view coordinates; z carried
    Geometry::ColorRGBA colour;
    std::wstring text;
    std::wstring header;
    int32_t textWidth;
    int32_t textHeight;
    bool visible;
    Geometry::Geometry* owner;
    uint8_t id;
    int32_t sceneIndex;
    std::vector<std::wstring> lines; // the shown lines, as last measured

private:
    void RecordUndo();
    void AfterChange();
    void SetTimeToNow();
    // Pixel anchor of the note in a view of width x height.
    void Anchor(int width, int height, double& x, double& y) const;
};

} // namespace Studies
} // namespace Mivo
