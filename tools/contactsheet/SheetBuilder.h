#pragma once

#include "ContactSheet.h"
#include "display/Sprite.h"
#include "display/Starter.h"
#include "runtime/NativeStage.h"
#include "runtime/Platform.h"
#include "support/ManualClock.h"
#include "theme/VorlixTheme.h"
#include "ui/Window.h"

#include <QLoggingCategory>

#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcSheet)

namespace contactsheet {

// Puts the app's controls, screens and pictures, styled by the app's theme, on a hidden stage of the given
// size, one scene at a time, and hands their off-screen renders to a contact sheet.
class SheetBuilder {
public:
    explicit SheetBuilder(QSize screen);
    ~SheetBuilder();

    // Waits for the theme's pictures; false when it did not complete.
    bool loadTheme();

    void addButtons(ContactSheet& sheet);
    void addListsAndLabels(ContactSheet& sheet);
    void addScreens(ContactSheet& sheet);
    void addEditorParts(ContactSheet& sheet);
    void addSpinner(ContactSheet& sheet);
    void addPictures(ContactSheet& sheet);
    void addAtlases(ContactSheet& sheet);

    // What looked wrong while building (each also written as a warning).
    int problems() const { return _problems; }

private:
    void frames(int count = 1);
    // The object as its parent shows it, cut to its bounds.
    QImage snapshot(const display::DisplayObject& object);
    // The whole stage on its colour, popups included.
    QImage snapshotStage();
    // Takes every scene object and popup off the stage.
    void clearStage();
    display::Sprite& root();
    QString text(const QString& key);
    // The caption, with a warning when nothing was drawn.
    QString checked(const QImage& picture, const QString& caption);
    void problem(const QString& what);
    QColor stageColor();

    support::ManualClock _clock;
    runtime::Platform _platform;
    ui::Window _window;
    runtime::NativeStage& _nativeStage;
    display::Starter& _starter;
    std::unique_ptr<vorlix::VorlixTheme> _theme;
    double _screenScale = 1;
    int _problems = 0;
};

} // namespace contactsheet
