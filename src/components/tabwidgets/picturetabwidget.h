#pragma once
// The pictures panel: the study's pictures as tiles under a name filter, and every
// operation on them (taking a screenshot of the views, importing files, editing,
// calibrating, giving a picture a role, browsing, exporting and printing), offered in the
// list's context menu.
#include "components/settings/tabvisibility.h"
#include "images/externalimageobserver.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QDialog;
class QLineEdit;
class QPrinter;
class QPushButton;
class QScrollArea;
class QToolBar;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Images {
class ExternalImage;
class ExternalImageList;
class InternalImage;
} // namespace Images
namespace Studies {
class Study;
}
namespace Components {

class PictureListView;
class ViewPictureWidget;

class PictureTabWidget : public TabVisibility, public Images::ExternalImageObserver
{
    Q_OBJECT

public:
    // The actions in the order of the context menu.
    enum ActionIndex
    {
        TakePictureIndex,
        AddPictureIndex,
        RemovePictureIndex,
        ExportPictureIndex,
        ExportAllPicturesIndex,
        CalibratePictureIndex,
        PictureInfoIndex,
        RotateLeftIndex,
        RotateRightIndex,
        MirrorHorizontalyIndex,
        MirrorVerticalyIndex,
        CropPictureIndex,
        AdjustmentsIndex,
        RotateIndex,
        MoveUpIndex,
        MoveDownIndex,
        PrintPictureIndex,
        GenerateCephalometryPictureIndex,
        SetAsCephalogramIndex,
        SetAsPersonalIndex,
        BackgroundIndex,
        ForegroundIndex,
        LeftIndex,
        RightIndex,
        ResetPicturePlanesIndex,
        ShowAsFloatingWindowIndex,
        ActionCount
    };
    // The crop dialog's "Apply to new" ends it with this result.
    static constexpr int kApplyToNew = 666;

    // The name text is not used; parent is the main window.
    PictureTabWidget(const QString& name, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PictureTabWidget() override;

    QSize sizeHint() const override;
    void SetTabActive(bool value) override { visibilityChangedSlot(value); }

    // The open study (not owned); enables the actions that need one. The list is not refreshed.
    void SetStudy(Studies::Study* value);
    Studies::Study* GetStudy() const { return study; }
    // Lists the study's pictures whose names contain the filter text.
    void Refresh();
    // A picture changed: the main window rebuilds its action states (and calls SetStudy).
    void ImageChanged();
    // The picture list changed: the main window refreshes the panel and the views.
    void PicturesChanged();
    void OnExternalImageChanged() override { ImageChanged(); }
    void OnExternalImageContentsChanged() override { PicturesChanged(); }

    // The row the list view has selected, resolved to its picture: an internal picture
    // (with its model and its index there) or a picture of the external list; none when
    // no tile is selected.
    struct Selection
    {
        int position = -1;
        Images::InternalImage* internal = nullptr;
        Images::ExternalImage* external = nullptr;
        Geometry::Geometry* model = nullptr; // the internal picture's own model
        int indexInModel = -1;
        bool IsEmpty() const { return !internal && !external; }
    };
    Selection GetSelection() const;
    // The internal pictures the list shows, in row order.
    std::vector<Images::InternalImage*> GetListedPictures() const;

    // The file name under which "Export all pictures" writes a picture into folder: the
    // picture's name made into one plain file-name component, ".jpg", and "_1", "_2" ...
    // before it while a file of that name exists. Empty when no name inside the folder can
    // be made.
    static QString ExportFileName(const QString& folder, const QString& pictureName);
    // Draws the picture scaled to fit the printer's paper less 100 device pixels, with its
    // corner at (50, 50); false when the printer cannot be painted on.
    static bool PaintPicture(QPrinter* printer, const QImage& picture);

    QAction* GetAction(int index) const;
    QList<QAction*> GetActions() const;
    PictureListView* GetListView() const { return listView; }
    QLineEdit* GetFilterEdit() const { return filterEdit; }
    QPushButton* GetTakeButton() const { return takeButton; }
    QToolBar* GetToolbar() const { return toolbar; }
    QDialog* GetCropDialog() const { return cropDialog; }
    QScrollArea* GetCalibrationWindow() const { return calibrationWindow; }
    ViewPictureWidget* GetCalibrationViewer() const { return calibrationViewer; }
    Images::ExternalImageList* GetExternalImageList() const { return externalImageList.get(); }

public slots:
    void TakePictureActionTriggered();
    void customContextMenuRequestedSlot(QPoint point);
    void PictureInfoActionTriggered();
    void ListMouseDoubleClickedSlot();
    void CadrClickedSlot();
    void AddPictureActionTriggered();
    void RemovePictureActionTriggered();
    void ExportPictureActionTriggered();
    void CalibratePictureActionTriggered();
    void RotateLeftActionTriggered();
    void RotateRightActionTriggered();
    void MirrorHorizontalyActionTriggered();
    void MirrorVerticalyActionTriggered();
    void CalibrationDoneSlot();
    void stateChangedTriggered(int state);
    void AdjustmentClickedSlot();
    void RotateClickedSlot();
    void GenerateCephalometryPicClickedSlot();
    void SetAsCephalogramClickedSlot();
    void MoveUpClickedSlot();
    void MoveDownClickedSlot();
    void ExportAllPictureActionTriggered();
    void visibilityChangedSlot(bool visible);
    void ShowFloatingActionTriggered();
    void ShowNewFloatingWindowActionTriggered();
    void SetAsPersonalClickedSlot();
    void SetImageClickedSlot(int plane);
    void ResetPicturePlanesClickedSlot();
    void UpdateImagesWhenFilterChange();
    void CropAplyToNewClicked();
    void PrintPictureClickedSlot();
    void paintRequestedPicture(QPrinter* printer);

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateActions();
    void RetranslateUi();
    // The model that receives new pictures; null when there is none or the user declined.
    Geometry::Geometry* ChooseTargetModel(bool* declined);
    void MovePicture(int step);
    // The crop of "Apply to new" as a new picture after the original, in one undo step.
    void AddCroppedPicture(const Selection& selection, const QImage& cropped);
    void DeleteCalibrationWindow();

    Studies::Study* study = nullptr;
    std::unique_ptr<Images::ExternalImageList> externalImageList;
    QLineEdit* filterEdit = nullptr;
    QPushButton* takeButton = nullptr;
    QToolBar* toolbar = nullptr;
    PictureListView* listView = nullptr;
    QAction* actions[ActionCount] = {};
    QDialog* cropDialog = nullptr;
    QScrollArea* calibrationWindow = nullptr;
    ViewPictureWidget* calibrationViewer = nullptr;
    // The picture the calibration viewer was opened for; compared, never followed blindly.
    Images::InternalImage* calibratedPicture = nullptr;
};

} // namespace Components
} // namespace Mivo
