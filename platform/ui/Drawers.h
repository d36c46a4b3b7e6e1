#pragma once

#include "ui/Control.h"

#include <memory>

namespace ui {

// A container with a main content area that fills it; without an explicit size it fills the stage
// and follows the stage's size. Other children may lie above the content.
class Drawers : public Control {
public:
    Drawers();
    ~Drawers() override;

    display::DisplayObject* content() const { return _content.get(); }
    template <class T> T* setContent(std::unique_ptr<T> content) {
        T* raw = content.get();
        replaceContent(std::move(content));
        return raw;
    }

protected:
    void draw() override;

private:
    void replaceContent(std::unique_ptr<display::DisplayObject> content);
    void stageResized();

    display::WeakRef<display::DisplayObject> _content;
    runtime::Subscription _addedToStage;
    runtime::Subscription _stageResize;
};

} // namespace ui
