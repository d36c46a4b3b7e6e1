/*
 * Checks a text field whose editing is done by a native Qt widget laid over the drawn control. The
 * control measures itself, shows the widget while it is visible and on the stage, and keeps the
 * widget's rectangle in step with its own place on the display. Text and focus are tested in both
 * directions, through the control's interface and through the widget. Removing the control must
 * also do away with the widget.
 */
#include "UiFixture.h"

#include "display/Events.h"
#include "ui/TextInput.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QLineEdit>

namespace {

using uitest::UiFixture;

class TextInputTest : public UiFixture {
protected:
    ui::TextInput* makeInput() {
        auto input = std::make_unique<ui::TextInput>();
        input->setTextFormat(ui::TextFormat({}, 30));
        input->setTypicalText(QStringLiteral("Input Pin"));
        input->setWidth(300);
        input->setPosition(20, 40);
        return add(std::move(input));
    }
    // The cast relies on the control creating a QLineEdit as its native editor.
    QLineEdit* editor(ui::TextInput* input) { return static_cast<QLineEdit*>(input->nativeEditor()); }
    runtime::Lifetime life;
};

TEST_F(TextInputTest, HeightIsMeasuredForTheTypicalText) {
    ui::TextInput* input = makeInput();
    const QFontMetricsF metrics(ui::TextFormat({}, 30).toFont());
    // The line height plus 8, rounded up to a whole number: 35.2 would give 43.2 and then 44.
    EXPECT_DOUBLE_EQ(input->height(), std::ceil(metrics.height() + 8));
    EXPECT_DOUBLE_EQ(input->width(), 300);
    // The typical text is never shown.
    EXPECT_EQ(input->text(), "");
}

TEST_F(TextInputTest, EditorLiesOverTheControlWhileItIsOnTheStageAndVisible) {
    ui::TextInput* input = makeInput();
    EXPECT_TRUE(input->isEditorShown());
    EXPECT_TRUE(nativeStage().containsNativeChild(input->nativeEditor()));
    // The cast to int loses nothing, because the height was already rounded up to a whole number.
    EXPECT_EQ(input->editorGeometry(), QRect(20, 40, 300, int(input->height())));

    // Only the parent moves, yet the editor must follow after a frame: 20 + 10 = 30 and 40 + 5 =
    // 45.
    root().setPosition(10, 5);
    frame();
    EXPECT_EQ(input->editorGeometry().topLeft(), QPoint(30, 45));

    input->setVisible(false);
    frame();
    EXPECT_FALSE(input->isEditorShown());
    input->setVisible(true);
    frame();
    EXPECT_TRUE(input->isEditorShown());

    // Holding the returned pointer keeps the control and its editor alive while off the stage.
    // Unlike a change of visibility, leaving and rejoining the stage is checked without a frame in
    // between.
    auto held = root().takeChild(input);
    EXPECT_FALSE(input->isEditorShown());
    EXPECT_FALSE(nativeStage().containsNativeChild(input->nativeEditor()));
    root().addChild(std::move(held));
    EXPECT_TRUE(input->isEditorShown());
}

TEST_F(TextInputTest, TextChangeAndFocusNotices) {
    ui::TextInput* input = makeInput();
    int changes = 0, focusIns = 0;
    life += input->addEventListener(display::Events::CHANGE, [&](runtime::Event&) { ++changes; });
    life += input->addEventListener(ui::TextInput::FOCUS_IN, [&](runtime::Event&) {
        ++focusIns;
        input->setText(QString()); // as a PIN field that empties itself on focus
    });
    input->setText(QStringLiteral("INVALID PIN"));
    EXPECT_EQ(input->text(), "INVALID PIN");
    EXPECT_EQ(changes, 1);
    // Setting the text it already has raises no further CHANGE.
    input->setText(QStringLiteral("INVALID PIN"));
    EXPECT_EQ(changes, 1);

    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    // Sent straight to the widget, so the test does not depend on the desktop giving it focus.
    // sendEvent() returns after the event has been handled, so the listener has run by the next
    // line.
    QApplication::sendEvent(input->nativeEditor(), &focus);
    EXPECT_EQ(focusIns, 1);
    EXPECT_EQ(input->text(), "");

    // Enters text through the widget, as typing would, to show that the control reads it back from
    // there.
    editor(input)->insert(QStringLiteral("1234"));
    EXPECT_EQ(input->text(), "1234");
}

TEST_F(TextInputTest, DestroyingTheControlTakesTheEditorOffTheNativeLayer) {
    ui::TextInput* input = makeInput();
    // QPointer turns null by itself when the widget is destroyed, so it can be tested after the
    // control has gone.
    QPointer<QWidget> widget = input->nativeEditor();
    input->removeFromParent();
    EXPECT_TRUE(widget.isNull());
}

TEST_F(TextInputTest, PromptIsThePlaceholder) {
    ui::TextInput* input = makeInput();
    input->setPrompt(QStringLiteral("PIN"));
    EXPECT_EQ(editor(input)->placeholderText(), "PIN");
}

} // namespace
