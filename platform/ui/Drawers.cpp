#include "ui/Drawers.h"

#include "display/Stage.h"
#include "display/Starter.h"

namespace ui {

Drawers::Drawers() {
    _frame = display::Starter::beforeEachFrame().connect([this] { onFrame(); });
}

Drawers::~Drawers() = default;

void Drawers::replaceContent(std::unique_ptr<display::DisplayObject> content) {
    if (display::DisplayObject* old = _content.get()) removeChild(old);
    _content = {};
    if (content) _content = addChildAt(std::move(content), 0);
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Drawers::onFrame() {
    // The stage changed its size: a drawers without its own size follows it.
    const display::Stage* s = stage();
    if (!s || (hasExplicitWidth() && hasExplicitHeight())) return;
    if (s->stageWidth() == actualWidth() && s->stageHeight() == actualHeight()) return;
    invalidate(INVALIDATION_FLAG_SIZE);
    validate();
}

void Drawers::draw() {
    if (const display::Stage* s = stage()) setSizeInternal(s->stageWidth(), s->stageHeight());
    display::DisplayObject* content = _content.get();
    if (!content) return;
    content->setPosition(0, 0);
    if (auto* control = dynamic_cast<Control*>(content)) {
        control->setSize(actualWidth(), actualHeight());
        control->validate();
    }
}

} // namespace ui
