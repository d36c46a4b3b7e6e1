#include "support/FakeInstagramHandOffFactory.h"

namespace support {

namespace {

// Clears the factory's pointer to it when it goes.
class TrackedHandOff : public FakeInstagramHandOff {
public:
    explicit TrackedHandOff(const std::shared_ptr<FakeInstagramHandOff*>& slot)
        : _slot(slot) {
        *slot = this;
    }
    ~TrackedHandOff() override {
        if (auto slot = _slot.lock(); slot && *slot == this) *slot = nullptr;
    }

private:
    std::weak_ptr<FakeInstagramHandOff*> _slot;
};

} // namespace

FakeInstagramHandOffFactory::FakeInstagramHandOffFactory()
    : _last(std::make_shared<FakeInstagramHandOff*>()) {}

FakeInstagramHandOffFactory::~FakeInstagramHandOffFactory() = default;

std::unique_ptr<runtime::InstagramHandOff> FakeInstagramHandOffFactory::make() {
    ++_made;
    auto handOff = std::make_unique<TrackedHandOff>(_last);
    handOff->setConnected(_connected);
    return handOff;
}

} // namespace support
