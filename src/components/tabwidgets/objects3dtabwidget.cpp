#include "components/tabwidgets/objects3dtabwidget.h"

#include "components/findbestocclustionwidget.h"
#include "geometry/geometry.h"
#include "studies/study.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace Mivo {
namespace Components {

Objects3DTabWidget::Objects3DTabWidget(QWidget* parent) : TabVisibility(parent), study(nullptr)
{
    setObjectName(QStringLiteral("Objects3DTabWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());
    findBestOcclusionButton = new QPushButton(tr("Find best occlusion"), this);
    findBestOcclusionButton->setObjectName(QStringLiteral("FindBestOcclusionButton"));
    layout->addWidget(findBestOcclusionButton);
    layout->addStretch(1);
    connect(findBestOcclusionButton, &QPushButton::clicked, this,
            &Objects3DTabWidget::FindBestOcclusionButtonClicked);
}

void Objects3DTabWidget::SetStudy(Studies::Study* value)
{
    study = value;
    findBestOcclusionButton->setEnabled(study && study->GetActiveGeometry());
}

void Objects3DTabWidget::FindBestOcclusionButtonClicked()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    // One use: made, filled, run modally and deleted.
    std::unique_ptr<FindBestOcclustionWidget> dialog(new FindBestOcclustionWidget(this));
    dialog->FillTargets(scene);
    if (dialog->exec() == QDialog::Accepted)
        scene->FindBestOcclusion(dialog->GetParameters());
}

} // namespace Components
} // namespace Mivo
