/*
 * Offers two buttons and reports the choice as the dialog's result: each slot closes the dialog
 * through done() with its own code. Neither code equals QDialog::Accepted or Rejected, so Qt emits
 * finished() but not accepted() or rejected(), and callers must compare the result.
 */
#include "components/setup/howaddnewmodeldialog.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

HowAddNewModelDialog::HowAddNewModelDialog(QWidget* parent) : QDialog(parent), value(-1)
{
    setWindowModality(Qt::WindowModal);
    setMinimumSize(300, 150);
    setMaximumSize(300, 150);
    setWindowTitle(tr("How to add a new model?"));
    auto* layout = new QVBoxLayout(this);
    onlySTLButton = new QPushButton(tr("Add only 3D model"), this);
    mergeButton = new QPushButton(tr("Merge it another model"), this);
    layout->addWidget(onlySTLButton);
    layout->addWidget(mergeButton);
    connect(onlySTLButton, &QPushButton::clicked, this, &HowAddNewModelDialog::OnlySTL);
    connect(mergeButton, &QPushButton::clicked, this, &HowAddNewModelDialog::MergeModels);
}

void HowAddNewModelDialog::OnlySTL()
{
    done(OnlyModelResult);
}

void HowAddNewModelDialog::MergeModels()
{
    done(MergeResult);
}

} // namespace Components
} // namespace Mivo
