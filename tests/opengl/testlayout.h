/*
 * Creates a chosen number of GL views, passes activation, retranslation and view resets on to
 * them, and counts repaint and prepare requests instead of carrying them out. Many of the other
 * operations do nothing or give a fixed answer, so a test can drive views without a full window
 * layout. Tests read the views and counters directly from the public fields.
 */
#pragma once
// A small view layout for the tests: it owns its GL views and answers the layout
// operations the way the real layouts do for a plain one-scene layout.
#include <QImage>

#include <vector>

#include "components/views/baseviewwidget.h"
#include "components/views/glwidget.h"
#include "history/historyset.h"
#include "math/point.h"

class TestLayout : public Mivo::Components::BaseViewWidget
{
public:
    explicit TestLayout(int viewCount = 1, float initialZoom = 0.7f, int direction = 0)
    {
        for (int i = 0; i < viewCount; ++i) {
            auto* view = new Mivo::Components::GLWidget(this, this, direction, initialZoom, -1);
            views.push_back(view);
            // Connected for each view, so focus on any one of them runs the base class's handling.
            connect(view, &Mivo::Components::GLWidget::FocusIn, this, &BaseViewWidget::FocusInGLWidgetSlot);
        }
    }

    // Writes the base class's view state directly and asks for no repaint, so the counter stays
    // unchanged.
    void SetPerspectiveFlag(bool value) { viewState.perspective = value; }

    bool IsPickingInProgress() override { return false; }
    bool IsViewLocked(Mivo::Components::GLWidget*) override { return false; }
    void SetActive(bool active) override
    {
        for (auto* v : views)
            v->SetSceneEnabled(active);
    }
    // The three repaint requests share one counter, so a test can see that a repaint was asked
    // for, but not which kind.
    void RepaintModelViews() override { ++repaints; }
    void RepaintVolumeViews() override { ++repaints; }
    void OnObjectsChanged() override {}
    void OnLayersChanged() override {}
    void RepaintViews() override { ++repaints; }
    void RetranslateUi() override
    {
        for (auto* v : views)
            v->RetranslateUi();
    }
    // No picture is made; the null pointer goes with the width and height of 0 below.
    QImage* ScreenShot(int, int) override { return nullptr; }
    int GetScreenShotWidth() override { return 0; }
    int GetScreenShotHeight() override { return 0; }
    void UpdateLayoutContents() override {}
    void UpdateLayoutCell(int) override {}
    // The output pointers are left untouched, so a caller must initialise what they point to.
    void GetCamera(Mivo::Math::Point*, Mivo::Math::Point*, float*) override {}
    void SetCameraZYX(Mivo::Math::Point, Mivo::Math::Point, float, Mivo::History::HistorySet*) override {}
    void SetCamera(Mivo::Math::Point, Mivo::Math::Point, float, Mivo::History::HistorySet*) override {}
    void SetViewCamera(Mivo::Math::Point, Mivo::Math::Point, float, int, Mivo::History::HistorySet*) override
    {
    }
    void ResetViews(Mivo::History::HistorySet* set) override
    {
        for (auto* v : views)
            v->ResetView(set);
    }
    void PrepareViews() override { ++prepared; }
    void SetViewJawsShown(bool, bool, int, Mivo::History::HistorySet*) override {}
    void SetJawsShown(bool, bool, Mivo::History::HistorySet*) override {}
    bool IsUpperJawShown() override { return true; }
    bool IsLowerJawShown() override { return true; }
    void SetGridShown(bool, Mivo::History::HistorySet*) override {}
    bool IsGridShown() override { return true; }
    bool CanPickViewLine(Mivo::Components::GLWidget*) override { return false; }

    std::vector<Mivo::Components::GLWidget*> views;
    int repaints = 0;
    int prepared = 0;
};
