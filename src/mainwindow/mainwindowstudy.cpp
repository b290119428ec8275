// Installing a study in the main window (every view layout and panel lets go of the old
// one before it is deleted) and the two presentations of the study's model sets: the
// model-set combo box and the scene menu.
#include "mainwindow/mainwindow.h"

#include "components/views/baseviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "utils/stringutils.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QStackedLayout>
#include <QStackedWidget>

#include <algorithm>

using Mivo::Components::BaseViewWidget;
using Mivo::Studies::Study;

namespace {

// The model-set text of menus: the letter of the index, " - " and the set's name.
QString ModelSetText(int index, const Mivo::Geometry::Geometry& scene)
{
    return QString(QChar(QLatin1Char('A').unicode() + index)) + QStringLiteral(" - ") +
           QString::fromStdWString(scene.GetName());
}

} // namespace

QString MainWindow::GetBaseTitle() const
{
    return QString::fromStdWString(titleText);
}

QString MainWindow::StudyWindowTitle(const std::wstring& file) const
{
    // One form after opening and after saving: the file's name without its extension, so
    // that a dot inside the name ("Smith J. 2024.qel") keeps the whole name.
    const QString name = QFileInfo(QString::fromStdWString(file).replace(QLatin1Char('\\'), QLatin1Char('/')))
                             .completeBaseName();
    return name.isEmpty() ? GetBaseTitle() : GetBaseTitle() + QLatin1Char(' ') + name;
}

void MainWindow::PrepareViewsForStudy(Study* newStudy)
{
    Q_UNUSED(newStudy);
    if (!centralStack)
        return;
    for (int i = 0; i < centralStack->count(); ++i)
        if (auto* layout = qobject_cast<BaseViewWidget*>(centralStack->widget(i)))
            layout->ResetViews(nullptr);
}

void MainWindow::SetStudy(Study* newStudy, bool resetViews)
{
    Q_UNUSED(resetViews);
    if (newStudy) {
        if (Mivo::Geometry::Geometry* active = newStudy->GetActiveGeometry()) {
            // No set-up step is chosen in a freshly installed study.
            active->initialNamedMatrix = 1000;
            active->finalNamedMatrix = 1000;
        }
    }

    // The layouts in their fixed order: DICOM slot, spare slot, six views, custom,
    // superimposition, one view, four views, double view, occlusion.
    QWidget* const layouts[] = {dicomViewWidget,   panoramicViewWidget, sixViewWidget,
                                customViewWidget,  superimpositionViewWidget, oneViewWidget,
                                fourViewWidget,    doubleViewWidget,    occlusionViewWidget};
    for (QWidget* widget : layouts)
        if (auto* layout = qobject_cast<BaseViewWidget*>(widget))
            layout->SetStudy(nullptr);

    // A new study opens in the one view, switched to as a layout is chosen: only the active
    // layout draws its scene, so the one view shown but left inactive (after an import made
    // in another layout) would stay empty.
    if (newStudy && oneViewWidget && centralStack) {
        if (auto* one = qobject_cast<BaseViewWidget*>(oneViewWidget))
            SetCurrentLayout(one);
        centralStack->setCurrentWidget(oneViewWidget);
        currentLayout = oneViewWidget;
    }

    ContourPanelStudyInstalling(newStudy);

    // The undo records refer to the old study's objects; they go before the study.
    Mivo::History::HistoryManager::Instance().Clear();

    Study* old = study;
    study = newStudy;
    if (old && old != newStudy)
        delete old;

    if (newStudy) {
        if (Mivo::Geometry::Geometry* active = newStudy->GetActiveGeometry())
            active->SetProgress(this);
        TellSceneOfActivePanels();
        const std::vector<Mivo::Studies::StudyObserver*>& observers = newStudy->GetObservers();
        if (std::find(observers.begin(), observers.end(), this) == observers.end())
            newStudy->AddObserver(this);
        OnObjectsChanged();
        RepaintVolumeViews();
    }

    for (QWidget* widget : layouts)
        if (auto* layout = qobject_cast<BaseViewWidget*>(widget))
            layout->SetStudy(newStudy);

    setWindowTitle(newStudy ? StudyWindowTitle(newStudy->fileName) : GetBaseTitle());

    // The new study's views were set up afresh: an open cephalometry panel turns the view to
    // its film again at the refresh, as when it opens.
    if (newStudy)
        cephalometryActionsEnabled = false;
    UpdateActions();
    RefreshPicturesPanel();
    UpdateModelSetMenus();
    ContourPanelStudyInstalled();
}

void MainWindow::UpdateModelSetMenus()
{
    if (modelSetComboBox) {
        updatingActions = true;
        modelSetComboBox->clear();
    }
    if (study) {
        for (int i = 0; i < study->GetGeometryCount(); ++i) {
            Mivo::Geometry::Geometry* scene = study->GetGeometry(i);
            if (!scene)
                continue;
            // Every model set is shown without a colour map. Its positions stay as they are:
            // showing the initial position here made it the one the teeth are edited in, so
            // a reopened study or a panel shown again lost its chosen final position, and a
            // tooth moved then changed the patient's initial position. Going back to the
            // first set-up step would show the start while the final position is chosen and
            // leave the teeth unmovable, so the shown step stays too.
            scene->GetParameters().colourMapMode = 0;
            if (modelSetComboBox)
                modelSetComboBox->addItem(ModelSetText(i, *scene), i);
        }
        if (modelSetComboBox)
            modelSetComboBox->setCurrentIndex(modelSetComboBox->findData(study->GetActiveGeometryIndex()));
    }
    updatingActions = false;

    if (sceneMenu) {
        sceneMenu->clear();
        if (study)
            for (int i = 0; i < study->GetGeometryCount(); ++i)
                if (Mivo::Geometry::Geometry* scene = study->GetGeometry(i))
                    sceneMenu->addAction(ModelSetText(i, *scene))->setData(i);
        if (!sceneMenuConnected) {
            connect(sceneMenu, &QMenu::triggered, this, &MainWindow::GeometryIndexChanged);
            sceneMenuConnected = true;
        }
    }
}

void MainWindow::GeometryIndexChanged(QAction* action)
{
    if (updatingActions || !study || !action)
        return;
    const int index = action->data().toInt();
    study->SetActiveGeometry(static_cast<uint32_t>(index));

    // A segmented model set keeps the contour panel's switch while the panel is open.
    Mivo::Geometry::Geometry* scene = study->GetGeometry(index);
    if (scene && scene->Picking().IsSegmentationFinished() && HasSidePanel(ContoursPanel))
        scene->SetVolumeVisible(IsSidePanelActive(ContoursPanel));
    // The cephalometry panel keeps its own views.
    if (IsCephalometryPanelShown()) {
        ShowChosenSetInCephalometryPanel();
        return;
    }
    if (auto* layout = qobject_cast<BaseViewWidget*>(currentLayout))
        layout->ResetViews(nullptr);
    UpdatePanelTitles();
    RefreshPicturesPanel();
}
