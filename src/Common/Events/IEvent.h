// The marker of a bus record. A record stays a plain aggregate: instead of deriving from a base it
// declares `using event_tag = TW::RH::CoreLogic::Events::IEvent;`, which `EventRecord` checks.
#pragma once

#include <type_traits>

namespace TW::RH::CoreLogic::Events {

struct IEvent {};

template <class T>
concept EventRecord = std::is_class_v<T> && std::is_same_v<typename T::event_tag, IEvent> &&
    std::is_default_constructible_v<T> && std::is_copy_constructible_v<T>;

}  // namespace TW::RH::CoreLogic::Events
