#pragma once

#include "components/settings/tabvisibility.h"

#include <cstdint>

class QBoxLayout;
class QPushButton;
class QScrollBar;
class QSplitter;

namespace Mivo {
namespace Implants {
class Implant;
}
namespace Studies {
class Study;
}

namespace Components {

class PanoramicSlicesWidget;

// The implant view: two slice views of the volume around the selected implant, a bar that
// turns the slices about the implant axis and a bar for their offset along it.
class ImplantViewWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit ImplantViewWidget(QWidget* parent);

    void SetStudy(Studies::Study* study);
    Studies::Study* GetStudy() const { return study; }
    void SetTabActive(bool value) override { active = value; }

    PanoramicSlicesWidget* GetFirstView() const { return firstView; }
    PanoramicSlicesWidget* GetSecondView() const { return secondView; }
    QBoxLayout* GetFirstLayout() const { return firstLayout; }
    QBoxLayout* GetSecondLayout() const { return secondLayout; }
    QScrollBar* GetMoveScrollBar() const { return moveScrollBar; }
    QScrollBar* GetRotateScrollBar() const { return rotateScrollBar; }
    QSplitter* GetSplitter() const { return splitter; }
    QPushButton* GetFollowImplantButton() const { return followImplantButton; }

public slots:
    void SplitterMovedSlot(int position, int index);
    void ImplantSelectedSlot(Mivo::Implants::Implant* implant);
    void PanoramicSlicesMoveScrollBarValueChangedSlot(int value);
    void LeftPanoramicSlicesRotateScrollBarValueChangedSlot(int value);
    void UpdateScrollbars();
    void SwapViews();

signals:
    void UpdateComponentsSignal();

private:
    Studies::Study* study = nullptr;
    PanoramicSlicesWidget* firstView;
    PanoramicSlicesWidget* secondView;
    QBoxLayout* firstLayout;
    QBoxLayout* secondLayout;
    QSplitter* splitter;
    QScrollBar* moveScrollBar;
    QScrollBar* rotateScrollBar;
    QPushButton* followImplantButton;
    // The commands of the last recorded splitter move and bar drags, so that a continuous
    // drag stays one undo step.
    uint32_t lastSplitterCommand = 0;
    uint32_t lastMoveCommand = 0;
    uint32_t lastRotateCommand = 0;
};

} // namespace Components
} // namespace Mivo
