// White space as the game's text parsing sees it: space and the ASCII controls \t \n \v \f \r.
#pragma once

#include <string_view>

namespace TW::RH::CoreLogic::Utils {

[[nodiscard]] constexpr bool IsWhiteSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// The text without white space at either end.
[[nodiscard]] constexpr std::string_view TrimWhiteSpace(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace TW::RH::CoreLogic::Utils
