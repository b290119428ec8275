/*
 * Lets the user pick two different model sets of a study and leaves their scene indices in the
 * dialog. Choosing a row in the first list rebuilds the second list without that scene; choosing
 * there turns the row back into a scene index and enables Compare. The two selection slots share
 * firstIndex, so a row of the second list only has meaning for the first choice it was built from.
 * A new first choice or a new study therefore disables Compare again.
 */
#include "components/setup/choosemodelforsuperimpositiondialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "geometry/geometry.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

ChooseModelForSuperimpositionDialog::ChooseModelForSuperimpositionDialog(Studies::Study* study_,
                                                                         QWidget* parent)
    : QDialog(parent), study(study_), firstIndex(0), secondIndex(0)
{
    setWindowTitle(tr("Choose models to superimposition"));
    firstLabel = new QLabel(tr("First model"), this);
    secondLabel = new QLabel(tr("Second model"), this);
    compareButton = new QPushButton(tr("Compare"), this);
    cancelButton = new QPushButton(tr("Cancel"), this);
    firstList = new QListWidget(this);
    secondList = new QListWidget(this);
    connect(compareButton, &QPushButton::clicked, this,
            &ChooseModelForSuperimpositionDialog::CompareClickedSlot);
    connect(cancelButton, &QPushButton::clicked, this,
            &ChooseModelForSuperimpositionDialog::CancelClickedSlot);
    connect(firstList, &QListWidget::currentRowChanged, this,
            &ChooseModelForSuperimpositionDialog::SelectOnClickFirst);
    connect(secondList, &QListWidget::currentRowChanged, this,
            &ChooseModelForSuperimpositionDialog::SelectOnClickSecond);

    auto* grid = new QGridLayout(this);
    grid->addWidget(firstLabel, 0, 0, 1, 2);
    grid->addWidget(secondLabel, 0, 3, 1, 2);
    grid->addWidget(firstList, 1, 0, 1, 2);
    grid->addWidget(secondList, 1, 3, 1, 2);
    grid->addWidget(cancelButton, 2, 0, 1, 2);
    grid->addWidget(compareButton, 2, 3, 1, 2);

    // Runs after the widgets exist, since SetStudy touches Compare and both lists.
    SetStudy(study_);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

QString ChooseModelForSuperimpositionDialog::EntryText(int index) const
{
    const Geometry::Geometry* scene = study ? study->GetGeometry(index) : nullptr;
    const QString name = scene ? QString::fromStdWString(scene->GetName()) : QString();
    // The letter comes from the scene index, not the list row, so a scene keeps its letter in both
    // lists: index 2 gives 'A' + 2, hence "Model C - " and the name.
    return tr("Model") + QLatin1Char(' ') + QChar(QLatin1Char('A').unicode() + index) +
           QStringLiteral(" - ") + name;
}

void ChooseModelForSuperimpositionDialog::SetStudy(Studies::Study* value)
{
    study = value;
    compareButton->setEnabled(false);
    // Clearing the lists must not run the selection slots on a half-filled state.
    const QSignalBlocker blockFirst(firstList);
    const QSignalBlocker blockSecond(secondList);
    firstList->clear();
    secondList->clear();
    if (!study)
        return;
    for (int i = 0; i < study->GetGeometryCount(); ++i)
        if (study->GetGeometry(i))
            firstList->addItem(EntryText(i));
}

void ChooseModelForSuperimpositionDialog::SelectOnClickFirst(int)
{
    const int row = firstList->currentRow();
    if (row >= 0 && study && study->GetGeometry(row)) {
        // Blocked so that emptying the list does not call SelectOnClickSecond in the middle of the
        // rebuild.
        const QSignalBlocker block(secondList);
        secondList->clear();
        firstIndex = row;
        for (int i = 0; i < study->GetGeometryCount(); ++i)
            if (i != row && study->GetGeometry(i))
                secondList->addItem(EntryText(i));
    }
    // The rebuilt second list has no chosen row yet, so an earlier secondIndex must not be
    // accepted.
    compareButton->setEnabled(false);
}

void ChooseModelForSuperimpositionDialog::SelectOnClickSecond(int)
{
    // With three scenes and firstIndex 1 the list shows scenes 0 and 2: row 0 is below 1 and stays
    // 0, row 1 becomes 2. Row -1, no selection, leaves secondIndex alone.
    const int row = secondList->currentRow();
    if (row < 0) {
        compareButton->setEnabled(false);
        return;
    }
    // The second list holds every scene but the first one.
    secondIndex = row < firstIndex ? row : row + 1;
    compareButton->setEnabled(true);
}

void ChooseModelForSuperimpositionDialog::CompareClickedSlot()
{
    accept();
}

void ChooseModelForSuperimpositionDialog::CancelClickedSlot()
{
    reject();
}

} // namespace Components
} // namespace Mivo
