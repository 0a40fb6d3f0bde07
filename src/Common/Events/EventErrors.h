// The errors the event bus raises for misuse. Their messages are fixed texts that callers may match.
#pragma once

#include <stdexcept>
#include <string>

namespace TW::RH::CoreLogic::Events {

// An absent handler was given.
class NullReferenceError : public std::runtime_error {
 public:
  NullReferenceError() : std::runtime_error("Object reference not set to an instance of an object.") {}
};

// A handler without a receiver object (a free function, or a null receiver) was given.
class NotImplementedError : public std::runtime_error {
 public:
  explicit NotImplementedError(const std::string& message) : std::runtime_error(message) {}
};

// Any other refusal of the bus, such as a second live subscription of one handler.
class EventBusError : public std::runtime_error {
 public:
  explicit EventBusError(const std::string& message) : std::runtime_error(message) {}
};

inline constexpr const char* kReceiverlessHandlerMessage =
    "Delegate does not contain a reference to the Target.Events for static delegates that does not contains "
    "links for non-static objects not implemented.";
inline constexpr const char* kAlreadySubscribedMessage = "Already subscribed to this event";

}  // namespace TW::RH::CoreLogic::Events
