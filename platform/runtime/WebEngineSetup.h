#pragma once

namespace runtime {

// Readies the process for web views: call it in main() before the QApplication is made. Shares OpenGL
// contexts, which the web engine needs set first, and turns the engine's sandbox off when the process runs
// as root, where the sandbox cannot start (unless QTWEBENGINE_DISABLE_SANDBOX is set already).
void prepareWebEngine();

} // namespace runtime
