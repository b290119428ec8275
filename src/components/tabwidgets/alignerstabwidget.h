#pragma once

#include "components/settings/tabvisibility.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

#include <vector>

class QCheckBox;
class QFileDialog;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSlider;

namespace Mivo {
namespace Geometry {
class Geometry;
class GeometryObject;
} // namespace Geometry
namespace Studies {
class Study;
}
namespace Components {

class MyLabel;
class ProgressDialog;

// The aligner treatment panel: both jaws' aligner steps side by side in a step table whose
// rows are the combined steps; which rows advance each jaw (and the selected tooth) can be
// chosen, which re-times the teeth's step matrices; the teeth are shown at a row; the
// distances between neighbouring teeth per step are computed from here.
class AlignersTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    using Column = QList<QPair<QCheckBox*, QLabel*>>;

    explicit AlignersTabWidget(QWidget* parent);

    void SetTabActive(bool value) override;

    void Update(Studies::Study* study);
    void Clear();
    void SetCurrentStep(int row);
    void BuildStepTable();
    void RebuildStepTableFromMapping();
    void FillStepList(QListWidget* list, bool upper);
    void SetUpStepSlider(QSlider* slider, bool upper);
    void UpdateStepMapping();
    void RetimeJawSteps(bool upper);
    void RetimeToothSteps(Geometry::GeometryObject* tooth);
    bool IsToothColumnInSync(const std::vector<int>& counters) const;
    void StepLabelClicked();
    void UpperStepBoxClicked(bool);
    void LowerStepBoxClicked(bool);
    void ToothStepBoxClicked(bool);

    // The panel's progress dialog, shared by every instance and made on first use.
    ProgressDialog* GetProgressDialog();

    // The step positions of an object's aligner-step matrices: the distinct positions (the
    // first matrix and every one that differs from the one before), their count, and one
    // change counter per stored step.
    static std::vector<int> GetStepChangeCounters(const Geometry::GeometryObject* object);
    static int GetStepPositionCount(const Geometry::GeometryObject* object);

    // Read by tests.
    Studies::Study* GetStudy() const { return study; }
    QListWidget* GetUpperStepList() const { return upperStepList; }
    QListWidget* GetLowerStepList() const { return lowerStepList; }
    QSlider* GetUpperStepSlider() const { return upperStepSlider; }
    QSlider* GetLowerStepSlider() const { return lowerStepSlider; }
    QSlider* GetStepSlider() const { return stepSlider; }
    QPushButton* GetPreviousStepButton() const { return previousStepButton; }
    QPushButton* GetNextStepButton() const { return nextStepButton; }
    QPushButton* GetEditJawStepsButton() const { return editJawStepsButton; }
    QPushButton* GetEditToothStepsButton() const { return editToothStepsButton; }
    QPushButton* GetCalculateDistancesButton() const { return calculateDistancesButton; }
    QPushButton* GetSavePdfButton() const { return savePdfButton; }
    // The PDF export's file dialog, made on first use and kept (null before).
    QFileDialog* GetSavePdfDialog() const { return savePdfDialog; }
    QLabel* GetNameLabel() const { return nameLabel; }
    const Column& GetUpperColumn() const { return upperColumn; }
    const Column& GetLowerColumn() const { return lowerColumn; }
    const Column& GetToothColumn() const { return toothColumn; }
    const QList<MyLabel*>& GetRowLabels() const { return rowLabels; }

public slots:
    void CalculateToothDistances();
    // The aligner-steps PDF: the file dialog, then the case name and date, then the
    // generator on a thread of its own (alignerstabwidgetpdf.cpp).
    void SavePDFStep();
    void SavePDFStep2();
    void ThreadError(QString text);
    void ThreadFinished();

private:
    Geometry::Geometry* Scene() const;
    // The selected object when it is a tooth (no attachment).
    Geometry::GeometryObject* SelectedTooth() const;
    void RemoveRows();
    // Three boxes and labels and the row label of one table row, placed and connected.
    void AddRow(int row, bool upperChecked, bool lowerChecked, bool toothChecked);
    void FinishTable();
    // "Start", "1", "2", ... for the checked boxes, "  " for the others.
    static void Relabel(const Column& column);
    void RelabelRows();
    // Per row, the checked boxes so far minus one; cut after the first occurrence of a
    // repeated last value.
    static std::vector<int> CheckedIndices(const Column& column, bool cut);
    static int CheckedCount(const Column& column);
    // The column handlers' common part.
    void ColumnClicked(Column& column, int count, int which);
    void EnableColumnForEditing(Column& column);
    static void Repolish(QWidget* widget);

    Studies::Study* study = nullptr;
    bool building = false;
    QListWidget* upperStepList = nullptr;
    QListWidget* lowerStepList = nullptr;
    QSlider* upperStepSlider = nullptr;
    QSlider* lowerStepSlider = nullptr;
    QSlider* stepSlider = nullptr;
    QPushButton* previousStepButton = nullptr;
    QPushButton* nextStepButton = nullptr;
    QLabel* nameLabel = nullptr;
    QPushButton* editJawStepsButton = nullptr;
    QPushButton* editToothStepsButton = nullptr;
    QPushButton* calculateDistancesButton = nullptr;
    QPushButton* savePdfButton = nullptr;
    QFileDialog* savePdfDialog = nullptr;
    QWidget* tableContainer = nullptr;
    QGridLayout* tableLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    Column upperColumn;
    Column lowerColumn;
    Column toothColumn;
    QList<MyLabel*> rowLabels;
};

} // namespace Components
} // namespace Mivo
