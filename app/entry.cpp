// The executable: the native stage and the boot class.
#include "runtime/NativeStage.h"
#include "runtime/SystemFrameClock.h"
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
    runtime::NativeStage stage;
    vorlix::vorlix boot(stage);
    return QApplication::exec();
}
