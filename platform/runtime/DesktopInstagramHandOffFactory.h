#pragma once

#include "runtime/InstagramHandOffFactory.h"

namespace runtime {

// Makes the desktop's unconnected hand-offs.
class DesktopInstagramHandOffFactory : public InstagramHandOffFactory {
public:
    std::unique_ptr<InstagramHandOff> make() override;
};

} // namespace runtime
