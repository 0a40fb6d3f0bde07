// Writes compact JSON text straight into a string, without building a document first. Used by the
// field lists to serialise saves quickly; strings are escaped, numbers round-trip exactly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TW::RH::Common::Json {

class JsonWriter {
 public:
  // Appends to `out`; nothing already in it is touched.
  explicit JsonWriter(std::string& out) : out_(out) {}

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
  // Shortest text that reads back to the same float; NaN and infinities have no JSON form and
  // are written as null.
  void Float(float value);
  void Double(double value);
  // UTF-8 is copied through; a byte sequence that is not UTF-8 becomes U+FFFD so that the
  // output always parses.
  void String(std::string_view value);

  // `"key":` with the key escaped, for RenderedKey.
  [[nodiscard]] static std::string RenderKey(std::string_view key);

 private:
  void Separate() {
    if (needComma_) out_.push_back(',');
  }
  void AppendEscaped(std::string_view value);

  std::string& out_;
  bool needComma_ = false;
};

}  // namespace TW::RH::Common::Json
