/*
 * Emits mouseDoubleClicked before QTextEdit handles the event, so directly connected listeners run
 * before the box selects a word.
 */
#include "components/widgets/textedit.h"

#include <QMouseEvent>

namespace Mivo {
namespace Components {

TextEdit::TextEdit(QWidget* parent) : QTextEdit(parent) {}

void TextEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit mouseDoubleClicked();
    QTextEdit::mouseDoubleClickEvent(event);
}

} // namespace Components
} // namespace Mivo
