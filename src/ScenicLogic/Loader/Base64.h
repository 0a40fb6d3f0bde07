// Standard Base64 (RFC 4648, with padding) for the older protected save file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TW::RH::ScenicLogic::Loader {

class Base64 {
 public:
  [[nodiscard]] static std::string Encode(std::string_view bytes);
  // None when `text` is not padded Base64; white space is skipped.
  [[nodiscard]] static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace TW::RH::ScenicLogic::Loader
