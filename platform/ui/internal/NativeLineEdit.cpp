/*
 * Turns off the frame and the macOS focus ring, and passes focus changes on.
 */
#include "ui/internal/NativeLineEdit.h"

namespace ui::internal {

NativeLineEdit::NativeLineEdit() {
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

void NativeLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // The base class has already handled the event here.
    if (onFocusIn) onFocusIn();
}

void NativeLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (onFocusOut) onFocusOut();
}

} // namespace ui::internal
