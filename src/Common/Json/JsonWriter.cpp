/*
 * Appends JSON tokens to the caller's string without tracking the nesting. A single flag,
 * needComma_, carries the punctuation: a finished value or a closing bracket sets it, a key or an
 * opening bracket clears it, and whatever comes next writes the comma first if one is due. The
 * caller must therefore balance Begin and End calls and give each key one value. When a value is
 * refused, its path is worked out by reading back the text written so far.
 */
#include "Common/Json/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <type_traits>
#include <vector>

#include "Common/Utf8.h"

namespace TW::RH::Common::Json {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

template <class Number>
void AppendNumber(std::string& out, Number value) {
  if constexpr (std::is_floating_point_v<Number>) {
    // "-0" would read back as the integer 0 and lose the sign.
    if (value == 0 && std::signbit(value)) {
      out.append("-0.0", 4);
      return;
    }
  }
  // Room enough for every type used here: an int64_t takes at most 20 characters and a double's
  // shortest form at most 24.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  // By length: the iterator-range append goes through the general replace.
  out.append(buffer, static_cast<size_t>(result.ptr - buffer));
}

// Where the next value goes in `text`, a prefix of a document this writer wrote: object keys and
// array indexes from the root down, as a JsonReadError path spells them. `separated` says whether the
// comma before the next array element is still to come. Only run when a write fails.
std::string PathAtEnd(std::string_view text, bool separated) {
  struct Level {
    bool object;
    size_t index = 0;
    std::string key;
    bool expectKey = true;
  };
  std::vector<Level> levels;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      // Stops on the closing quote, which the outer loop then steps over. Brackets and commas
      // inside strings are thus never counted.
      const size_t start = ++i;
      while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
      // In an object, the first string after "{" or "," is the key; later ones are values and must
      // not replace it. The key stays as written, escapes included.
      if (!levels.empty() && levels.back().object && levels.back().expectKey) {
        levels.back().key.assign(text.substr(start, i - start));
        levels.back().expectKey = false;
      }
    } else if (c == '{' || c == '[') {
      levels.push_back(Level{.object = c == '{', .index = 0, .key = {}, .expectKey = true});
    } else if (c == '}' || c == ']') {
      if (!levels.empty()) levels.pop_back();
    } else if (c == ',' && !levels.empty()) {
      // Counts elements for an array and announces a new key for an object; each kind of level
      // ignores the field it does not use.
      ++levels.back().index;
      levels.back().expectKey = true;
    }
  }
  // In {"weights":[1,2 the one comma gives index 1. The refused third element has not had its
  // comma written, so one is added and the path is "weights[2]".
  if (separated && !levels.empty() && !levels.back().object) ++levels.back().index;
  std::string path;
  for (const Level& level : levels) {
    if (level.object) {
      if (!path.empty()) path.push_back('.');
      path += level.key;
    } else {
      path += "[" + std::to_string(level.index) + "]";
    }
  }
  return path;
}

std::string NonFinite(double value) {
  return std::string("the number ") +
         (std::isnan(value) ? "NaN"
          : value > 0       ? "+infinity"
                            : "-infinity") +
         " has no JSON form";
}

}  // namespace

// The base is initialised first, so the message is built from `path` before it is moved into
// path_. An empty path, as for a refused root value, leaves the reason alone.
JsonWriteError::JsonWriteError(const std::string& reason, std::string path)
    : std::runtime_error(path.empty() ? reason : path + ": " + reason),
      reason_(reason),
      path_(std::move(path)) {}

// Starts at start_, since text already in the string before this writer would distort the path.
void JsonWriter::Refuse(const std::string& reason) const {
  throw JsonWriteError(reason, PathAtEnd(std::string_view(out_).substr(start_), needComma_));
}

void JsonWriter::BeginObject() {
  Separate();
  out_.push_back('{');
  needComma_ = false;
}

void JsonWriter::EndObject() {
  out_.push_back('}');
  needComma_ = true;
}

