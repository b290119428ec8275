// The cephalometry panel's tracing workflow: the start of a tracing (picture choice,
// calibration, overwrite question) as one undo step, the landmark steps, the reset, and the
// finish with its results table, harmony box and results picture.
#include "components/tabwidgets/cephalometrytabwidget.h"

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometrypoint.h"
#include "cephalometry/cephalometryscene.h"
#include "cephalometry/cephalometryscenepart.h"
#include "cephalometry/historycommandcephalometry.h"
#include "components/cephalometry/cephalometrylivetable.h"
#include "components/cephalometry/cephalometrywizard.h"
#include "components/measurements/harmonyboxwidget.h"
#include "components/pictures/custompicturewidget.h"
#include "components/pictures/picturesitemdelegate.h"
#include "components/pictures/viewpicturewidget.h"
#include "components/widgets/listview.h"
#include "geometry/geometry.h"
#include "geometry/scenepanels.h"
#include "geometry/scenexray.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "reports/cephalometryreports.h"
#include "studies/study.h"
#include "utils/htmltable.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStringListModel>
#include <QTextDocument>
#include <QToolBox>
#include <QVBoxLayout>

#include <cmath>
#include <new>

namespace Mivo {
namespace Components {

namespace {

bool CephalometryTabWidgetTracingIsCalibrated(Geometry::Geometry* scene)
{
    Images::InternalImage* picture = Geometry::GetXRayPicture(*scene);
    return picture && picture->calibrated;
}

QString CephalometryTabWidgetTracingNumber(float value)
{
    return QLocale().toString(static_cast<double>(value), 'f', 2);
}

// The signs whose values the harmony box shows, in its order.
const wchar_t* const kHarmonySigns[6] = {L"SNA", L"NL-NSL", L"SNBa", L"ML-NSL", L"SNB", L"NL/ML"};

} // namespace

// Counts how many whole deviations the value lies from the norm and returns that many stars: value
// 86, norm 82 and deviation 2 give 2, so two stars. Less than one deviation gives no text, and
// from 5 on a fixed text stands instead of a longer row.
QString CephalometryTabWidget::StarGrade(float value, float norm, float deviation)
{
    // A zero deviation is refused before it is divided by. A NaN norm or deviation gets past this
    // line but makes n NaN, and the negated comparison below turns that into an empty grade as
    // well.
    if (!(deviation != 0.0f) || std::isnan(value))
        return QString();
    const double n = std::floor(std::fabs(static_cast<double>(value) - norm) / deviation);
    if (!(n >= 1.0))
        return QString();
    if (n >= 5.0)
        return QStringLiteral("****(*)");
    return QString(static_cast<int>(n), QLatin1Char('*'));
}

void CephalometryTabWidget::CreateCephalometryClickedSlot()
{
    auto* wizard = new CephalometryWizard(tr("Creating cephalometry"), this);
    wizard->setWindowFlags(wizard->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (wizard->exec() == QDialog::Accepted)
        wizard->SaveDefinition();
    delete wizard;
    // A newly saved file joins the list.
    NotifyActions();
}

void CephalometryTabWidget::EditCephalometryClickedSlot()
{
    // The row of the combo box is used as the index into definitionPaths, so both must be kept in
    // the same order. An empty box reports -1 and no wizard is opened.
    const int row = definitionComboBox->currentIndex();
    if (row >= 0 && row < static_cast<int>(definitionPaths.size())) {
        auto* wizard = new CephalometryWizard(tr("Edit cephalometry"), this);
        wizard->OpenDefinition(definitionPaths[static_cast<size_t>(row)]);
        if (wizard->exec() == QDialog::Accepted)
            wizard->SaveDefinition();
        delete wizard;
    }
    NotifyActions();
}

// Lets the user choose the X-ray among the pictures of the active model set and passes set along
// to record the choice. Cancelling, or applying without a selection, changes nothing and is not
// reported, so the caller has to look at xRayIndex afterwards.
void CephalometryTabWidget::SelectCephalometryPicture(History::HistorySet* set)
{
    Geometry::Geometry* scene = ActiveScene();
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("PickCephalometryPictureDialog"));
    dialog.setWindowTitle(tr("Pick picture"));
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog.setMinimumSize(300, 500);
    auto* list = new ListView();
    list->setParent(&dialog);
    list->setObjectName(QStringLiteral("PickCephalometryPictureList"));
    list->setViewMode(QListView::ListMode);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* model = new QStringListModel(&dialog);
    auto* delegate = new Images::PicturesItemDelegate();
    delegate->SetGeometry(scene);
    QStringList rows;
    if (scene) {
        const int xRay = scene->GetParameters().xRayIndex;
        // Every entry of internalImages gets a row, so the selected row number is at the same time
        // the index passed to SetXRayIndex below.
        for (size_t i = 0; i < scene->internalImages.size(); ++i)
            rows << Images::PicturesItemDelegate::RowLabel(scene->internalImages[i], static_cast<int>(i),
                                                           xRay);
    }
    model->setStringList(rows);
    list->setModel(model);
    list->setItemDelegate(delegate);
    auto* apply = new QPushButton(tr("Apply"), &dialog);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    connect(list, &QListView::doubleClicked, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    if (dialog.exec() == QDialog::Accepted && scene) {
        const QModelIndexList selected = list->selectionModel()->selectedRows();
        for (const QModelIndex& index : selected) {
            scene->XRay().SetXRayIndex(index.row(), true, true, set);
            if (study)
                study->SetModified();
            NotifyPictures();
        }
    }
    // A Qt view does not own its item delegate, so it is deleted here by hand, after being taken
    // off the list, which lives on until the dialog goes.
    list->setItemDelegate(nullptr);
    delete delegate;
}

// Chooses the message for a model set without pictures by looking through the other model sets.
// Those with a chosen X-ray take precedence; those that merely hold pictures are named only when
// no other set has an X-ray. Without a study the general advice is returned.
QString CephalometryTabWidget::NoCephalometryPictureText() const
{
    QStringList withXRay;
    QStringList withPictures;
    for (int i = 0; study && i < study->GetGeometryCount(); ++i) {
        const Geometry::Geometry* other = study->GetGeometry(i);
        if (!other || other == ActiveScene())
            continue;
        const QString name = QString::fromStdWString(other->GetName());
        if (other->GetParameters().xRayIndex != -1)
            withXRay << name;
        else if (!other->internalImages.empty())
            withPictures << name;
    }
    if (!withXRay.isEmpty())
        return tr("This model set has no pictures. The cephalometry X-ray is in model set %1: "
                  "choose that model set to trace it.")
            .arg(withXRay.join(QStringLiteral(", ")));
    if (!withPictures.isEmpty())
        return tr("This model set has no pictures. Pictures are in model set %1: choose that model "
                  "set, or add the X-ray to this one in the Pictures panel.")
            .arg(withPictures.join(QStringLiteral(", ")));
    return tr("This model set has no pictures. Add the X-ray picture in the Pictures panel first.");
}

// Runs the whole start: choice of the X-ray, calibration question, overwrite question, reading of
// the definition, then the first step. Changes on the way are collected in one HistorySet. Each
// way out after its creation either deletes the set or hands it to the HistoryManager, and clears
// pendingSet first, since the next start deletes whatever pendingSet still points to.
void CephalometryTabWidget::StartCephalometryClickedSlot()
{
    Geometry::Geometry* scene = ActiveScene();
    if (!scene)
        return;
    delete pendingSet;
    pendingSet = new (std::nothrow) History::HistorySet();
    History::HistorySet* set = pendingSet;
    scene->SetMode(3);

    if (scene->GetParameters().xRayIndex == -1 && scene->internalImages.empty()) {
        // An empty picture list would only lead to the refusal below: say where the X-ray is.
        pendingSet = nullptr;
        delete set;
        QMessageBox::information(this, tr("Cephalometry"), NoCephalometryPictureText(), QMessageBox::Ok);
        return;
    }
    if (scene->GetParameters().xRayIndex == -1) {
        SelectCephalometryPicture(set);
        if (scene->GetParameters().xRayIndex == -1) {
            pendingSet = nullptr;
            delete set;
            QMessageBox::critical(this, tr("Cephalometry"),
                                  tr("Can not do cephalometry without set cephalometry image."),
                                  QMessageBox::Ok);
            return;
        }
    }
    Images::InternalImage* picture = Geometry::GetXRayPicture(*scene);
    if (picture && !picture->calibrated) {
        const auto answer = QMessageBox::question(nullptr, tr("Calibration"),
                                                  tr("Do you want to calibrate picture? Without calibration "
                                                     "linear results of the analysis will be not "
                                                     "available"),
                                                  QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            // The picture choice is a step of its own; the start after the calibration
            // records the next one.
            pendingSet = nullptr;
            History::HistoryManager::Instance().AddSet(set);
            // This call only opens the calibration window and returns. The start is resumed by
            // CalibrationDoneSlot, which calls this slot again from the top; by then the X-ray is
            // chosen, so the picture dialog does not come up a second time.
            CalibratePictureActionTriggered();
            return;
        }
    }
    Cephalometry::Cephalometry* present = Cephalometry::PartOf(scene).GetCephalometry();
    // Only a completed tracing leads to the question. An unfinished one is replaced without
    // asking, but it still goes into the history set below.
    if (present && present->IsComplete()) {
        const auto answer = QMessageBox::question(
            nullptr, tr("Overwrite"),
            tr("Do you want overwrite present cephalometry that was done on this picture?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            // The picture chosen on the way stays chosen and is undone alone.
            pendingSet = nullptr;
            History::HistoryManager::Instance().AddSet(set);
            NotifyActions();
            return;
        }
    }

    const int row = definitionComboBox->currentIndex();
    if (row < 0 || row >= static_cast<int>(definitionPaths.size())) {
        pendingSet = nullptr;
        delete set;
        QMessageBox::critical(this, tr("File error"), tr("Can not load cephalometry file"), QMessageBox::Ok);
        return;
    }
    currentDefinitionPath = definitionPaths[static_cast<size_t>(row)];
    auto* tracing = new (std::nothrow) Cephalometry::Cephalometry(scene);
    // The definition is read before the picture's tracing is touched, so that a file that
    // fails leaves the present tracing and the history as they were.
    if (!tracing || !tracing->LoadDefinition(currentDefinitionPath)) {
        delete tracing;
        pendingSet = nullptr;
        delete set;
        QMessageBox::critical(this, tr("Cephalometry"),
                              tr("Can not load cephalometry due to invalid XML file"), QMessageBox::Ok);
        return;
    }
    // The present tracing goes into the step (undo puts it back); the new one takes its place
    // and the walk records in the same step.
    if (set && picture)
        set->Add(new (std::nothrow) History::Cephalometry::HistoryCommandCephalometry(
            set, 3, picture, scene->GetParameters().xRayIndex));
    else if (picture)
        picture->SetCephalometry(nullptr);
    // The picture takes over the new tracing; without a picture nothing would own it, so it is
    // deleted. The pointer is then read back through the scene, and a null there ends the start
    // before a step is made.
    if (picture)
        picture->SetCephalometry(tracing);
    else
        delete tracing;
    tracing = Cephalometry::PartOf(scene).GetCephalometry();
    if (!tracing) {
        pendingSet = nullptr;
        delete set;
        return;
    }
    tracing->SelectPoint(-1, set, set != nullptr);
    tracing->NextStep(set, set != nullptr);
    scene->Panels().ShowCephalometryTab(visible, false, set);
    for (int view = 0; view < 6; ++view)
        Cephalometry::PartOf(scene).SetViewJawsVisible(false, false, view, set);
    // The set is handed over only now, after the exchange, the first step, the tab and the view
    // changes have been given it to record in, so that they form one undo step.
    pendingSet = nullptr;
    History::HistoryManager::Instance().AddSet(set);

    toolBox->setFocus(Qt::OtherFocusReason);
    toolBox->setCurrentIndex(toolBox->currentIndex() + 1);
    DeleteFloatingWindows();
    if (Cephalometry::Cephalometry* started = Cephalometry::PartOf(scene).GetCephalometry()) {
        analysisNameLabel->setText(QString::fromStdWString(started->GetName()));
        if (helpPictureCheckBox->isChecked())
            started->NotifyCurrentPointChanged();
        else
            started->NotifyChanged();
    }
    NotifyViews();
    NotifyActions();
}

// Builds a fresh, still hidden window, which the callers fill and then open with
// ShowPictureWindow. The viewer is deleted before the window because it is the window's child: the
// other way round the window would delete it first and the delete of pictureViewer would hit freed
// memory.
void CephalometryTabWidget::MakePictureWindow()
{
    delete pictureViewer;
    pictureViewer = nullptr;
    delete pictureWindow;
    pictureWindow = new QScrollArea();
    pictureWindow->setObjectName(QStringLiteral("CephalometryPictureWindow"));
    pictureWindow->setWindowFlags(pictureWindow->windowFlags() | Qt::FramelessWindowHint);
    pictureWindow->setFrameShape(QFrame::NoFrame);
    pictureViewer = new ViewPictureWidget(pictureWindow, true, true);
    // The viewer fills the window and scrolls its picture itself, so that the calibration
    // controls beside the picture stay in sight however far the picture is scrolled.
    pictureWindow->setWidgetResizable(true);
    pictureWindow->setWidget(pictureViewer);
}

void CephalometryTabWidget::ShowPictureWindow(bool modal)
{
    if (!pictureWindow || !pictureViewer)
        return;
    const QRect desktop = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : QRect();
    // The window takes the viewer's size unless that exceeds the screen, and then it stays 100
    // pixels under the screen: a viewer 2500 wide on a 1920 screen gives 1820, while 1900 is kept
    // as it is. The height follows the same rule.
    int width = pictureViewer->width();
    if (width > desktop.width())
        width = desktop.width() - 100;
    int height = pictureViewer->height();
    if (height > desktop.height())
        height = desktop.height() - 100;
    // The modality has to be set before show, as Qt does not apply it to a window that is already
    // visible.
    if (modal)
        pictureWindow->setWindowModality(Qt::WindowModal);
    pictureWindow->resize(width, height);
    pictureWindow->show();
}

// Opens the X-ray for calibration and returns without waiting for the user; the result arrives
// through CalibrationDone. The viewer is new each time, so the connection is made once per viewer
// and goes with it.
void CephalometryTabWidget::CalibratePictureActionTriggered()
{
    Geometry::Geometry* scene = ActiveScene();
    if (!scene)
        return;
    MakePictureWindow();
    connect(pictureViewer, &ViewPictureWidget::CalibrationDone, this,
            &CephalometryTabWidget::CalibrationDoneSlot);
    Images::InternalImage* picture = Geometry::GetXRayPicture(*scene);
    QImage* image = picture ? picture->GetImage() : nullptr;
    if (!image)
        return;
    pictureViewer->SetCalibrationMode(true);
    pictureViewer->SetImage(*image);
    ShowPictureWindow(true);
}

// Writes the calibrated image and its settings back to the X-ray picture and then starts again
// from the beginning. Because the picture is now marked calibrated, the restart passes over the
// calibration question; if the viewer was not calibrated, nothing is written and the question
// comes again.
void CephalometryTabWidget::CalibrationDoneSlot()
{
    Geometry::Geometry* scene = ActiveScene();
    if (!scene)
        return;
    Images::InternalImage* picture = Geometry::GetXRayPicture(*scene);
    if (pictureViewer && pictureViewer->IsCalibrated() && picture) {
        const QImage calibrated = pictureViewer->GetImage();
        picture->ReplaceImage(&calibrated, true, nullptr);
        picture->SetCalibrated(true);
        picture->SetNoseDirectionRight(pictureViewer->IsNoseDirectionRight());
        if (pictureViewer->IsSetAsCephalometry())
            scene->XRay().SetXRayIndex(scene->GetParameters().xRayIndex, false, true, nullptr);
    }
    StartCephalometryClickedSlot();
}

// The step and the switch to point mode are given the same set, so that one undo takes both back.
// AddSet comes after both calls, when the set is complete.
void CephalometryTabWidget::NextStepClickedSlot()
{
    Geometry::Geometry* scene = ActiveScene();
    Cephalometry::Cephalometry* tracing = scene ? Cephalometry::PartOf(scene).GetCephalometry() : nullptr;
    if (!tracing)
        return;
    auto* set = new (std::nothrow) History::HistorySet();
    tracing->NextStep(set, set != nullptr);
    Cephalometry::PartOf(scene).SetCephalometryPointMode(set);
    History::HistoryManager::Instance().AddSet(set);
    NotifyActions();
    NotifyViews();
}

void CephalometryTabWidget::PrevStepClickedSlot()
{
    Geometry::Geometry* scene = ActiveScene();
    Cephalometry::Cephalometry* tracing = scene ? Cephalometry::PartOf(scene).GetCephalometry() : nullptr;
    if (!tracing)
        return;
    auto* set = new (std::nothrow) History::HistorySet();
    tracing->PreviousStep(set, set != nullptr);
    Cephalometry::PartOf(scene).SetCephalometryPointMode(set);
    History::HistoryManager::Instance().AddSet(set);
    NotifyActions();
    NotifyViews();
}

void CephalometryTabWidget::ResetAllClickedSlot()
{
    Geometry::Geometry* scene = ActiveScene();
    if (!scene)
        return;
    DeleteFloatingWindows();
    Cephalometry::PartOf(scene).ResetCephalometry(currentDefinitionPath);
    NotifyActions();
    NotifyViews();
}

// Adds one header row and one row per function to the shared HTML table, so the caller has to
// frame it with HtmlTableBegin and HtmlTableEnd. finished also copies the harmony values to
// harmonyValues; comparison hides kind 10 on an uncalibrated picture. A null tracing adds nothing,
// not even the header.
void CephalometryTabWidget::WriteResultRows(Cephalometry::Cephalometry* tracing, bool calibrated,
                                            bool finished, bool comparison)
{
    if (!tracing)
        return;
    Utils::HtmlRowBegin();
    for (const char* header :
         {QT_TR_NOOP("LP"), QT_TR_NOOP("Name"), QT_TR_NOOP("Sign"), QT_TR_NOOP("Unit"), QT_TR_NOOP("Value"),
          QT_TR_NOOP("Normal"), QT_TR_NOOP("Standart deviation"), QT_TR_NOOP("Difference")})
        Utils::HtmlHeaderCell(tr(header).toStdWString());
    Utils::HtmlRowEnd();
    bool noted[6] = {false, false, false, false, false, false};
    for (size_t p = 0; p < tracing->functions.size(); ++p) {
        const Cephalometry::CephalometryFunction* f = tracing->functions[p];
        if (!f)
            continue;
        Utils::HtmlRowBegin();
        // The number is the place in functions, counting missing entries too: if the second of
        // three is null, the rows are numbered 1 and 3.
        Utils::HtmlCell(std::to_wstring(p + 1), false);
        Utils::HtmlCell(f->name, f->task == 7);
        if (f->task == 7) {
            Utils::HtmlRowEnd();
            continue;
        }
        Utils::HtmlCell(f->sign, false);
        Utils::HtmlCell(Cephalometry::Cephalometry::GetFunctionUnit(f->task), false);
        // Kinds 4 and 5 show their value without calibration too, and kind 10 does so outside a
        // comparison; the others need a calibrated picture.
        const bool kindShown = f->task == 4 || f->task == 5 || (!comparison && f->task == 10);
        float value = 0.0f;
        // A function whose inputs are missing has no value: it shows "-" rather than a 0.
        const bool computed = tracing->TryComputeFunction(f->task, f->arg1, f->arg2, f->arg3, f->arg4,
                                                          f->angle, false, &value) &&
                              !std::isnan(value);
        const bool valueShown = (calibrated || kindShown) && computed;
        Utils::HtmlCell(valueShown ? CephalometryTabWidgetTracingNumber(value).toStdWString() : std::wstring(L"-"), false);
        Utils::HtmlCell(CephalometryTabWidgetTracingNumber(f->exp).toStdWString(), false);
        Utils::HtmlCell(CephalometryTabWidgetTracingNumber(f->dev).toStdWString(), false);
        // The grade is stricter than the value: on an uncalibrated picture a computed kind 10
        // function shows its number outside a comparison, but a dash for the grade.
        const bool gradeShown = (calibrated || f->task == 4 || f->task == 5) && computed;
        Utils::HtmlCell(gradeShown ? StarGrade(value, f->exp, f->dev).toStdWString() : std::wstring(L"-"),
                        false);
        Utils::HtmlRowEnd();
        if (finished) {
            for (int k = 0; k < 6; ++k) {
                // The first function with a matching sign fills the slot, and noted keeps later
                // ones with the same sign from overwriting it. A value shown as a dash is stored
                // as 0, which also uses up the slot.
                if (!noted[k] && f->sign == kHarmonySigns[k]) {
                    harmonyValues[k] = valueShown ? value : 0.0f;
                    noted[k] = true;
                    break;
                }
            }
        }
    }
}

// Draws the shared HTML table as it stands at the moment of the call, so the caller must have
// ended the table first. The picture takes the size of the laid out document, cut to whole pixels:
// 640.8 gives 640.
QImage CephalometryTabWidget::MakeResultsPicture()
{
    QTextDocument document;
    document.setHtml(QString::fromStdWString(Utils::GetHtmlTable()));
    const QSizeF size = document.size();
    QImage picture(static_cast<int>(size.width()), static_cast<int>(size.height()), QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    // A new QImage holds undefined pixels and the text alone does not cover them all, so the white
    // ground is needed.
    picture.fill(Qt::white);
    picture.setDotsPerMeterX(picture.width());
    picture.setDotsPerMeterY(picture.height());
    document.documentLayout()->setPaintDevice(&picture);
    QPainter painter(&picture);
    document.drawContents(&painter);
    painter.end();
    return picture;
}

void CephalometryTabWidget::OfferResultsPicture(const QImage& picture)
{
    const auto answer =
        QMessageBox::question(nullptr, tr("Results"), tr("Do you want to add results picture?"),
                              QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    QInputDialog input(this);
    input.setObjectName(QStringLiteral("ResultsPictureNameDialog"));
    input.setLabelText(tr("Enter picture name:"));
    input.setModal(true);
    if (input.exec() != QDialog::Accepted)
        return;
    // The scene is asked for only now, after the dialogs have run, so the picture goes to the
    // model set that is active at this moment.
    Geometry::Geometry* scene = ActiveScene();
    if (!scene || picture.isNull())
        return;
    auto* image = new (std::nothrow) Images::InternalImage(-1);
    if (!image)
        return;
    auto* copy = new (std::nothrow) QImage(picture);
    // When loading fails, the copy and the image still belong here and are both deleted. On
    // success neither is deleted: the copy is left with the image, which is handed to the scene.
    if (!copy || !image->LoadFromFile(copy, input.textValue().toStdWString(), std::wstring(), false, false)) {
        delete copy;
        delete image;
        return;
    }
    scene->AddInternalImage(image, nullptr, true);
}

// Finishing needs a chosen X-ray and every landmark placed; only then are the results table
// written, the harmony box shown where the analysis calls for it, and the picture offered. A
// failed check returns before harmonyValues or the table is touched, so earlier results stay.
void CephalometryTabWidget::FinshCephalometryClickedSlot()
{
    Geometry::Geometry* scene = ActiveScene();
    if (!scene)
        return;
    if (scene->GetParameters().xRayIndex == -1) {
        QMessageBox::critical(this, tr("Cephalometry"), tr("Cephalometry picture is undefined"),
                              QMessageBox::Ok);
        return;
    }
    Cephalometry::Cephalometry* tracing = Cephalometry::PartOf(scene).GetCephalometry();
    if (!tracing || tracing->useR)
        return;
    // The first landmark without a place stops the finish and becomes the selected one, so the
    // user can go on right there: with 0 placed and 1 and 2 missing, landmark 1 is selected.
    // Landmark 2 is reported only at a later attempt.
    for (size_t i = 0; i < tracing->landmarks.size(); ++i) {
        if (tracing->IsPointPlaced(static_cast<int>(i)))
            continue;
        QMessageBox::critical(this, tr("Cephalometry"), tr("Can not finish. All points is not clicked"),
                              QMessageBox::Ok);
        tracing->SelectPoint(static_cast<int>(i), nullptr, true);
        NotifyViews();
        NotifyActions();
        return;
    }
    tracing->NotifyChanged();
    if (visible) {
        ShowCephalometryTable(true);
    } else if (liveTable) {
        liveTable->hide();
        liveTable->close();
    }
    if (liveTable)
        liveTable->move(0, 0);

    // WriteResultRows fills only the slots whose sign occurs in this analysis. Without clearing,
    // the others would bring numbers of the previous finish into the box.
    for (float& value : harmonyValues)
        value = 0.0f;
    Utils::HtmlTableBegin();
    WriteResultRows(tracing, CephalometryTabWidgetTracingIsCalibrated(scene), true, false);
    Utils::HtmlTableEnd();
    // Only an analysis with this word in its name gets a harmony box. The box has no Qt parent
    // that would delete it, so the old one is deleted here before its successor is made.
    if (tracing->GetName().find(L"Hasund") != std::wstring::npos) {
        delete harmonyBox;
        harmonyBox = new HarmonyBoxWidget(nullptr);
        harmonyBox->setObjectName(QStringLiteral("CephalometryHarmonyBox"));
        harmonyBox->SetValues(harmonyValues[0], harmonyValues[1], harmonyValues[2], harmonyValues[3],
                              harmonyValues[4], harmonyValues[5]);
        harmonyBox->show();
    }
    resultsFileButton->setEnabled(true);
    OfferResultsPicture(MakeResultsPicture());
}

void CephalometryTabWidget::OnPrintResultTableToFilePushButtonClicked()
{
    // The table is written afresh from the tracing the file is made for: a study opened and
    // printed without Finish in this session has no table of its own yet, and a table left
    // from another study or a comparison is not this one's.
    Geometry::Geometry* scene = ActiveScene();
    if (Cephalometry::Cephalometry* tracing =
            scene ? Cephalometry::PartOf(scene).GetCephalometry() : nullptr) {
        Utils::HtmlTableBegin();
        // finished is false here, so harmonyValues keeps what the last finish stored.
        WriteResultRows(tracing, CephalometryTabWidgetTracingIsCalibrated(scene), false, false);
        Utils::HtmlTableEnd();
    }
    PrintCephalometryResultTableToFile(this, study, viewShot ? viewShot : CephalometryViewShot());
}

void CephalometryTabWidget::PrintSurgeryReportActionClickedSlot()
{
    PreviewCephalometrySurgeryReport(this, study);
}

void CephalometryTabWidget::paintRequestedPrintSurgeryReport(QPrinter* printer)
{
    PaintCephalometrySurgeryReport(printer, study);
}

} // namespace Components
} // namespace Mivo
