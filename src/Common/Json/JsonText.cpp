/*
 * Refuses text that is too large, too deep or, for ordered documents, too costly in keys before
 * nlohmann parses it, then checks the kind of the root value. Both parsers run the same template
 * and differ in the document type and in whether key work is counted. The scan follows just
 * strings, brackets and colons, so other malformed text is left for the parse to report.
 */
#include "Common/Json/JsonText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace TW::RH::Common::Json {

namespace {

// Checks nesting and, for ordered documents, the cost of building their objects, without parsing:
// brackets and colons inside strings do not count. Linear; allocates one small stack.
void Scan(std::string_view text, const TextLimits& limits, bool ordered) {
  // Members seen so far in each open container.
  std::vector<size_t> members;
  members.reserve(64);
  size_t keyWork = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Steps over the escaped character, so that \" does not end the string. A backslash as the
      // last byte moves past the end and the loop stops.
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        // Tested before the push: with a limit of 2, "[[[" throws at its third bracket.
        if (members.size() >= limits.maxDepth) {
          throw JsonReadError(fmt::format("the text nests deeper than {} levels", limits.maxDepth));
        }
        members.push_back(0);
        break;
      case ']':
      case '}':
        // A stray closing bracket is passed over here; the parse rejects it.
        if (!members.empty()) members.pop_back();
        break;
      case ':':
        if (ordered && !members.empty()) {
          // Each member costs the number of members before it, so an object of four adds 0+1+2+3 =
          // 6. The sum runs over the whole document; a lone object is refused at its 23171st
          // member.
          keyWork += members.back()++;
          if (keyWork > kMaxOrderedKeyWork)
            throw JsonReadError("the text's objects hold too many members to read");
        }
        break;
      default:
        break;
    }
  }
}

template <class J>
J Parse(std::string_view text, const TextLimits& limits, bool ordered) {
  if (text.size() > limits.maxBytes) {
    throw JsonReadError(
        fmt::format("the text is {} bytes, more than the {} a reader takes", text.size(), limits.maxBytes));
  }
  Scan(text, limits, ordered);
  J document;
  // out_of_range derives from nlohmann's exception, so its handler has to come first, or 1e400
  // would be reported as malformed.
  try {
    document = J::parse(text);
  } catch (const nlohmann::json::out_of_range& error) {
    // nlohmann reports a number beyond a double's range (1e400) this way.
    throw JsonReadError(std::string("number out of range: ") + error.what());
  } catch (const nlohmann::json::exception& error) {
    throw JsonReadError(std::string("malformed JSON: ") + error.what());
  }
  if (limits.root == TextRoot::Object && !document.is_object())
    throw JsonReadError("the text is not a JSON object");
  if (limits.root == TextRoot::Array && !document.is_array())
    throw JsonReadError("the text is not a JSON array");
  return document;
}

}  // namespace

nlohmann::json ParseText(std::string_view text, const TextLimits& limits) {
  return Parse<nlohmann::json>(text, limits, false);
}

nlohmann::ordered_json ParseOrderedText(std::string_view text, const TextLimits& limits) {
  return Parse<nlohmann::ordered_json>(text, limits, true);
}

bool IsBlankText(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace TW::RH::Common::Json
