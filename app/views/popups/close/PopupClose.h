#pragma once

#include "views/popups/PopupAbstract.h"

namespace vorlix {

// Asks whether to quit: OK ends the app at once, Cancel takes the question away.
class PopupClose : public PopupAbstract {
public:
    ui::Button* buttonCancel() const { return _buttonCancel; }

protected:
    void initialize() override;
    void draw() override;
    void _handlerOk() override;

private:
    ui::Button* _buttonCancel = nullptr;
};

} // namespace vorlix
