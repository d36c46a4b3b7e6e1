#include "ui/Theme.h"

#include "ui/Control.h"

namespace ui {

namespace {
Theme* currentTheme = nullptr;
}

Theme::Theme() : _previous(currentTheme) { currentTheme = this; }

Theme::~Theme() {
    if (currentTheme == this) currentTheme = _previous;
}

Theme* Theme::current() { return currentTheme; }

void Theme::style(Control& control) const {
    const std::type_index type(typeid(control));
    if (!control.styleName().isEmpty()) {
        auto it = _initializers.constFind(Key{type, control.styleName()});
        if (it != _initializers.constEnd()) return it.value()(control);
    }
    auto it = _initializers.constFind(Key{type, QString()});
    if (it != _initializers.constEnd()) it.value()(control);
}

} // namespace ui
