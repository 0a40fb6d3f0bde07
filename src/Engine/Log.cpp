/*
 * Messages pass through Message, which drops those the filter rejects, adds the call stack for
 * types whose bit is set in a mask, optionally echoes to stderr and then emits to the listeners.
 */
#include "Engine/Log.h"

#include <execinfo.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace TW::RH::Engine {

// A lower enum value passes a higher filter. Exception stands outside that order: it always
// passes, and as a filter it blocks everything else.
bool Log::IsAllowed(LogType type) const {
  if (type == LogType::Exception) return true;
  if (filter_ == LogType::Exception) return false;
  return static_cast<int>(type) <= static_cast<int>(filter_);
}

void Log::SetCapturesStack(LogType type, bool capture) {
  const unsigned bit = 1u << static_cast<int>(type);
  captureMask_ = capture ? (captureMask_ | bit) : (captureMask_ & ~bit);
}

void Log::Message(LogType type, std::string_view text) {
  if (!IsAllowed(type)) return;
  LogMessage message{type, std::string(text), {}};
  // The 1 skips Message's own frame, since CurrentStackText already leaves itself out.
  if ((captureMask_ & (1u << static_cast<int>(type))) != 0) message.stack = CurrentStackText(1);
  if (echoToStderr_) {
    std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(LogTypeName(type).size()), LogTypeName(type).data(),
                 message.text.c_str());
  }
  MessageLogged.Emit(message);
}

std::string Log::CurrentStackText(int skipFrames) {
  std::array<void*, 64> frames{};
  const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
  // One free releases the whole block; the strings inside it must not be freed singly.
  const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count),
                                                             &std::free);
  std::string text;
  if (!symbols) return text;
  for (int i = 1 + skipFrames; i < count; ++i) {
    text += symbols.get()[i];
    text += '\n';
  }
  return text;
}

}  // namespace TW::RH::Engine
