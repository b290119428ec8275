/*
 * A form over one implant record, with text fields and layer controls above a scrollable profile
 * editor. SetImplantSettings binds the record and fills the form; after that, segment and offset
 * edits go from the slots into the record, followed by a refresh of the render area so that its
 * boxes and drawing keep up. The layer combo decides which layer those controls act on, and its
 * index is passed to the render area so that both work on the same one. Saving checks the names
 * and the segment count and closes the dialog with accept() once they pass.
 */
#include "components/implants/implantscreatordialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "components/dialogs/modalrunner.h"
#include "components/implants/implantscreatorrenderareawidget.h"
#include "components/widgets/spinbox.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "implants/implantslibrary.h"

namespace Mivo {
namespace Components {

ImplantsCreatorDialog::ImplantsCreatorDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Implant creator"));
    setFixedSize(800, 650);

    auto* grid = new QGridLayout;
    int row = 0;
    // row is captured by reference, so each call takes the next grid row, and the rows added
    // further down carry on at 3 after the three text fields.
    auto textField = [this, grid, &row](const QString& label) {
        auto* edit = new QLineEdit(this);
        edit->setMinimumWidth(200);
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(edit, row, 1, 1, 2);
        ++row;
        return edit;
    };
    producerEdit = textField(tr("Producer"));
    lineEdit = textField(tr("Line"));
    nameEdit = textField(tr("Name"));

    colorSwatch = new QWidget(this);
    colorSwatch->setFixedSize(40, 20);
    colorSwatch->setAttribute(Qt::WA_StyledBackground, true);
    pickButton = new QPushButton(tr("Pick"), this);
    pickButton->setMaximumWidth(100);
    // A focused auto-default button clicks itself on Return before the dialog sees the key. With
    // this off, Return reaches keyPressEvent and moves the focus on.
    pickButton->setAutoDefault(false);
    pickButton->setDefault(false);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(colorSwatch);
    colorRow->addWidget(pickButton);
    colorRow->addStretch();
    grid->addWidget(new QLabel(tr("Color"), this), row, 0);
    grid->addLayout(colorRow, row, 1, 1, 2);
    ++row;
    grid->addItem(new QSpacerItem(1, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), row++, 0);

    layerCombo = new QComboBox(this);
    // The item order is the layer numbering: the index goes straight to GetLayer and
    // SetCurrentLayer. Index 1 has to stay the abutment, as the render area shows the angle for
    // that number only.
    layerCombo->addItems({tr("Implant"), tr("Abutment"), tr("Insert")});
    showAllLayersBox = new QCheckBox(tr("Show all layers"), this);
    showAllLayersBox->setChecked(true);
    grid->addWidget(new QLabel(tr("Implant layer"), this), row, 0);
    grid->addWidget(layerCombo, row, 1);
    grid->addWidget(showAllLayersBox, row, 2);
    ++row;

    segmentsBox = new SpinBox(this);
    segmentsBox->setRange(0, 100);
    segmentsBox->setSingleStep(1);
    segmentsBox->SetValue(0);
    segmentsBox->setFixedSize(70, 20);
    grid->addWidget(new QLabel(tr("Number of segments"), this), row, 0);
    grid->addWidget(segmentsBox, row, 1, Qt::AlignLeft);
    ++row;

    layerOffsetBox = new QDoubleSpinBox(this);
    layerOffsetBox->setRange(-100.0, 100.0);
    layerOffsetBox->setSingleStep(1.0);
    layerOffsetBox->setDecimals(3);
    layerOffsetBox->setValue(0.0);
    layerOffsetBox->setFixedSize(70, 20);
    grid->addWidget(new QLabel(tr("Layer offset"), this), row, 0);
    grid->addWidget(layerOffsetBox, row, 1, Qt::AlignLeft);
    grid->setColumnStretch(3, 1);

    // Created without a parent because setWidget hands it to the scroll area, which then owns it.
    // At 20 pixels per millimetre, a height of 2500 leaves room for 123 mm below the 40 pixel top
    // margin.
    renderArea = new ImplantsCreatorRenderAreaWidget(nullptr);
    renderArea->setFixedSize(745, 2500);
    scrollArea = new QScrollArea(this);
    scrollArea->setContentsMargins(5, 5, 5, 5);
    scrollArea->setWidget(renderArea);

    saveButton = new QPushButton(tr("Save"), this);
    // Without a focus policy, Save is passed over when Tab, or Return acting as Tab, walks through
    // the fields.
    saveButton->setFocusPolicy(Qt::NoFocus);
    saveButton->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(scrollArea, 1);
    layout->addWidget(saveButton);

