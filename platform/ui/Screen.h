#pragma once

#include "ui/Control.h"

namespace ui {

class ScreenNavigator;

// The base of a screen: a control that a ScreenNavigator makes, sizes and shows under an id.
// Its owner and id are set before it is added, so they are known when it initialises.
class Screen : public Control {
public:
    Screen();
    ~Screen() override;

    ScreenNavigator* owner() const { return _owner; }
    const QString& screenID() const { return _screenID; }

private:
    friend class ScreenNavigator;
    ScreenNavigator* _owner = nullptr;
    QString _screenID;
};

} // namespace ui
