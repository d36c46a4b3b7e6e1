/*
 * Makes hand-offs that share one slot with the factory, through which a test reaches the latest.
 * The connected setting is copied at that moment, so later changes leave existing hand-offs alone.
 */
#include "support/FakeInstagramHandOffFactory.h"

#include "support/Tracked.h"

namespace support {

FakeInstagramHandOffFactory::FakeInstagramHandOffFactory()
    : _last(std::make_shared<FakeInstagramHandOff*>()) {}

FakeInstagramHandOffFactory::~FakeInstagramHandOffFactory() = default;

std::unique_ptr<runtime::InstagramHandOff> FakeInstagramHandOffFactory::make() {
    ++_made;
    auto handOff = std::make_unique<Tracked<FakeInstagramHandOff>>(_last);
    handOff->setConnected(_connected);
    return handOff;
}

} // namespace support
