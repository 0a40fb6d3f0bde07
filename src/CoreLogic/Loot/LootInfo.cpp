/*
 * Turns a cell such as "0.25|2" into a chance and a count. Parse cuts at the first bar, trims both
 * parts and hands each to ReadNumber, which returns an empty string on success and otherwise the
 * reason. Parse puts that reason and the whole cell into the exception it throws, so a caller gets
 * either a full LootInfo or none.
 */
#include "CoreLogic/Loot/LootInfo.h"

#include <charconv>
#include <system_error>

#include <fmt/format.h>

namespace TW::RH::CoreLogic::Loot {

namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The whole text as a number of type T (an optional leading '+' allowed), or the reason it is not one.
template <class T>
std::string ReadNumber(std::string_view text, T& out) {
  // from_chars takes no leading plus, so one is dropped: "+5" reads as 5. "+-5" and a lone "+" are
  // left whole and fail below.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, out);
  if (error == std::errc::result_out_of_range) return fmt::format("\"{}\" is out of range", text);
  // Stopping before the end counts as failure, so "2x" is refused rather than read as 2.
  if (error != std::errc() || stop != end) return fmt::format("\"{}\" is not a number", text);
  return {};
}

}  // namespace

LootInfo LootInfo::Parse(std::string_view text) {
  const auto fail = [text](const std::string& reason) {
    return LootFormatError(fmt::format("In {0} error {1}", text, reason));
  };
  const auto bar = text.find('|');
  if (bar == std::string_view::npos) throw fail("no '|' before the count");
  const std::string_view rest = text.substr(bar + 1);
  LootInfo info;
  if (auto reason = ReadNumber(Trim(text.substr(0, bar)), info.Chance); !reason.empty()) throw fail(reason);
  // Without a second bar, find gives npos and substr takes all of the rest.
  if (auto reason = ReadNumber(Trim(rest.substr(0, rest.find('|'))), info.Count); !reason.empty())
    throw fail(reason);
  return info;
}

}  // namespace TW::RH::CoreLogic::Loot
