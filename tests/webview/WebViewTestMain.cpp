// main() for the web engine tests: the engine is readied as the app's main() does, then as TestMain.
#include "runtime/WebEngineSetup.h"

#include <QApplication>
#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
// The engine library (not built with the sanitizers) frees one of its own objects with a mismatched sized
// delete when a page goes; the other test programs keep the check. Its kept objects are in cmake/lsan.supp.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
#endif

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    runtime::prepareWebEngine();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
