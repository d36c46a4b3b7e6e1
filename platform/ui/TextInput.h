#pragma once

#include "ui/Control.h"
#include "ui/TextFormat.h"

#include <QColor>
#include <QPointer>
#include <QRect>

class QWidget;

namespace runtime {
class NativeStage;
}

namespace ui {

namespace internal {
class NativeLineEdit;
}

// A single-line text field. The editing itself (keyboard, cursor, selection, paste) is a native editor on
// the native layer, placed over the control's rectangle and shown while the control is on the stage and
// visible. Its height is measured for a typical text in its format; its width too, unless set.
// Sends CHANGE when the text changes, FOCUS_IN and FOCUS_OUT, and ENTER on the Return key.
class TextInput : public Control {
public:
    static inline const QString FOCUS_IN = QStringLiteral("focusIn");
    static inline const QString FOCUS_OUT = QStringLiteral("focusOut");
    static inline const QString ENTER = QStringLiteral("enter");

    TextInput();
    ~TextInput() override;

    QString text() const;
    void setText(const QString& text);
    const QString& prompt() const { return _prompt; }
    void setPrompt(const QString& prompt);
    // The text the size is measured for; it is never shown.
    const QString& typicalText() const { return _typicalText; }
    void setTypicalText(const QString& text);
    const TextFormat& textFormat() const { return _textFormat; }
    void setTextFormat(const TextFormat& format);
    QColor backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(QColor color);
    void setPaddings(double top, double right, double bottom, double left);
    void setPadding(double all) { setPaddings(all, all, all, all); }
    int maxChars() const { return _maxChars; }
    void setMaxChars(int value);
    bool isEditable() const { return _isEditable; }
    void setIsEditable(bool value);
    void setIsEnabled(bool value) override;

    void setFocus();
    void clearFocus();
    bool hasFocus() const;
    void selectRange(int begin, int end);

    // Whether the native editor is on the native layer and shown there.
    bool isEditorShown() const;
    // Where the editor lies, in the native layer's logical pixels.
    QRect editorGeometry() const;
    // The native editor itself, for the layer's tests and for platform glue.
    QWidget* nativeEditor() const;

protected:
    void draw() override;

private:
    runtime::NativeStage* nativeStage() const;
    bool isShowable() const;
    void syncEditor();
    void applyStyle();
    QSizeF measure() const;

    QPointer<internal::NativeLineEdit> _editor;
    QString _prompt;
    QString _typicalText;
    TextFormat _textFormat;
    QColor _backgroundColor = Qt::white;
    double _paddingTop = 4, _paddingRight = 8, _paddingBottom = 4, _paddingLeft = 8;
    int _maxChars = 0;
    bool _isEditable = true;
    runtime::NativeStage* _shownOn = nullptr;
    runtime::Subscription _frameSync;
    runtime::Lifetime _lifetime;
};

} // namespace ui
