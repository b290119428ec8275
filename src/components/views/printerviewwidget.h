/*
 * Gives code that expects a view layout something to talk to when there is no view on screen.
 * Requests are swallowed and queries get neutral answers, so what the object really carries is the
 * base class state, including the display flags set by the constructor.
 */
#pragma once

#include "components/views/baseviewwidget.h"
#include "math/point.h"

namespace Mivo {
namespace Components {

// A view layout without views, alive for the duration of a guide print.
class PrinterViewWidget : public BaseViewWidget
{
    Q_OBJECT

public:
    PrinterViewWidget(bool objectsShown, bool volumeShown, QWidget* parent = nullptr);
    ~PrinterViewWidget() override;

    bool IsPickingInProgress() override { return false; }
    bool IsViewLocked(GLWidget*) override { return false; }
    void SetActive(bool) override {}
    void RepaintModelViews() override {}
    void RepaintVolumeViews() override {}
    void OnObjectsChanged() override {}
    void OnLayersChanged() override {}
    void RepaintViews() override {}
    void RetranslateUi() override {}
    // Callers must expect null here; the matching width and height are 0.
    QImage* ScreenShot(int, int) override { return nullptr; }
    int GetScreenShotWidth() override { return 0; }
    int GetScreenShotHeight() override { return 0; }
    void UpdateLayoutContents() override {}
    void UpdateLayoutCell(int) override {}
    // The output pointers are not written, so the caller's values stay as they were.
    void GetCamera(Math::Point*, Math::Point*, float*) override {}
    void SetCameraZYX(Math::Point, Math::Point, float, History::HistorySet*) override {}
    void SetCamera(Math::Point, Math::Point, float, History::HistorySet*) override {}
    void SetViewCamera(Math::Point, Math::Point, float, int, History::HistorySet*) override {}
    void ResetViews(History::HistorySet*) override {}
    void PrepareViews() override {}
    void SetViewJawsShown(bool, bool, int, History::HistorySet*) override {}
    void SetJawsShown(bool, bool, History::HistorySet*) override {}
    // False here, whereas OneViewWidget answers true when it has no focused view; the lower jaw
    // and the grid differ in the same way.
    bool IsUpperJawShown() override { return false; }
    bool IsLowerJawShown() override { return false; }
    void SetGridShown(bool, History::HistorySet*) override {}
    bool IsGridShown() override { return false; }
    bool CanPickViewLine(GLWidget*) override { return false; }
};

} // namespace Components
} // namespace Mivo
