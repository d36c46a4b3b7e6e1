// The executable: the window with its clock and device services, and the boot class.
#include "runtime/Platform.h"
#include "runtime/SystemFrameClock.h"
#include "runtime/WebEngineSetup.h"
#include "ui/Window.h"
#include "vorlix.h"

#include <QApplication>

int main(int argc, char** argv) {
    runtime::prepareWebEngine();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorlix"));
    runtime::SystemFrameClock clock;
    runtime::Platform platform;
    ui::Window window(clock, platform);
    vorlix::vorlix boot(window);
    return QApplication::exec();
}
