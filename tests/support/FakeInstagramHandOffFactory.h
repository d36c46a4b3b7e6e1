#pragma once

#include "runtime/InstagramHandOffFactory.h"
#include "support/FakeInstagramHandOff.h"

#include <memory>

namespace support {

// Makes fake hand-offs and keeps track of the last one while it exists.
class FakeInstagramHandOffFactory : public runtime::InstagramHandOffFactory {
public:
    FakeInstagramHandOffFactory();
    ~FakeInstagramHandOffFactory() override;

    std::unique_ptr<runtime::InstagramHandOff> make() override;

    // The last one made, or null once it is gone.
    FakeInstagramHandOff* last() const { return *_last; }
    int made() const { return _made; }
    // For hand-offs made from now on: false stands for a missing extension.
    void setConnected(bool connected) { _connected = connected; }

private:
    std::shared_ptr<FakeInstagramHandOff*> _last;
    int _made = 0;
    bool _connected = true;
};

} // namespace support
