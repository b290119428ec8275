#pragma once

#include "components/tabvisibility.h"

#include <cstdint>
#include <vector>

class QAction;
class QPushButton;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Utils {
class Progress;
}
namespace Components {

// The side panel of the scene's mesh objects and groups. It owns no scene data: it reads
// the active scene of its study whenever it acts and changes it only through the scene's
// operations, which record their own undo history.
class Objects3DTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit Objects3DTabWidget(QWidget* parent);

    void SetStudy(Studies::Study* study);
    Studies::Study* GetStudy() const { return study; }
    void SetTabActive(bool value) override { active = value; }

    QPushButton* GetFindBestOcclusionButton() const { return findBestOcclusionButton; }

public slots:
    // The best-occlusion dialog for the active scene; an accepted dialog starts the search.
    void FindBestOcclusionButtonClicked();

    // --- Teeth, locks and uploads (objects3dtabwidgetteeth.cpp, objects3dtabwidgetlocks.cpp) ---
public:
    void SetProgress(Utils::Progress* value) { progress = value; }
    void UpdateLockIcons();
    // The clock that dates the upload files, as seconds since 1970 (UTC); null restores the
    // system clock. Tests fix the date with it.
    static void SetUploadClock(int64_t (*secondsSinceEpoch)());
    // The upload file of an item named name: the upload folder, the prefix, the local date
    // and time and the name made safe for file names.
    static QString GetUploadFileName(const QString& name);

public slots:
    void AsignObjectAsToothActionTriggered();
    void ResetAssignToothDialog();
    void AddPhantomToothActionTriggered();
    void ObjectMovementsLockActionTriggered();
    void ObjectGroupingLockActionTriggered();
    void ToggleSelectedObjectMovementLock();
    void UploadActionTriggered();
    void UploadWithScanBodiesActionTriggered();
    // The mesh optimisation dialog for the selected object (objects3dtabwidgetoptimize.cpp).
    void OptimizationActionTriggered();

private:
    // The teeth "Assign object as tooth" offers, as tooth indices 0-31.
    std::vector<int32_t> offeredTeeth;
    // Created with the panel's other actions; enabled and disabled by the transform refresh.
    QAction* objectMovementsLockAction = nullptr;
    QAction* objectGroupingLockAction = nullptr;
    Utils::Progress* progress = nullptr;
    // Which of the two scene locks a lock slot serves.
    void LockActionTriggered(bool grouping);
    // --- end of teeth, locks and uploads ---

private:
    Studies::Study* study;
    QPushButton* findBestOcclusionButton;
};

} // namespace Components
} // namespace Mivo
