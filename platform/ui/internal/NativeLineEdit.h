#pragma once

#include <QLineEdit>

#include <functional>

namespace ui::internal {

// The native single-line editor behind a TextInput: reports focus changes.
class NativeLineEdit : public QLineEdit {
public:
    NativeLineEdit();

    std::function<void()> onFocusIn;
    std::function<void()> onFocusOut;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace ui::internal
