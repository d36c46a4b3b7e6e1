#pragma once

#include "runtime/InstagramHandOff.h"

#include <memory>

namespace runtime {

// Makes Instagram hand-offs; each one made connects anew.
class InstagramHandOffFactory {
public:
    InstagramHandOffFactory() = default;
    virtual ~InstagramHandOffFactory();
    InstagramHandOffFactory(const InstagramHandOffFactory&) = delete;
    InstagramHandOffFactory& operator=(const InstagramHandOffFactory&) = delete;

    virtual std::unique_ptr<InstagramHandOff> make() = 0;
};

} // namespace runtime
