/*
 * Keeps a native line edit in step with a control on the stage. Edits, focus changes and Return in
 * the editor go out as the control's events, while the setters write straight into the editor.
 * syncEditor runs on arrival, at each draw and before each frame; it decides whether the editor
 * belongs on the native layer and lays it over the control. _shownOn remembers the layer that
 * holds the editor, so it is taken off that same one.
 */
#include "ui/TextInput.h"

#include "display/Events.h"
#include "display/Stage.h"
#include "display/Starter.h"
#include "runtime/NativeStage.h"
#include "ui/internal/NativeLineEdit.h"

#include <QFontMetricsF>

#include <cmath>

namespace ui {

TextInput::TextInput()
    : _editor(new internal::NativeLineEdit) {
    setHitsWholeRectangle(true);
    _editor->hide();
    _editor->onFocusIn = [this] { dispatchEventWith(FOCUS_IN); };
    _editor->onFocusOut = [this] { dispatchEventWith(FOCUS_OUT); };
    // textChanged also fires when the program sets the text, so setText sends CHANGE as typing
    // does.
    QObject::connect(_editor, &QLineEdit::textChanged, _editor,
                     [this](const QString&) { dispatchEventWith(display::Events::CHANGE); });
    QObject::connect(_editor, &QLineEdit::returnPressed, _editor, [this] { dispatchEventWith(ENTER); });
    _lifetime += addEventListener(display::Events::ADDED_TO_STAGE, [this](runtime::Event&) {
        // The editor follows the control wherever it moves, every frame of its stage.
        _frameSync = stage()->beforeEachFrame.connect([this] { syncEditor(); });
        // Places the editor without waiting for the next frame, provided the control is already
        // initialised.
        syncEditor();
    });
    _lifetime += addEventListener(display::Events::REMOVED_FROM_STAGE, [this](runtime::Event&) {
        _frameSync.reset();
        // Still on the stage while this notice runs: hide the editor regardless.
        if (_shownOn && _editor) _shownOn->removeNativeChild(_editor);
        _shownOn = nullptr;
    });
    // There is no stage yet, so this styles for a pixel ratio of 1; draw applies the style again
    // with the real one.
    applyStyle();
}

TextInput::~TextInput() {
    _frameSync.reset();
    _lifetime.clear();
    if (!_editor) return;
    // The callbacks and connections capture this control. They are cut before the delete, because
    // an editor that goes away with the focus could still report its loss to a half-destroyed
    // control.
    _editor->onFocusIn = nullptr;
    _editor->onFocusOut = nullptr;
    QObject::disconnect(_editor, nullptr, _editor, nullptr);
    // Deleting the editor takes it off the native layer.
    delete _editor.data();
}

QString TextInput::text() const {
    return _editor ? _editor->text() : QString();
}

void TextInput::setText(const QString& text) {
    // QLineEdit's setText moves the cursor to the end and drops the selection and undo history, so
    // an equal text is not written again.
    if (_editor && _editor->text() != text) _editor->setText(text);
}

void TextInput::setPrompt(const QString& prompt) {
    _prompt = prompt;
    if (_editor) _editor->setPlaceholderText(prompt);
}

void TextInput::setTypicalText(const QString& text) {
    _typicalText = text;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void TextInput::setTextFormat(const TextFormat& format) {
    _textFormat = format;
    applyStyle();
    invalidate(INVALIDATION_FLAG_STYLES);
}

void TextInput::setBackgroundColor(QColor color) {
    _backgroundColor = color;
    applyStyle();
}

void TextInput::setPaddings(double top, double right, double bottom, double left) {
    _paddingTop = top;
    _paddingRight = right;
    _paddingBottom = bottom;
    _paddingLeft = left;
    applyStyle();
    invalidate(INVALIDATION_FLAG_SIZE);
}

void TextInput::setMaxChars(int value) {
    _maxChars = value;
    // Zero or less stands for no limit of the control's own; 32767 is QLineEdit's default. A limit
    // shorter than the present text cuts it.
    if (_editor) _editor->setMaxLength(value > 0 ? value : 32767);
}

void TextInput::setIsEditable(bool value) {
    _isEditable = value;
    if (_editor) _editor->setReadOnly(!value);
}

void TextInput::setIsEnabled(bool value) {
    Control::setIsEnabled(value);
    if (_editor) _editor->setEnabled(value);
}

void TextInput::setFocus() {
    if (_editor) _editor->setFocus(Qt::OtherFocusReason);
}

void TextInput::clearFocus() {
    if (_editor) _editor->clearFocus();
}

bool TextInput::hasFocus() const {
    return _editor && _editor->hasFocus();
}

void TextInput::selectRange(int begin, int end) {
    // The end is exclusive, while QLineEdit wants a length: 2 to 5 selects three characters.
    if (_editor) _editor->setSelection(begin, end - begin);
}

QWidget* TextInput::nativeEditor() const {
    return _editor;
}

bool TextInput::isEditorShown() const {
    // isHidden tells of the editor's own state, so the answer does not depend on the window being
    // on screen.
    return _editor && _shownOn && _shownOn->containsNativeChild(_editor) && !_editor->isHidden();
}

QRect TextInput::editorGeometry() const {
    return _editor ? _editor->geometry() : QRect();
}

runtime::NativeStage* TextInput::nativeStage() const {
    display::Starter* starter = stage() ? stage()->starter() : nullptr;
    return starter ? &starter->nativeStage() : nullptr;
}

bool TextInput::isShowable() const {
    if (!stage()) return false;
    // The native editor is not drawn with the display tree, so a hidden or fully transparent
    // ancestor would not hide it; the whole chain is checked instead.
    for (const display::DisplayObject* o = this; o; o = o->parent())
        if (!o->visible() || o->alpha() <= 0) return false;
    return true;
}

void TextInput::applyStyle() {
    if (!_editor) return;
    const double dpr = nativeStage() ? nativeStage()->devicePixelRatio() : 1.0;
    QFont font = _textFormat.toFont();
    // The format counts stage pixels and the widget logical ones: a size of 24 at a ratio of 2
    // becomes 12.
    font.setPixelSize(std::max(1, qRound(_textFormat.size() / dpr)));
    _editor->setFont(font);
    const Qt::Alignment align = _textFormat.align() == HorizontalAlign::Center  ? Qt::AlignHCenter
                                : _textFormat.align() == HorizontalAlign::Right ? Qt::AlignRight
                                                                                : Qt::AlignLeft;
    _editor->setAlignment(align | Qt::AlignVCenter);
    // Top and bottom paddings only add to the measured height, as the text is centred vertically.
    _editor->setTextMargins(qRound(_paddingLeft / dpr), 0, qRound(_paddingRight / dpr), 0);
    // HexArgb keeps the alpha, which the plain colour name would drop.
    _editor->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: %2; border: none; }")
            .arg(_backgroundColor.name(QColor::HexArgb), _textFormat.color().name(QColor::HexArgb)));
}

