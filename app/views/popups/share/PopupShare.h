#pragma once

#include "display/Quad.h"
#include "display/Touch.h"
#include "ui/ScrollContainer.h"
#include "ui/VerticalLayout.h"
#include "views/popups/PopupAbstract.h"

namespace vorlix {

// The share chooser: its title and a column of the four share targets. A touch that ends away from the
// buttons and the column closes it. It sends EventPopupShare on itself.
class PopupShare : public PopupAbstract {
public:
    ui::Button* buttonInstagram() const { return _buttonInstagram; }
    ui::Button* buttonVkontakte() const { return _buttonVkontakte; }
    ui::Button* buttonFaebook() const { return _buttonFaebook; }
    ui::Button* buttonTwitter() const { return _buttonTwitter; }
    ui::ScrollContainer* buttonColumn() const { return _buttonColumn; }
    display::Quad* backdrop() const { return _backdrop; }

protected:
    void initialize() override;
    void draw() override;

private:
    ui::Button* _addButton(const QString& labelKey, const QString& type);
    void _handlerTouchMain(display::TouchEvent& event);

    ui::Button* _buttonFaebook = nullptr;
    ui::Button* _buttonTwitter = nullptr;
    ui::Button* _buttonInstagram = nullptr;
    ui::Button* _buttonVkontakte = nullptr;
    ui::ScrollContainer* _buttonColumn = nullptr;
    ui::VerticalLayout _layout;
    display::Quad* _backdrop = nullptr;
};

} // namespace vorlix
