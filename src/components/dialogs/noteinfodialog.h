#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

#include <cstdint>

class QDateEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace Mivo {
namespace Components {

class ColorPickWidget;

// The editor of one note: its date, header, text and a colour out of six preset colours
// and one free colour. It only holds the values; whoever opens it reads them back after
// it ends and applies them to the note.
class NoteInfoDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kColors = 7;

    explicit NoteInfoDialog(QWidget* parent);

    // Header and text are shown and read back as plain text.
    void SetTexts(const QString& header, const QString& text);
    void SetDate(int year, int month, int day);
    // Gives the free swatch (the seventh) that colour, each part clamped to 0..255; its
    // radio button is left as it is.
    void SetCustomColor(int red, int green, int blue);
    void SetTarget(int32_t tag) { target = tag; }

    QString GetHeader() const;
    QString GetText() const;
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    // The colour of the first checked radio button (alpha 255); invalid when none is checked.
    QColor GetColor() const;

    // Radio button and swatch of colour index 1 to 7.
    QRadioButton* GetRadioButton(int index) const;
    ColorPickWidget* GetSwatch(int index) const;
    QTextEdit* GetNoteEdit() const { return noteEdit; }
    QTextEdit* GetHeaderEdit() const { return headerEdit; }
    QDateEdit* GetDateEdit() const { return dateEdit; }
    QPushButton* GetOkButton() const { return okButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }

    // Free tag for the opener (which model set a new note goes to); 0 after construction.
    int32_t target;

public slots:
    void OkClickSlot();
    void CancelClickSlot();
    void Color1();
    void Color2();
    void Color3();
    void Color4();
    void Color5();
    void Color6();
    void Color7();

private:
    void CheckColor(int index);

    QTextEdit* noteEdit;
    QTextEdit* headerEdit;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QDateEdit* dateEdit;
    QRadioButton* radioButtons[kColors];
    ColorPickWidget* swatches[kColors];
};

} // namespace Components
} // namespace Mivo
