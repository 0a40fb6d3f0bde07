// The signed 32-bit text hash that names the save files after their manager's full type name and keys
// entries in several saved records. Stable across builds and platforms, unlike std::hash.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace TW::RH::CoreLogic {

class HashHelper {
 public:
  // Hash of `str` (UTF-8) taken over its UTF-16 big-endian code units; a type is hashed by its full type
  // name ("Namespace.Class", nested classes joined by "+"), a method by "<type full name>.<method>".
  [[nodiscard]] static int32_t ComputeHash(std::string_view str);

  // Hash of raw bytes (no text encoding applied); pass a subspan for a range.
  [[nodiscard]] static int32_t ComputeHash(std::span<const uint8_t> data) noexcept;

  // The UTF-16 code units of `str` (UTF-8); a malformed sequence gives U+FFFD.
  [[nodiscard]] static std::u16string ToUtf16(std::string_view str);
};

}  // namespace TW::RH::CoreLogic
