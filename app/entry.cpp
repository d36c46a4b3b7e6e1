// The executable: the window with its clock and device services, and the boot class.
#include "runtime/Platform.h"
#include "runtime/SystemFrameClock.h"
#include "ui/Window.h"
#include "vorlix.h"

#include <QApplication>
#include <unistd.h>

int main(int argc, char** argv) {
    // The web views' sandbox cannot run as root.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorlix"));
    runtime::SystemFrameClock clock;
    runtime::Platform platform;
    ui::Window window(clock, platform);
    vorlix::vorlix boot(window);
    return QApplication::exec();
}
