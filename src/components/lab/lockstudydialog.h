#pragma once
// Shows the three locks of a model (implant movements, object movements, object grouping)
// and sets a lock with a new password or lifts it with its password.
#include <QDialog>

#include <string>

class QPushButton;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Components {

class CheckBox;

class LockStudyDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kLocks = 3;

    explicit LockStudyDialog(QWidget* parent);

    // The model whose locks are shown and the identity of this run of the program, which
    // a lock set now remembers (as a digest).
    void SetGeometry(Geometry::Geometry* model, const std::string& session);
    void UpdateState();

    // Row 0 implant movements, 1 object movements, 2 object grouping.
    CheckBox* GetLockedBox(int row) const { return lockedBoxes[row]; }
    CheckBox* GetInForceBox(int row) const { return inForceBoxes[row]; }
    QPushButton* GetButton(int row) const { return buttons[row]; }
    QPushButton* GetOkButton() const { return okButton; }

public slots:
    void OkClickSlot();
    void ImplantsButtonClickSlot();
    void ObjectMovementsButtonClickSlot();
    void ObjectGroupingButtonClickSlot();

private:
    void ButtonClicked(int row);

    Geometry::Geometry* model = nullptr; // not owned
    std::string session;
    CheckBox* lockedBoxes[kLocks] = {};
    CheckBox* inForceBoxes[kLocks] = {};
    QPushButton* buttons[kLocks] = {};
    QPushButton* okButton = nullptr;
};

} // namespace Components
} // namespace Mivo
