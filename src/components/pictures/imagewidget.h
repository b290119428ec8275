#pragma once

#include <QWidget>

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Components {

// The base of the 2D slice views of the volume: the two mouse modes the layouts read and
// set, a refit that records into a history set, and the focus signal the layouts follow.
class ImageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageWidget(QWidget* parent = nullptr);
    ~ImageWidget() override;

    virtual int GetMouseMode() const { return mouseMode; }
    virtual void SetMouseMode(int mode) { mouseMode = mode; }
    virtual int GetObjectMouseMode() const { return objectMouseMode; }
    virtual void SetObjectMouseMode(int mode) { objectMouseMode = mode; }
    // Fits the view to the widget again, recording the previous view into set when given.
    virtual void ResetView(History::HistorySet* set) = 0;

signals:
    void FocusIn(Mivo::Components::ImageWidget* view);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    int mouseMode = 0;
    int objectMouseMode = 0;
};

} // namespace Components
} // namespace Mivo
