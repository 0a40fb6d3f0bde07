// Writes compact JSON text straight into a string, without building a document first. Used by the
// field lists to serialise saves quickly; strings are escaped, numbers round-trip exactly.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Common/FeatureNames.h"

namespace TW::RH::Common::Json {

// A value that has no JSON form its reader would take back (NaN, an infinity, a date beyond the
// format). `Path()` names where it would have gone ("stats.speed", "weights[2]").
class JsonWriteError : public std::runtime_error {
 public:
  JsonWriteError(const std::string& reason, std::string path);

  [[nodiscard]] const std::string& Reason() const { return reason_; }
  [[nodiscard]] const std::string& Path() const { return path_; }

 private:
  std::string reason_;
  std::string path_;
};

class JsonWriter {
 public:
  // Appends to `out`; nothing already in it is touched.
  explicit JsonWriter(std::string& out) : out_(out), start_(out.size()) {}

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // Writes `"key":`, escaping the key. Must be followed by exactly one value.
  void Key(std::string_view key);
  // Writes an already rendered `"key":` (see RenderKey): saves the escaping scan for fixed keys.
  void RenderedKey(std::string_view rendered);

  void Null();
  void Bool(bool value);
  void Int(int64_t value);
  void UInt(uint64_t value);
  // Shortest text that reads back to the same float. NaN and infinities have no JSON form: they
  // throw JsonWriteError rather than become a null that no number field reads back.
  void Float(float value);
  void Double(double value);
  // UTF-8 is copied through; a byte sequence that is not UTF-8 becomes U+FFFD so that the
  // output always parses.
  void String(std::string_view value);

  // Throws JsonWriteError for the value that would be written next: for converters whose value has
  // no form their reader takes back. `out` then holds a partial text.
  [[noreturn]] void Refuse(const std::string& reason) const;

  // `"key":` with the key escaped, for RenderedKey.
  [[nodiscard]] static std::string RenderKey(std::string_view key);

 private:
  void Separate() {
    if (needComma_) out_.push_back(',');
  }
  void AppendEscaped(std::string_view value);

  std::string& out_;
  size_t start_;  // where this writer's text begins in out_
  bool needComma_ = false;
};

}  // namespace TW::RH::Common::Json