QSizeF TextInput::measure() const {
    const QFontMetricsF metrics(_textFormat.toFont());
    const QString sample = !_typicalText.isEmpty() ? _typicalText
                           : !_prompt.isEmpty()    ? _prompt
                                                   : QStringLiteral("Wj");
    // Measured in stage pixels, without the pixel ratio. A sample 50.2 wide with paddings of 8
    // gives 66.2, rounded up to 67.
    return {std::ceil(metrics.horizontalAdvance(sample) + _paddingLeft + _paddingRight),
            std::ceil(metrics.height() + _paddingTop + _paddingBottom)};
}

void TextInput::draw() {
    const QSizeF size = measure();
    setSizeInternal(size.width(), size.height());
    applyStyle();
    // Comes after setSizeInternal, since the editor's rectangle is taken from the actual size.
    syncEditor();
}

void TextInput::syncEditor() {
    if (!_editor) return;
    runtime::NativeStage* native = nativeStage();
    const bool show = native && isShowable() && isInitialized();
    if (!show) {
        if (_shownOn) _shownOn->removeNativeChild(_editor);
        _shownOn = nullptr;
        return;
    }
    // Stage pixels are device pixels; the native layer works in logical pixels.
    const double dpr = native->devicePixelRatio();
    QRectF area = bounds(stage());
    area.setSize(QSizeF(actualWidth() * scaleX(), actualHeight() * scaleY()));
    // The view port's offset is added before the division: x = 100 with an offset of 20 at a ratio
    // of 2 lands at 60.
    if (display::Starter* starter = stage()->starter()) area.translate(starter->viewPort().topLeft());
    const QRect logical(qRound(area.x() / dpr), qRound(area.y() / dpr), qRound(area.width() / dpr),
                        qRound(area.height() / dpr));
    // This runs every frame, so an unchanged rectangle is not set again. A new one is set before
    // the editor joins a layer, so it does not turn up in its old place.
    if (_editor->geometry() != logical) _editor->setGeometry(logical);
    // True on the first showing and after a move to a stage with another native layer; other
    // frames skip the handover.
    if (_shownOn != native) {
        if (_shownOn) _shownOn->removeNativeChild(_editor);
        native->addNativeChild(_editor, true);
        native->setStepsAside(_editor);
        _shownOn = native;
    }
}

} // namespace ui
