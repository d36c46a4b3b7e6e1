#pragma once

#include "runtime/Event.h"

#include <concepts>
#include <type_traits>

namespace runtime {

// P is one of the listed types, const and reference aside.
template <class P, class... Listed>
concept OneOf = (std::is_same_v<std::remove_cvref_t<P>, Listed> || ...);

// An event class whose payload is one of Payloads, or none. Senders can give no other type, and receivers
// read it as one of them with payload<P>(); both fail to compile otherwise. Base is runtime::Event or an
// event class made this way, whose payloads the new class does not carry.
//
//   class EventTopPanel : public runtime::EventOf<runtime::Event, std::shared_ptr<VOCategories>> {
//       using EventOf::EventOf;
//   };
//   EventTopPanel chosen(EventTopPanel::CATEGORY_CHANGED, category);    // sender
//   auto category = event.payload<std::shared_ptr<VOCategories>>();    // receiver: null when none
template <class Base, class... Payloads> class EventOf : public Base {
public:
    template <class P> static constexpr bool carries = OneOf<P, Payloads...>;

    explicit EventOf(const QString& type)
        : Base(type, false, std::any()) {}
    // Exactly a bool, so that a payload of another type never turns into the flag.
    template <std::same_as<bool> B>
    EventOf(const QString& type, B bubbles)
        : Base(type, bubbles, std::any()) {}
    template <OneOf<Payloads...> P>
    EventOf(const QString& type, P&& payload)
        : Base(type, false, std::any(std::forward<P>(payload))) {}
    template <OneOf<Payloads...> P>
    EventOf(const QString& type, bool bubbles, P&& payload)
        : Base(type, bubbles, std::any(std::forward<P>(payload))) {}

    // The payload, or a default P when there is none. Another of the listed types than P is a fault:
    // fatal in debug builds, logged and read as none otherwise.
    template <OneOf<Payloads...> P> P payload() const { return this->template dataAs<P>(); }

protected:
    // For event classes built on this one, which pass their own payloads through.
    EventOf(const QString& type, bool bubbles, std::any payload)
        : Base(type, bubbles, std::move(payload)) {}
};

// Whether event class E can carry a payload of type P.
template <class E, class P> inline constexpr bool carriesPayload = E::template carries<P>;

} // namespace runtime
