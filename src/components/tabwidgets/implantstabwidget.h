#pragma once

#include "components/settings/tabvisibility.h"

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QListWidgetItem;
class QMouseEvent;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Geometry {
class Geometry;
}
namespace Implants {
class Implant;
class ImplantLayer;
class ImplantSettings;
} // namespace Implants

namespace Components {

class ListWidget;
class Slider;
class ImplantsLibraryDialog;
class ScanBodiesLibraryDialog;
class ImplantsCreatorDialog;

// The side panel through which the implants of the active scene are planned: their list
// (colour, lock and visibility), the display switches of the implant parts, the selection,
// the leading implant and the implants lock. It keeps no implant data: every change goes to
// the active scene, and SetStudy refreshes the widgets from it.
class ImplantsTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit ImplantsTabWidget(QWidget* parent);
    ~ImplantsTabWidget() override;

    // The open study (or none); safetyZones enables the safety-zones switch.
    void SetStudy(Studies::Study* study, bool safetyZones);
    Studies::Study* GetStudy() const { return study; }
    void SetTabActive(bool value) override;
    void UpdateIcons();

    // The list text of an implant at index of the scene's implant vector.
    static QString GetImplantItemText(const Implants::Implant& implant, int index);

    ListWidget* GetList() const { return list; }
    QCheckBox* GetImplantsCheckBox() const { return showImplants; }
    QCheckBox* GetAbutmentsCheckBox() const { return showAbutments; }
    QCheckBox* GetInsertsCheckBox() const { return showInserts; }
    QCheckBox* GetSleevesCheckBox() const { return showSleeves; }
    QCheckBox* GetSafetyZonesCheckBox() const { return showSafetyZones; }
    QAction* GetLockAction() const { return lockAction; }
    QAction* GetAddAction() const { return addAction; }
    QAction* GetLibraryAction() const { return libraryAction; }
    // 0 narrow, 1 widen, 2 shorten, 3 lengthen.
    QAction* GetStepAction(int which) const { return stepActions[which & 3]; }
    QGroupBox* GetAbutmentGroup() const { return abutmentGroup; }
    QGroupBox* GetScanBodyGroup() const { return scanBodyGroup; }
    // 0 angle, 1 rotation, 2 gingival length, 3 crown length.
    Slider* GetAbutmentSlider(int which) const { return abutmentSliders[which & 3]; }
    QDoubleSpinBox* GetAbutmentSpinBox(int which) const { return abutmentSpinBoxes[which & 3]; }
    QCheckBox* GetAbutmentDisplayBox() const { return abutmentDisplayBox; }
    QCheckBox* GetScanBodyDisplayBox() const { return scanBodyDisplayBox; }
    Slider* GetScanBodyRotationSlider() const { return scanBodyRotationSlider; }
    ImplantsLibraryDialog* GetLibraryDialog() const { return libraryDialog; }
    int GetLibraryPurpose() const { return libraryPurpose; }
    ImplantsCreatorDialog* GetCreatorDialog() const { return creatorDialog; }
    QAction* GetImportScanBodiesAction() const { return importScanBodiesAction; }
    // Asks for a file to save (title, start path, filter); empty when cancelled. A save
    // dialog unless replaced (the tests answer it).
    std::function<QString(const QString&, const QString&, const QString&)> askSaveFileName;
    // Merges the inserts (kind 8) or sleeves (kind 3) of the visible implants, placed in the
    // scene, into one binary STL file written under a temporary name and renamed into
    // place; false when nothing could be written.
    static bool ExportVisibleLayers(Geometry::Geometry& scene, unsigned kind, const std::wstring& path);
    // Deletes the settings copies handed to the implant creator.
    void ClearEditedSettings();
    // The standard abutment profile given to an abutment layer without heights.
    static void SetDefaultAbutmentProfile(Implants::ImplantLayer& layer);
    bool IsVisibleFlag() const { return visible; }

public slots:
    void LockImplantsActionTriggered();
    void RemoveImplantFromListActionTriggered();
    void ChangeImplantNameFromListActionTriggered();
    void ChangeImplantColorActionTriggered();
    void ImplantsItemChanged(QListWidgetItem* item);
    void ImplantsCurrentRowChanged(int row);
    void ImplantsItemDoubleClicked(QMouseEvent* event);
    void visibilityChangedSlot(bool value);
    void ImplantsCustomContextMenuRequestedSlot(QPoint pos);
    void ShowImplantsCheckBoxStateChangedSlot(int state);
    void ShowAbutmentsCheckBoxStateChangedSlot(int state);
    void ShowInsertsCheckBoxStateChangedSlot(int state);
    void ShowSleevesCheckBoxStateChangedSlot(int state);
    void ShowImplantsSafetyZonesCheckBoxStateChangedSlot(int state);
    void SetLeadingActionTriggered();
    void AlignToLeadingActionTriggered();
    void SetAsMaxillaryActionTriggered();
    void SetAsMandibularActionTriggered();
    void ToggleSelectedImplantMovementLock();
    void SetLeadingAbutmentActionTriggered();
    void AlignAbutmentActionTriggered();
    // Library, abutment and scan-body operations (implantstabwidgetlibrary.cpp).
    void AddImplantActionTriggered();
    void OpenImplantsLibraryActionTriggered();
    void ReplaceImplantFromListActionTriggered();
    void ImplantsLibraryDialogTriggered();
    void ImportImplantToLibraryActionTriggered();
    void NarrowImplantActionTriggered();
    void WidenImplantActionTriggered();
    void ShortenImplantActionTriggered();
    void LengthenImplantActionTriggered();
    void ShowScanBodyCheckBoxStateChangedSlot(int state);
    void AddScanBody();
    void RemoveScanBody();
    void ScanBodiesLibraryDialogAccepted();
    void AbutmentAngleChanged(int value, bool record);
    void AbutmentRotationChanged(int value, bool record);
    void GingivalLengthChanged(int value, bool record);
    void CrownLengthChanged(int value, bool record);
    void ScanBodyRotationChanged(int value, bool record);
    void ImportScanBodies();
    void ExportVisibleInsertToSTLActionTriggered();
    void EditImplantFromListActionTriggered();
    void ImplantsCreatorDialogTriggered();

private:
    Geometry::Geometry* Scene() const;
    Implants::Implant* Selected() const;
    void UpdateImplantsList();
    // The library step actions and the abutment and scan-body groups from the selected implant.
    void UpdateImplantControls(bool studySet);
    void FillAbutmentControls(const Implants::ImplantLayer* layer, bool enabled);
    void BuildLibraryControls();
    // The selected implant's full state as one undo step before a change of its layers.
    void RecordImplantUndo();
    Implants::ImplantLayer* SelectedLayer(unsigned kind) const;
    void StepImplant(int which);
    // After a layer change: the views repaint and the window refreshes its panels.
    void ShowLayerChange();
    int Ask(int icon, const QString& title, const QString& text, int buttons, int defaultButton);
    // The context menu's entries for the selected implant, in the order they are shown.
    QList<QAction*> ContextActions() const;
    friend class ImplantsTabWidgetTestAccess;

