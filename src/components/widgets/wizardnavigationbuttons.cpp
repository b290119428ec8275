/*
 * Builds the row's buttons through one lambda and returns plain pointers to them. The row owns the
 * buttons and the layout, so the pointers are valid only as long as those widgets live.
 */
#include "components/widgets/wizardnavigationbuttons.h"

#include "components/widgets/createicon.h"

#include <QFile>
#include <QHBoxLayout>
#include <QStyle>

namespace Mivo {
namespace Components {

WizardNavigationButtons WizardNavigationButtons::Create(QWidget* row)
{
    auto* layout = new QHBoxLayout(row);
    // Each call appends its button to the layout, so the order of the calls below is the order on
    // screen.
    auto make = [row, layout](const char* picture, QStyle::StandardPixmap fallback) {
        auto* button = new QPushButton(row);
        const QString path = QString::fromLatin1(picture);
        button->setIcon(QFile::exists(path) ? CreateIcon(path) : row->style()->standardIcon(fallback));
        layout->addWidget(button);
        return button;
    };
    WizardNavigationButtons buttons;
    buttons.prevTopic = make(":/resources/double_left.png", QStyle::SP_MediaSeekBackward);
    buttons.prevItem = make(":/resources/single_left.png", QStyle::SP_ArrowLeft);
    buttons.nextItem = make(":/resources/single_right.png", QStyle::SP_ArrowRight);
    buttons.nextTopic = make(":/resources/double_right.png", QStyle::SP_MediaSeekForward);
    return buttons;
}

} // namespace Components
} // namespace Mivo
