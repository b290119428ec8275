#pragma once

#include "components/settings/tabvisibility.h"

#include <functional>

class QPushButton;
class QTextEdit;

namespace Mivo {
namespace Studies {
class Study;
}

namespace Components {

// The surgery side panel: its buttons for picking surgery points and cutting with them,
// and a report of how far every moved object and group has been turned and moved.
class SurgeryTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit SurgeryTabWidget(QWidget* parent);

    // Enables the buttons from the scene's state and rewrites the report.
    void UpdateTab(Studies::Study* study);
    void SetTabActive(bool value) override { active = value; }

    QPushButton* GetPickButton() const { return pickButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }
    QPushButton* GetCutButton() const { return cutButton; }
    QPushButton* GetCutOutsideButton() const { return cutOutsideButton; }
    QPushButton* GetCutUpperPlaneButton() const { return cutUpperPlaneButton; }
    QPushButton* GetCutLowerPlaneButton() const { return cutLowerPlaneButton; }
    QTextEdit* GetReportBox() const { return reportBox; }

    // The critical box of a failed cut (title, text); tests answer it here, by default it
    // is shown over the panel.
    static std::function<void(const QString& title, const QString& text)> errorSink;

public slots:
    void PickSurgeryPointsButtonClickedSlot();
    void CancelPickSurgeryPointsButtonClickedSlot();
    void CutSurgeryPointsButtonClickedSlot();
    void CutOutsideSurgeryPointsButtonClickedSlot();
    void CutSurgeryUpperPlaneButtonClickedSlot();
    void CutSurgeryLowerPlaneButtonClickedSlot();
    void visibilityChangedSlot(bool visible);

private:
    void Cut(bool outside);

    Studies::Study* study;
    bool visible = false;
    QPushButton* pickButton;
    QPushButton* cancelButton;
    QPushButton* cutButton;
    QPushButton* cutOutsideButton;
    QPushButton* cutUpperPlaneButton;
    QPushButton* cutLowerPlaneButton;
    QTextEdit* reportBox;
};

} // namespace Components
} // namespace Mivo
