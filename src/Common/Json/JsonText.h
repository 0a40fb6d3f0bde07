// The one way to parse JSON text that comes from outside the program (files, downloads, saves, content a
// modder edits): the text is checked for size and nesting before nlohmann sees it, and every way the
// parse can go wrong comes back as one JsonReadError, never as one of nlohmann's own exceptions.
#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Common/Json/JsonRead.h"

namespace TW::RH::Common::Json {

// Text larger than this is refused unread: a document of that size is damage or an attack.
inline constexpr size_t kMaxTextBytes = size_t{16} << 20;
// An ordered object finds a key by a linear search, so reading n members costs n*n/2 comparisons; a
// document whose objects together would cost more than this is refused before it is parsed.
inline constexpr size_t kMaxOrderedKeyWork = size_t{1} << 28;

enum class TextRoot : uint8_t { Any, Object, Array };

struct TextLimits {
  size_t maxBytes = kMaxTextBytes;
  // Arrays and objects nested in one another; the limit saves and resources have always used.
  size_t maxDepth = kMaxNestingDepth;
  // What the root value must be; another kind throws.
  TextRoot root = TextRoot::Any;
};

// Parses `text`. Throws JsonReadError when it is larger than the limit, nests deeper, is not one JSON
// value (the reason gives nlohmann's position), holds a number beyond a double's range (1e400), or its
// root is not the one asked for. Blank text is not JSON.
[[nodiscard]] nlohmann::json ParseText(std::string_view text, const TextLimits& limits = {});
// The same, keeping the members of every object in the order the text has them.
[[nodiscard]] nlohmann::ordered_json ParseOrderedText(std::string_view text, const TextLimits& limits = {});

// Whether `text` holds only spaces, tabs and line breaks (an empty file, or one a crash left blank).
[[nodiscard]] bool IsBlankText(std::string_view text);

}  // namespace TW::RH::Common::Json