    // Connected last, so the starting values set above reach no slot while the form is still being
    // built.
    connect(pickButton, &QPushButton::clicked, this, &ImplantsCreatorDialog::PickColorPushButtonClickedSlot);
    connect(layerCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ImplantsCreatorDialog::ImplantLayerChangedSlot);
    connect(showAllLayersBox, &QCheckBox::stateChanged, this,
            &ImplantsCreatorDialog::ShowAllLayersStateChangedSlot);
    connect(segmentsBox, qOverload<int, bool>(&SpinBox::valueChanged), this,
            &ImplantsCreatorDialog::valueChangedClickSlot);
    connect(layerOffsetBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ImplantsCreatorDialog::LayerOffsetValueChangedSlot);
    connect(saveButton, &QPushButton::clicked, this, &ImplantsCreatorDialog::AddToLibraryClickSlot);
}

void ImplantsCreatorDialog::SetSwatchColor(int red, int green, int blue)
{
    colorSwatch->setStyleSheet(
        QStringLiteral("background-color: rgb(%1, %2, %3);background-image: url(none);")
            .arg(red)
            .arg(green)
            .arg(blue));
}

// The pointer is stored first because UpdateLayerControls reads it. Null unbinds: the text fields
// and the swatch keep what they showed, the render area drops the old record, and the segment,
// offset and save slots return early from then on.
void ImplantsCreatorDialog::SetImplantSettings(Implants::ImplantSettings* settings)
{
    implantSettings = settings;
    if (settings) {
        producerEdit->setText(QString::fromStdWString(settings->producer));
        lineEdit->setText(QString::fromStdWString(settings->line));
        nameEdit->setText(QString::fromStdWString(settings->name));
        SetSwatchColor(settings->colour.ColorRedByte(), settings->colour.ColorGreenByte(),
                       settings->colour.ColorBlueByte());
    }
    renderArea->SetImplantSettings(settings);
    UpdateLayerControls();
}

// Shows the values of the chosen layer and locks the profile where it cannot be edited. A combo
// without a selection reports -1, which is looked up as layer 0. If the lookup gives null, the
// boxes keep their values and stay enabled.
void ImplantsCreatorDialog::UpdateLayerControls()
{
    if (!implantSettings)
        return;
    const int index = layerCombo->currentIndex();
    const Implants::ImplantLayer* layer = implantSettings->GetLayer(uint32_t(std::max(index, 0)));
    bool editable = true;
    if (layer) {
        // A shown offset is no edit: writing it back would round the stored value to the
        // box's three decimals merely by looking at the layer.
        const QSignalBlocker blockOffset(layerOffsetBox);
        segmentsBox->SetValue(layer->numberOfSegments);
        // A stored 1.23456 appears as 1.235, and with the signal blocked the record keeps 1.23456.
        layerOffsetBox->setValue(layer->offset);
        // A body given as a stored mesh has no profile to edit.
        editable = index != 0 || layer->GetFileData().empty();
    }
    // Disabling a widget disables its children too, so this one call locks all the profile boxes.
    renderArea->setEnabled(editable);
    segmentsBox->setEnabled(editable);
    layerOffsetBox->setEnabled(editable);
}

// The render area switches first, so that a refresh set off while the controls are being filled
// already works on the new layer.
void ImplantsCreatorDialog::ImplantLayerChangedSlot(int index)
{
    renderArea->SetCurrentLayer(index);
    UpdateLayerControls();
}

void ImplantsCreatorDialog::ShowAllLayersStateChangedSlot(int)
{
    renderArea->SetShowAllLayers(showAllLayersBox->isChecked());
}

// The count goes into the layer before the refresh, which adds or deletes box rows until they
// match numberOfSegments.
void ImplantsCreatorDialog::valueChangedClickSlot(int value, bool)
{
    if (!implantSettings)
        return;
    if (Implants::ImplantLayer* layer =
            implantSettings->GetLayer(uint32_t(std::max(layerCombo->currentIndex(), 0))))
        layer->SetNumberOfSegments(value);
    renderArea->Refresh();
}

// Other layers may have to move as well, hence the full refresh: when the lowest offset drops from
// 0 to -2, a layer at 0 slides down by 40 pixels to make room.
void ImplantsCreatorDialog::LayerOffsetValueChangedSlot(double value)
{
    if (!implantSettings)
        return;
    if (Implants::ImplantLayer* layer =
            implantSettings->GetLayer(uint32_t(std::max(layerCombo->currentIndex(), 0))))
        layer->offset = value;
    renderArea->Refresh();
}

// This offset belongs to the record as a whole, so unlike the layer offset it does not depend on
// the combo.
void ImplantsCreatorDialog::BoneLevelOffsetValueChangedSlot(double value)
{
    if (!implantSettings)
        return;
    implantSettings->boneLevelOffset = value;
    renderArea->Refresh();
}

void ImplantsCreatorDialog::PickColorPushButtonClickedSlot()
{
    QColorDialog dialog(this);
    dialog.setOption(QColorDialog::ShowAlphaChannel, false);
    dialog.setModal(true);
    if (ModalRunner::Run(dialog) != QDialog::Accepted)
        return;
    // Falls back to the highlighted colour if the accepted dialog reports no valid selection.
    const QColor colour = dialog.selectedColor().isValid() ? dialog.selectedColor() : dialog.currentColor();
    SetSwatchColor(colour.red(), colour.green(), colour.blue());
    if (implantSettings) {
        implantSettings->colour.SetColorFromBytes(uint8_t(colour.red()), uint8_t(colour.green()),
                                                  uint8_t(colour.blue()));
        // The picker offers no alpha channel, so the stored colour is made opaque whatever it held
        // before.
        implantSettings->colour.alpha = 1.0f;
    }
}

// The critical flag selects only the icon. The result of Run is dropped because there is no choice
// to report: OK is the sole button.
void ImplantsCreatorDialog::ShowMessage(bool critical, const QString& title, const QString& text)
{
    QMessageBox box(critical ? QMessageBox::Critical : QMessageBox::Warning, title, text, QMessageBox::Ok,
                    this);
    box.setModal(true);
    ModalRunner::Run(box);
}

// Runs the checks in turn and stops at the first that fails, leaving the dialog open for a
// correction. Nothing is inserted into the library here; success is reported only through
// accept().
void ImplantsCreatorDialog::AddToLibraryClickSlot()
{
    if (!implantSettings)
        return;
    const QString producer = producerEdit->text();
    const QString line = lineEdit->text();
    const QString name = nameEdit->text();
    if (producer.isEmpty()) {
        ShowMessage(false, tr("Warning"), tr("Please enter the name of the producer.\n"));
        return;
    }
    if (line.isEmpty()) {
        ShowMessage(false, tr("Warning"), tr("Please enter the name of the line.\n"));
        return;
    }
    if (name.isEmpty()) {
        ShowMessage(false, tr("Warning"), tr("Please enter the name of the implant.\n"));
        return;
    }
    const std::wstring p = producer.toStdWString();
    const std::wstring l = line.toStdWString();
    const std::wstring n = name.toStdWString();
    // An entry saved under its own names is in the library, and that is no duplicate.
    if (p != implantSettings->producer || l != implantSettings->line || n != implantSettings->name) {
        // One changed part is enough for a lookup: A, B, C edited to A, D, C is searched as a new
        // combination.
        if (Implants::ImplantsLibrary::Instance().Contains(p, l, n)) {
            // The three-string form of arg fills all the places in one pass, so a producer typed
            // as "X%2" is shown as it stands.
            ShowMessage(
                true, tr("Error"),
                tr("Implant '%1 - %2 - %3' is already in the Implants Library!\nPlease change the name "
                   "of the implant.")
                    .arg(producer, line, name));
            return;
        }
    }
    implantSettings->name = n;
    implantSettings->line = l;
    implantSettings->producer = p;
    // The sum runs over the three layers together, so counts of 0, 2 and 0 give 2 and pass. A
    // layer that comes back null adds nothing.
    int32_t segments = 0;
    for (uint32_t kind = 0; kind < 3; ++kind) {
        if (const Implants::ImplantLayer* layer = implantSettings->GetLayer(kind))
            segments += layer->numberOfSegments;
    }
    if (segments == 0) {
        ShowMessage(false, tr("Warning"), tr("Implant must have at least one segment.\n"));
        return;
    }
    accept();
}

// Handling Return here keeps it from QDialog, whose own handler would click a default button.
// Other keys, such as Escape, keep their usual dialog behaviour.
void ImplantsCreatorDialog::keyPressEvent(QKeyEvent* event)
{
    // Return moves on to the next field like Tab; only the Save button saves.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        // The Tab goes to the dialog itself, where QWidget's event handling turns it into a move
        // to the next focusable child. postEvent takes ownership of the event, so it must come
        // from the heap.
        QApplication::postEvent(this,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QString()));
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace Components
} // namespace Mivo
