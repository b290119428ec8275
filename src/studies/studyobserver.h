#pragma once

#include "history/historychangelistener.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Mivo {
namespace Math {
class Point;
}
namespace History {
class HistorySet;
}

namespace Studies {

// How the open study reports to the main window. It also hears the seven change kinds
// (0..6) that undo, redo and command sets deliver.
class StudyObserver : public History::HistoryChangeListener
{
public:
    virtual void UpdateLayoutCell(int cell) = 0;
    virtual void RefreshPicturesPanel() = 0;
    virtual void SetCamera(Math::Point* centre, Math::Point* angles, float zoom,
                           History::HistorySet* set) = 0;
    virtual void SetCameraZYX(Math::Point* centre, Math::Point* angles, float zoom,
                              History::HistorySet* set) = 0;
    virtual void SetViewCamera(Math::Point* centre, Math::Point* angles, float zoom, int view,
                               History::HistorySet* set) = 0;
    virtual void SetViewJawsShown(bool upper, bool lower, int view, History::HistorySet* set) = 0;
    virtual void SetJawsShown(bool upper, bool lower, History::HistorySet* set) = 0;
    virtual void GetCamera(Math::Point* centre, Math::Point* angles, float* zoom) = 0;
    virtual void DrawLabelBubbles(double anchorX, double anchorY, double labelX, double labelY,
                                  const std::vector<std::wstring>& lines, int textColour, int fontSize,
                                  int bubbleColour) = 0;
    virtual void DrawTextAtDevice(float x, float y, const std::wstring& text, int colour,
                                  float pointSize) = 0;
    virtual void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize) = 0;
    virtual int32_t GetTextWidth(const std::wstring& text) = 0;
    virtual void UpdateTabWidgets() = 0;
    virtual void ShowCephalometryPointPreview(int landmark) = 0;
    virtual void ShowCephalometryLiveTable(bool shown) = 0;
    virtual void SpareNotification(int value) = 0;
    // A view value the current layout may scale (nothing by default).
    virtual void ScaleViewValue(int32_t, int32_t, float*) {}
};

} // namespace Studies
} // namespace Mivo
