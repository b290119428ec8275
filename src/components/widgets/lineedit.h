#pragma once

#include <QLineEdit>

class QDialog;
class QKeyEvent;

namespace Mivo {
namespace Components {

// A line edit that records a key combination instead of accepting typed text. The
// owning shortcuts dialog (may be null) holds three check boxes named "Shift", "Ctrl"
// and "Alt" that every recorded key press sets from its modifiers.
class LineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit LineEdit(QDialog* shortcutsDialog);

    // The text a key press records: the modifier prefix and the unshifted key's name;
    // empty for a key that produces no text.
    static QString KeyText(int key, const QString& eventText, bool shift, bool control, bool alt,
                           bool withPrefix);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QDialog* dialog;
};

} // namespace Components
} // namespace Mivo
