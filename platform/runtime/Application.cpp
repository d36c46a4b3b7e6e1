/*
 * Process-wide exit through a replaceable handler, and a request to return freed memory.
 */
#include "runtime/Application.h"

#include <QCoreApplication>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace runtime {

namespace {
std::function<void(int)>& exitHandler() {
    // A function-local static is built on first use, so a handler can be set even during static
    // initialisation.
    static std::function<void(int)> handler;
    return handler;
}
} // namespace

void Application::exit(int code) {
    if (exitHandler())
        exitHandler()(code);
    else
        QCoreApplication::exit(code);
}

void Application::setExitHandler(std::function<void(int)> handler) {
    exitHandler() = std::move(handler);
}

void Application::collectGarbage() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace runtime
