#pragma once

#include <QLineEdit>

#include <cstdint>

namespace Mivo {
namespace Components {

// A read-only line edit that shows one tooth measurement. It carries a caption (the name of
// the measured thing) and a measurement code (a tooth-measurement id, or a tooth index in
// the appliance panels), and reports focus, double clicks and hovering with itself.
class MeasurementEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MeasurementEdit(QWidget* parent = nullptr);

    void SetType(const QString& caption, int32_t code);
    const QString& GetCaption() const { return caption; }
    int32_t GetCode() const { return code; }

signals:
    void FocusIn(Mivo::Components::MeasurementEdit* edit);
    void FocusOut(Mivo::Components::MeasurementEdit* edit);
    void DoubleClick(Mivo::Components::MeasurementEdit* edit);
    void HoverEnter(Mivo::Components::MeasurementEdit* edit);
    void HoverLeave(Mivo::Components::MeasurementEdit* edit);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString caption;
    int32_t code = 0;
};

} // namespace Components
} // namespace Mivo