    Studies::Study* study;
    bool updating;
    bool visible;
    ListWidget* list;
    QCheckBox* showImplants;
    QCheckBox* showAbutments;
    QCheckBox* showInserts;
    QCheckBox* showSleeves;
    QCheckBox* showSafetyZones;
    QAction* lockAction;
    QAction* removeAction;
    QAction* renameAction;
    QAction* colourAction;
    QAction* toggleLockAction;
    QAction* maxillaryAction;
    QAction* mandibularAction;
    QAction* leadingAction;
    QAction* alignAction;
    QAction* leadingAbutmentAction;
    QAction* alignAbutmentAction;
    QAction* addAction = nullptr;
    QAction* libraryAction = nullptr;
    QAction* stepActions[4] = {};
    QAction* replaceAction = nullptr;
    QAction* importToLibraryAction = nullptr;
    QAction* addScanBodyAction = nullptr;
    QAction* removeScanBodyAction = nullptr;
    QGroupBox* abutmentGroup = nullptr;
    QGroupBox* scanBodyGroup = nullptr;
    Slider* abutmentSliders[4] = {};
    QDoubleSpinBox* abutmentSpinBoxes[4] = {};
    QCheckBox* abutmentDisplayBox = nullptr;
    QCheckBox* scanBodyDisplayBox = nullptr;
    Slider* scanBodyRotationSlider = nullptr;
    QDoubleSpinBox* scanBodyRotationSpinBox = nullptr;
    ImplantsLibraryDialog* libraryDialog = nullptr;
    ScanBodiesLibraryDialog* scanBodiesDialog = nullptr;
    int libraryPurpose = 0;
    ImplantsCreatorDialog* creatorDialog = nullptr;
    std::vector<std::unique_ptr<Implants::ImplantSettings>> editedSettings;
    QAction* importScanBodiesAction = nullptr;
    QAction* editAction = nullptr;
    QAction* exportAction = nullptr;
    QString scanBodiesWarning;

public:
    // The context menu's actions as they would be shown now (for the tests and the menu).
    QList<QAction*> GetContextActions() const { return ContextActions(); }
};

} // namespace Components
} // namespace Mivo
