// Readable names of C++ types for messages (cycles, missing services) and for naming registrations.
// They come from the compiler's function signature, so they are stable for one compiler but are never
// data: nothing saved or read back depends on them.
#pragma once

#include <string_view>

namespace TW::RH::CoreLogic::Container {

namespace Detail {
template <class T>
constexpr std::string_view RawTypeName() {
  // GCC and Clang: "... RawTypeName() [with T = Name; ...]" or "... RawTypeName() [T = Name]".
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr std::string_view marker = "T = ";
  constexpr auto start = signature.find(marker) + marker.size();
  constexpr auto end = signature.find_first_of(";]", start);
  return signature.substr(start, end - start);
}
}  // namespace Detail

// The qualified name, e.g. "TW::RH::CoreLogic::Haptic::HapticManager".
template <class T>
[[nodiscard]] constexpr std::string_view TypeName() {
  return Detail::RawTypeName<T>();
}

// The name without namespaces or template arguments' namespaces before it: "HapticManager".
[[nodiscard]] constexpr std::string_view SimpleTypeName(std::string_view qualified) {
  int depth = 0;
  for (auto i = qualified.size(); i > 0; --i) {
    const char c = qualified[i - 1];
    if (c == '>') ++depth;
    if (c == '<') --depth;
    if (depth == 0 && c == ':') return qualified.substr(i);
  }
  return qualified;
}

template <class T>
[[nodiscard]] constexpr std::string_view SimpleTypeName() {
  return SimpleTypeName(TypeName<T>());
}

}  // namespace TW::RH::CoreLogic::Container
