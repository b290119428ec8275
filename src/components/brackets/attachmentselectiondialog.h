#pragma once

#include <QDialog>
#include <QSize>

#include <map>
#include <vector>

#include "brackets/attachmentchooser.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QListWidget;
class QPushButton;

namespace Mivo {
namespace Components {

// Chooses an attachment from the attachment catalogue: its type, then its shape (one
// library of that type), its size (one attachment of that library), its side and, for an
// attachment already glued, free movement or deletion. The caller reads the choice after
// exec() and acts on it.
class AttachmentSelectionDialog : public QDialog
{
    Q_OBJECT

public:
    AttachmentSelectionDialog(QWidget* parent, bool editing);

    int GetType() const;
    int GetShape() const;
    int GetSize() const;
    int GetPosition() const;
    bool IsFreeMovementAllowed() const;
    bool IsDeleteRequested() const { return deleteRequested; }
    // Presets an existing attachment's values; whether its size was found.
    bool SetSelection(int type, int library, int size, int position, bool freeMovement);

    // Side of the type and shape buttons for a screen of that height.
    static int ButtonSquareForScreenHeight(int height) { return height <= 1000 ? 90 : 150; }
    // Tests only: the screen height the dialog reads (0: the primary screen's).
    static void SetScreenHeightForTests(int height);

    int GetButtonSquare() const { return square; }
    bool IsBuilt() const { return built; }
    QButtonGroup* GetTypeGroup() const { return typeGroup; }
    QButtonGroup* GetShapeGroup() const { return shapeGroup; }
    QButtonGroup* GetPositionGroup() const { return positionGroup; }
    QGroupBox* GetShapeBox() const { return shapeBox; }
    QGroupBox* GetSizeBox() const { return sizeBox; }
    QGroupBox* GetPositionBox() const { return positionBox; }
    QListWidget* GetSizeList() const { return sizeList; }
    QCheckBox* GetFreeMovementBox() const { return freeMovementBox; }
    QPushButton* GetDeleteButton() const { return deleteButton; }
    QPushButton* GetOkButton() const { return okButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }

public slots:
    int exec() override;
    void Update();
    void RefreshShapeMap();
    void RefreshSizeMap();
    void AcceptButtonClickedSlot();
    void RejectButtonClickedSlot();
    void DeleteButtonClickedSlot();
    void AttachmentButtonTypePressed(int id);
    void AttachmentButtonShapePressed(int id);
    void LingualMalarButtonPressed(int id);

private:
    void Build();
    void MoveToScreenCentre();
    const std::vector<int>& LibrariesOfType(int type) const;

    bool editing;
    bool deleteRequested = false;
    bool built = false;
    int square = 150;
    std::map<int, QString> typeNames;
    std::vector<int> classicLibraries;
    std::vector<int> recessedLibraries;
    std::vector<int> otherLibraries;
    QSize rememberedSize;

    QButtonGroup* typeGroup = nullptr;
    QButtonGroup* shapeGroup = nullptr;
    QButtonGroup* positionGroup = nullptr;
    QGroupBox* typeBox = nullptr;
    QGroupBox* shapeBox = nullptr;
    QHBoxLayout* shapeRow = nullptr;
    QGroupBox* sizeBox = nullptr;
    QListWidget* sizeList = nullptr;
    QGroupBox* positionBox = nullptr;
    QCheckBox* freeMovementBox = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

// The scene's attachment chooser shown as this dialog over the given window.
class AttachmentSelectionChooser : public Brackets::AttachmentChooser
{
public:
    explicit AttachmentSelectionChooser(QWidget* parent) : parent(parent) {}
    bool Choose(Geometry::GeometryObject* tooth, bool editing, Brackets::AttachmentChoice& choice) override;

private:
    QWidget* parent;
};

} // namespace Components
} // namespace Mivo
