#pragma once

#include <functional>

namespace runtime {

// The application's process: exit and the request to collect garbage.
class Application {
public:
    static void exit(int code = 0);
    // Tests replace what exit does; an empty handler restores the default.
    static void setExitHandler(std::function<void(int)> handler);
    // Gives freed memory back to the system where the C library can.
    static void collectGarbage();
};

} // namespace runtime
