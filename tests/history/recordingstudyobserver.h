/*
 * Records each observer callback as text in one list, in order of arrival, so tests can compare
 * what was delivered and when. Every override appends its own name and otherwise does nothing,
 * except that one also appends its argument and one returns a preset number. Kinds reduces the
 * list to the seven callbacks that stand for change kinds, which is how tests check queued
 * notifications.
 */
#pragma once
// A StudyObserver that writes down which callbacks reached it, for tests.
#include "studies/studyobserver.h"

#include <string>
#include <vector>

namespace TestSupport {

class RecordingStudyObserver : public Mivo::Studies::StudyObserver
{
public:
    std::vector<std::string> calls;
    // Returned by GetTextWidth for any text, so a test can choose the width that the calling code
    // sees.
    int textWidth = 0;

    // Callbacks 0..6 as change-kind numbers, in order of arrival.
    std::vector<int> Kinds() const
    {
        // The position in this table is the kind number, and each entry must match the string
        // pushed by its override, or that callback silently disappears from the result.
        static const char* names[] = {"UpdateActions",       "OnObjectsChanged",  "OnLayersChanged",
                                      "RepaintVolumeViews",  "RepaintModelViews", "RepaintViews",
                                      "UpdateLayoutContents"};
        std::vector<int> kinds;
        for (const std::string& c : calls)
            for (int k = 0; k < 7; ++k)
                if (c == names[k])
                    kinds.push_back(k);
        return kinds;
    }

    void UpdateActions() override { calls.push_back("UpdateActions"); }
    void OnObjectsChanged() override { calls.push_back("OnObjectsChanged"); }
    void OnLayersChanged() override { calls.push_back("OnLayersChanged"); }
    void RepaintVolumeViews() override { calls.push_back("RepaintVolumeViews"); }
    void RepaintModelViews() override { calls.push_back("RepaintModelViews"); }
    void RepaintViews() override { calls.push_back("RepaintViews"); }
    void UpdateLayoutContents() override { calls.push_back("UpdateLayoutContents"); }
    // The cell number becomes part of the entry, for example "UpdateLayoutCell 3", so a test can
    // tell which cell was meant.
    void UpdateLayoutCell(int cell) override { calls.push_back("UpdateLayoutCell " + std::to_string(cell)); }
    void RefreshPicturesPanel() override { calls.push_back("RefreshPicturesPanel"); }
    void SetCamera(Mivo::Math::Point*, Mivo::Math::Point*, float, Mivo::History::HistorySet*) override
    {
        calls.push_back("SetCamera");
    }
    void SetCameraZYX(Mivo::Math::Point*, Mivo::Math::Point*, float, Mivo::History::HistorySet*) override
    {
        calls.push_back("SetCameraZYX");
    }
    void SetViewCamera(Mivo::Math::Point*, Mivo::Math::Point*, float, int,
                       Mivo::History::HistorySet*) override
    {
        calls.push_back("SetViewCamera");
    }
    void SetViewJawsShown(bool, bool, int, Mivo::History::HistorySet*) override
    {
        calls.push_back("SetViewJawsShown");
    }
    void SetJawsShown(bool, bool, Mivo::History::HistorySet*) override { calls.push_back("SetJawsShown"); }
    // The output pointers are left unwritten, so a caller sees whatever values it put there
    // beforehand.
    void GetCamera(Mivo::Math::Point*, Mivo::Math::Point*, float*) override { calls.push_back("GetCamera"); }
    void DrawLabelBubbles(double, double, double, double, const std::vector<std::wstring>&, int, int,
                          int) override
    {
        calls.push_back("DrawLabelBubbles");
    }
    void DrawTextAtDevice(float, float, const std::wstring&, int, float) override
    {
        calls.push_back("DrawTextAtDevice");
    }
    void DrawTextAtPixel(int, int, const std::wstring&, int, float) override
    {
        calls.push_back("DrawTextAtPixel");
    }
    int32_t GetTextWidth(const std::wstring&) override
    {
        calls.push_back("GetTextWidth");
        return textWidth;
    }
    void UpdateTabWidgets() override { calls.push_back("UpdateTabWidgets"); }
    void ShowCephalometryPointPreview(int) override { calls.push_back("ShowCephalometryPointPreview"); }
    void ShowCephalometryLiveTable(bool) override { calls.push_back("ShowCephalometryLiveTable"); }
    void SpareNotification(int) override { calls.push_back("SpareNotification"); }
};

} // namespace TestSupport
