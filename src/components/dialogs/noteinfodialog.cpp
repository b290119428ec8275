/*
 * Builds the form for one note and passes its values in and out through the widgets, which are the
 * only place they are kept. Each colour is a pair at the same array position: a radio button that
 * marks the choice and a swatch that holds the colour. A click on a swatch goes through its own
 * slot to CheckColor, which checks the matching radio button, and GetColor later reads the swatch
 * beside the checked one. The arrays count from 0, while the slots and the index getters count
 * from 1.
 */
#include "components/dialogs/noteinfodialog.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "components/widgets/colorpickwidget.h"

namespace Mivo {
namespace Components {

namespace {

// Red, green, blue, yellow, magenta, cyan, and white as the start of the free colour.
constexpr int kPresetColors[NoteInfoDialog::kColors][3] = {
    {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

// A text edit that takes pasted or dropped text without its formatting.
QTextEdit* PlainTextEdit(QWidget* parent)
{
    auto* edit = new QTextEdit(parent);
    edit->setAcceptRichText(false);
    return edit;
}

} // namespace

NoteInfoDialog::NoteInfoDialog(QWidget* parent)
    : QDialog(parent), target(0), noteEdit(PlainTextEdit(this)), headerEdit(PlainTextEdit(this)),
      okButton(new QPushButton(this)), cancelButton(new QPushButton(this)), dateEdit(new QDateEdit(this))
{
    setWindowTitle(tr("Note information"));
    // When opened with show(), the dialog leaves the other windows usable.
    setWindowModality(Qt::NonModal);
    setMinimumSize(800, 600);
    setMaximumSize(800, 600);

    // The padding spaces stay outside tr(), so the translation is looked up under the bare word.
    okButton->setText(QStringLiteral(" ") + tr("Ok") + QStringLiteral(" "));
    okButton->setFixedWidth(100);
    cancelButton->setText(QStringLiteral(" ") + tr("Cancel") + QStringLiteral(" "));
    cancelButton->setFixedWidth(100);
    connect(okButton, &QPushButton::clicked, this, &NoteInfoDialog::OkClickSlot);
    connect(cancelButton, &QPushButton::clicked, this, &NoteInfoDialog::CancelClickSlot);

    // The popup must be switched on first: without it calendarWidget() returns null and the style
    // sheet call below would fail.
    dateEdit->setCalendarPopup(true);
    dateEdit->setDate(QDate::currentDate());
    dateEdit->calendarWidget()->setStyleSheet(
        QStringLiteral("QToolButton{padding:5px;width:-1px;height:-1px;};"));

    // Entry i belongs to swatch i and must lead to CheckColor(i + 1). The table needs kColors
    // entries in swatch order, or a click would check the wrong radio button.
    void (NoteInfoDialog::*const colorSlots[kColors])() = {
        &NoteInfoDialog::Color1, &NoteInfoDialog::Color2, &NoteInfoDialog::Color3, &NoteInfoDialog::Color4,
        &NoteInfoDialog::Color5, &NoteInfoDialog::Color6, &NoteInfoDialog::Color7};
    // No radio button is checked here, so GetColor returns an invalid colour until the user or the
    // opener picks one.
    for (int i = 0; i < kColors; ++i) {
        // All seven buttons share the dialog as parent, so checking one unchecks the others.
        radioButtons[i] = new QRadioButton(this);
        radioButtons[i]->setFixedWidth(i == 0 ? 20 : 15);
        // Only the free colour opens the colour dialog when pressed.
        swatches[i] = new ColorPickWidget(this, i == kColors - 1);
        swatches[i]->setFixedSize(40, 20);
        swatches[i]->SetColor(kPresetColors[i][0], kPresetColors[i][1], kPresetColors[i][2]);
        connect(swatches[i], &ColorPickWidget::clicked, this, colorSlots[i]);
    }

    auto* form = new QFormLayout;
    form->addRow(tr("Date"), dateEdit);
    form->addRow(tr("Header"), headerEdit);
    form->addRow(tr("Note"), noteEdit);
    auto* colorRow = new QHBoxLayout;
    for (int i = 0; i < kColors; ++i) {
        colorRow->addWidget(radioButtons[i]);
        colorRow->addWidget(swatches[i]);
    }
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);
    // The column is installed on the dialog, and the layouts created without a parent are owned by
    // it once added.
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addLayout(colorRow);
    column->addLayout(buttonRow);
}

void NoteInfoDialog::SetTexts(const QString& header, const QString& text)
{
    // Set as plain text, so characters such as < and & appear literally instead of being read as
    // markup.
    headerEdit->setPlainText(header);
    noteEdit->setPlainText(text);
}

void NoteInfoDialog::SetDate(int year, int month, int day)
{
    // An impossible date such as 31 February makes an invalid QDate, which the editor ignores,
    // keeping the date it had.
    dateEdit->setDate(QDate(year, month, day));
}

void NoteInfoDialog::SetCustomColor(int red, int green, int blue)
{
    // The free swatch is the last one, at array position 6, which is colour index 7 for the
    // getters and slots.
    swatches[kColors - 1]->SetColor(red, green, blue);
}

QString NoteInfoDialog::GetHeader() const
{
    return headerEdit->toPlainText();
}

QString NoteInfoDialog::GetText() const
{
    return noteEdit->toPlainText();
}

int NoteInfoDialog::GetYear() const
{
    return dateEdit->date().year();
}

int NoteInfoDialog::GetMonth() const
{
    return dateEdit->date().month();
}

int NoteInfoDialog::GetDay() const
{
    return dateEdit->date().day();
}

// Reads the swatch at the time of the call, so a free colour picked after its radio button was
// checked is still the one returned.
QColor NoteInfoDialog::GetColor() const
{
    for (int i = 0; i < kColors; ++i) {
        if (radioButtons[i]->isChecked())
            return QColor(swatches[i]->GetRed(), swatches[i]->GetGreen(), swatches[i]->GetBlue(), 255);
    }
    return QColor();
}

QRadioButton* NoteInfoDialog::GetRadioButton(int index) const
{
    // Index 1 maps to position 0 and index 7 to position 6; 0, 8 and anything further out give
    // nullptr.
    return index >= 1 && index <= kColors ? radioButtons[index - 1] : nullptr;
}

ColorPickWidget* NoteInfoDialog::GetSwatch(int index) const
{
    return index >= 1 && index <= kColors ? swatches[index - 1] : nullptr;
}

// Accepting copies nothing: the values stay in the widgets for the getters, so the opener must
// read them before it destroys the dialog.
void NoteInfoDialog::OkClickSlot()
{
    accept();
}

// Edits are not rolled back, and the getters still return them; only the dialog result tells the
// opener that they were cancelled.
void NoteInfoDialog::CancelClickSlot()
{
    reject();
}

// The index is not checked, so it must be 1 to 7, as the seven colour slots pass it. Checking one
// button clears the one checked before.
void NoteInfoDialog::CheckColor(int index)
{
    radioButtons[index - 1]->setChecked(true);
}

void NoteInfoDialog::Color1()
{
    CheckColor(1);
}

void NoteInfoDialog::Color2()
{
    CheckColor(2);
}

void NoteInfoDialog::Color3()
{
    CheckColor(3);
}

void NoteInfoDialog::Color4()
{
    CheckColor(4);
}

void NoteInfoDialog::Color5()
{
    CheckColor(5);
}

void NoteInfoDialog::Color6()
{
    CheckColor(6);
}

// The free colour: clicking its swatch also selects it, just like the presets.
void NoteInfoDialog::Color7()
{
    CheckColor(7);
}

} // namespace Components
} // namespace Mivo
