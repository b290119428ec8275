// New pictures: a screenshot of the views (into the study, or as a file of the global
// picture folder with its information file), picture files imported into a model in one
// undo step, and the two pictures computed from the study's volume.
#include "components/tabwidgets/picturetabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "components/pictures/pictureinfodialog.h"
#include "components/pictures/takepicturedialog.h"
#include "components/setup/whereaddresources.h"
#include "components/windowhost.h"
#include "geometry/geometry.h"
#include "geometry/scenexray.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/externalimage.h"
#include "images/historycommandexternalimage.h"
#include "images/internalimage.h"
#include "studies/study.h"
#include "utils/pathfunctions.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>

#include <algorithm>
#include <memory>
#include <new>

namespace Mivo {
namespace Components {

namespace {

ApplicationSettings::ApplicationSettings& PictureAddingSettings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

QString PictureTabWidgetAddingQ(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// The file dialog separates the patterns of a filter by blanks; the picture filter lists
// them with semicolons, which the dialog would take for one pattern matching nothing.
QString DialogFilter(QString filter)
{
    return filter.replace(QLatin1Char(';'), QLatin1Char(' '))
        .simplified()
        .replace(QStringLiteral(" )"), QStringLiteral(")"));
}

} // namespace

// Picks the model that receives new pictures and keeps two kinds of null apart. Without a study
// the result is null and declined stays false; when the user rejects the question it is null and
// declined becomes true. A screenshot goes on in the first case, because it can still be saved as
// a file, while importing picture files stops at a null of either kind.
Geometry::Geometry* PictureTabWidget::ChooseTargetModel(bool* declined)
{
    *declined = false;
    if (!study)
        return nullptr;
    // With model 0 active both answers to the question would name the same model, so the user is
    // not asked.
    if (study->GetActiveGeometryIndex() == 0)
        return study->GetGeometry(0);
    auto* question = new WhereAddResources(study, nullptr);
    if (question->exec() != QDialog::Accepted) {
        question->deleteLater();
        *declined = true;
        return nullptr;
    }
    // The answer is read before the dialog holding it is deleted.
    const bool activeModel = question->IsActiveMode() != 0;
    delete question;
    return activeModel ? study->GetActiveGeometry() : study->GetGeometry(0);
}

// The screenshot is first rendered to a JPEG file in either case. For the study that file lies in
// the temporary folder, is loaded into a new picture and then deleted; for the global folder the
// file itself is the result and gets an information file and an undo step.
void PictureTabWidget::TakePictureActionTriggered()
{
    bool declined = false;
    Geometry::Geometry* target = ChooseTargetModel(&declined);
    if (declined)
        return;

    WindowHost* window = GetMainWindow();
    std::unique_ptr<TakePictureDialog> dialog(new TakePictureDialog(window ? window->HostWidget() : this));
    // Without a main window the dialog still opens with 800 by 600 as its size, but no screenshot
    // is written, because the rendering below needs the window.
    const int viewWidth = window ? window->GetViewWidth() : 800;
    const int viewHeight = window ? window->GetViewHeight() : 600;
    // The clamp to zero comes before the cast, since a negative size would turn into a huge
    // unsigned number.
    dialog->SetImageSize(static_cast<unsigned>(std::max(viewWidth, 0)),
                         static_cast<unsigned>(std::max(viewHeight, 0)), study != nullptr);

    QString path;
    bool inside = true;
    // A round is repeated only after a name clash in the global folder. Destination, folder and
    // path are worked out again each time, because the user may change the destination as well as
    // the name.
    for (;;) {
        if (dialog->exec() != QDialog::Accepted)
            return;
        inside = dialog->IsInsideModelFile();
        const std::wstring folder =
            inside ? PictureAddingSettings().GetTemporaryFolder() : PictureAddingSettings().GetImagesFolder();
        path = PictureTabWidgetAddingQ(folder) + dialog->GetName() + QStringLiteral(".jpg");
        // Only the global folder is checked for an existing file. The temporary file is an
        // intermediate that every later way out of the inside branch removes.
        if (!inside && QFileInfo::exists(path)) {
            QMessageBox::information(this, tr("Picture already exists"),
                                     tr("Please change name of the picture"), QMessageBox::Ok);
            continue;
        }
        break;
    }

    // A missing window and a failed rendering end the action in the same way, without a message.
    if (!window || !window->SaveScreenShot(dialog->GetPixelsWidth(), dialog->GetPixelsHeight(),
                                           dialog->GetQuality(), path)) {
        // A half-written rendering of a picture meant for the study is not left behind.
        if (inside)
            QFile::remove(path);
        return;
    }

    const std::wstring name = dialog->GetName().toStdWString();
    const std::wstring description = dialog->GetDescription().toStdWString();
    if (inside) {
        auto* picture = new (std::nothrow) Images::InternalImage(-1);
        if (!picture) {
            QMessageBox::critical(this, tr("Add picture to the model"), tr("Memory error"));
            QFile::remove(path);
            return;
        }
        // Until it is added to a model the picture belongs to this method, so a failed load has to
        // delete both the object and the temporary file.
        if (!picture->LoadFromFile(path.toStdWString(), name, description)) {
            QMessageBox::critical(this, tr("Add picture to the model"), tr("File load error"));
            delete picture;
            QFile::remove(path);
            return;
        }
        // The picture is handed to the model here and must not be deleted afterwards. The
        // numbering is renewed once the model's list has changed.
        if (study && target) {
            target->AddInternalImage(picture, nullptr, true);
            study->RenumberPictures();
        } else {
            // With no study or model to hold it, the picture would leak if it were not deleted
            // here.
            delete picture;
        }
        // The picture keeps its own encoded copy.
        QFile::remove(path);
        return;
    }

    const std::wstring picturePath = path.toStdWString();
    const std::wstring infoPath = Images::ExternalImage::InfoPath(picturePath);
    const std::wstring model = study ? Utils::ExtractFileName(study->fileName) : std::wstring();
    // The temporary object serves only to write the information file; the picture file itself has
    // been written by the screenshot above.
    Images::ExternalImage(picturePath, name, description, model).SaveInfo();

    // Undo moves both files aside into the temporary folder, redo moves them back.
    auto* set = new (std::nothrow) History::HistorySet();
    // If the set cannot be allocated, the new files stay in the folder and only the undo step is
    // missing.
    if (set) {
        // The picture and its information file get one command each in the same set, so that a
        // single undo or redo moves the pair together.
        for (const std::wstring& file : {picturePath, infoPath})
            set->Add(new (std::nothrow) History::Images::HistoryCommandExternalImage(
                set, 1, this, file, Images::ExternalImage::BackupPath(file, std::wstring())));
        History::HistoryManager::Instance().AddSet(set);
    }
    ImageChanged();
    Refresh();
}

// Each chosen file passes through its own information dialog, and the accepted ones are added to
// the same model with one shared history set. A file that cannot be loaded is reported and skipped
// without ending the import.
void PictureTabWidget::AddPictureActionTriggered()
{
    if (!study)
        return;
    bool declined = false;
    Geometry::Geometry* target = ChooseTargetModel(&declined);
    // This one test covers a rejected question too, so the declined flag needs no look of its own.
    if (!target)
        return;

    const QStringList files = QFileDialog::getOpenFileNames(
        nullptr, tr("Add picture to the model"), PictureAddingSettings().GetImagePath(),
        DialogFilter(tr("Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)")));
    if (files.isEmpty())
        return;

    WindowHost* window = GetMainWindow();
    QWidget* messageParent = window ? window->HostWidget() : this;
    // The prefix accepted for one picture is offered again in the dialog of the next.
    QString prefix;
    auto* set = new (std::nothrow) History::HistorySet();
    QString lastFile;
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files[i];
        // Noted before loading, so the folder remembered at the end is right even if the last file
        // could not be read.
        lastFile = file;
        QImage image;
        if (!image.load(file)) {
            QMessageBox::critical(messageParent, tr("Add picture to the model"),
                                  tr("File load error. Format is not recognizable."));
            continue;
        }
        QString name = PictureTabWidgetAddingQ(Utils::ExtractFileName(file.toStdWString()));
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        // Only the last extension is cut: "scan.01.png" becomes "scan.01", and a name without a
        // dot stays whole.
        if (dot >= 0)
            name.truncate(dot);

        // The last argument is true for the final file only; with three files that is i equal to
        // 2.
        std::unique_ptr<PictureInfoDialog> dialog(
            new PictureInfoDialog(window ? window->HostWidget() : nullptr, image, i == files.size() - 1));
        dialog->SetPrefix(prefix);
        dialog->SetName(name);
        dialog->setModal(true);
        dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
        const int result = dialog->exec();
        if (result == QDialog::Accepted) {
            prefix = dialog->GetPrefix();
            // The working picture is reached through the dialog and is read again further down, so
            // the dialog has to stay alive until the end of an accepted round. The failure branch
            // may drop it early because it leaves the round at once.
            Images::InternalImage* working = dialog->GetWorkingPicture();
            const QImage* edited = working ? working->GetImage() : nullptr;
            if (!edited)
                continue;
            auto* picture = new (std::nothrow) Images::InternalImage(-1);
            // The new picture receives a QImage object of its own instead of the one the dialog is
            // showing.
            auto* copy = new (std::nothrow) QImage(*edited);
            if (!picture || !copy ||
                !picture->LoadFromFile(copy, dialog->GetFullName().toStdWString(),
                                       dialog->GetDescription().toStdWString(), true, dialog->IsXRayView())) {
                // After a failure both objects are still owned here. Either may be null, which
                // delete accepts.
                delete copy;
                delete picture;
                dialog.reset();
                QMessageBox::critical(this, tr("Add picture to the model"), tr("File load error"));
                continue;
            }
            picture->SetCalibrated(working->calibrated);
            picture->SetDate(dialog->GetDate(), true);
            picture->secondPicture = working->secondPicture;
            target->AddInternalImage(picture, set, false);
            study->RenumberPictures();
            // The index is that of the last picture in the model's list: with five pictures after
            // the insertion it is 4. The change of the X-ray picture goes into the shared set, so
            // it is undone together with the import.
            if (picture->secondPicture)
                target->XRay().SetXRayIndex(static_cast<int>(target->internalImages.size()) - 1, true, true,
                                            set);
        } else if (result == PictureInfoDialog::kCancelAll) {
            // Cancelling everything ends the loop but keeps the pictures accepted so far, whose
            // set is still handed to the history below. A plain cancel skips just the current
            // file.
            break;
        }
    }
    History::HistoryManager::Instance().AddSet(set);
    // The next import opens in the folder of the last file tried.
    PictureAddingSettings().SetImagePath(PictureTabWidgetAddingQ(Utils::ExtractFileDirectory(lastFile.toStdWString())));
    Refresh();
}

void PictureTabWidget::GenerateCephalometryPicClickedSlot()
{
    if (!study)
        return;
    study->GenerateCephalometryPictures(true);
    Refresh();
}

} // namespace Components
} // namespace Mivo