void JsonWriter::BeginArray() {
  Separate();
  out_.push_back('[');
  needComma_ = false;
}

void JsonWriter::EndArray() {
  out_.push_back(']');
  needComma_ = true;
}

void JsonWriter::Key(std::string_view key) {
  Separate();
  out_.push_back('"');
  AppendEscaped(key);
  out_.append("\":", 2);
  needComma_ = false;
}

// The text must bring its own quotes and colon but no leading comma, which is added here when due.
void JsonWriter::RenderedKey(std::string_view rendered) {
  Separate();
  out_.append(rendered);
  needComma_ = false;
}

void JsonWriter::Null() {
  Separate();
  out_.append("null", 4);
  needComma_ = true;
}

void JsonWriter::Bool(bool value) {
  Separate();
  if (value) {
    out_.append("true", 4);
  } else {
    out_.append("false", 5);
  }
  needComma_ = true;
}

void JsonWriter::Int(int64_t value) {
  Separate();
  AppendNumber(out_, value);
  needComma_ = true;
}

void JsonWriter::UInt(uint64_t value) {
  Separate();
  AppendNumber(out_, value);
  needComma_ = true;
}

void JsonWriter::Float(float value) {
  // Checked before Separate, which writes the comma but leaves needComma_ set; in the other order
  // PathAtEnd would count that comma twice and name the element after the right one.
  if (!std::isfinite(value)) Refuse(NonFinite(value));
  Separate();
  AppendNumber(out_, value);
  needComma_ = true;
}

void JsonWriter::Double(double value) {
  if (!std::isfinite(value)) Refuse(NonFinite(value));
  Separate();
  AppendNumber(out_, value);
  needComma_ = true;
}

void JsonWriter::String(std::string_view value) {
  Separate();
  out_.push_back('"');
  AppendEscaped(value);
  out_.push_back('"');
  needComma_ = true;
}

// A fresh writer owes no comma, so the result holds just the key and its colon and can be reused
// at any position.
std::string JsonWriter::RenderKey(std::string_view key) {
  std::string rendered;
  JsonWriter writer(rendered);
  writer.Key(key);
  return rendered;
}

// Copies plain text in runs: runStart marks the first byte not yet copied, and flush appends
// everything from there up to `i`. Flushing must come before `i` moves past a byte that is
// replaced or escaped, or that byte would be copied as well.
void JsonWriter::AppendEscaped(std::string_view value) {
  static constexpr char kHex[] = "0123456789abcdef";
  size_t runStart = 0;
  size_t i = 0;
  const auto flush = [&] { out_.append(value.data() + runStart, i - runStart); };
  while (i < value.size()) {
    // Unsigned, so that bytes from 0x80 up compare as large values instead of negative ones where
    // char is signed.
    const auto c = static_cast<unsigned char>(value[i]);
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      const size_t length = Utf8::SequenceLength(value, i);
      if (length != 0) {
        // A valid sequence stays in the current run and is copied with it.
        i += length;
        continue;
      }
      flush();
      out_.append(kReplacementCharacter);
      // Resumes just one byte further on, so valid text right after a bad byte is kept.
      runStart = ++i;
      continue;
    }
    flush();
    switch (c) {
      case '"':
        out_.append("\\\"", 2);
        break;
      case '\\':
        out_.append("\\\\", 2);
        break;
      case '\b':
        out_.append("\\b", 2);
        break;
      case '\f':
        out_.append("\\f", 2);
        break;
      case '\n':
        out_.append("\\n", 2);
        break;
      case '\r':
        out_.append("\\r", 2);
        break;
      case '\t':
        out_.append("\\t", 2);
        break;
      default: {
        const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out_.append(escaped, sizeof(escaped));
      }
    }
    runStart = ++i;
  }
  // Copies what follows the last escape, or the whole value in one append when nothing needed
  // escaping.
  flush();
}

}  // namespace TW::RH::Common::Json
