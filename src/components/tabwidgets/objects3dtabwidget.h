#pragma once

#include "components/tabvisibility.h"

class QPushButton;

namespace Mivo {
namespace Studies {
class Study;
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

private:
    Studies::Study* study;
    QPushButton* findBestOcclusionButton;
};

} // namespace Components
} // namespace Mivo
