#pragma once

#include "components/settings/tabvisibility.h"

#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Geometry {
class Geometry;
}
namespace Components {

class DoubleSpinBox;
class MeasurementEdit;
class ToothEdit;

// What the brackets and the motion panel have in common: the study they edit, the updating
// flag under which the controls are refilled (the change slots return at once while it is
// set), the teeth grid and the controls of the active appliance that both panels show. Each
// panel builds these controls itself, so that their order, texts and names stay its own,
// and passes its texts in: they are translated in the panel's context.
class ApplianceTabWidget : public TabVisibility
{
public:
    using TabVisibility::TabVisibility;

    // The controls, for the main window and the tests.
    QComboBox* GetSetChooser() const { return setChooser; }
    QPushButton* GetApplySetButton() const { return applySetButton; }
    QComboBox* GetLibraryChooser() const { return libraryChooser; }
    QCheckBox* GetUseCheckBox() const { return useCheckBox; }
    QPushButton* GetAcceptButton() const { return acceptButton; }
    QPushButton* GetResetButton() const { return resetButton; }
    QCheckBox* GetAxisCheckBox(int axis) const { return axisCheckBoxes[axis]; }
    QCheckBox* GetAutoRotateCheckBox() const { return autoRotateCheckBox; }
    DoubleSpinBox* GetAngulationEdit() const { return angulationEdit; }
    DoubleSpinBox* GetDistanceToPreviousEdit() const { return distanceToPreviousEdit; }
    QLabel* GetActiveToothLabel() const { return activeToothLabel; }
    QTextEdit* GetCatalogueBox() const { return catalogueBox; }
    MeasurementEdit* GetToothField(int index) const { return toothFields.value(index); }
    ToothEdit* GetToothMark(int index) const { return toothMarks.value(index); }
    const std::vector<int32_t>& GetLibraryIds() const { return libraryIds; }

protected:
    Geometry::Geometry* Scene() const;
    // The tooth of the appliance being edited in a scene.
    virtual int ActiveToothOf(const Geometry::Geometry& scene) const = 0;
    // The same in the active scene; -1 without one.
    int ActiveTooth() const;

    // Runs an edit through the active scene, unless the controls are being refilled.
    template <typename Edit> void EditScene(Edit edit) const
    {
        if (updating)
            return;
        if (Geometry::Geometry* scene = Scene())
            edit(*scene);
    }
    // Runs an edit of the active appliance (null when there is none), unless the controls
    // are being refilled.
    template <typename Appliance, typename Edit> void EditAppliance(Appliance* appliance, Edit edit) const
    {
        if (!updating && appliance)
            edit(*appliance);
    }

    // Fills the group with a field and a tooth mark for each of the 32 teeth, in their places
    // on the dental chart, and the label of the active tooth below them. caption takes the
    // tooth's FDI number as %1; the field's object name is the prefix and that number. A
    // width of 0 leaves the field's own.
    void BuildTeethGrid(QGroupBox* group, const QString& caption, const QString& namePrefix, int minimumWidth,
                        int maximumWidth);
    // Turns every tooth off, as with no usable scene.
    void DisableTeeth();
    // Enables each tooth for which enabled (asked once per tooth, in order) says so, and marks
    // the active one. Returns whether the active tooth is one of the grid.
    bool ShowTeeth(int activeTooth, const std::function<bool(int tooth)>& enabled);
    // Names the teeth by the numbering chosen in the settings: numbers in the fields, or the
    // tooth marks. Only the teeth that offered says so are shown.
    void ShowNumbering(const std::function<bool(int tooth)>& offered);

    // Stores whether the panel is shown; on a real change every model set of the study is
    // told through showTab and has its section and plane state reset (the window reports
    // every panel switch to every panel). Returns whether it was a change.
    bool ChangeVisibility(bool shown, const std::function<void(Geometry::Geometry& scene)>& showTab);
    // Warns that no catalogue is installed, or that no tooth can carry an appliance: none is
    // complete (asked in tooth order until one is) and the teeth are not being measured.
    void WarnIfUnusable(const QString& title, const QString& noLibraries, const QString& noTeeth,
                        const std::function<bool(Geometry::Geometry& scene, int tooth)>& complete);
    // Keeps the auto-rotate choice in the settings, unless the controls are being refilled.
    void StoreAutoRotate();

    // Asks where the catalogue set at index of the library list goes (the present tooth, one
    // jaw or all teeth, at the actual or the default position) and applies it: present with
    // the library and the choice of the default position, or onTeeth with the library, the
    // jaws and the position. One jaw keeps the actual positions. A cancelled choice makes the
    // scene refresh its views and actions.
    void ReplaceSet(int index, const QString& title, const QString& scopeTitle, const QString& positionTitle,
                    const std::function<void(Geometry::Geometry& scene, int library, int tooth,
                                             bool defaultPosition)>& present,
                    const std::function<void(Geometry::Geometry& scene, int library, bool upper, bool lower,
                                             bool defaultPosition)>& onTeeth);

    Studies::Study* study = nullptr;
    bool visible = false;
    bool updating = false;
    std::vector<int32_t> libraryIds;
    QVector<MeasurementEdit*> toothFields;
    QVector<ToothEdit*> toothMarks;

    QComboBox* setChooser = nullptr;
    QPushButton* applySetButton = nullptr;
    QComboBox* libraryChooser = nullptr;
    QCheckBox* useCheckBox = nullptr;
    QPushButton* acceptButton = nullptr;
    QPushButton* resetButton = nullptr;
    QCheckBox* axisCheckBoxes[3] = {};
    QCheckBox* autoRotateCheckBox = nullptr;
    DoubleSpinBox* angulationEdit = nullptr;
    DoubleSpinBox* distanceToPreviousEdit = nullptr;
    QLabel* activeToothLabel = nullptr;
    QTextEdit* catalogueBox = nullptr;
};

} // namespace Components
} // namespace Mivo
