#include "components/dialogs/tipdialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include "applicationsettings/applicationsettings.h"

namespace Mivo {
namespace Components {

TipDialog::TipDialog(QWidget* reference_, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), reference(reference_)
{
    setObjectName(QStringLiteral("TipDialog"));
    auto* column = new QVBoxLayout(this);
    label = new QLabel(this);
    label->setWordWrap(true);
    checkBox = new QCheckBox(tr("Show tips"), this);
    column->addWidget(label);
    column->addWidget(checkBox);
    connect(checkBox, &QCheckBox::stateChanged, this, &TipDialog::ShowStateChangedSlot);
}

void TipDialog::SetText(const QString& text)
{
    label->setText(text);
    adjustSize();
}

void TipDialog::SetChecked(bool checked)
{
    checkBox->setChecked(checked);
}

void TipDialog::MoveNextTo(QWidget* target)
{
    if (!target)
        return;
    QPoint point = target->pos();
    if (QWidget* parent = target->parentWidget())
        point = parent->mapToGlobal(point);
    // A tip laid inside the reference's parent is moved in that parent's coordinates; the
    // tip as built here is a window of its own, which moves in screen coordinates.
    if (!isWindow() && reference && reference->parentWidget())
        point = reference->parentWidget()->mapFromGlobal(point);
    move(point.x() - width(), point.y() - height() - 20);
}

void TipDialog::ShowStateChangedSlot(int)
{
    ApplicationSettings::ApplicationSettings::Instance().showTips = checkBox->isChecked();
}

} // namespace Components
} // namespace Mivo
