#pragma once

#include <algorithm>
#include <vector>

namespace runtime {

// The instance of T that the app runs on: the one made last among those that still exist, whatever order
// they go in. T registers itself in its constructor and leaves in its destructor.
template <class T>
class Current {
public:
    static T* get() { return live().empty() ? nullptr : live().back(); }
    static void enter(T* instance) { live().push_back(instance); }
    static void leave(T* instance) { std::erase(live(), instance); }

private:
    static std::vector<T*>& live() {
        static std::vector<T*> instances;
        return instances;
    }
};

} // namespace runtime
