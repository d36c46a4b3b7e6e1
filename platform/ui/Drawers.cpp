/*
 * Keeps one content object laid out over the control's area. draw() takes the stage's size for
 * whichever dimension has no explicit value, then sizes and validates the content in the same
 * pass. A stage resize goes through the same draw() at once instead of waiting for the next frame.
 */
#include "ui/Drawers.h"

#include "display/Events.h"
#include "display/Stage.h"

namespace ui {

Drawers::Drawers() {
    _addedToStage = addEventListener(display::Events::ADDED_TO_STAGE, [this](runtime::Event& e) {
        if (e.target() == this)
            _stageResize = stage()->addEventListener(display::Events::RESIZE,
                                                     [this](runtime::Event&) { stageResized(); });
    });
}

Drawers::~Drawers() = default;

void Drawers::replaceContent(std::unique_ptr<display::DisplayObject> content) {
    if (display::DisplayObject* old = _content.get()) removeChild(old);
    _content = {};
    // Index 0 keeps the content beneath the other children.
    if (content) _content = addChildAt(std::move(content), 0);
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Drawers::stageResized() {
    // A drawers without its own size follows the stage.
    if (hasExplicitWidth() && hasExplicitHeight()) return;
    invalidate(INVALIDATION_FLAG_SIZE);
    validate();
}

void Drawers::draw() {
    if (const display::Stage* s = stage()) setSizeInternal(s->stageWidth(), s->stageHeight());
    display::DisplayObject* content = _content.get();
    if (!content) return;
    content->setPosition(0, 0);
    // Content that is not a Control is moved to the origin but keeps its own size.
    if (auto* control = dynamic_cast<Control*>(content)) {
        control->setSize(actualWidth(), actualHeight());
        control->validate();
    }
}

} // namespace ui
