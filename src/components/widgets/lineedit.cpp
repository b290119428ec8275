/*
 * Turns a key press into the text of a shortcut. The handler drops presses without text, copies
 * the modifiers into the dialog's check boxes, reads the boxes back and passes the result to a
 * static function that joins prefix and key name. Without a dialog the key name is recorded alone.
 */
#include "components/widgets/lineedit.h"

#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>

namespace Mivo {
namespace Components {

namespace {

// A shifted symbol is recorded as the key that carries it on a US keyboard.
QString UnshiftedKeyName(const QString& name)
{
    static const struct
    {
        const char* shifted;
        const char* plain;
    } keys[] = {{"!", "1"}, {"@", "2"}, {"#", "3"}, {"$", "4"}, {"%", "5"}, {"^", "6"},
                {"&", "7"}, {"*", "8"}, {"(", "9"}, {")", "0"}, {"_", "-"}, {"+", "="}};
    for (const auto& key : keys)
        if (name == QLatin1String(key.shifted))
            return QLatin1String(key.plain);
    // Names outside the table, such as letters, pass unchanged.
    return name;
}

} // namespace

LineEdit::LineEdit(QDialog* shortcutsDialog) : QLineEdit(nullptr), dialog(shortcutsDialog) {}

QString LineEdit::KeyText(int key, const QString& eventText, bool shift, bool control, bool alt,
                          bool withPrefix)
{
    if (eventText.isEmpty())
        return QString();
    QString prefix;
    if (withPrefix) {
        if (shift)
            prefix += QStringLiteral("Shift+");
        if (control)
            prefix += QStringLiteral("Ctrl+");
        if (alt)
            prefix += QStringLiteral("Alt+");
    }
    // With Shift held, the 1 key can arrive as Key_Exclam: its name "!" becomes "1", and the
    // result is "Shift+1".
    const QString name = QKeySequence(key).toString(QKeySequence::PortableText);
    return prefix + UnshiftedKeyName(name);
}

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    // The base class never sees key presses: typed text is not accepted.
    if (event->text().isEmpty())
        return;
    bool shift = false;
    bool control = false;
    bool alt = false;
    if (dialog) {
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        // A missing box yields false, so its modifier is left out of the recorded prefix too.
        auto setBox = [this](const char* name, bool on) {
            QCheckBox* box = dialog->findChild<QCheckBox*>(QLatin1String(name));
            if (box)
                box->setChecked(on);
            return box && box->isChecked();
        };
        shift = setBox("Shift", modifiers & Qt::ShiftModifier);
        control = setBox("Ctrl", modifiers & Qt::ControlModifier);
        alt = setBox("Alt", modifiers & Qt::AltModifier);
    }
    // Replaces the whole text, so the field holds one key press at a time.
    setText(KeyText(event->key(), event->text(), shift, control, alt, dialog != nullptr));
}

} // namespace Components
} // namespace Mivo
