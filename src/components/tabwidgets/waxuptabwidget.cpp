/*
 * Fills a panel with 32 tooth buttons and turns a click into a request to load that tooth into the
 * study. The button's text is the only data passed on: ToothButtonClicked gives it to
 * ComputePlacement, which looks up the tooth on the dental arch and builds a matrix, and the study
 * then loads the mesh with it. A click without a study does nothing.
 */
#include "components/tabwidgets/waxuptabwidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "layers/layercontainer.h"
#include "layers/toothpositions.h"
#include "math/matrix.h"
#include "math/vector.h"
#include "math/vectoroperations.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

namespace {
// Rows as the dentist sees the mouth: upper right and left, then lower right and left.
const int kToothRows[4][8] = {{18, 17, 16, 15, 14, 13, 12, 11},
                              {21, 22, 23, 24, 25, 26, 27, 28},
                              {48, 47, 46, 45, 44, 43, 42, 41},
                              {31, 32, 33, 34, 35, 36, 37, 38}};
} // namespace

// Makes one button per entry of kToothRows, in the same rows and columns as the table.
WaxUpTabWidget::WaxUpTabWidget(QWidget* parent) : TabVisibility(parent)
{
    setObjectName(QStringLiteral("WaxUpTabWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());
    layout->addWidget(new QLabel(tr("Tooth"), this));
    auto* grid = new QGridLayout();
    grid->setSpacing(LayoutSpacing());
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 8; ++column) {
            const QString number = QString::number(kToothRows[row][column]);
            auto* button = new QPushButton(number, this);
            button->setObjectName(QStringLiteral("WaxUpTooth") + number);
            // The Ignored policy lets the eight columns share the panel's width instead of asking
            // for the buttons' preferred size, and the minimum stops them shrinking below 24
            // pixels.
            button->setMinimumWidth(24);
            button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            // The number is captured by value, as the local string is gone by the time of a click.
            connect(button, &QPushButton::clicked, this, [this, number]() { ToothButtonClicked(number); });
            grid->addWidget(button, row, column);
        }
    }
    layout->addLayout(grid);
    layout->addStretch(1);
}

// The first digit decides the jaw: "21" counts as upper and uses teeth[0], "36" as lower and uses
// teeth[1]. A tooth whose jaw has no entries skips the arch step, so "36" then gets just the half
// turn.
Math::Matrix WaxUpTabWidget::ComputePlacement(Studies::Study& study, const QString& tooth)
{
    Math::Matrix placement;
    const bool upper = tooth.startsWith(QLatin1Char('1')) || tooth.startsWith(QLatin1Char('2'));
    const bool lower = tooth.startsWith(QLatin1Char('3')) || tooth.startsWith(QLatin1Char('4'));
    const Layers::ToothPositions& arch = study.GetLayers().parameters.toothPositions;
    if ((upper && !arch.teeth[0].empty()) || (lower && !arch.teeth[1].empty())) {
        const Layers::ToothPosition position = Layers::FindToothPosition(arch, tooth.toInt());
        const Math::Point& a = position.point;
        const Math::Vector b(position.direction);
        // The arch plane's normal from the current jaw's two reference directions.
        const int jaw = arch.currentJaw == 1 ? 1 : 0;
        const Math::Vector u(arch.referencePoints[jaw][0]);
        Math::Point normal = u.CrossProduct(arch.referencePoints[jaw][1]);
        Utils::FlipXZ(normal);
        Math::Matrix rotation;
        rotation.SetFromAxes(b, Math::Vector(normal));
        rotation.Invert();
        // Translation comes before the rotation; matrix steps do not commute, so swapping them
        // would move the tooth elsewhere.
        placement.Translate(a.x, a.y, a.z);
        placement.Multiply(rotation);
    }
    // Outside the block above on purpose of the result: the half turn applies to a lower tooth
    // with or without arch data.
    if (lower)
        placement.RotateX(180.0f);
    return placement;
}

void WaxUpTabWidget::ToothButtonClicked(QString tooth)
{
    if (!study)
        return;
    study->LoadWaxUpTeeth(tooth, ComputePlacement(*study, tooth), 0.0f, 0);
}

} // namespace Components
} // namespace Mivo
