/*
 * Applies process-wide settings that web views depend on.
 */
#include "runtime/WebEngineSetup.h"

#include "runtime/EventDispatcher.h"

#include <QCoreApplication>

#include <unistd.h>

namespace runtime {

void prepareWebEngine() {
    if (QCoreApplication::instance())
        qCWarning(lcRuntime) << "prepareWebEngine() after the application was made";
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Tests the effective user, not the real one; a variable set to an empty value also counts as
    // set.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace runtime
