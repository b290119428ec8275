/*
 * Gives tests an observer that does no work of its own: each callback appends a fixed number to
 * one list, so a test can compare which callbacks arrived, and in what order, with a plain vector.
 * Arguments are dropped, so a test cannot see them here.
 */
#pragma once
// A GeometryObserver that writes down the callbacks it receives, by number.
#include "geometry/geometryobserver.h"

#include <vector>

namespace TestSupport {

class RecordingGeometryObserver : public Mivo::Geometry::GeometryObserver
{
public:
    // Grows until the test clears it, so clear it before each action that is checked on its own.
    std::vector<int> calls;
    // The answer given to text width queries; set it before the scene asks.
    int32_t textWidth = 0;

    // The numbers are written out as literals in the tests, so changing one here breaks their
    // expectations.
    void OnModelViewsChanged() override { calls.push_back(0); }
    void OnViewsChanged() override { calls.push_back(1); }
    void OnActionsChanged() override { calls.push_back(2); }
    void OnObjectsChanged() override { calls.push_back(3); }
    void OnContentsChanged() override { calls.push_back(4); }
    void OnSetCamera(Mivo::Math::Point*, Mivo::Math::Point*, float, Mivo::History::HistorySet*) override
    {
        calls.push_back(5);
    }
    void OnSetCameraZYX(Mivo::Math::Point*, Mivo::Math::Point*, float, Mivo::History::HistorySet*) override
    {
        calls.push_back(6);
    }
    void OnSetViewCamera(Mivo::Math::Point*, Mivo::Math::Point*, float, int,
                         Mivo::History::HistorySet*) override
    {
        calls.push_back(7);
    }
    void OnSetViewJaws(bool, bool, int, Mivo::History::HistorySet*) override { calls.push_back(8); }
    void OnSetJaws(bool, bool, Mivo::History::HistorySet*) override { calls.push_back(9); }
    // Leaves the three outputs untouched, so the caller keeps the values it passed in.
    void OnGetCamera(Mivo::Math::Point*, Mivo::Math::Point*, float*) override { calls.push_back(10); }
    void OnTwoPointLabel(double, double, double, double, const std::vector<std::wstring>&, int, int,
                         int) override
    {
        calls.push_back(11);
    }
    void OnLabelAtDevice(float, float, const std::wstring&, int, float) override { calls.push_back(12); }
    void OnLabelAtPixel(int, int, const std::wstring&, int, float) override { calls.push_back(13); }
    int32_t OnGetTextWidth(const std::wstring&) override
    {
        calls.push_back(14);
        return textWidth;
    }
    void OnModified() override { calls.push_back(15); }
    void OnSidePanelsChanged() override { calls.push_back(16); }
    void OnLandmarkPreview(int32_t) override { calls.push_back(17); }
    void OnLiveTable(int32_t) override { calls.push_back(18); }
    void OnSpare(int32_t) override { calls.push_back(19); }
};

} // namespace TestSupport
