#pragma once

#include <memory>

namespace support {

// A fake that points its owner's slot at itself while it exists and clears it when it goes.
template <class Fake> class Tracked : public Fake {
public:
    explicit Tracked(const std::shared_ptr<Fake*>& slot)
        : _slot(slot) {
        *slot = this;
    }
    ~Tracked() override {
        if (auto slot = _slot.lock(); slot && *slot == this) *slot = nullptr;
    }

private:
    std::weak_ptr<Fake*> _slot;
};

} // namespace support
